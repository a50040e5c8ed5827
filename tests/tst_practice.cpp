// A practice run: the presentation tick, the run controls, typed input and the answer check,
// the sliders, the voice menu and the word search, on an offscreen window with recording
// speech and sound.
#include "Fakes.h"
#include "Menu.h"
#include "Resources.h"

#include <QRadioButton>
#include <QPainter>
#include <QtTest>

// The tests call TM1_Action() and TM2_Action() by hand in most places, so a run is counted in
// ticks and doesn't depend on the clock. wardCount is the index of the current record, with the
// header at 0, STCounter is the tick count within a presentation, and the ST labels show the
// result. Speech and sound land in the rig's lists.
class TstPractice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }
    void presentationPace();
    void repetitions_data();
    void repetitions();
    void headingsAndWrap();
    void headerOnlyText();
    void backspaceHoldsTheRevealBack();
    void noRecordsAtAll();
    void runControls_data();
    void runControls();
    void startStopPause();
    void guardWithHeaderOnly();
    void typedInput();
    void wipes_data();
    void wipes();
    void answerCheck_data();
    void answerCheck();
    void answerWrapsAtTheEnd();
    void ampersand();
    void keysIgnoredWhileEditorShown();
    void sliders_data();
    void sliders();
    void voices_data();
    void voices();
    void voiceOutsideTheTable();
    void search_data();
    void search();
};

namespace {
// Loads the text through MakeArry() with playing set, then clears the recorded calls so that a
// test sees just its own. The caller owns the window; the rig must outlive it, which holds because
// the tests declare the rig first.
std::unique_ptr<MW> inOrder(TestRig &rig, const QString &text)
{
    auto mw = rig.window();
    mw->playing = true; // loads keep the text order
    mw->readText = text;
    mw->MakeArry();
    // The flag must drop again, since PBB_Action(0) stops a run when playing is set and starts one
    // when it isn't.
    mw->playing = false;
    rig.speech.calls.clear();
    rig.sound.played.clear();
    return mw;
}
} // namespace

// A five-character entry: spoken on its first tick, fully shown after five, ended on tick 37.
void TstPractice::presentationPace()
{
    TestRig rig;
    auto mw = inOrder(rig, sampleText({"Hello", "World"}));
    mw->RRB_Action(0); // once per entry
    mw->wardCount = 1;
    mw->TM1_Action();
    QCOMPARE(rig.speech.spoken(), QStringList{"Hello"});
    QCOMPARE(rig.speech.calls.first(), QStringLiteral("say:Hello|") + mw->selectVoice);
    // The reveal shows as many characters as the tick count: one after the first tick, Hello in
    // full after five.
    QCOMPARE(mw->ST[0]->text(), QStringLiteral("H"));
    QCOMPARE(mw->ST[2]->text(), QStringLiteral("J1"));
    QCOMPARE(mw->ST[5]->text(), QStringLiteral("N1"));
    QCOMPARE(mw->ST[6]->text(), QStringLiteral("1"));
    for (int t = 2; t <= 5; ++t)
        mw->TM1_Action();
    QCOMPARE(mw->ST[0]->text(), QStringLiteral("Hello"));
    // An entry of n characters takes n + 31 ticks: n to reveal it and 31 more to hold it in full.
    // For Hello that is 5 + 31 = 36, so nothing new is spoken up to here.
    for (int t = 6; t <= 36; ++t)
        mw->TM1_Action();
    QCOMPARE(rig.speech.spoken().size(), 1);
    QCOMPARE(mw->wardCount, 1);
    mw->TM1_Action(); // tick 37 ends it and begins the next record
    QCOMPARE(mw->wardCount, 2);
    QCOMPARE(rig.speech.spoken(), (QStringList{"Hello", "World"}));
    // The tick that ends one record also speaks the next and shows its first character, so no tick
    // is lost between records.
    QCOMPARE(mw->ST[0]->text(), QStringLiteral("W"));
    QCOMPARE(mw->ST[8]->text(), QStringLiteral("1"));
    // The speed slider at 4 gives 150 ms: the presentation lasted 36 periods, 5.4 s.
    mw->SL[1]->setValue(3);
    mw->SL[1]->setValue(4);
    QCOMPARE(mw->TM1->period() * 36, 5400);
}

