/*
 * Synthesises text with espeak-ng into a sample vector and passes it to the shared AudioEngine.
 * espeak-ng is started once, on first need, and delivers its audio in chunks through a callback
 * that appends to the vector g_sink points at. EspeakSpeech adds the volume and hands over
 * finished utterances, so synthesis is complete before playback begins.
 */
#include "EspeakSpeech.h"

#include "AudioEngine.h"
#include "VoiceTable.h"

#include <QTimer>

#include <espeak-ng/speak_lib.h>

#include <algorithm>

namespace {

int g_rate = 0;         // 0: not initialised yet, -1: failed
// Set only while synthesize runs, to its local vector; with a null pointer the callback drops the
// audio.
std::vector<int16_t> *g_sink = nullptr;

int collect(short *wav, int count, espeak_EVENT *)
{
    if (wav && count > 0 && g_sink)
        g_sink->insert(g_sink->end(), wav, wav + count);
    return 0; // go on
}

bool initialise()
{
    // Tried once: after a failure g_rate stays -1 and each later call returns false.
    if (g_rate == 0) {
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (rate <= 0) {
            g_rate = -1;
        } else {
            g_rate = rate;
            espeak_SetSynthCallback(collect);
        }
    }
    return g_rate > 0;
}

bool selectVoice(const QString &voiceName)
{
    const VoiceTable::Synth s = VoiceTable::synthFor(voiceName);
    QByteArray name(s.language);
    if (s.variant)
        name += QByteArray("+") + s.variant;
    // Language "en" with variant "f2" asks for "en+f2". If that voice is missing, language and
    // gender choose one, and plain English is the last resort.
    if (espeak_SetVoiceByName(name.constData()) == EE_OK)
        return true;
    espeak_VOICE v{};
    v.languages = s.language;
    v.gender = static_cast<unsigned char>(s.gender);
    if (espeak_SetVoiceByProperties(&v) == EE_OK)
        return true;
    return espeak_SetVoiceByName("en") == EE_OK;
}

} // namespace

bool EspeakSynth::available() { return initialise(); }

int EspeakSynth::sampleRate() { return initialise() ? g_rate : 0; }

std::vector<int16_t> EspeakSynth::synthesize(const QString &text, const QString &voiceName, int volume)
{
    std::vector<int16_t> samples;
    if (text.isEmpty() || !initialise() || !selectVoice(voiceName))
        return samples;
    espeak_SetParameter(espeakVOLUME, std::clamp(volume, 0, 100), 0);
    // The size passed below is one more than the text, to take in the closing zero byte.
    const QByteArray utf8 = text.toUtf8();
    g_sink = &samples;
    // Plain text: no SSML, no phoneme input; the text is spoken as it stands.
    espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                 nullptr, nullptr);
    espeak_Synchronize();
    g_sink = nullptr;
    return samples;
}

EspeakSpeech::EspeakSpeech(std::shared_ptr<AudioEngine> audio) : m_audio(std::move(audio))
{
    // Load the voice data once the window is up, so the first sentence is spoken without delay.
    QTimer::singleShot(300, [] { EspeakSynth::available(); });
}

void EspeakSpeech::say(const QString &text, const QString &voiceName)
{
    if (text.isEmpty())
        return; // nothing to say; speech in progress goes on
    std::vector<int16_t> samples = EspeakSynth::synthesize(text, voiceName, m_volume);
    if (!samples.empty() && m_audio)
        m_audio->playSpeech(std::move(samples), EspeakSynth::sampleRate());
}

void EspeakSpeech::stop()
{
    if (m_audio)
        m_audio->stopSpeech();
}

void EspeakSpeech::setVolume(int volume) { m_volume = std::clamp(volume, 0, 100); }
