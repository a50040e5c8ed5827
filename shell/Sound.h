#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// A decoded sound: 16-bit samples, interleaved when it has several channels.
class Sound {
public:
    static std::unique_ptr<Sound> open(const QString &path);
    Sound(std::vector<int16_t> samples, int rate, int channels, QString name = {});

    const std::vector<int16_t> &samples() const { return m_samples; }
    int rate() const { return m_rate; }
    int channels() const { return m_channels; }
    const QString &name() const { return m_name; }
    // Length in milliseconds.
    qint64 durationMs() const;

private:
    std::vector<int16_t> m_samples;
    int m_rate;
    int m_channels;
    QString m_name;
};