void TstPractice::repetitions_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("times");
    QTest::newRow("once") << 0 << 1;
    QTest::newRow("five times") << 1 << 5;
    QTest::newRow("ten times") << 2 << 10;
}

void TstPractice::repetitions()
{
    QFETCH(int, times);
    TestRig rig;
    auto mw = inOrder(rig, sampleText({"ab", "cd"}));
    QFETCH(int, button);
    mw->RRB[button]->click();
    mw->wardCount = 1;
    mw->TM1_Action(); // the first presentation begins
    // Each presentation of a 2-character entry lasts 33 ticks; the tick after begins the next.
    for (int p = 2; p <= times; ++p) {
        // Two characters give 2 + 31 = 33 ticks. The tick above already began the first
        // presentation, so the 33rd further tick is number 34, which begins the next.
        for (int t = 0; t < 33; ++t)
            mw->TM1_Action();
        QCOMPARE(mw->wardCount, 1);
        QCOMPARE(mw->ST[8]->text(), QString::number(p));
    }
    // After the last repetition the same 33 ticks move to the next record and set the shown count
    // back to 1. For one repetition the loop above is skipped and this step alone is tested.
    for (int t = 0; t < 33; ++t)
        mw->TM1_Action();
    QCOMPARE(mw->wardCount, 2);
    QCOMPARE(mw->ST[8]->text(), QStringLiteral("1"));
    QStringList want;
    for (int i = 0; i < times; ++i)
        want << QStringLiteral("ab");
    QCOMPARE(rig.speech.spoken(), want << QStringLiteral("cd"));
}

void TstPractice::headingsAndWrap()
{
    TestRig rig;
    // A colon ends a record and semicolons part English, Japanese and note. A record with empty
    // English is a heading: here 0 and 2, with a and b at 1 and 3.
    auto mw = inOrder(rig, ";T;S:a;J1;N1:;H;K:b;J2;N2:*0");
    mw->RRB_Action(0);
    // A run that begins at the header shows its title without speaking.
    mw->ST[4]->setText("x");
    mw->TM1_Action();
    QCOMPARE(mw->ST[4]->text(), QStringLiteral("T"));
    QCOMPARE(mw->ST[3]->text(), QStringLiteral("S"));
    QVERIFY(rig.speech.calls.isEmpty());
    QCOMPARE(mw->wardCount, 1);
    mw->TM1_Action();
    QCOMPARE(rig.speech.spoken(), QStringList{"a"});
    for (int t = 0; t < 31; ++t)
        mw->TM1_Action();
    // The advancing tick passes the heading's empty text, then the heading tick shows it.
    mw->TM1_Action();
    QCOMPARE(mw->wardCount, 2);
    // A record reached by advancing is spoken even when its English is empty, so the heading adds
    // an empty string to the list. At the start of a run the header adds none.
    QCOMPARE(rig.speech.spoken().last(), QString());
    QVERIFY(mw->ST[2]->text().isEmpty() && mw->ST[5]->text().isEmpty() && mw->ST[0]->text().isEmpty());
    mw->TM1_Action();
    // Headings use labels 4 and 3, entries 2 and 5. A heading lasts one tick, and that tick
    // already moves wardCount on to 3.
    QCOMPARE(mw->ST[4]->text(), QStringLiteral("H"));
    QCOMPARE(mw->ST[3]->text(), QStringLiteral("K"));
    QCOMPARE(mw->wardCount, 3);
    mw->TM1_Action();
    QCOMPARE(rig.speech.spoken().last(), QStringLiteral("b"));
    // The last record is presented, then the run wraps to the header record.
    for (int t = 0; t < 32; ++t)
        mw->TM1_Action();
    QCOMPARE(mw->wardCount, 0);
    QCOMPARE(rig.speech.spoken().last(), QString());
    mw->TM1_Action();
    QCOMPARE(mw->ST[4]->text(), QStringLiteral("T"));
    QCOMPARE(mw->wardCount, 1);
}

