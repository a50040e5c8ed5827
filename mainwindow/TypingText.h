#pragma once

#include <QString>

#include <vector>

// The one text format of all practice material: records ended by ":", fields separated by ";",
// then "*" and the shuffle flag. No escaping, no line breaks.
namespace TypingText {

struct Record {
    QString en; // field 1: what the learner types (empty: the header record or a section heading)
    QString jn; // field 2: the Japanese translation, or a title
    QString cn; // field 3: the note, or a subtitle
};

// The body: everything before the first "*" (all of the text when it holds none).
QString body(const QString &text);
// The text between the first and the second "*", empty when there is no "*".
QString flagText(const QString &text);
// The shuffle flag: the numeric value of flagText, truncated; 0 without a "*".
qint64 flag(const QString &text);
// The numeric value of the start of a text ("1", " 12abc", "-3.7" gives -3), 0 when it holds no number.
qint64 numericValue(const QString &text);
// Field n (from 1) of a text split at a separator; empty when there are fewer fields.
QString field(const QString &text, QChar separator, int n);

// Splits a text into its records in one pass: the fields before each ":" (what follows the last
// ":" is never read). Fields after the third are ignored; missing fields are empty.
std::vector<Record> records(const QString &text);
// The record of a text that has no ":" at all: fields 1 to 3 of the whole text split at ";".
Record wholeAsRecord(const QString &text);

// The title of a typing file: its name less its last 4 characters, whatever they are.
QString fileTitle(const QString &fileName);
// A file name that the platform can hold for a title: "/" (a folder separator here) and NUL
// become a full-width slash and nothing.
QString safeFileName(const QString &title);

} // namespace TypingText
