// The preferences file, the window's life around it, and dragging the window.
#include "Fakes.h"
#include "Menu.h"
#include "Resources.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Checks what the window takes from the preferences file when it opens and what it writes back
// when it closes. A test plants a JSON file with writePrefs(), opens a window through its TestRig,
// inspects the window and the shared Menu, then closes the window and reads the file again with
// readPrefs(). The order counts: the file must exist before rig.window(), and it can be read back
// after close(). Two further tests leave the file aside and cover dragging the window and the
// state of the menu items.
class TstPreferences : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }
    void firstStart();
    void restore();
    void damaged_data();
    void damaged();
    void voiceIndexWrittenBackUnchanged();
    void writeIsAtomicAndNeverStopsTheQuit();
    void closingWhilePlaying();
    void dragByBackground();
    void enableMenuItems();
};

namespace {
// The path hangs on the rig's home, so what one rig stores is not met by a rig with another home.
QString prefsFile(const TestRig &rig) { return rig.home() + "/.config/Keywright/Keywright.json"; }

void writePrefs(const TestRig &rig, const QByteArray &bytes)
{
    // QFile does not create missing folders, so the path has to be made before the file is opened
    // for writing.
    QDir().mkpath(rig.home() + "/.config/Keywright");
    QFile f(prefsFile(rig));
    // QVERIFY returns from this helper only. On failure the test is marked as failed, but the
    // calling test carries on with its next line.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QJsonObject readPrefs(const TestRig &rig)
{
    QFile f(prefsFile(rig));
    // A missing file gives an empty object, as does text that is not a JSON object. Its values
    // then read as 0 or an empty string, so a comparison with 0 alone does not prove that a file
    // was written; the key count in firstStart() does.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}
} // namespace

void TstPreferences::firstStart()
{
    TestRig rig;
    // With no folder yet, the values checked below are the built-in defaults.
    QVERIFY(!QFileInfo::exists(rig.home() + "/.config/Keywright"));
    auto mw = rig.window();
    QCOMPARE(mw->CV->backdrop(), Keybord0());
    QVERIFY(Menu::instance().isChecked("KeyUS"));
    QCOMPARE(mw->selectVoice, QStringLiteral("Otoya"));
    QVERIFY(Menu::instance().isChecked("voice", 0));
    QCOMPARE(mw->ST[4]->text(), QStringLiteral("英語辞書(A〜L)"));
    QVERIFY(Menu::instance().isChecked("Title", 0));
    QCOMPARE(mw->SL[0]->value(), 6);
    QCOMPARE(mw->SL[1]->value(), 4);
    QCOMPARE(mw->TM1->period(), 50); // no slider value was set
    // Opening without stored settings sends nothing to the speech engine, whereas restore()
    // expects a volume call.
    QVERIFY(rig.speech.calls.isEmpty());
    mw->close();
    QCOMPARE(rig.quitCode, 0);
    const QJsonObject o = readPrefs(rig);
    // Eight is also the number of keys in the file that restore() plants.
    QCOMPARE(o.keys().size(), 8);
    QCOMPARE(o.value("titleNo").toInt(), 0);
    QCOMPARE(o.value("Sl0Value").toInt(), 6);
    QCOMPARE(o.value("Sl1Value").toInt(), 4);
    QCOMPARE(o.value("EF0Text").toString(), QString());
    QFile f(prefsFile(rig));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    QVERIFY(!raw.contains('\n')); // compact
}

void TstPreferences::restore()
{
    TestRig rig;
    writePrefs(rig, R"({"Windowtop":40,"Windowleft":30,"type":2,"VoiceIndex":1,"titleNo":5,"Sl0Value":9,)"
                    R"("Sl1Value":7,"EF0Text":"Lesson"})");
    auto mw = rig.window();
    // QPoint takes x first, so Windowleft 30 comes before Windowtop 40, the reverse of their order
    // in the file.
    QCOMPARE(mw->pos(), QPoint(30, 40));
    QCOMPARE(mw->type, 2);
    QCOMPARE(mw->CV->backdrop(), Keybord7());
    QVERIFY(Menu::instance().isChecked("Keydvorak") && !Menu::instance().isChecked("KeyUS"));
    QCOMPARE(mw->selectVoice, QStringLiteral("Kyoko"));
    QVERIFY(Menu::instance().isChecked("voice", 1));
    QCOMPARE(mw->titleNo, 5);
    QCOMPARE(mw->ST[4]->text(), QStringLiteral("TOEIC英単語集"));
    // Goes through titles 0 to 14 to prove that the mark is exclusive: number 5 is ticked and the
    // other fourteen are not.
    for (int i = 0; i < 15; ++i)
        QCOMPARE(Menu::instance().isChecked("Title", i), i == 5);
    QCOMPARE(mw->SL[0]->value(), 9);
    QCOMPARE(mw->SCV[0]->backdrop(), Speaker3());
    // The stored slider position 9 reaches the speech engine as volume 90, ten times the slider
    // value.
    QVERIFY(rig.speech.calls.contains("volume:90"));
    // Sl1Value 7 gives a period of 75. On a first start the period is 50 with the slider at 4.
    QCOMPARE(mw->TM1->period(), 75);
    QCOMPARE(mw->SCV[2]->backdrop(), Speed3());
    QCOMPARE(mw->EF[0]->text(), QStringLiteral("Lesson"));
    mw->close();
    const QJsonObject o = readPrefs(rig);
    QCOMPARE(o.value("type").toInt(), 2); // written back unchanged
    QCOMPARE(o.value("Windowleft").toInt(), 30);
    QCOMPARE(o.value("Windowtop").toInt(), 40);
    QCOMPARE(o.value("VoiceIndex").toInt(), 1);
    QCOMPARE(o.value("titleNo").toInt(), 5);
    QCOMPARE(o.value("Sl1Value").toInt(), 7);
    QCOMPARE(o.value("EF0Text").toString(), QStringLiteral("Lesson"));
}

// The last three columns are what the window must show after loading the damaged file. The
// defaults are title 0, type 0 and volume 6, so a row that expects something else shows which
// value survived.
void TstPreferences::damaged_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("titleNo");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("volume");
    QTest::newRow("not JSON") << QByteArray("{this is not json") << 0 << 0 << 6;
    QTest::newRow("empty file") << QByteArray() << 0 << 0 << 6;
    // The length is given because the data begins with a zero byte. Without it the array would end
    // there and repeat the empty file case.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01", 4) << 0 << 0 << 6;
    QTest::newRow("an array") << QByteArray("[1,2,3]") << 0 << 0 << 6;
    QTest::newRow("missing keys") << QByteArray(R"({"titleNo":3})") << 3 << 0 << 6;
    QTest::newRow("strings for numbers") << QByteArray(R"({"titleNo":"3","type":"1","Sl0Value":"2"})") << 0 << 0 << 6;
    // Values are judged one by one: the bad titleNo falls back to 0 while type 1 from the same
    // file is kept.
    QTest::newRow("titleNo -1") << QByteArray(R"({"titleNo":-1,"type":1})") << 0 << 1 << 6;
    // Titles run from 0 to 14, so 15 is the first number past the end.
    QTest::newRow("titleNo 15") << QByteArray(R"({"titleNo":15,"Sl0Value":3})") << 0 << 0 << 3;
    QTest::newRow("huge numbers") << QByteArray(R"({"titleNo":1e300,"type":1e300,"Sl0Value":1e20,"Windowtop":1e300,"Windowleft":-1e300})")
                                  << 0 << 0 << 6;
    // A slider value that is too large is limited to the end of the range, 10, and not replaced by
    // the default 6.
    QTest::newRow("slider out of range") << QByteArray(R"({"Sl0Value":99,"Sl1Value":-5})") << 0 << 0 << 10;
    // A fraction is refused, not truncated: 2.5 gives title 0, not 2.
    QTest::newRow("fractions") << QByteArray(R"({"titleNo":2.5,"type":0.5})") << 0 << 0 << 6;
    QTest::newRow("window far away") << QByteArray(R"({"Windowtop":-50000,"Windowleft":90000})") << 0 << 0 << 6;
}

void TstPreferences::damaged()
{
    TestRig rig;
    QFETCH(QByteArray, file);
    writePrefs(rig, file);
    // The probe window supplies the centred position for the comparison at the end. It is released
    // before the window under test is made on the same rig.
    auto mwProbe = rig.window(false);
    const QPoint centred = mwProbe->pos();
    mwProbe.reset();
    auto mw = rig.window();
    QFETCH(int, titleNo);
    QCOMPARE(mw->titleNo, titleNo);
    QFETCH(int, type);
    QCOMPARE(mw->type, type);
    QFETCH(int, volume);
    QCOMPARE(mw->SL[0]->value(), volume);
    QVERIFY(mw->wardNumber > 0); // a collection is loaded
    QVERIFY(Menu::instance().isChecked("Title", static_cast<int>(mw->titleNo)));
    // currentDataTag() returns a plain char pointer. Comparing it with a QByteArray compares the
    // text, not the addresses.
    if (QTest::currentDataTag() == QByteArray("window far away") || QTest::currentDataTag() == QByteArray("huge numbers"))
        QCOMPARE(mw->pos(), centred); // where nobody could reach it: the centred place stays
}

void TstPreferences::voiceIndexWrittenBackUnchanged()
{
    TestRig rig;
    // Index 17 matches none of the items 0 to 16 checked below. Kyoko is selected and none of
    // those items is ticked, yet the number must come back unchanged on closing.
    writePrefs(rig, R"({"VoiceIndex":17})");
    auto mw = rig.window();
    QCOMPARE(mw->selectVoice, QStringLiteral("Kyoko"));
    for (int i = 0; i < 17; ++i)
        QVERIFY(!Menu::instance().isChecked("voice", i));
    mw->close();
    QCOMPARE(readPrefs(rig).value("VoiceIndex").toInt(), 17);
}

void TstPreferences::writeIsAtomicAndNeverStopsTheQuit()
{
    {
        // The file is replaced whole: no temporary file is left beside it.
        TestRig rig;
        writePrefs(rig, R"({"titleNo":3})");
        auto mw = rig.window();
        Menu::instance().choose("Title", 7);
        mw->close();
        QCOMPARE(readPrefs(rig).value("titleNo").toInt(), 7);
        // QDir::Hidden makes the listing include dot files, so a leftover temporary file with a
        // hidden name would fail the test too.
        QCOMPARE(QDir(rig.home() + "/.config/Keywright").entryList(QDir::Files | QDir::Hidden), QStringList{"Keywright.json"});
    }
    {
        // A folder that cannot be made (a file stands in its place): the quit goes on.
        TestRig rig;
        QDir().mkpath(rig.home() + "/.config");
        // A plain file takes the name that the settings folder needs, so the folder cannot be
        // created. Closing must still end with quit code 0 and leave this file's contents alone.
        QFile blocker(rig.home() + "/.config/Keywright");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a folder");
        blocker.close();
        auto mw = rig.window();
        mw->close();
        QCOMPARE(rig.quitCode, 0);
        QVERIFY(blocker.open(QIODevice::ReadOnly));
        QCOMPARE(blocker.readAll(), QByteArray("not a folder"));
    }
}

void TstPreferences::closingWhilePlaying()
{
    TestRig rig;
    auto mw = rig.window();
    mw->PBB_Action(0);
    QVERIFY(mw->playing);
    // The title is changed during a run and the window closed without stopping it, so the number
    // stored must be the new one, 8.
    Menu::instance().choose("Title", 8);
    mw->close();
    QCOMPARE(rig.quitCode, 0);
    QCOMPARE(readPrefs(rig).value("titleNo").toInt(), 8);
}

void TstPreferences::dragByBackground()
{
    TestRig rig;
    auto mw = rig.window();
    mw->move(100, 100);
    // The position is read back after the move instead of being assumed, so the test depends on
    // the offset alone.
    const QPoint before = mw->pos();
    // The press has to come first because it sets the starting point. The drag then moves the
    // window by the difference: 510 - 500 = 10 and 285 - 280 = 5.
    QVERIFY(mw->Event_MouseDown(500, 280));
    mw->Event_MouseDrag(510, 285);
    QCOMPARE(mw->pos(), before + QPoint(10, 5));
}

void TstPreferences::enableMenuItems()
{
    TestRig rig;
    auto mw = rig.window();
    Menu &m = Menu::instance();
    m.setEnabled("FileOpen", false);
    // update() must enable the item again that was switched off just before.
    m.update();
    QVERIFY(m.item("FileOpen")->enabled && m.item("EditOpen")->enabled);
    // Even when true is passed in, the answer must be false.
    QVERIFY(!mw->Event_CancelClose(true));
}

// QTEST_MAIN creates the application object that the windows need. The moc include after it is
// required because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstPreferences)
#include "tst_preferences.moc"