void TstPractice::headerOnlyText()
{
    TestRig rig;
    auto mw = inOrder(rig, ";T;S:*0");
    for (int t = 0; t < 5; ++t) {
        mw->TM1_Action();
        // With no entry to move on to, the index stays at 0 and each tick shows the title again in
        // silence.
        QCOMPARE(mw->wardCount, 0);
        QCOMPARE(mw->ST[4]->text(), QStringLiteral("T"));
    }
    QVERIFY(rig.speech.calls.isEmpty());
}

void TstPractice::backspaceHoldsTheRevealBack()
{
    TestRig rig;
    auto mw = inOrder(rig, sampleText({"Hello"}));
    mw->wardCount = 1;
    mw->TM1_Action();
    mw->TM1_Action(); // "He"
    QTest::keyClick(mw.get(), Qt::Key_Backspace);
    QTest::keyClick(mw.get(), Qt::Key_Backspace);
    QTest::keyClick(mw.get(), Qt::Key_Backspace);
    // Two ticks gave 2, and three Backspaces lower it to -1; there is no floor at 0. The next tick
    // raises it to 0 and shows nothing, and the one after starts from 0, which is what makes a
    // tick speak the entry.
    QCOMPARE(mw->STCounter, -1);
    mw->TM1_Action();
    QVERIFY(mw->ST[0]->text().isEmpty()); // count 0 after the tick: nothing shown
    QCOMPARE(rig.speech.spoken().size(), 1);
    mw->TM1_Action(); // begins at 0: spoken again from the first character
    QCOMPARE(rig.speech.spoken(), (QStringList{"Hello", "Hello"}));
    QCOMPARE(mw->ST[0]->text(), QStringLiteral("H"));
}

void TstPractice::noRecordsAtAll()
{
    TestRig rig;
    auto mw = inOrder(rig, "no colon here");
    // Text without a colon yields no record, not even a header, and -1 marks that. The tick, the
    // six buttons and the answer check must then do nothing; only the search speaks, to report a
    // miss.
    QCOMPARE(mw->wardNumber, -1);
    mw->TM1_Action();
    for (int b = 0; b < 6; ++b)
        mw->PBB_Action(b);
    QVERIFY(!mw->playing);
    mw->TM2_Action();
    mw->DBB_Action();
    QCOMPARE(rig.speech.spoken(), QStringList{"Don't Exist"});
}

void TstPractice::runControls_data()
{
    QTest::addColumn<qint64>("before");
    QTest::addColumn<int>("button");
    QTest::addColumn<qint64>("after");
    // A text of 20 records after the header.
    QTest::newRow("one back from 0") << qint64(0) << 2 << qint64(0);
    QTest::newRow("one back") << qint64(7) << 2 << qint64(6);
    QTest::newRow("one on") << qint64(7) << 3 << qint64(8);
    // A forward step that would reach or pass the last record goes to 0 instead: 19 + 1 = 20
    // wraps, as do 10 + 10 and 12 + 10, while 3 + 10 gives 13. So these buttons don't stop on
    // record 20.
    QTest::newRow("one on from the one before the last") << qint64(19) << 3 << qint64(0);
    QTest::newRow("one on from the last") << qint64(20) << 3 << qint64(0);
    // Backward steps stop at 0 and don't wrap: 5 - 10 gives 0, 15 - 10 gives 5.
    QTest::newRow("ten back from 5") << qint64(5) << 4 << qint64(0);
    QTest::newRow("ten back") << qint64(15) << 4 << qint64(5);
    QTest::newRow("ten on") << qint64(3) << 5 << qint64(13);
    QTest::newRow("ten on reaching the last") << qint64(10) << 5 << qint64(0);
    QTest::newRow("ten on past the last") << qint64(12) << 5 << qint64(0);
}

