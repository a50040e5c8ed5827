#include "VoiceTable.h"

namespace VoiceTable {

namespace {
struct Row {
    const char *name;
    Synth synth;
};
// One table: the menu's voice names and the synthesiser voices that speak for them.
constexpr Row kRows[kCount] = {
    {"Otoya", {"en-us", 1, "m3"}},     // Japanese male: reads English with an English voice
    {"Kyoko", {"en-us", 2, "f2"}},     // Japanese female
    {"Alex", {"en-us", 1, nullptr}},   // US English male
    {"Tom", {"en-us", 1, "m2"}},       // US English male
    {"Ava", {"en-us", 2, "f3"}},       // US English female
    {"Samantha", {"en-us", 2, "f1"}},  // US English female
    {"Susan", {"en-us", 2, "f4"}},     // US English female
    {"Daniel", {"en", 1, nullptr}},    // British English male
    {"Ting-Ting", {"en-us", 2, "f5"}}, // Mandarin female
    {"Yuna", {"en", 2, "f2"}},         // Korean female
    {"Audrey", {"fr", 2, "f2"}},       // French female
    {"Markus", {"de", 1, nullptr}},    // German male
    {"Luca", {"it", 1, nullptr}},      // Italian male
    {"Jorge", {"es", 1, nullptr}},     // Spanish male
    {"Joana", {"pt", 2, "f3"}},        // Portuguese female
    {"Yuri", {"ru", 1, nullptr}},      // Russian male
    {"Tarik", {"ar", 1, nullptr}},     // Arabic male
};
} // namespace

QString name(qint64 index)
{
    if (index < 0 || index >= kCount)
        return QStringLiteral("Kyoko");
    return QString::fromLatin1(kRows[index].name);
}

Synth synthFor(const QString &voiceName)
{
    for (const Row &r : kRows)
        if (voiceName == QLatin1String(r.name))
            return r.synth;
    return kRows[1].synth;
}

} // namespace VoiceTable
