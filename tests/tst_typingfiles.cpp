// Typing files: the folder popup, File > Open, drops, desktop documents and File > Save.
#include "App.h"
#include "Fakes.h"
#include "Menu.h"
#include "SingleInstance.h"
#include "TypingText.h"

#include <QComboBox>
#include <QtTest>

// Follows a typing file into the window by each of its ways and out again through File > Save. The
// tests write files below the rig's home, queue the answers that the fake dialogs will give,
// trigger the action and then compare the window's text, title, flag and word count. An answer has
// to be queued before the action, since the dialog is answered during the call. The popup keeps a
// file's text whole and takes over its flag, while the other ways keep the body alone and leave
// the flag as it was. The last test needs no window and passes document paths between two
// SingleInstance objects.
class TstTypingFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }
    void popupRows();
    void popupPrefixes();
    void popupLoad();
    void waysIn_data();
    void waysIn();
    void save_data();
    void save();
    void saveFailureIsTold();
    void badFiles_data();
    void badFiles();
    void largeFile();
    void desktopDocumentWhilePlaying();
    void secondStartHandsOver();
};

namespace {


QStringList rows(QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}
} // namespace

void TstTypingFiles::popupRows()
{
    TestRig rig;
    const QString folder = rig.home() + "/TypingFile";
    writeTestFile(folder + "/a.typ", ";A;:x;y;z:*0");
    writeTestFile(folder + "/b.txt", "no");
    writeTestFile(folder + "/c.typ", ";C;:x;y;z:*0");
    // The name has no dot but ends in "typ", and that is enough to be listed; b.txt is left out.
    writeTestFile(folder + "/prototyp", ";P;:*0");
    // A folder with a matching name is listed like a file. popupLoad() covers what happens when
    // such a row is chosen.
    QDir().mkpath(folder + "/subfolder.typ");
    auto mw = rig.window();
    // Numbers are given after filtering, so c.typ is 02 although b.txt lies before it in the
    // folder. Row 0 is the heading.
    QCOMPARE(rows(mw->PM0), (QStringList{"タイプファイル", "01.a.typ", "02.c.typ", "03.prototyp", "04.subfolder.typ"}));
    QCOMPARE(mw->PM0->currentIndex(), 0);
    // A missing folder leaves the first row alone.
    TestRig other;
    auto mw2 = other.window();
    QCOMPARE(rows(mw2->PM0), QStringList{"タイプファイル"});
}

void TstTypingFiles::popupPrefixes()
{
    TestRig rig;
    // Padding to three digits makes the order by name equal to the order by number, f001 to f101.
    for (int i = 1; i <= 101; ++i)
        writeTestFile(rig.home() + QStringLiteral("/TypingFile/f%1.typ").arg(i, 3, 10, QLatin1Char('0')), ";T;:*0");
    auto mw = rig.window();
    // The 101 files and the heading.
    QCOMPARE(mw->PM0->count(), 102);
    QCOMPARE(mw->PM0->itemText(9).left(3), QStringLiteral("09."));
    QCOMPARE(mw->PM0->itemText(99).left(3), QStringLiteral("99."));
    // The prefix shows the last two digits of the row number, so 100 becomes 00 and 101 becomes
    // 01.
    QCOMPARE(mw->PM0->itemText(100), QStringLiteral("00.f100.typ")); // the 100th
    QCOMPARE(mw->PM0->itemText(101), QStringLiteral("01.f101.typ")); // the 101st
    // Rows 1 and 101 both begin with "01.", so loading f101 proves that the row decides and not
    // the prefix.
    mw->PM0->setCurrentIndex(101);
    QCOMPARE(mw->fName, QStringLiteral("f101"));
}