void TstPractice::runControls()
{
    TestRig rig;
    QStringList words;
    for (int i = 1; i <= 20; ++i)
        words << QStringLiteral("w%1").arg(i);
    auto mw = inOrder(rig, sampleText(words));
    QFETCH(qint64, before);
    mw->wardCount = before;
    // These values are planted so that the checks can tell what a step clears from what it keeps:
    // the tick count and typed text go, the repetition count of 3 stays.
    mw->STCounter = 4;
    mw->inputWard = "x";
    mw->ST[1]->setText("x");
    mw->repeatCount = 3;
    QFETCH(int, button);
    mw->PBB[button]->click();
    QFETCH(qint64, after);
    QCOMPARE(mw->wardCount, after);
    QCOMPARE(mw->ST[6]->text(), QString::number(after));
    QCOMPARE(mw->STCounter, 0);
    QVERIFY(mw->inputWard.isEmpty() && mw->ST[1]->text().isEmpty());
    QCOMPARE(mw->repeatCount, 3);
    QVERIFY(!mw->playing);
}

void TstPractice::startStopPause()
{
    TestRig rig;
    auto mw = inOrder(rig, sampleText({"alpha", "beta", "gamma", "delta"}));
    mw->PBB_Action(1); // pause while stopped: nothing
    QCOMPARE(mw->PBB[1]->picture(), PBP1());
    for (int i = 0; i < 3; ++i)
        mw->PBB_Action(3);
    mw->inputWard = "typed";
    mw->ST[1]->setText("typed");
    mw->PBB_Action(0); // start: at index 3, the typed text kept but not shown
    QCOMPARE(rig.speech.calls.first(), QStringLiteral("stop"));
    QVERIFY(mw->playing);
    QCOMPARE(mw->TM1->mode(), Timer::Multiple);
    QCOMPARE(mw->PBB[0]->picture(), PBPS0());
    QCOMPARE(mw->wardCount, 3);
    QVERIFY(mw->ST[1]->text().isEmpty());
    QCOMPARE(mw->inputWard, QStringLiteral("typed"));
    QCOMPARE(mw->ST[7]->text(), QStringLiteral("4"));
    mw->TM1_Action();
    mw->TM1_Action();
    QCOMPARE(mw->ST[0]->text(), QStringLiteral("ga"));
    mw->PBB_Action(1); // pause
    QCOMPARE(mw->PBB[1]->picture(), PBPS1());
    QCOMPARE(mw->TM1->mode(), Timer::Off);
    mw->PBB_Action(1); // resume exactly where it stood
    QCOMPARE(mw->PBB[1]->picture(), PBP1());
    QCOMPARE(mw->TM1->mode(), Timer::Multiple);
    mw->TM1_Action();
    // Pausing leaves the tick count at 2, so the next tick gives three characters; a fresh start
    // would give one.
    QCOMPARE(mw->ST[0]->text(), QStringLiteral("gam"));
    mw->PBB_Action(1);
    mw->PBB_Action(0); // stop while paused
    QVERIFY(!mw->playing);
    QCOMPARE(mw->TM1->mode(), Timer::Off);
    QCOMPARE(mw->PBB[0]->picture(), PBP0());
    QCOMPARE(mw->PBB[1]->picture(), PBP1());
    QCOMPARE(mw->wardCount, 0);
    QVERIFY(mw->ST[0]->text().isEmpty() && mw->ST[8]->text().isEmpty());
    QCOMPARE(mw->ST[6]->text(), QStringLiteral("0"));
    // One call came from starting the run and one from stopping it; pausing and resuming made
    // none.
    QCOMPARE(rig.speech.calls.count("stop"), 2);
}

void TstPractice::guardWithHeaderOnly()
{
    TestRig rig;
    auto mw = inOrder(rig, sampleText({"a", "b"}));
    mw->PBB_Action(0);
    QVERIFY(mw->playing);
    mw->readText = ";T;S:*0";
    mw->MakeArry();
    for (int b = 0; b < 6; ++b)
        mw->PBB_Action(b); // none acts, not even stop
    QVERIFY(mw->playing);
    QCOMPARE(mw->PBB[1]->picture(), PBP1());
}

