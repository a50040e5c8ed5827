/*
 * Cuts practice texts into records and fields and reads the number after the first "*". The
 * functions share no state and take plain strings, so they can be called in any order. A text is
 * usually split twice: records finds each ":" and hands the piece before it to splitRecord, which
 * cuts it at ";". Malformed input is never reported; missing parts come back as empty strings or
 * 0.
 */
#include "TypingText.h"

#include <algorithm>
#include <limits>

namespace TypingText {

QString body(const QString &text)
{
    const qsizetype star = text.indexOf(QLatin1Char('*'));
    return star < 0 ? text : text.left(star);
}

QString flagText(const QString &text)
{
    const qsizetype star = text.indexOf(QLatin1Char('*'));
    if (star < 0)
        return {};
    const qsizetype next = text.indexOf(QLatin1Char('*'), star + 1);
    return next < 0 ? text.mid(star + 1) : text.mid(star + 1, next - star - 1);
}

qint64 flag(const QString &text) { return numericValue(flagText(text)); }

qint64 numericValue(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    // isDigit also accepts digits of other scripts, such as full-width ones; the limit of 128
    // keeps the subtraction of '0' valid.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        // Checked before multiplying, so that value * 10 + 9 still fits. A longer number saturates
        // at the end of the range that matches its sign instead of overflowing.
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        value = value * 10 + (text[i].unicode() - '0');
    }
    return negative ? -value : value;
}

QString field(const QString &text, QChar separator, int n)
{
    qsizetype start = 0;
    for (int k = 1; k < n; ++k) {
        const qsizetype next = text.indexOf(separator, start);
        if (next < 0)
            return {};
        start = next + 1;
    }
    const qsizetype end = text.indexOf(separator, start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

namespace {
Record splitRecord(QStringView r)
{
    Record rec;
    QString *out[3] = {&rec.en, &rec.jn, &rec.cn};
    qsizetype start = 0;
    for (int f = 0; f < 3; ++f) {
        const qsizetype end = r.indexOf(QLatin1Char(';'), start);
        *out[f] = (end < 0 ? r.mid(start) : r.mid(start, end - start)).toString();
        // Leaving early keeps the remaining fields empty: "a;b" gives en "a", jn "b" and an empty
        // cn.
        if (end < 0)
            break;
        start = end + 1;
    }
    return rec;
}
} // namespace

std::vector<Record> records(const QString &text)
{
    std::vector<Record> result;
    const QStringView view(text);
    qsizetype start = 0;
    for (;;) {
        // Only a ":" completes a record, so "a;b:c" gives one record and "c" is dropped; a text
        // without ":" gives an empty vector.
        const qsizetype end = view.indexOf(QLatin1Char(':'), start);
        if (end < 0)
            break;
        result.push_back(splitRecord(view.mid(start, end - start)));
        start = end + 1;
    }
    return result;
}

Record wholeAsRecord(const QString &text) { return splitRecord(text); }

QString fileTitle(const QString &fileName) { return fileName.left(std::max<qsizetype>(0, fileName.size() - 4)); }

QString safeFileName(const QString &title)
{
    QString name = title;
    name.replace(QLatin1Char('/'), QChar(0xFF0F));
    name.remove(QChar(0));
    return name;
}

} // namespace TypingText
