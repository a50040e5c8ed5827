// The main window: its state at creation, its design, the parser and the shuffle, the pictures.
#include "Fakes.h"
#include "Resources.h"
#include "Sound.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QtTest>

// Checks the main window from its first state through to a loaded word list, then the pictures and
// sounds it draws on. The window tests each make a rig with its own window and fakes, set members
// or call a step such as MakeArry directly, and compare the resulting fields and labels. The
// parser and shuffle tests share one path: readText goes in, and the parallel lists En, Jn and Cn
// come out, with the header at index 0. The caching tests work on a shared resource folder
// instead, so they end by setting the usual folder and clearing the caches.
class TstMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot of this name once, before the first test.
    void initTestCase() { initTestEnvironment(); }
    void startValues();
    void design();
    // Qt Test pairs a slot with the one named after it plus _data: the data slot fills a table,
    // and the test then runs once for each row, reading its columns with QFETCH.
    void controls_data();
    void controls();
    void makeArry_data();
    void makeArry();
    void makeArryWhilePlaying();
    void shaffleSwapsOverTheWholeRange_data();
    void shaffleSwapsOverTheWholeRange();
    void shaffleKeepsRecordsTogether();
    void pictureCaching();
    void soundTriedOnce();
    void generatedPictures_data();
    void generatedPictures();
};

void TstMainWindow::startValues()
{
    TestRig rig;
    // With false the window is handed over before open() has taken effect, so repeatTime is still
    // 0 here and becomes 5 only after the open() call near the end of this test.
    auto mw = rig.window(false);
    QCOMPARE(mw->repeatTime, 0);
    QCOMPARE(mw->wardNumber, 0);
    // The lists start with one empty entry, not none, because index 0 belongs to the header and
    // records count from 1. Code that indexes by wardNumber, 0 at this point, therefore finds an
    // entry.
    QCOMPARE(mw->En, QStringList{QString()});
    QCOMPARE(mw->Jn, QStringList{QString()});
    QCOMPARE(mw->Cn, QStringList{QString()});
    // Only labels 0 to 8 start empty; ST[9] carries fixed text and is checked on its own. The
    // index is the failure message, since the loop would otherwise not say which label was wrong.
    for (int i = 0; i < 9; ++i)
        QVERIFY2(mw->ST[i]->text().isEmpty(), qPrintable(QString::number(i)));
    QCOMPARE(mw->ST[9]->text(), QStringLiteral("Ⅰ \rⅤ  \rⅩ"));
    QCOMPARE(mw->ST[9]->toolTip(), QStringLiteral("Ⅰ  Ⅴ  Ⅹ"));
    QVERIFY(!mw->playing && !mw->kB1Picture && !mw->EWVisible);
    QVERIFY(mw->selectVoice.isEmpty() && mw->fName.isEmpty() && mw->readText.isEmpty());
    QCOMPARE(mw->TM1->period(), 50);
    QCOMPARE(mw->TM1->mode(), Timer::Off);
    QCOMPARE(mw->TM2->mode(), Timer::Off);
    // TM0 is the one timer of the three that already runs at creation; TM1 has its period set but
    // stays off, like TM2.
    QCOMPARE(mw->TM0->mode(), Timer::Multiple);
    QVERIFY(mw->RRB[1]->isChecked() && !mw->RRB[0]->isChecked() && !mw->RRB[2]->isChecked());
    // The design values of the sliders reached no handler: no volume was set.
    QVERIFY(rig.speech.calls.isEmpty());
    QCOMPARE(mw->SL[0]->value(), 6);
    QCOMPARE(mw->SL[1]->value(), 4);
    // The hidden labels hold their collections from creation on.
    for (int i = 0; i < 15; ++i)
        QVERIFY(!mw->Data[i]->isVisibleTo(mw.get()) && !mw->Data[i]->text().isEmpty());
    // From here on the values are those that opening adds: the repeat time and the single entry of
    // the file menu.
    mw->open();
    QCOMPARE(mw->repeatTime, 5);
    QCOMPARE(mw->PM0->count(), 1);
    QCOMPARE(mw->PM0->itemText(0), QStringLiteral("タイプファイル"));
}