void TstPractice::typedInput()
{
    TestRig rig;
    auto mw = inOrder(rig, sampleText({"Hello"}));
    // The count is taken after setup and compared as a difference, since building the window may
    // already have selected a source.
    const int selections = rig.input.selections;
    QTest::keyClicks(mw.get(), "Hello");
    QCOMPARE(mw->ST[1]->text(), QStringLiteral("Hello"));
    QCOMPARE(mw->inputWard, QStringLiteral("Hello"));
    QCOMPARE(rig.sound.played, (QStringList{"click", "click", "click", "click", "click"}));
    QCOMPARE(rig.input.selections - selections, 5); // the Roman input source on every key
    QVERIFY(mw->kB1Picture);
    // No tick has run, so the count is set by hand to let Backspace show its effect: 3 goes to 2,
    // then to 1 on the empty line.
    mw->STCounter = 3;
    QTest::keyClick(mw.get(), Qt::Key_Backspace);
    QCOMPARE(mw->ST[1]->text(), QStringLiteral("Hell"));
    QCOMPARE(mw->inputWard, QStringLiteral("Hell"));
    QCOMPARE(rig.sound.played.last(), QStringLiteral("Ret"));
    QCOMPARE(mw->STCounter, 2);
    // Backspace on an empty line still lowers the count.
    mw->ST[1]->setText(QString());
    QTest::keyClick(mw.get(), Qt::Key_Backspace);
    QVERIFY(mw->ST[1]->text().isEmpty());
    QCOMPARE(mw->STCounter, 1);
    QTest::keyClicks(mw.get(), "A");
    QCOMPARE(mw->ST[1]->text(), QStringLiteral("A"));
    QVERIFY(mw->ST[1]->alignment() & Qt::AlignHCenter);
    // A line longer than the label shows its end, where the typing goes on.
    QTest::keyClicks(mw.get(), QStringLiteral(" In the beginning God created the heaven and the earth, and the earth"));
    QVERIFY(mw->ST[1]->alignment() & Qt::AlignRight);
    QTest::keyClick(mw.get(), Qt::Key_Escape);
    QVERIFY(mw->ST[1]->alignment() & Qt::AlignHCenter);
}

void TstPractice::wipes_data()
{
    QTest::addColumn<int>("how"); // 0 Escape, 1 keypad Clear, 2 the clear button
    QTest::newRow("Escape") << 0;
    QTest::newRow("keypad Clear") << 1;
    QTest::newRow("clear button") << 2;
}

void TstPractice::wipes()
{
    TestRig rig;
    auto mw = inOrder(rig, sampleText({"Hello"}));
    mw->wardCount = 1;
    mw->TM1_Action();
    mw->TM1_Action();
    QTest::keyClicks(mw.get(), "Hx");
    rig.sound.played.clear();
    QElapsedTimer t;
    t.start();
    QFETCH(int, how);
    switch (how) {
    case 0:
        QTest::keyClick(mw.get(), Qt::Key_Escape);
        break;
    case 1:
        QTest::keyClick(mw.get(), Qt::Key_Clear, Qt::KeypadModifier);
        break;
    default:
        // Press and release are sent apart so that the pressed picture can be checked while the
        // button is held.
        QTest::mousePress(mw->CCV, Qt::LeftButton);
        QCOMPARE(mw->CCV->drawCount() > 0, true);
        QCOMPARE(mw->CCV->image(), [] {
            QImage img(47, 47, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.drawPixmap(0, 0, *CrBT());
            p.drawPixmap(0, 0, *KBS1());
            return img;
        }());
        QTest::mouseRelease(mw->CCV, Qt::LeftButton);
        QCOMPARE(mw->CCV->image().pixel(20, 20), CrBT()->toImage().pixel(20, 20));
    }
    // The wait can begin just before an advance, so five advances assure just four full periods: 4
    // / 60 s is 66.7 ms, hence 66 and not 83.
    QVERIFY(t.elapsed() >= 66); // the tick counter advanced five times (1/60 s each)
    QCOMPARE(rig.sound.played, QStringList{"Ret"});
    QVERIFY(mw->ST[1]->text().isEmpty() && mw->inputWard.isEmpty());
    QCOMPARE(mw->STCounter, 0);
    mw->TM1_Action();
    QCOMPARE(rig.speech.spoken(), (QStringList{"Hello", "Hello"}));
    QCOMPARE(mw->ST[0]->text(), QStringLiteral("H"));
}

void TstPractice::answerCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    // The check compares the text exactly, down to case, spaces and the final period, while the
    // word search ignores case.
    QTest::newRow("exact") << "Good night." << true;
    QTest::newRow("letter case") << "good night." << false;
    QTest::newRow("trailing space") << "Good night. " << false;
    QTest::newRow("missing period") << "Good night" << false;
}

