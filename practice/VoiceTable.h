#pragma once

#include <QString>

// The seventeen voices of the voice menu, and how each is spoken on this platform.
namespace VoiceTable {

constexpr int kCount = 17;

// The voice name of a menu index; any index outside 0..16 gives "Kyoko".
QString name(qint64 index);

// The synthesiser voice that speaks for a voice name. Every text spoken is English, so a voice
// whose language cannot read English text (Japanese, Mandarin, Korean) is served by an English
// voice of the same sex.
struct Synth {
    const char *language; // espeak-ng language ("en-us", "fr", ...)
    int gender;           // 1 male, 2 female
    const char *variant;  // espeak-ng variant ("f3", "m2"), nullptr for the voice's own
};
Synth synthFor(const QString &voiceName);

} // namespace VoiceTable