void TstMainWindow::design()
{
    TestRig rig;
    auto mw = rig.window();
    QCOMPARE(mw->windowTitle(), QStringLiteral("Keywright"));
    QCOMPARE(mw->centralWidget()->size(), QSize(1000, 600));
    // Equal minimum and maximum sizes fix the window's size whatever the window manager offers;
    // the missing maximize button is a separate flag and is checked separately.
    QVERIFY(mw->minimumSize() == mw->maximumSize()); // not resizable
    QVERIFY(!(mw->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(mw->CV->backdrop(), Keybord0());
    QCOMPARE(mw->CCV->backdrop(), CrBT());
    QCOMPARE(mw->SCV[0]->backdrop(), Speaker2());
    QCOMPARE(mw->SCV[2]->backdrop(), Speed0());
    QCOMPARE(mw->PBB[0]->picture(), PBP0());
    QCOMPARE(mw->PBB[5]->picture(), PBP5());
    QCOMPARE(mw->EBB->text(), QStringLiteral("エディタを開く"));
    QVERIFY(mw->EBB->isCheckable() && !mw->EBB->isChecked());
    QCOMPARE(mw->DBB->text(), QStringLiteral("単語 検索"));
    QVERIFY(!mw->EF[0]->isVisibleTo(mw.get()));
    QCOMPARE(mw->ST[1]->font().pixelSize(), 36);
    QCOMPARE(mw->ST[1]->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0x66));
    QCOMPARE(mw->ST[6]->palette().color(QPalette::WindowText), QColor(0x20, 0xFE, 0xFE));
    QCOMPARE(mw->ST[8]->palette().color(QPalette::WindowText), QColor(0x00, 0xFF, 0x00));
    // font() reports the family that was asked for, not the one found, so these two comparisons
    // hold on a machine without the font. The QFontInfo check below looks at the face really used.
    QCOMPARE(mw->ST[0]->font().family(), QStringLiteral("Osaka"));
    // The character before the Japanese part is U+2212, the minus sign. An ordinary hyphen looks
    // much the same but would make the comparison fail.
    QCOMPARE(mw->ST[6]->font().family(), QStringLiteral("Osaka\u2212等幅"));
    // The design fonts resolve to an installed Japanese face.
    QVERIFY2(QFontInfo(mw->ST[0]->font()).family().contains("IPA", Qt::CaseInsensitive) ||
                 QFontInfo(mw->ST[0]->font()).family().contains("CJK", Qt::CaseInsensitive),
             qPrintable(QFontInfo(mw->ST[0]->font()).family()));
}

void TstMainWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    // All rows use one origin, even for controls that lie within another: RRB_1 at 935,326 is 2
    // right of and 20 below the corner of GB_0 at 933,306.
    QTest::addColumn<QRect>("geometry"); // in the window's content
    QTest::newRow("GB_0") << "GB_0" << QRect(933, 306, 20, 56);
    QTest::newRow("RRB_1") << "RRB_1" << QRect(935, 326, 16, 16);
    QTest::newRow("RRB_2") << "RRB_2" << QRect(935, 343, 16, 16);
    QTest::newRow("RRB_0") << "RRB_0" << QRect(935, 309, 16, 16);
    QTest::newRow("CCV") << "CCV" << QRect(837, 316, 47, 47);
    QTest::newRow("CV") << "CV" << QRect(104, 314, 717, 245);
    QTest::newRow("ST_0") << "ST_0" << QRect(50, 80, 900, 36);
    QTest::newRow("ST_1") << "ST_1" << QRect(50, 138, 900, 46);
    QTest::newRow("ST_2") << "ST_2" << QRect(103, 207, 800, 20);
    QTest::newRow("ST_3") << "ST_3" << QRect(509, 39, 380, 20);
    QTest::newRow("ST_4") << "ST_4" << QRect(127, 39, 370, 20);
    QTest::newRow("ST_5") << "ST_5" << QRect(97, 243, 800, 20);
    QTest::newRow("PBB_0") << "PBB_0" << QRect(898, 419, 64, 30);
    QTest::newRow("PBB_1") << "PBB_1" << QRect(850, 419, 46, 30);
    QTest::newRow("PBB_2") << "PBB_2" << QRect(878, 451, 27, 22);
    QTest::newRow("PBB_3") << "PBB_3" << QRect(907, 451, 27, 22);
    QTest::newRow("PBB_4") << "PBB_4" << QRect(850, 451, 27, 22);
    QTest::newRow("PBB_5") << "PBB_5" << QRect(935, 451, 27, 22);
    QTest::newRow("ST_6") << "ST_6" << QRect(909, 209, 40, 20);
    QTest::newRow("ST_7") << "ST_7" << QRect(907, 245, 40, 20);
    QTest::newRow("SL_0") << "SL_0" << QRect(789, 4, 100, 21);
    QTest::newRow("SCV_0") << "SCV_0" << QRect(893, 3, 20, 20);
    QTest::newRow("SCV_2") << "SCV_2" << QRect(760, 3, 20, 20);
    QTest::newRow("EBB") << "EBB" << QRect(850, 508, 113, 22);
    QTest::newRow("PM0") << "PM0" << QRect(849, 484, 113, 20);
    QTest::newRow("ST_9") << "ST_9" << QRect(917, 303, 20, 60);
    QTest::newRow("SL_1") << "SL_1" << QRect(649, 4, 101, 21);
    QTest::newRow("ST_8") << "ST_8" << QRect(909, 40, 35, 20);
    QTest::newRow("DBB") << "DBB" << QRect(849, 540, 113, 22);
}

