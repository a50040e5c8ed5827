/*
 * Turns a typing text into numbered table rows and back. fill() leaves cutting off the trailer and
 * splitting the records to TypingText. join() writes no row numbers, since fill() counts them anew
 * from 0.
 */
#include "ListConversions.h"

#include "TypingText.h"

#include <vector>

namespace ListConversions {

Filled fill(const QString &text)
{
    Filled f;
    const QString body = TypingText::body(text);
    const std::vector<TypingText::Record> recs = TypingText::records(body);
    // Made signed before the subtraction, so that an empty record list gives -1 instead of
    // wrapping round.
    f.last = static_cast<qint64>(recs.size()) - 1; // field count (":" count + 1) minus 2
    f.rows.reserve(static_cast<qsizetype>(recs.size()));
    for (size_t i = 0; i < recs.size(); ++i)
        f.rows.append(Row{QString::number(i), recs[i].en, recs[i].jn, recs[i].cn});
    return f;
}

QString join(const QList<Row> &rows)
{
    // Whether any row from i on holds text in its three cells.
    std::vector<bool> textFrom(static_cast<size_t>(rows.size()) + 1, false);
    // Runs backwards, as each entry builds on the next one.
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        textFrom[static_cast<size_t>(i)] = textFrom[static_cast<size_t>(i) + 1] || !rows[i][1].isEmpty() ||
                                           !rows[i][2].isEmpty() || !rows[i][3].isEmpty();
    QString text;
    int blanks = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row &r = rows[i];
        if (r[2].isEmpty()) {
            // Blank rows need not adjoin: with blanks at 3, 7 and 9 and no text from 9 on, rows 0
            // to 8 are written.
            ++blanks;
            if (blanks >= 3 && !textFrom[static_cast<size_t>(i)])
                break;
        }
        text += r[1] + QLatin1Char(';') + r[2] + QLatin1Char(';') + r[3] + QLatin1Char(':');
    }
    return text;
}

} // namespace ListConversions
