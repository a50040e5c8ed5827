// The text format's readers and the editor's two conversions, without windows.
#include "ListConversions.h"
#include "TypingText.h"

#include <QtTest>

// Feeds short texts to the readers in TypingText and to the two conversions in ListConversions,
// and compares the results with tables. A text consists of records ended by a colon, with fields
// parted by semicolons, and may close with a trailer of a star and a flag. fill() turns such a
// text into numbered rows for the editor's list and join() turns rows back into text. Test
// functions are paired with a _data function that supplies their rows, and one timed test guards
// against parsing that slows down with length.
class TstTypingText : public QObject {
    Q_OBJECT
private slots:
    void trailer_data();
    void trailer();
    void numericValue_data();
    void numericValue();
    void fileTitle_data();
    void fileTitle();
    void records_data();
    void records();
    void recordsStayLinear();
    void fill_data();
    void fill();
    void join_data();
    void join();
};

// The body ends before the first star, and the flag text runs from there to the next star or the
// end. For ";T;S:*1*0" that gives ";T;S:", "1" and the flag 1.
void TstTypingText::trailer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("flagText");
    QTest::addColumn<qint64>("flag");
    QTest::newRow("flag 1") << ";T;S:a;b;c:*1" << ";T;S:a;b;c:" << "1" << qint64(1);
    QTest::newRow("no trailer") << ";T;S:a;b;c:" << ";T;S:a;b;c:" << "" << qint64(0);
    QTest::newRow("two trailers read as the first") << ";T;S:*0*1" << ";T;S:" << "0" << qint64(0);
    QTest::newRow("first trailer 1, second 0") << ";T;S:*1*0" << ";T;S:" << "1" << qint64(1);
    QTest::newRow("not a number") << "x:*abc" << "x:" << "abc" << qint64(0);
    // The leading digits count and the rest is ignored, so "12ab" gives 12, while "abc" gives 0.
    QTest::newRow("number then text") << "x:*12ab" << "x:" << "12ab" << qint64(12);
    QTest::newRow("star alone") << "*" << "" << "" << qint64(0);
}

void TstTypingText::trailer()
{
    QFETCH(QString, text);
    QFETCH(QString, body);
    QCOMPARE(TypingText::body(text), body);
    QFETCH(QString, flagText);
    QCOMPARE(TypingText::flagText(text), flagText);
    QFETCH(qint64, flag);
    QCOMPARE(TypingText::flag(text), flag);
}

void TstTypingText::numericValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    QTest::newRow("plain") << "7" << qint64(7);
    QTest::newRow("blank first") << "  42x" << qint64(42);
    // The fraction is cut off towards zero: -3.7 gives -3, not -4.
    QTest::newRow("negative, truncated") << "-3.7" << qint64(-3);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("full-width digits are no number") << "１" << qint64(0);
    // A number too large for 64 bits stops at the largest value and does not wrap round.
    QTest::newRow("huge saturates") << "99999999999999999999999" << std::numeric_limits<qint64>::max();
}

void TstTypingText::numericValue()
{
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QCOMPARE(TypingText::numericValue(text), value);
}

// The rows agree with dropping the last four characters, whatever they are. "data" has just four,
// so nothing is left of it.
void TstTypingText::fileTitle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("typing file") << "Lesson.typ" << "Lesson";
    QTest::newRow("any extension") << "notes.txt" << "notes";
    QTest::newRow("no extension") << "data" << "";
    QTest::newRow("shorter than four") << "ab" << "";
    QTest::newRow("japanese") << "単語帳.typ" << "単語帳";
}

void TstTypingText::fileTitle()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QCOMPARE(TypingText::fileTitle(name), title);
}

void TstTypingText::records_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("flat"); // en|jn|cn of each record
    // A leading semicolon leaves the English field empty, which is how a header looks: the title
    // is in the second field and the subtitle in the third.
    QTest::newRow("header and entry") << ";T;S:E;J;N:*0" << QStringList{"|T|S", "E|J|N"};
    QTest::newRow("fourth field ignored") << "a;b;c;d;e:" << QStringList{"a|b|c"};
    QTest::newRow("two fields, empty note") << "a;b:" << QStringList{"a|b|"};
    QTest::newRow("one field") << "a:" << QStringList{"a||"};
    // A record counts once its colon has been read. "F;K;M*1" has none, so it is dropped.
    QTest::newRow("last record without its colon is lost") << ";T;S:E;J;N:F;K;M*1" << QStringList{"|T|S", "E|J|N"};
    QTest::newRow("no colon at all") << ";T;S" << QStringList{};
    QTest::newRow("tabs and blanks kept") << " a\tb ;\tj;n :" << QStringList{" a\tb |\tj|n "};
}