void TstMainWindow::controls()
{
    TestRig rig;
    auto mw = rig.window();
    QFETCH(QString, name);
    // The lookup goes by object name and searches nested children too, so a row's name must match
    // the widget's objectName exactly.
    QWidget *w = mw->centralWidget()->findChild<QWidget *>(name);
    QVERIFY(w);
    // mapTo turns the widget's own corner into content coordinates. Its geometry() would be
    // relative to its direct parent and could not be compared with the table for a nested control.
    const QRect g(w->mapTo(mw->centralWidget(), QPoint(0, 0)), w->size());
    QFETCH(QRect, geometry);
    QCOMPARE(g, geometry);
    QCOMPARE(w->focusPolicy() == Qt::NoFocus, true); // keys always reach the window
}

void TstMainWindow::makeArry_data()
{
    QTest::addColumn<QString>("text");
    // In every row the expected number is the count of colon-separated pieces less two, for the
    // header and for whatever follows the last colon. The first row has four pieces, giving 2; a
    // text without a colon has one, giving -1.
    QTest::addColumn<qint64>("wardNumber");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QStringList>("en");
    QTest::newRow("with trailer") << ";T;S:a;1;x:b;2;y:*0" << qint64(2) << "T" << "S" << QStringList{"", "a", "b"};
    // The final colon still leaves an empty last piece, which takes the place of the trailer in
    // the count, so both forms give two records.
    QTest::newRow("same without trailer") << ";T;S:a;1;x:b;2;y:" << qint64(2) << "T" << "S" << QStringList{"", "a", "b"};
    QTest::newRow("two trailers") << ";T;S:a;1;x:*0*1" << qint64(1) << "T" << "S" << QStringList{"", "a"};
    QTest::newRow("last record without colon is lost") << ";T;S:a;1;x:b;2;y*1" << qint64(1) << "T" << "S"
                                                       << QStringList{"", "a"};
    // The header still fills index 0, so the list holds one empty entry. Without any colon, as in
    // the next row, not even that entry exists, although title and subtitle are still read.
    QTest::newRow("header alone") << ";T;S:" << qint64(0) << "T" << "S" << QStringList{""};
    QTest::newRow("no colon: no records") << "x;title;sub" << qint64(-1) << "title" << "sub" << QStringList{};
    QTest::newRow("empty text") << "" << qint64(-1) << "" << "" << QStringList{};
    // A fourth field is ignored and a missing third one becomes empty; neither shifts the records
    // that follow.
    QTest::newRow("four fields and two fields") << ";T;S:a;1;x;extra:b;2:" << qint64(2) << "T" << "S"
                                                << QStringList{"", "a", "b"};
}