void TstPractice::answerCheck()
{
    QFETCH(bool, right);
    TestRig rig;
    auto mw = inOrder(rig, sampleText({"Good night.", "b", "c", "d"}));
    mw->wardCount = 1;
    mw->TM1_Action();
    rig.speech.calls.clear();
    QFETCH(QString, typed);
    QTest::keyClicks(mw.get(), typed);
    rig.sound.played.clear();
    QTest::keyClick(mw.get(), Qt::Key_Return);
    // Return just arms TM2 for one shot. The check comes from the event loop, which QTRY_COMPARE
    // keeps running until the sound arrives or its time is up.
    QCOMPARE(mw->TM2->mode(), Timer::Single);
    QVERIFY(rig.sound.played.isEmpty()); // the check runs after the key event has returned
    QTRY_COMPARE(rig.sound.played, QStringList{"Ret"});
    if (right) {
        QCOMPARE(mw->wardCount, 2);
        QCOMPARE(mw->ST[6]->text(), QStringLiteral("2"));
        QVERIFY(mw->ST[0]->text().isEmpty() && mw->ST[1]->text().isEmpty() && mw->inputWard.isEmpty());
        QCOMPARE(mw->STCounter, 0);
        QVERIFY(rig.speech.calls.isEmpty());
        mw->TM1_Action();
        QCOMPARE(rig.speech.spoken(), QStringList{"b"});
    } else {
        QCOMPARE(rig.speech.spoken(), QStringList{"Attention !"});
        QCOMPARE(mw->wardCount, 1);
        QCOMPARE(mw->ST[1]->text(), typed);
        // A wrong answer leaves the line, the record and the tick count of 1 as they were, so
        // typing and reveal can go on.
        QCOMPARE(mw->STCounter, 1);
    }
}

void TstPractice::answerWrapsAtTheEnd()
{
    TestRig rig;
    auto mw = inOrder(rig, sampleText({"a", "b", "c"}));
    // An empty line is right at the header record.
    mw->TM2_Action();
    QCOMPARE(mw->wardCount, 1);
    // A right answer to the record before the last starts again from the top.
    mw->wardCount = 2;
    mw->ST[1]->setText("b");
    // The test fills just the label, so the check must read ST[1] and not inputWard.
    mw->TM2_Action();
    QCOMPARE(rig.speech.spoken(), QStringList{"Repeat Again"});
    // Here the header's title and subtitle go into the entry labels 2 and 5, where a tick would
    // use 4 and 3.
    QCOMPARE(mw->ST[2]->text(), QStringLiteral("T"));
    QCOMPARE(mw->ST[5]->text(), QStringLiteral("S"));
    QCOMPARE(mw->wardCount, 0);
    // The number label keeps the stepped index, 2 + 1 = 3, although wardCount is already back at
    // 0.
    QCOMPARE(mw->ST[6]->text(), QStringLiteral("3"));
    // The last record, reached by the tick, wraps too.
    mw->wardCount = 3;
    mw->ST[1]->setText("c");
    mw->TM2_Action();
    QCOMPARE(rig.speech.spoken().last(), QStringLiteral("Repeat Again"));
    QCOMPARE(mw->wardCount, 0);
}

void TstPractice::ampersand()
{
    TestRig rig;
    auto mw = inOrder(rig, sampleText({"A&B"}));
    mw->wardCount = 1;
    QTest::keyClicks(mw.get(), "A&B");
    // The stored text doubles the ampersand while the label's text keeps one. The answer below is
    // right because the check goes by the label.
    QCOMPARE(mw->inputWard, QStringLiteral("A&&B"));
    QCOMPARE(mw->ST[1]->text(), QStringLiteral("A&B")); // shown once
    QTest::keyClick(mw.get(), Qt::Key_Return);
    QTRY_COMPARE(mw->wardCount, 0); // answered right (the last record wraps)
}

