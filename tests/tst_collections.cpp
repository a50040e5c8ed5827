// The fifteen built-in collections: their shape, and choosing them from the menu.
#include "BuiltInCollections.h"
#include "Fakes.h"
#include "Menu.h"
#include "TypingText.h"

#include <QtTest>

// The shape test runs once per table row and checks a collection first as raw text, then as loaded
// through the menu. The other tests cover what a choice resets, what it leaves alone, and how it
// behaves while a run is on.
class TstCollections : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }
    void shape_data();
    void shape();
    void choosing();
    void choosingDuringARun();
    void collection4OffersItsSlash();
};

// One row per collection, keyed by its index in the Title menu. "records" leaves out the header
// record; "headings" counts the records with an empty first field. "moreFields" counts records of
// more than three fields, the header included, while "twoFields" looks only at ordinary records. A
// change to a collection's text has to be matched here.
void TstCollections::shape_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("fName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle"); // "*": any (a person's name, a song's title)
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("headings");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("moreFields");
    QTest::addColumn<int>("twoFields");
    QTest::addColumn<bool>("tabs");
    QTest::newRow("0") << 0 << "辞書1(a-n)" << "英語辞書(A〜L)" << "A〜L" << 473 << 11 << 0 << 52060 << 2 << 0 << false;
    QTest::newRow("1") << 1 << "辞書2(o-z)" << "英語辞書(M〜Z)" << "M〜Z" << 474 << 10 << 0 << 51891 << 1 << 0 << false;
    QTest::newRow("2") << 2 << "熟語集" << "英熟語集" << "" << 293 << 0 << 1 << 34361 << 1 << 0 << false;
    QTest::newRow("3") << 3 << "英語基本構文" << "基本構文(100)" << "現在形/過去形/比較/分詞構文/仮定法/他..." << 105 << 0
                       << 0 << 16071 << 0 << 0 << false;
    QTest::newRow("4") << 4 << "不規則動詞/不可算名詞" << "不規則動詞" << "原型 過去形 過去分詞" << 150 << 3 << 0 << 3450 << 0
                       << 0 << false;
    QTest::newRow("5") << 5 << "TOFIC英単語集" << "TOEIC英単語集" << "TOEICにでる英単語" << 601 << 3 << 1 << 21792 << 1 << 0
                       << false;
    QTest::newRow("6") << 6 << "一言英会話1" << "英会話集1" << "一言英会話" << 162 << 0 << 1 << 8888 << 1 << 0 << false;
    QTest::newRow("7") << 7 << "一言英会話2" << "英会話集2" << "一言英会話" << 147 << 0 << 1 << 10451 << 1 << 0 << false;
    QTest::newRow("8") << 8 << "ことわざ集1" << "ことわざ集1" << "" << 367 << 0 << 1 << 32285 << 2 << 0 << true;
    QTest::newRow("9") << 9 << "ことわざ集2" << "ことわざ集2" << "世界のことわざ" << 367 << 0 << 1 << 31698 << 4 << 2 << false;
    QTest::newRow("10") << 10 << "名言集(短い)" << "名言集(短い)" << "" << 146 << 0 << 1 << 14302 << 0 << 0 << true;
    QTest::newRow("11") << 11 << "名言集(長い)" << "名言集(長い)" << "*" << 155 << 39 << 0 << 12188 << 0 << 2 << false;
    QTest::newRow("12") << 12 << "映画英語" << "映画英語" << "映画やビデオの英会話" << 244 << 0 << 0 << 11467 << 5 << 0 << false;
    QTest::newRow("13") << 13 << "英語歌詞" << "英語歌詞" << "*" << 171 << 25 << 0 << 12112 << 0 << 0 << false;
    QTest::newRow("14") << 14 << "聖書英語" << "聖書英語" << "聖書に出てくる言葉" << 73 << 0 << 0 << 7951 << 1 << 0 << false;
}