void TstMainWindow::makeArry()
{
    TestRig rig;
    auto mw = rig.window();
    mw->playing = true; // keeps the text order
    // This and the following assignments leave traces of an earlier run, so that the checks
    // further down prove MakeArry resets them and do not merely find them at their start values.
    mw->ST[0]->setText("old");
    mw->inputWard = "typed";
    mw->wardCount = 3;
    mw->STCounter = 9;
    mw->repeatCount = 2;
    QFETCH(QString, text);
    mw->readText = text;
    mw->MakeArry();
    QFETCH(qint64, wardNumber);
    QCOMPARE(mw->wardNumber, wardNumber);
    QFETCH(QStringList, en);
    QCOMPARE(mw->En, en);
    // The three lists are read with the same index, so they must stay equally long even when the
    // text yields no records.
    QCOMPARE(mw->Jn.size(), mw->En.size());
    QCOMPARE(mw->Cn.size(), mw->En.size());
    QFETCH(QString, title);
    QCOMPARE(mw->ST[4]->text(), title);
    QFETCH(QString, subtitle);
    QCOMPARE(mw->ST[3]->text(), subtitle);
    QCOMPARE(mw->ST[6]->text(), QStringLiteral("0"));
    // The label shows the number as it is, which means "-1" for a text without a colon.
    QCOMPARE(mw->ST[7]->text(), QString::number(wardNumber));
    QVERIFY(mw->ST[0]->text().isEmpty());
    QVERIFY(mw->inputWard.isEmpty());
    QCOMPARE(mw->wardCount, 0);
    QCOMPARE(mw->STCounter, 0);
    QCOMPARE(mw->repeatCount, 0);
    // Only rows with two records have an index 2 to look at; the guard keeps the shorter lists
    // from being read past their end.
    if (wardNumber >= 2) {
        QCOMPARE(mw->Cn[1], QStringLiteral("x"));
        // The text "b;2:" marks the row whose second record has just two fields, where Cn must be
        // empty; in the other rows that reach this line the third field is "y".
        QCOMPARE(mw->Cn[2], QString(mw->readText.contains("b;2:") ? "" : "y"));
    }
}

void TstMainWindow::makeArryWhilePlaying()
{
    TestRig rig;
    auto mw = rig.window();
    mw->readText = sampleText({"a", "b", "c", "d", "e", "f"});
    // The run is started through the button action, so TM1 is really going when the new text is
    // parsed. MakeArry must neither stop it nor reorder the words under it.
    mw->PBB_Action(0); // a run starts
    QVERIFY(mw->playing);
    mw->readText = sampleText({"one", "two", "three", "four", "five"});
    mw->MakeArry();
    QVERIFY(mw->playing);
    QCOMPARE(mw->TM1->mode(), Timer::Multiple);
    QCOMPARE(mw->En, (QStringList{"", "one", "two", "three", "four", "five"})); // not shuffled
}

void TstMainWindow::shaffleSwapsOverTheWholeRange_data()
{
    QTest::addColumn<QList<double>>("randoms");
    QTest::addColumn<QStringList>("order");
    // r = int(random * U + 1): each position swaps with one drawn from 1..U, itself included.
    QTest::newRow("identity") << QList<double>{0.0, 0.5, 0.99} << QStringList{"", "a", "b", "c"};
    // With U = 3 the draws give r = 3, 1, 2. Swapping 1 with 3 makes c b a, 2 with 1 makes b c a,
    // and 3 with 2 makes b a c. Position 2 reaching back to 1 is what a Fisher-Yates walk upwards
    // would not do.
    QTest::newRow("not Fisher-Yates") << QList<double>{0.9, 0.0, 0.4} << QStringList{"", "b", "a", "c"};
    // Here r is 1 each time: a stays, then 2 with 1 gives b a c, and 3 with 1 gives c a b.
    QTest::newRow("all to the first") << QList<double>{0.0, 0.0, 0.0} << QStringList{"", "c", "a", "b"};
}

void TstMainWindow::shaffleSwapsOverTheWholeRange()
{
    TestRig rig;
    auto mw = rig.window();
    QFETCH(QList<double>, randoms);
    // Captured by reference, so each draw shortens the test's own list. That is what lets the last
    // check count the draws.
    mw->random = [&randoms] { return randoms.takeFirst(); };
    mw->readText = sampleText({"a", "b", "c"});
    mw->MakeArry();
    QFETCH(QStringList, order);
    QCOMPARE(mw->En, order);
    QVERIFY(randoms.isEmpty()); // one draw per position 1..U
}

void TstMainWindow::shaffleKeepsRecordsTogether()
{
    TestRig rig;
    auto mw = rig.window();
    QStringList words;
    for (int i = 1; i <= 40; ++i)
        words << QStringLiteral("w%1").arg(i);
    mw->readText = sampleText(words);
    for (int round = 0; round < 20; ++round) {
        mw->MakeArry();
        QCOMPARE(mw->En[0], QString());
        QCOMPARE(mw->Jn[0], QStringLiteral("T"));
        QCOMPARE(mw->Cn[0], QStringLiteral("S"));
        for (int i = 1; i <= 40; ++i) {
            // Dropping the leading "w" leaves the number the word had in the text, so w17 must
            // still stand beside J17 and N17 wherever the shuffle has put it.
            const QString n = mw->En[i].mid(1);
            QCOMPARE(mw->Jn[i], "J" + n);
            QCOMPARE(mw->Cn[i], "N" + n);
        }
    }
    // A header and one record: U = 1, r is always 1.
    mw->readText = sampleText({"only"});
    mw->MakeArry();
    QCOMPARE(mw->En, (QStringList{"", "only"}));
}

