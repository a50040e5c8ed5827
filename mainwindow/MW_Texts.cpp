// Parsing a practice text into the entry arrays, and the shuffle that ends every parse.
#include "MW.h"
#include "TypingText.h"

void MW::MakeArry()
{
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8})
        ST[i]->setText(QString());
    inputWard.clear();
    wardCount = 0;
    STCounter = 0;
    repeatCount = 0;

    // One pass over the text: every record before the last ":"; what follows it (the trailer,
    // two trailers, or a record without its ":") is never read.
    const std::vector<TypingText::Record> recs = TypingText::records(readText);
    const TypingText::Record header = recs.empty() ? TypingText::wholeAsRecord(readText) : recs.front();
    ST[4]->setText(header.jn);
    ST[3]->setText(header.cn);

    wardNumber = static_cast<qint64>(recs.size()) - 1;
    En.clear();
    Jn.clear();
    Cn.clear();
    En.reserve(recs.size());
    Jn.reserve(recs.size());
    Cn.reserve(recs.size());
    for (const TypingText::Record &r : recs) {
        En.append(r.en);
        Jn.append(r.jn);
        Cn.append(r.cn);
    }

    ST[6]->setText(QStringLiteral("0"));
    ST[7]->setText(QString::number(wardNumber));
    Shaffle();
}

// Each position 1..U is exchanged with a position drawn from the whole range 1..U (not a
// Fisher-Yates shuffle); the header record at index 0 never moves. A text loaded while a run
// plays keeps its order.
void MW::Shaffle()
{
    if (playing)
        return;
    const qint64 U = static_cast<qint64>(En.size()) - 1;
    for (qint64 i = 1; i <= U; ++i) {
        qint64 r = static_cast<qint64>(random() * static_cast<double>(U) + 1);
        r = std::clamp<qint64>(r, 1, U); // a source that returns 1.0 would reach past the end
        En.swapItemsAt(i, r);
        Jn.swapItemsAt(i, r);
        Cn.swapItemsAt(i, r);
    }
}
