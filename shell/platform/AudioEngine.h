#pragma once

#include <QIODevice>
#include <QMutex>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <vector>

class QAudioSink;
class Sound;

// Sums the voices that play into the buffer the output asks for; silence when none plays, so
// that a sound starts as soon as it is handed over. At most one voice is speech.
class AudioMixer : public QIODevice {
public:
    AudioMixer();
    void add(std::shared_ptr<const std::vector<int16_t>> samples, bool speech);
    void stopSpeech();
    bool idle();
    int voices();
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 1 << 16; }

protected:
    qint64 readData(char *data, qint64 maxlen) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct Voice {
        std::shared_ptr<const std::vector<int16_t>> samples;
        size_t position = 0;
        bool speech = false;
    };
    QMutex m_lock;
    std::vector<Voice> m_voices;
};

// One long-lived audio output that mixes whatever is playing: key sounds overlap instead of
// queuing, and speech can be cut off at once.
class AudioEngine : public QObject {
    Q_OBJECT
public:
    static constexpr int kRate = 22050;
    AudioEngine();
    ~AudioEngine() override;

    void playEffect(const Sound &sound);
    void playSpeech(std::vector<int16_t> samples, int rate);
    void stopSpeech();
    bool available() const { return m_available; }

private:
    bool ensureRunning();
    std::vector<int16_t> convert(const std::vector<int16_t> &samples, int rate, int channels) const;

    std::unique_ptr<AudioMixer> m_mixer;
    QAudioSink *m_sink = nullptr;
    QTimer m_idle;
    bool m_available = true;
};