void TstMainWindow::pictureCaching()
{
    QTemporaryDir dir;
    // The empty folder makes every lookup miss, and clearing the caches right after it drops
    // pictures loaded by earlier tests, which would otherwise still be returned.
    setResourcesFolder(dir.path());
    resetResourceCaches();
    prefetchPictures({"Speaker 0.png"}); // a prefetch of a missing file is no picture either
    QVERIFY(Speaker0() == nullptr);
    QVERIFY(Speaker0() == nullptr);
    QFile::copy(QString::fromLocal8Bit(qgetenv("KEYWRIGHT_RESOURCES")) + "/Speaker 0.png", dir.filePath("Speaker 0.png"));
    const QPixmap *p = Speaker0();
    QVERIFY(p != nullptr); // found once it is there
    QCOMPARE(Speaker0(), p); // the same object ever after
    // The lookup name has no space although the file is called "Speaker 0.png"; prefetchPictures
    // takes the file name, pictureByName the accessor's name.
    QCOMPARE(pictureByName("Speaker0"), p);
    // A prefetched picture is the one the accessor returns.
    QFile::copy(QString::fromLocal8Bit(qgetenv("KEYWRIGHT_RESOURCES")) + "/Speed1.png", dir.filePath("Speed1.png"));
    prefetchPictures({"Speed1.png"});
    QVERIFY(Speed1() && Speed1()->size() == QSize(20, 20));
    QCOMPARE(Speed1(), Speed1());
    // The temporary folder is deleted when dir goes out of scope, so later tests need the real
    // folder again and caches without pictures from this one.
    setResourcesFolder(QString::fromLocal8Bit(qgetenv("KEYWRIGHT_RESOURCES")));
    resetResourceCaches();
}

void TstMainWindow::soundTriedOnce()
{
    QTemporaryDir dir;
    setResourcesFolder(dir.path());
    resetResourceCaches();
    QVERIFY(click() == nullptr);
    QFile::copy(QString::fromLocal8Bit(qgetenv("KEYWRIGHT_RESOURCES")) + "/click.aif", dir.filePath("click.aif"));
    // The file is present by now, but the first failure is remembered. Pictures behave the other
    // way: a missing one is looked for again at the next call.
    QVERIFY(click() == nullptr); // until the application restarts
    setResourcesFolder(QString::fromLocal8Bit(qgetenv("KEYWRIGHT_RESOURCES")));
    // Clearing the caches also forgets the remembered failure, standing in for a restart, so the
    // next call loads the sound.
    resetResourceCaches();
    QVERIFY(click() != nullptr);
    QCOMPARE(click(), click());
}

void TstMainWindow::generatedPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("BackPicture") << "BackPicture" << QSize(1000, 600);
    QTest::newRow("CrBT") << "CrBT" << QSize(47, 47);
    QTest::newRow("KBS1") << "KBS1" << QSize(47, 45);
    QTest::newRow("Keybord0") << "Keybord0" << QSize(717, 245);
    QTest::newRow("Keybord12") << "Keybord12" << QSize(717, 245);
    QTest::newRow("Speaker0") << "Speaker0" << QSize(20, 20);
    QTest::newRow("Speed3") << "Speed3" << QSize(20, 20);
}

// Every picture the build generates is there, at the size its place needs.
void TstMainWindow::generatedPictures()
{
    QFETCH(QString, name);
    const QPixmap *p = pictureByName(name);
    QVERIFY(p);
    QFETCH(QSize, size);
    QCOMPARE(p->size(), size);
    const QImage crbt = CrBT()->toImage();
    for (int y = 0; y < crbt.height(); ++y)
        for (int x = 0; x < crbt.width(); ++x)
            QCOMPARE(qAlpha(crbt.pixel(x, y)), 255); // covers everything KBS1 draws on it
    // The null check comes first and guards the duration calls. The bounds only demand a short,
    // non-empty sound, not an exact length.
    const Sound *s = Ret();
    QVERIFY(s && s->durationMs() > 30 && s->durationMs() < 1000);
}

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
