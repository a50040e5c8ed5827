/*
 * Decodes a sound file through libsndfile into interleaved 16-bit samples held in memory, and
 * works out their playing time. A file that cannot be opened, or yields no frames, gives nullptr.
 */
#include "Sound.h"

#include <QFileInfo>

#include <sndfile.h>

std::unique_ptr<Sound> Sound::open(const QString &path)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return nullptr;
    std::unique_ptr<Sound> result;
    if (info.channels > 0 && info.frames > 0 && info.frames < (1 << 26)) {
        std::vector<int16_t> samples(static_cast<size_t>(info.frames) * info.channels);
        const sf_count_t read = sf_readf_short(file, samples.data(), info.frames);
        if (read > 0) {
            // read counts frames, so 100 stereo frames keep 200 values; a short read loses its
            // unfilled tail.
            samples.resize(static_cast<size_t>(read) * info.channels);
            result = std::make_unique<Sound>(std::move(samples), info.samplerate, info.channels,
                                             QFileInfo(path).completeBaseName());
        }
    }
    sf_close(file);
    return result;
}

Sound::Sound(std::vector<int16_t> samples, int rate, int channels, QString name)
    : m_samples(std::move(samples)), m_rate(rate), m_channels(channels), m_name(std::move(name))
{
}

qint64 Sound::durationMs() const
{
    if (m_rate <= 0 || m_channels <= 0)
        return 0;
    // 44100 stereo values at 22050 Hz are 22050 frames, so 1000 ms.
    return static_cast<qint64>(m_samples.size() / m_channels) * 1000 / m_rate;
}