void TstPractice::keysIgnoredWhileEditorShown()
{
    TestRig rig;
    auto mw = inOrder(rig, sampleText({"a"}));
    mw->EWVisible = true;
    const int selections = rig.input.selections;
    QVERIFY(!mw->Event_KeyDown("x"));
    QVERIFY(mw->ST[1]->text().isEmpty() && rig.sound.played.isEmpty() && !mw->kB1Picture);
    // The source is selected even though the key is turned away, so the selection doesn't depend
    // on the editor being hidden.
    QCOMPARE(rig.input.selections, selections + 1);
}

void TstPractice::sliders_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("effect"); // volume passed, or timer period
    // Volume is ten times the slider value. The rows sit on edges where the icon changes, such as
    // 4 and 5 or 7 and 8.
    QTest::newRow("volume 0") << 0 << 0 << "Speaker0" << 0;
    QTest::newRow("volume 1") << 0 << 1 << "Speaker0" << 10;
    QTest::newRow("volume 4") << 0 << 4 << "Speaker1" << 40;
    QTest::newRow("volume 5") << 0 << 5 << "Speaker2" << 50;
    QTest::newRow("volume 7") << 0 << 7 << "Speaker2" << 70;
    QTest::newRow("volume 8") << 0 << 8 << "Speaker3" << 80;
    QTest::newRow("volume 10") << 0 << 10 << "Speaker3" << 100;
    // The period is 250 - 25 × value, so 4 gives 150 ms and 7 gives 75. The icon is the value
    // modulo 4: 4 shows Speed0 again and 7 shows Speed3.
    QTest::newRow("speed 0") << 1 << 0 << "Speed0" << 250;
    QTest::newRow("speed 3") << 1 << 3 << "Speed3" << 175;
    QTest::newRow("speed 4") << 1 << 4 << "Speed0" << 150;
    QTest::newRow("speed 6") << 1 << 6 << "Speed2" << 100;
    QTest::newRow("speed 7") << 1 << 7 << "Speed3" << 75;
}

void TstPractice::sliders()
{
    QFETCH(int, slider);
    QFETCH(int, value);
    TestRig rig;
    auto mw = rig.window();
    mw->SL[slider]->setReportedValue(value);
    QFETCH(QString, icon);
    const QPixmap *picture = pictureByName(icon);
    QFETCH(int, effect);
    if (slider == 0) {
        QCOMPARE(mw->SCV[0]->backdrop(), picture);
        QCOMPARE(rig.speech.calls.last(), QStringLiteral("volume:%1").arg(effect));
    } else {
        QCOMPARE(mw->SCV[2]->backdrop(), picture);
        QCOMPARE(mw->TM1->period(), effect);
        QCOMPARE(mw->TM1->mode(), Timer::Off); // the period changes, the mode does not
    }
    QVERIFY(!mw->SCV_MouseDown(0, 5, 5)); // a click on the icons does nothing
}

void TstPractice::voices_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("voice");
    // The order matters: a name's place is the index of its menu item, and the 17 names must match
    // the loops that run to 17.
    const char *names[] = {"Otoya", "Kyoko", "Alex", "Tom", "Ava", "Samantha", "Susan", "Daniel", "Ting-Ting",
                           "Yuna", "Audrey", "Markus", "Luca", "Jorge", "Joana", "Yuri", "Tarik"};
    for (int i = 0; i < 17; ++i)
        QTest::newRow(names[i]) << i << QString::fromLatin1(names[i]);
}

void TstPractice::voices()
{
    QFETCH(int, index);
    TestRig rig;
    auto mw = inOrder(rig, sampleText({"Go"}));
    QVERIFY(Menu::instance().choose("voice", index));
    QFETCH(QString, voice);
    QCOMPARE(mw->selectVoice, voice);
    QCOMPARE(mw->VoiceIndex, index);
    for (int i = 0; i < 17; ++i)
        QCOMPARE(Menu::instance().isChecked("voice", i), i == index);
    QVERIFY(mw->_Voice_Action(index)); // again: one mark, still handled
    QCOMPARE(Menu::instance().isChecked("voice", index), true);
    mw->wardCount = 1;
    mw->TM1_Action();
    QCOMPARE(rig.speech.calls.last(), QStringLiteral("say:Go|") + mw->selectVoice);
}

