#pragma once

#include <QList>
#include <QString>

#include <array>

// The two conversions between a typing text and the editor's table.
namespace ListConversions {

using Row = std::array<QString, 4>; // "No", English, Japanese, note

struct Filled {
    QList<Row> rows;
    qint64 last = 0; // what the count label shows: the field count of the body at ":" minus 2
};

// List fill: row i holds record i + 1 of the body (the text before the first "*").
Filled fill(const QString &text);

// List join: each row's English, Japanese and note joined by ";" and ended by ":". A row whose
// Japanese cell is empty counts as blank; the third such row ends the list, unless a row from
// there on still holds text (then it is written, so that no entry is ever left out). The caller
// appends the trailer.
QString join(const QList<Row> &rows);

} // namespace ListConversions