void TstTypingFiles::popupLoad()
{
    TestRig rig;
    const QByteArray text = ";Title C;Sub:one;1;n:two;2;n:*1*0";
    writeTestFile(rig.home() + "/TypingFile/a.typ", ";A;:x;y;z:*0");
    writeTestFile(rig.home() + "/TypingFile/c.typ", text);
    // Writing a file below folder.typ makes that name a folder, which appears as row 3 of the
    // popup.
    writeTestFile(rig.home() + "/TypingFile/folder.typ/inner", "x");
    auto mw = rig.window();
    const qint64 titleNo = mw->titleNo;
    mw->PM0->setCurrentIndex(2);
    QCOMPARE(mw->fName, QStringLiteral("c"));
    QCOMPARE(mw->readText, QString::fromUtf8(text)); // whole, trailers included
    QCOMPARE(mw->shaffled, 1);                        // the first of two trailers
    QCOMPARE(mw->EF[0]->text(), QString::fromUtf8(text));
    QCOMPARE(mw->ST[4]->text(), QStringLiteral("Title C"));
    // The header record is not counted: the text has three records but two entries.
    QCOMPARE(mw->wardNumber, 2);
    // Loading a file does not change which collection is selected.
    QCOMPARE(mw->titleNo, titleNo);
    // Saved again it carries the single trailer "*1".
    rig.dialogs.saveAnswers.push_back(rig.home() + "/out.typ");
    mw->_FileSave_Action();
    QCOMPARE(rig.dialogs.saveDefaults.last(), QStringLiteral("c.typ"));
    // The two trailers "*1*0" are cut off and replaced by one, made from the flag 1 that loading
    // stored.
    QCOMPARE(readTestFile(rig.home() + "/out.typ"), QByteArray(";Title C;Sub:one;1;n:two;2;n:*1"));
    // A folder in the popup: told, and the text stays.
    mw->PM0->setCurrentIndex(3);
    // The name must still be that of the last file loaded, not of the folder that was refused.
    QCOMPARE(mw->fName, QStringLiteral("c"));
    QCOMPARE(rig.dialogs.warnings.size(), 1);
    mw->PM0->setCurrentIndex(0); // row 0 does nothing
    QCOMPARE(mw->fName, QStringLiteral("c"));
}

void TstTypingFiles::waysIn_data()
{
    QTest::addColumn<int>("way"); // 0 File > Open, 1 drop, 2 desktop document
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fName");
    QTest::newRow("open Lesson.typ") << 0 << "Lesson.typ" << "Lesson";
    QTest::newRow("drop notes.txt") << 1 << "notes.txt" << "notes";
    // A name without an extension gives an empty title, and the later save then offers ".typ"
    // alone.
    QTest::newRow("desktop data") << 2 << "data" << "";
    QTest::newRow("open data") << 0 << "data" << "";
    QTest::newRow("desktop lesson.typ") << 2 << "lesson.typ" << "lesson";
}

void TstTypingFiles::waysIn()
{
    TestRig rig;
    QFETCH(QString, name);
    const QString path = rig.home() + "/in/" + name;
    writeTestFile(path, ";Header;Sub:a;b;c:d;e;f:*1*0");
    auto mw = rig.window();
    // 5 differs from both flags in the file, 1 and 0, so finding it later proves that loading did
    // not touch it.
    mw->shaffled = 5;
    const qint64 titleNo = mw->titleNo;
    QFETCH(int, way);
    switch (way) {
    case 0:
        rig.dialogs.openAnswers.push_back(path);
        // choose() runs the open action before it returns, so the window can be checked straight
        // away.
        QCOMPARE(Menu::instance().choose("FileOpen"), false);
        break;
    case 1:
        mw->Event_DropObject(path);
        break;
    default:
        // This call takes the path alone and finds the open window without being given it.
        App::Event_OpenDocument(path);
    }
    QFETCH(QString, fName);
    QCOMPARE(mw->fName, fName);
    QCOMPARE(mw->readText, QStringLiteral(";Header;Sub:a;b;c:d;e;f:")); // the body only
    QCOMPARE(mw->EF[0]->text(), fName);                                // the title
    QCOMPARE(mw->shaffled, 5);                                         // unchanged
    QCOMPARE(mw->titleNo, titleNo);
    QCOMPARE(mw->ST[4]->text(), QStringLiteral("Header"));
    QCOMPARE(mw->wardNumber, 2);
    // File > Save offers the title and writes the body with the last popup flag.
    rig.dialogs.saveAnswers.push_back(rig.home() + "/saved.typ");
    Menu::instance().choose("FileSave");
    QCOMPARE(rig.dialogs.saveDefaults.last(), fName + ".typ");
    // The saved flag comes from the window, so "*5" replaces the "*1*0" of the file that was
    // opened.
    QCOMPARE(readTestFile(rig.home() + "/saved.typ"), QByteArray(";Header;Sub:a;b;c:d;e;f:*5"));
}