void TstPractice::voiceOutsideTheTable()
{
    TestRig rig;
    auto mw = rig.window();
    // 17 is one past the last voice, 16. Values off either end fall back to Kyoko, and after 17 no
    // item is marked, not even Kyoko's own at index 1.
    mw->VoiceMenuCheck(17);
    QCOMPARE(mw->selectVoice, QStringLiteral("Kyoko"));
    for (int i = 0; i < 17; ++i)
        QVERIFY(!Menu::instance().isChecked("voice", i));
    mw->VoiceMenuCheck(-1);
    QCOMPARE(mw->selectVoice, QStringLiteral("Kyoko"));
    QCOMPARE(mw->VoiceIndex, 0); // the check routine never writes the index
}

void TstPractice::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("found"); // -1: a miss
    // After the header come run at 1 and 2, sleep at 3 and last at 4, so run has two matches and
    // last stands in the final record.
    const QString dict = ";Dict;Sub:I run every day.;私は毎日走る。;run 走る:He ran home.;彼は家まで走った。;run 走るの過去形:"
                         "Cats sleep.;猫は眠る。;sleep 眠る:Last one.;最後。;last 最後の:*0";
    QTest::newRow("empty line finds the header") << dict << "" << 0;
    QTest::newRow("headword through the note") << dict << "sleep" << 3;
    QTest::newRow("first of two matches") << dict << "run" << 1;
    QTest::newRow("whole English text") << dict << "He ran home." << 2;
    QTest::newRow("default comparison ignores case") << dict << "SLEEP" << 3;
    // The search ends before the last record, so a word that stands just there is a miss. With a
    // header alone, record 0 is itself the last and even an empty line finds nothing.
    QTest::newRow("only the last record matches") << dict << "last" << -1;
    QTest::newRow("no match") << dict << "swim" << -1;
    QTest::newRow("header only: even an empty line misses") << ";T;S:*0" << "" << -1;
}

void TstPractice::search()
{
    TestRig rig;
    QFETCH(QString, text);
    auto mw = inOrder(rig, text);
    QFETCH(QString, typed);
    mw->ST[1]->setText(typed);
    mw->inputWard = typed;
    // Starting from record 2 shows that the search begins at the top: run is still found at 1. The
    // text with just a header has no record 2, so it stays at 0.
    mw->wardCount = mw->wardNumber > 1 ? 2 : 0;
    mw->STCounter = 7;
    mw->DBB->click();
    QFETCH(int, found);
    if (found >= 0) {
        QCOMPARE(rig.speech.spoken(), QStringList{"Exist"});
        QCOMPARE(mw->ST[1]->text(), mw->En[found]);
        QCOMPARE(mw->ST[2]->text(), mw->Jn[found]);
        QCOMPARE(mw->ST[5]->text(), mw->Cn[found]);
        QCOMPARE(mw->ST[6]->text(), QString::number(found));
        QVERIFY(mw->inputWard.isEmpty());
        // A hit shows the record but doesn't go there: label 6 gives the found index while
        // wardCount goes to 0.
        QCOMPARE(mw->wardCount, 0);
        QCOMPARE(mw->STCounter, 0);
    } else {
        QCOMPARE(rig.speech.spoken(), QStringList{"Don't Exist"});
        QCOMPARE(mw->ST[2]->text(), QStringLiteral("ファイルにはありません !!"));
        QVERIFY(mw->ST[5]->text().isEmpty());
        // A miss leaves the typed line and the tick count of 7 alone, so the word can be
        // corrected.
        QCOMPARE(mw->ST[1]->text(), typed);
        QCOMPARE(mw->STCounter, 7);
    }
}

QTEST_MAIN(TstPractice)
#include "tst_practice.moc"