void TstCollections::shape()
{
    QFETCH(int, index);
    const QString text = BuiltInCollections::text(index);
    QVERIFY2(!text.isEmpty(), "the collection is compiled in");
    // A single '*' leaves just one place where the body can end and the flag begin.
    QCOMPARE(text.count('*'), 1);
    QVERIFY(!text.contains('\n') && !text.contains('\r'));
    QVERIFY(!text.contains('&')); // a label would show "&&" as "&"
    QFETCH(int, flag);
    QCOMPARE(TypingText::flag(text), flag);
    QVERIFY(text.endsWith(":*" + QString::number(TypingText::flag(text))));
    QFETCH(int, bytes);
    const int size = static_cast<int>(text.toUtf8().size());
    // The size may differ by a fifth either way: for row 4, 3450 bytes allow 2760 to 4140. It
    // catches a truncated text without pinning every small correction.
    QVERIFY2(qAbs(size - bytes) <= bytes / 5, qPrintable(QStringLiteral("%1 bytes").arg(size)));

    const QString body = TypingText::body(text);
    // Each record ends with ':', so split() yields an empty piece after the last one. Taking as
    // many pieces as there are colons drops it: "a:b:" splits into three and keeps two.
    const QStringList recs = body.split(':').mid(0, body.count(':'));
    const QStringList header = recs.first().split(';');
    QCOMPARE(header.value(0), QString());
    QFETCH(QString, title);
    QCOMPARE(header.value(1), title);
    QFETCH(QString, subtitle);
    if (subtitle == "*")
        QVERIFY(!header.value(2).isEmpty());
    else
        QCOMPARE(header.value(2), subtitle);

    int headingCount = 0, more = 0, two = 0;
    for (int i = 0; i < recs.size(); ++i) {
        const QStringList f = recs[i].split(';');
        // Counted ahead of the header skip below, so a header with extra fields counts too.
        more += f.size() > 3;
        if (i == 0)
            continue;
        if (f[0].isEmpty()) {
            ++headingCount;
            // A heading carries exactly three fields, the first one empty.
            QCOMPARE(f.size(), 3);
            continue;
        }
        two += f.size() == 2;
        // What the learner types: printable ASCII, no blank at either end.
        const QString &e = f[0];
        QVERIFY2(e == e.trimmed(), qPrintable(e));
        for (QChar c : e)
            QVERIFY2(c.unicode() >= 32 && c.unicode() < 127, qPrintable(e));
    }
    QFETCH(int, records);
    // The header is taken off, which is also how wardNumber counts below.
    QCOMPARE(recs.size() - 1, records);
    QFETCH(int, headings);
    QCOMPARE(headingCount, headings);
    QFETCH(int, moreFields);
    QCOMPARE(more, moreFields);
    QFETCH(int, twoFields);
    QCOMPARE(two, twoFields);
    QFETCH(bool, tabs);
    QCOMPARE(body.contains('\t'), tabs);

    // Loaded from the menu: the whole text, the title from the item, the arrays.
    TestRig rig;
    auto mw = rig.window();
    Menu::instance().choose("Title", index);
    QCOMPARE(mw->readText, text);
    QFETCH(QString, fName);
    QCOMPARE(mw->fName, fName);
    QCOMPARE(mw->wardNumber, recs.size() - 1);
    QCOMPARE(mw->Jn[0], header.value(1));
    QCOMPARE(mw->ST[4]->text(), header.value(1));
}

void TstCollections::choosing()
{
    TestRig rig;
    auto mw = rig.window();
    Menu &m = Menu::instance();
    QCOMPARE(mw->wardNumber, 473); // collection 0 at the first start
    QCOMPARE(mw->ST[4]->text(), QStringLiteral("英語辞書(A〜L)"));
    QCOMPARE(mw->ST[3]->text(), QStringLiteral("A〜L"));
    m.choose("Title", 5);
    QCOMPARE(mw->titleNo, 5);
    QCOMPARE(mw->ST[4]->text(), QStringLiteral("TOEIC英単語集"));
    QCOMPARE(mw->fName, QStringLiteral("TOFIC英単語集"));
    // The mark is exclusive: choosing item 5 must also clear the one that was set before.
    for (int i = 0; i < 15; ++i)
        QCOMPARE(m.isChecked("Title", i), i == 5);
    // Rechoosing reloads and shuffles again; the mark stays.
    const QStringList first = mw->En;
    // Progress and typed text are set by hand so that the reload has something to reset.
    mw->wardCount = 9;
    mw->inputWard = "x";
    m.choose("Title", 5);
    QCOMPARE(mw->wardCount, 0);
    QVERIFY(mw->inputWard.isEmpty());
    // Compares the order of the entries; with 601 records a shuffle that repeats the earlier order
    // is practically impossible.
    QVERIFY(mw->En != first);
    QVERIFY(m.isChecked("Title", 5));
    // The chosen collection changes neither the flag of the last popup load nor the buffer.
    mw->shaffled = 7;
    mw->EF[0]->setText("buffer");
    m.choose("Title", 2);
    // Collection 2 has flag 1, so a load that stored its flag would have turned the 7 into 1.
    QCOMPARE(mw->shaffled, 7);
    QCOMPARE(mw->EF[0]->text(), QStringLiteral("buffer"));
}

void TstCollections::choosingDuringARun()
{
    TestRig rig;
    auto mw = rig.window();
    mw->PBB_Action(0);
    // Two ticks take the run past its start, so the choice below happens in the middle of it.
    mw->TM1_Action();
    mw->TM1_Action();
    Menu::instance().choose("Title", 14);
    QVERIFY(mw->playing);
    QCOMPARE(mw->TM1->mode(), Timer::Multiple);
    QCOMPARE(mw->wardCount, 0);
    // In text order: the same as the collection's own records.
    const auto recs = TypingText::records(BuiltInCollections::text(14));
    // Both lists have the header at index 0, so the indexes line up without an offset.
    for (size_t i = 0; i < recs.size(); ++i)
        QCOMPARE(mw->En[static_cast<qsizetype>(i)], recs[i].en);
}

void TstCollections::collection4OffersItsSlash()
{
    TestRig rig;
    auto mw = rig.window();
    Menu::instance().choose("Title", 4);
    QCOMPARE(mw->fName, QStringLiteral("不規則動詞/不可算名詞"));
    // No save answer is queued, so the dialog reports a cancel and no file is written; the offered
    // name is recorded before that.
    mw->_FileSave_Action();
    // The slash would name a folder here: the offered name holds a full-width one.
    QCOMPARE(rig.dialogs.saveDefaults, QStringList{"不規則動詞／不可算名詞.typ"});
}

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// after it.
QTEST_MAIN(TstCollections)
#include "tst_collections.moc"