void TstTypingFiles::save_data()
{
    QTest::addColumn<int>("collection");
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<QString>("trailer");
    QTest::newRow("idioms keep their own flag 1") << 2 << "熟語集.typ" << "*1";
    QTest::newRow("dictionary flag 0") << 0 << "辞書1(a-n).typ" << "*0";
}

void TstTypingFiles::save()
{
    TestRig rig;
    auto mw = rig.window();
    // The flag is set to 0 before the collection is chosen. The "*1" expected for the idioms must
    // therefore come from the collection and not from this value.
    mw->shaffled = 0;
    QFETCH(int, collection);
    Menu::instance().choose("Title", collection);
    const QString target = rig.home() + "/x.typ";
    // The old contents must be gone after saving, which the full comparison below would reveal.
    writeTestFile(target, "old contents");
    rig.dialogs.saveAnswers.push_back(target);
    mw->_FileSave_Action();
    QFETCH(QString, defaultName);
    QCOMPARE(rig.dialogs.saveDefaults.last(), defaultName);
    const QByteArray written = readTestFile(target);
    QFETCH(QString, trailer);
    QCOMPARE(written, (TypingText::body(mw->readText) + trailer).toUtf8());
    QVERIFY(!written.startsWith("\xEF\xBB\xBF") && !written.endsWith('\n'));
    // A cancelled dialog writes nothing.
    mw->_FileSave_Action();
    // One answer was queued and the first save used it up. The second save gets none, which counts
    // as cancelling.
    QCOMPARE(readTestFile(target), written);
}

void TstTypingFiles::saveFailureIsTold()
{
    TestRig rig;
    auto mw = rig.window();
    // The parent folders do not exist, so the file cannot be created. The user must get one
    // warning, and it must name the file.
    rig.dialogs.saveAnswers.push_back(rig.home() + "/no/such/folder/x.typ");
    mw->_FileSave_Action();
    QCOMPARE(rig.dialogs.warnings.size(), 1);
    QVERIFY(rig.dialogs.warnings.first().contains("x.typ"));
}

void TstTypingFiles::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("refused");
    // The length is given because the bytes contain zeros, at which the array would otherwise end.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16) << true;
    // The byte e9 begins a longer sequence in UTF-8, but a semicolon follows it, so decoding has
    // to fail.
    QTest::newRow("invalid UTF-8") << QByteArray(";T;S:caf\xe9;x;y:*0") << true;
    QTest::newRow("empty file") << QByteArray() << false;
    // Text without any record is still accepted: there is no warning and the name changes.
    QTest::newRow("text without colon") << QByteArray("just a note") << false;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF;T;S:a;b;c:*0") << false;
}

void TstTypingFiles::badFiles()
{
    TestRig rig;
    const QString path = rig.home() + "/bad.typ";
    QFETCH(QByteArray, bytes);
    writeTestFile(path, bytes);
    auto mw = rig.window();
    const QString before = mw->readText;
    rig.dialogs.openAnswers.push_back(path);
    mw->_FileOpen_Action();
    QFETCH(bool, refused);
    if (refused) {
        QCOMPARE(rig.dialogs.warnings.size(), 1);
        QCOMPARE(mw->readText, before); // the text already loaded stays
        // This is the name of the collection loaded at the start, so a refused file changes
        // neither text nor name.
        QCOMPARE(mw->fName, QStringLiteral("辞書1(a-n)"));
    } else {
        QVERIFY(rig.dialogs.warnings.isEmpty());
        QCOMPARE(mw->fName, QStringLiteral("bad"));
        if (QTest::currentDataTag() == QByteArray("byte-order mark"))
            QCOMPARE(mw->ST[4]->text(), QStringLiteral("T"));
    }
    // A file that is not there, or cannot be read, is told too.
    rig.dialogs.warnings.clear();
    rig.dialogs.openAnswers.push_back(rig.home() + "/missing.typ");
    mw->_FileOpen_Action();
    QCOMPARE(rig.dialogs.warnings.size(), 1);
}

