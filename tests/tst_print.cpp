// Printing the editor's table to a PDF, read back with poppler's pdftotext.
#include "EW.h"
#include "Fakes.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// Prints the editor's list into a PDF and checks the words found there by page and position.
// fill() loads the editor's list, the print command writes to the path set in
// rig.dialogs.printToPdf, and words() runs pdftotext on that file and returns the words with their
// places, which find() and pageCount() then search. The path must be set before printing starts.
// Without pdftotext the whole set is skipped.
class TstPrint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pages_data();
    void pages();
    void layout();
    void cancelledDialogPrintsNothing();
};

namespace {
// Pages count from 1. y grows downwards from the top of the page, so a larger y stands lower.
struct Word {
    QString text;
    double x, y; // left and bottom in points
    int page;
};

QList<Word> words(const QString &pdf)
{
    QProcess p;
    // With -bbox the tool writes a box for every word, and the final "-" sends the result to
    // standard output. If the program cannot run, the output is empty and so is the returned list.
    p.start("pdftotext", {"-bbox", pdf, "-"});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<Word> out;
    int page = 0;
    // One pattern matches either the start of a page or a word. For a word, capture 1 is the left
    // edge, capture 2 the lower edge and capture 3 the text.
    static const QRegularExpression re(
        QStringLiteral(R"re(<page |<word xMin="([\d.]+)" yMin="[\d.]+" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // A page tag comes before the words of its page, so counting the tags gives the page
        // number for the words that follow.
        if (m.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        out.append({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble(), page});
    }
    return out;
}

// Returns the first match, or null if there is none; a negative page searches the whole document.
// The pointer leads into the caller's list and is valid only while that list lives unchanged.
const Word *find(const QList<Word> &ws, const QString &text, int page = -1)
{
    for (const Word &w : ws)
        if (w.text == text && (page < 0 || w.page == page))
            return &w;
    return nullptr;
}

// This is the highest page that carries a word. A blank page at the end would not be counted, but
// the page number printed at the foot gives a page at least one word.
int pageCount(const QList<Word> &ws)
{
    int n = 0;
    for (const Word &w : ws)
        n = std::max(n, w.page);
    return n;
}

void fill(EW *ew, int rows)
{
    QList<ListConversions::Row> r;
    // Row 0 holds the title and subtitle, so rows = 3 means row 0 and the entries 1 and 2.
    r.append({"0", "", "題名", "副題"});
    for (int i = 1; i < rows; ++i)
        r.append({QString::number(i), QStringLiteral("Sentence%1").arg(i), QStringLiteral("訳%1").arg(i),
                  QStringLiteral("note%1").arg(i)});
    ew->LB->listModel()->setRows(rows > 0 ? r : QList<ListConversions::Row>{});
    // The label holds the number of the last row, which is -1 for an empty list.
    ew->ST[1]->setText(QString::number(rows - 1));
}
} // namespace

void TstPrint::initTestCase()
{
    initTestEnvironment();
    // A skip inside initTestCase() skips the test functions of the whole class.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
}

void TstPrint::pages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("lastRowPrinted");
    // Seventeen rows are numbered 0 to 16. Row 16 still stands on page 1, yet a second page is
    // expected.
    QTest::newRow("17 rows: a full page and one with its rule") << 17 << -1 << 2 << "16：";
    QTest::newRow("18 rows: one block on page 2") << 18 << -1 << 2 << "17：";
    QTest::newRow("no rows") << 0 << -1 << 1 << "";
    // Cancelling at row 20 of 40 leaves 19 as the last row printed, and page 2 must still carry
    // its number.
    QTest::newRow("cancelled on page 2") << 40 << 20 << 2 << "19：";
}

void TstPrint::pages()
{
    TestRig rig;
    auto mw = rig.window();
    EW *ew = mw->editor();
    QFETCH(int, rows);
    fill(ew, rows);
    ew->EF[0]->setText("Title");
    rig.dialogs.printToPdf = rig.home() + "/out.pdf";
    QFETCH(int, cancelAt);
    rig.dialogs.cancelAtRow = cancelAt;
    ew->BB[5]->click();
    const QList<Word> ws = words(rig.dialogs.printToPdf);
    QFETCH(int, pages);
    QCOMPARE(pageCount(ws), pages);
    for (int p = 1; p <= pages; ++p) {
        const Word *n = find(ws, QString::number(p), p);
        QVERIFY2(n && std::abs(n->x - 260) < 25 && std::abs(n->y - 780) < 4, qPrintable(QString::number(p)));
    }
    QFETCH(QString, lastRowPrinted);
    if (!lastRowPrinted.isEmpty()) {
        QVERIFY(find(ws, lastRowPrinted));
        // Cutting the full-width colon from "16：" leaves 16, so "17：" must not be found anywhere.
        const int last = lastRowPrinted.chopped(1).toInt();
        QVERIFY(!find(ws, QString::number(last + 1) + "："));
    }
    if (rows == 18) {
        const Word *w = find(ws, "17：", 2);
        // The first row on page 2 stands at height 96, the same as row 0 on page 1 in layout().
        QVERIFY(w && std::abs(w->y - 96) < 4 && std::abs(w->x - 5) < 2);
        QVERIFY(!find(ws, "No.", 2)); // the headings stand on the first page alone
    }
    // The pointer cannot be null here, because the check of lastRowPrinted has already found this
    // word.
    if (rows == 17)
        QCOMPARE(find(ws, "16：")->page, 1);
}

void TstPrint::layout()
{
    TestRig rig;
    auto mw = rig.window();
    EW *ew = mw->editor();
    fill(ew, 3);
    ew->EF[0]->setText(QString()); // an empty title still prints the rest of the header
    rig.dialogs.printToPdf = rig.home() + "/layout.pdf";
    ew->FilePrint(1);
    const QList<Word> ws = words(rig.dialogs.printToPdf);
    const Word *count = find(ws, "(");
    QVERIFY(count && std::abs(count->y - 30) < 5);
    QVERIFY(find(ws, "2"));
    QVERIFY(find(ws, "）"));
    const struct {
        const char *text;
        double x, y;
    } expected[] = {{"No.", 10, 76}, {"英語", 40, 76}, {"日訳", 180, 76}, {"解説", 360, 76}, {"0：", 5, 96},
                    {"題名", 30, 108}, {"副題", 30, 120}, {"1：", 5, 134}, {"Sentence1", 30, 134},
                    {"訳1", 30, 146},  {"note1", 30, 158}};
    // The lines of a row are 12 points apart: entry 1 has its parts at 134, 146 and 158. Row 0 has
    // no English text but keeps the place for it, so its title stands at 108 and not at 96.
    for (const auto &e : expected) {
        const Word *w = find(ws, QString::fromUtf8(e.text));
        QVERIFY2(w, e.text);
        QVERIFY2(std::abs(w->x - e.x) < 2 && std::abs(w->y - e.y) < 4,
                 qPrintable(QStringLiteral("%1 at %2,%3").arg(e.text).arg(w->x).arg(w->y)));
    }
    // Render the first page for a look.
    if (!QStandardPaths::findExecutable("pdftoppm").isEmpty())
        QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", rig.dialogs.printToPdf,
                                       QDir::tempPath() + "/keywright-print"});
}

void TstPrint::cancelledDialogPrintsNothing()
{
    TestRig rig;
    auto mw = rig.window();
    EW *ew = mw->editor();
    // An empty path stands for a dialog that was cancelled.
    rig.dialogs.printToPdf.clear();
    ew->FilePrint(1);
    QVERIFY(QDir(rig.home()).entryList({"*.pdf"}).isEmpty());
}

QTEST_MAIN(TstPrint)
#include "tst_print.moc"
