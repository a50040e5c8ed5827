#pragma once

#include "Services.h"

#include <cstdint>
#include <memory>
#include <vector>

class AudioEngine;

// Speech synthesised by espeak-ng into memory: nothing reaches a shell or a markup parser, the
// text is only ever spoken. All espeak calls stay on the thread that makes them (the main one).
class EspeakSynth {
public:
    // False when the synthesiser or its voice data is missing; synthesize then gives nothing.
    static bool available();
    static int sampleRate();
    // The whole utterance as 16-bit mono samples at sampleRate().
    static std::vector<int16_t> synthesize(const QString &text, const QString &voiceName, int volume0to100);
};

// The speech operations on top of the synthesiser and the shared audio output.
class EspeakSpeech : public SpeechService {
public:
    explicit EspeakSpeech(std::shared_ptr<AudioEngine> audio);
    void say(const QString &text, const QString &voiceName) override;
    void stop() override;
    void setVolume(int volume0to100) override;

private:
    std::shared_ptr<AudioEngine> m_audio;
    int m_volume = 100; // espeak-ng's own until the slider first sets one
};