void TstTypingFiles::largeFile()
{
    TestRig rig;
    const QString path = rig.home() + "/big.typ";
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(";Big;Sub:");
        const QByteArray rec = "This is one of many practice sentences.;練習用の文の一つです。;note:";
        // Records are written a thousand at a time, so the file ends a little above 50 MB.
        while (f.size() < 50 * 1024 * 1024)
            f.write(rec.repeated(1000));
        f.write("*0");
    }
    auto mw = rig.window();
    rig.dialogs.openAnswers.push_back(path);
    QElapsedTimer t;
    t.start();
    mw->_FileOpen_Action();
    QVERIFY2(t.elapsed() < 60000, "a 50 MB file must load in linear time");
    QCOMPARE(mw->ST[4]->text(), QStringLiteral("Big"));
    // One record takes 79 bytes, so 52,428,800 bytes hold about 663,000 of them, well above the
    // limit tested.
    QVERIFY(mw->wardNumber > 500000);
    // The list has one element more than there are entries, because index 0 belongs to the header.
    QCOMPARE(mw->En.size(), mw->wardNumber + 1);
}

void TstTypingFiles::desktopDocumentWhilePlaying()
{
    TestRig rig;
    const QString path = rig.home() + "/lesson.typ";
    writeTestFile(path, ";Lesson;:one;1;:two;2;:three;3;:*1");
    auto mw = rig.window();
    mw->PBB_Action(0);
    App::Event_OpenDocument(path);
    QVERIFY(mw->playing);
    // The empty first element is the English field of the header. The entries follow in file
    // order, although a run is in progress.
    QCOMPARE(mw->En, (QStringList{"", "one", "two", "three"})); // in text order under the running run
    QCOMPARE(mw->fName, QStringLiteral("lesson"));
    QVERIFY(Menu::instance().isChecked("Title", 0)); // the collection's mark stays
}

// A second start hands its documents to the program already running.
void TstTypingFiles::secondStartHandsOver()
{
    // The process number in the name keeps test runs going on at the same time from reaching each
    // other.
    SingleInstance first(QStringLiteral("keywright-test-%1").arg(QCoreApplication::applicationPid()));
    QStringList received;
    connect(&first, &SingleInstance::documentsReceived, this, [&](const QStringList &p) { received = p; });
    QVERIFY(first.listen());
    bool handed = false;
    // The second start runs in its own thread. This thread stays free to turn its event loop,
    // through which the first instance receives the documents.
    QThread *second = QThread::create([&] {
        SingleInstance again(first.serverName());
        handed = again.handOver({"/tmp/a.typ", "/tmp/b c.typ"});
    });
    second->start();
    // QTRY_VERIFY processes events while it waits. Once the thread has finished, handed can be
    // read and the thread object deleted; deleting a running QThread would abort the program.
    QTRY_VERIFY(second->isFinished());
    delete second;
    QVERIFY(handed);
    // The path with a blank in it must arrive as one entry.
    QCOMPARE(received, (QStringList{"/tmp/a.typ", "/tmp/b c.typ"}));
    // Nobody listening: the start goes on by itself.
    SingleInstance alone(QStringLiteral("keywright-test-nobody-%1").arg(QCoreApplication::applicationPid()));
    QVERIFY(!alone.handOver({"/tmp/x.typ"}));
}

QTEST_MAIN(TstTypingFiles)
#include "tst_typingfiles.moc"