void TstTypingText::records()
{
    QFETCH(QString, text);
    QStringList got;
    // The three fields are joined with a bar so that a whole record can be compared and shown as
    // one string.
    for (const auto &r : TypingText::records(text))
        got << r.en + '|' + r.jn + '|' + r.cn;
    QFETCH(QStringList, flat);
    QCOMPARE(got, flat);
}

// A naive "field i of the split" for each i is quadratic; the parser must not be.
void TstTypingText::recordsStayLinear()
{
    QString big = QStringLiteral(";T;S:");
    for (int i = 0; i < 200000; ++i)
        big += QStringLiteral("Sentence number %1;訳;注:").arg(i);
    QElapsedTimer t;
    t.start();
    const auto recs = TypingText::records(big);
    // The header and 200,000 sentences make 200,001 records. Numbering starts at 0, so the last
    // sentence is 199999.
    QCOMPARE(recs.size(), size_t(200001));
    QCOMPARE(recs.back().en, QStringLiteral("Sentence number 199999"));
    QVERIFY2(t.elapsed() < 5000, "parsing 200,000 records took far too long");
}

// The column last is the number of the final row, counted from 0: a header and two entries give 2,
// and no rows give -1.
void TstTypingText::fill_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<QStringList>("rows"); // no|en|jn|cn
    QTest::newRow("header and two") << ";T;S:a;b;c:d;e;f:*1" << qint64(2) << QStringList{"0||T|S", "1|a|b|c", "2|d|e|f"};
    QTest::newRow("no colon") << "plain text" << qint64(-1) << QStringList{};
    QTest::newRow("two trailers") << ";T;:x;y;z:*1*0" << qint64(1) << QStringList{"0||T|", "1|x|y|z"};
    // A text without a header is taken as it comes, and its first record becomes row 0.
    QTest::newRow("extra fields dropped") << "a;b;c;d:" << qint64(0) << QStringList{"0|a|b|c"};
}

void TstTypingText::fill()
{
    QFETCH(QString, text);
    const auto f = ListConversions::fill(text);
    QFETCH(qint64, last);
    QCOMPARE(f.last, last);
    QStringList got;
    for (const auto &r : f.rows)
        got << r[0] + '|' + r[1] + '|' + r[2] + '|' + r[3];
    QFETCH(QStringList, rows);
    QCOMPARE(got, rows);
}

// The string "||" stands for a row whose three text fields are empty.
static QStringList blanks(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("||");
    return l;
}

void TstTypingText::join_data()
{
    QTest::addColumn<QStringList>("rows"); // en|jn|cn
    QTest::addColumn<QString>("joined");
    const QStringList blank51 = blanks(51);
    // The 51 blank rows shrink to two empty records.
    QTest::newRow("blank set-up rows: two empty records") << blank51 << ";;:;;:";
    QTest::newRow("two filled rows then blanks") << (QStringList{"|T|S", "a|b|c"} + blanks(10))
                                                 << ";T;S:a;b;c:;;:;;:";
    QTest::newRow("headings count as rows") << QStringList{"|T|S", "|H|K", "a|b|c", "|H2|", "d|e|f"}
                                            << ";T;S:;H;K:a;b;c:;H2;:d;e;f:";
    // Blank rows at the end are kept until two rows without a translation have been written,
    // counting those among the data. Here "x||y" is the first, so one of the five blanks remains;
    // with three such rows earlier in the list, none does.
    QTest::newRow("one empty translation among data, then blanks")
        << (QStringList{"|T|S", "a|b|c", "x||y", "d|e|f"} + blanks(5)) << ";T;S:a;b;c:x;;y:d;e;f:;;:";
    // Three entries without a translation must not cut the entries after them.
    QTest::newRow("three untranslated entries keep what follows")
        << QStringList{"|T|S", "a||", "b||", "c||", "d|e|f"} << ";T;S:a;;:b;;:c;;:d;e;f:";
    // Empty rows between filled ones are kept in full. The single blank row after the last entry
    // is dropped.
    QTest::newRow("three empty rows in the middle keep what follows")
        << QStringList{"|T|S", "||", "||", "||", "d|e|f", "||"} << ";T;S:;;:;;:;;:d;e;f:";
    QTest::newRow("empty list") << QStringList{} << "";
}

void TstTypingText::join()
{
    QList<ListConversions::Row> list;
    int i = 0;
    QFETCH(QStringList, rows);
    for (const QString &r : rows) {
        // split() keeps empty parts, so even "||" gives three fields and the indexes 0 to 2 are
        // valid.
        const QStringList f = r.split('|');
        // The row number goes into the first column, but it must not appear in the joined text.
        list.append({QString::number(i++), f[0], f[1], f[2]});
    }
    QFETCH(QString, joined);
    QCOMPARE(ListConversions::join(list), joined);
}

// No window is involved, so the variant without a graphical application object is enough.
QTEST_GUILESS_MAIN(TstTypingText)
#include "tst_typingtext.moc"
