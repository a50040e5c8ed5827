/*
 * Turns key sounds and speech into one 22050 Hz mono stream. AudioEngine converts the samples it
 * is given and adds them to AudioMixer as voices; the audio sink then pulls from readData, which
 * sums those voices. The voice list is shared between the two sides, so the mixer guards it with a
 * lock. The device is opened by the first sound and released when a timer finds the mixer empty.
 */
#include "AudioEngine.h"

#include "Sound.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>

// Unbuffered: what the output reads is mixed at that moment, so a new sound is heard at once.
AudioMixer::AudioMixer() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

void AudioMixer::add(std::shared_ptr<const std::vector<int16_t>> samples, bool speech)
{
    QMutexLocker lock(&m_lock);
    if (speech)
        std::erase_if(m_voices, [](const Voice &v) { return v.speech; }); // new speech replaces the old
    m_voices.push_back({std::move(samples), 0, speech});
}

void AudioMixer::stopSpeech()
{
    QMutexLocker lock(&m_lock);
    std::erase_if(m_voices, [](const Voice &v) { return v.speech; });
}

bool AudioMixer::idle()
{
    QMutexLocker lock(&m_lock);
    return m_voices.empty();
}

int AudioMixer::voices()
{
    QMutexLocker lock(&m_lock);
    return static_cast<int>(m_voices.size());
}

qint64 AudioMixer::readData(char *data, qint64 maxlen)
{
    const size_t frames = static_cast<size_t>(maxlen / 2);
    // Summed in 32 bits: two voices at 30000 make 60000, which would overflow 16 bits and is
    // clamped to 32767 below.
    std::vector<int32_t> sum(frames, 0);
    {
        QMutexLocker lock(&m_lock);
        for (Voice &v : m_voices) {
            const auto &s = *v.samples;
            // A voice with 100 samples left adds only 100 to a 512-frame buffer; the rest of its
            // share stays silent.
            const size_t n = std::min(frames, s.size() - v.position);
            for (size_t i = 0; i < n; ++i)
                sum[i] += s[v.position + i];
            v.position += n;
        }
        std::erase_if(m_voices, [](const Voice &v) { return v.position >= v.samples->size(); });
    }
    auto *out = reinterpret_cast<int16_t *>(data);
    for (size_t i = 0; i < frames; ++i)
        out[i] = static_cast<int16_t>(std::clamp<int32_t>(sum[i], -32768, 32767));
    // A full buffer goes back even when no voice plays, so the output keeps pulling through
    // silence.
    return static_cast<qint64>(frames) * 2;
}

AudioEngine::AudioEngine() : m_mixer(std::make_unique<AudioMixer>())
{
    // Release the device after a while of silence; it comes back with the next sound.
    m_idle.setInterval(30000);
    // The timer repeats, so a tick that finds voices playing leaves the device open until a later
    // one finds none.
    connect(&m_idle, &QTimer::timeout, this, [this] {
        if (m_sink && m_mixer->idle()) {
            m_sink->stop();
            delete m_sink;
            m_sink = nullptr;
            m_idle.stop();
        }
    });
}

AudioEngine::~AudioEngine()
{
    // The sink reads from m_mixer, and as a child it would outlive that member; it has to go here.
    if (m_sink) {
        m_sink->stop();
        delete m_sink;
    }
}

bool AudioEngine::ensureRunning()
{
    // One failure is remembered: later sounds return at once without trying the device again.
    if (!m_available)
        return false;
    if (m_sink)
        return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        m_available = false; // no sound device: the practice goes on silently
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    m_sink = new QAudioSink(device, format, this);
    m_sink->setBufferSize(format.bytesForDuration(60000)); // 60 ms: a key sound is heard at once
    m_sink->start(m_mixer.get());
    if (m_sink->error() != QAudio::NoError) {
        delete m_sink;
        m_sink = nullptr;
        m_available = false;
        return false;
    }
    m_idle.start();
    return true;
}

std::vector<int16_t> AudioEngine::convert(const std::vector<int16_t> &samples, int rate, int channels) const
{
    if (channels <= 0 || rate <= 0)
        return {};
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    std::vector<int16_t> mono(frames);
    for (size_t f = 0; f < frames; ++f) {
        int32_t s = 0;
        for (int c = 0; c < channels; ++c)
            s += samples[f * channels + c];
        mono[f] = static_cast<int16_t>(s / channels);
    }
    if (rate == kRate)
        return mono;
    // From 11025 Hz, 100 frames become 200. Output 1 lies at position 0.5, halfway between inputs
    // 0 and 1; output 199 lies at 99.5, where both neighbours are held to the last frame, 99.
    const size_t outFrames = frames * kRate / static_cast<size_t>(rate);
    std::vector<int16_t> out(outFrames);
    for (size_t i = 0; i < outFrames; ++i) {
        const double pos = static_cast<double>(i) * rate / kRate;
        const size_t a = std::min(static_cast<size_t>(pos), frames - 1);
        const size_t b = std::min(a + 1, frames - 1);
        const double t = pos - static_cast<double>(a);
        out[i] = static_cast<int16_t>(mono[a] * (1 - t) + mono[b] * t);
    }
    return out;
}

void AudioEngine::playEffect(const Sound &sound)
{
    if (!ensureRunning())
        return;
    auto samples = std::make_shared<const std::vector<int16_t>>(convert(sound.samples(), sound.rate(), sound.channels()));
    m_mixer->add(std::move(samples), false);
}

void AudioEngine::playSpeech(std::vector<int16_t> samples, int rate)
{
    if (!ensureRunning())
        return;
    auto pcm = std::make_shared<const std::vector<int16_t>>(rate == kRate ? std::move(samples) : convert(samples, rate, 1));
    m_mixer->add(std::move(pcm), true);
}

void AudioEngine::stopSpeech() { m_mixer->stopSpeech(); }
