// Printing the list: a header line, the headings, then three lines a row, seventeen rows a page.
#include "EW.h"
#include "Fonts.h"

#include <QPainter>
#include <QPrinter>

namespace {
// The last row of a full page ends with its rule at 38 * 16 + 123 = 731, clear of the page number
// at 780.
constexpr int kRowsPerPage = 17;
constexpr int kBlock = 38;

QFont printFont(int size, bool bold)
{
    QFont f(Fonts::kOsaka); // a Japanese face, so the Japanese cells print
    f.setPixelSize(size);   // in the page's units: points
    f.setBold(bold);
    return f;
}
} // namespace

// Draws with p, which must already be active on device; device itself serves only to start new
// pages. cancelled may be empty; otherwise it is asked before each row, and true ends the list,
// after which the current page still gets its number. Twenty rows put 17 on the first page and 3
// on the second, and the result is 2.
int EW::drawPrintout(QPagedPaintDevice &device, QPainter &p, const std::function<bool(int)> &cancelled)
{
    const int W = width();
    auto pen = [&p](int w) { p.setPen(QPen(Qt::black, w)); };

    p.setFont(printFont(14, true));
    pen(2);
    p.drawText(QPointF(80, 30), EF[0]->text() + QStringLiteral(" 　　　　　( ") + ST[1]->text() + QStringLiteral(" ）"));
    p.drawLine(QPointF(0, 54), QPointF(W, 54));
    p.setFont(printFont(10, true));
    p.drawText(QPointF(10, 76), QStringLiteral("No."));
    p.drawText(QPointF(40, 76), QStringLiteral("英語"));
    p.drawText(QPointF(180, 76), QStringLiteral("日訳"));
    p.drawText(QPointF(360, 76), QStringLiteral("解説"));
    p.drawLine(QPointF(0, 83), QPointF(W, 83));
    p.setFont(printFont(10, false));
    pen(1);

    const QList<ListConversions::Row> rows = this->rows();
    int k = 0;
    int pages = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (cancelled && cancelled(i))
            break;
        const ListConversions::Row &r = rows[i];
        // The third row of a page (k = 2) has its lines at 172, 184 and 196 and its rule at 199.
        p.drawText(QPointF(5, kBlock * k + 96), r[0] + QStringLiteral("："));
        p.drawText(QPointF(30, kBlock * k + 96), r[1]);
        p.drawText(QPointF(30, kBlock * k + 108), r[2]);
        p.drawText(QPointF(30, kBlock * k + 120), r[3]);
        p.drawLine(QPointF(0, kBlock * k + 123), QPointF(W, kBlock * k + 123));
        if (++k == kRowsPerPage) {
            ++pages;
            // The number must be drawn before newPage(), since later drawing lands on the new
            // page. That page repeats the rule at 83 but not the headings.
            p.drawText(QPointF(260, 780), QStringLiteral("[  %1  ]").arg(pages));
            device.newPage();
            k = 0;
            p.drawLine(QPointF(0, 83), QPointF(W, 83));
        }
    }
    p.drawText(QPointF(260, 780), QStringLiteral("[  %1  ]").arg(pages + 1));
    return pages + 1;
}

void EW::FilePrint(int)
{
    if (!m_services.dialogs)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true); // coordinates from the corner of the page
    if (!m_services.dialogs->choosePrinter(printer))
        return;
    QPainter p;
    if (!p.begin(&printer))
        return;
    // One unit is a point of the page (1/72 inch), whatever the printer's resolution.
    const double scale = printer.resolution() / 72.0;
    // At 600 dots per inch the factor is 8.33; font sizes, pen widths and positions all grow by
    // it.
    p.scale(scale, scale);
    m_services.dialogs->beginProgress(QStringLiteral("印刷しています…"), static_cast<int>(rows().size()));
    drawPrintout(printer, p, [this](int row) { return m_services.dialogs->progressCancelled(row); });
    m_services.dialogs->endProgress();
    p.end();
}
