#include "Art.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.5; // -6 dBFS

int samplesFor(double seconds) { return int(std::lround(seconds * kSampleRate)); }

// Band-limited noise: white noise through a two-pole band-pass (RBJ cookbook).
std::vector<double> bandNoise(int n, double centreHz, double q, std::uint32_t seed)
{
    const double w0 = 2 * kPi * centreHz / kSampleRate;
    const double alpha = std::sin(w0) / (2 * q);
    const double a0 = 1 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0;
    const double a1 = -2 * std::cos(w0) / a0, a2 = (1 - alpha) / a0;
    Lcg rng(seed);
    std::vector<double> out(n);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (int i = 0; i < n; ++i) {
        const double x = rng.bipolar();
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        out[i] = y;
    }
    return out;
}

// Takes out the DC in the shape of the envelope, so both ends stay at zero, fades the tail and
// scales to the common peak.
std::vector<float> finish(std::vector<double> x, const std::vector<double> &envelope,
                          double fadeSeconds)
{
    const int n = int(x.size());
    const int fade = std::min(n, samplesFor(fadeSeconds));
    for (int i = 0; i < fade; ++i) {
        const double g = 0.5 * (1 + std::cos(kPi * (i + 1) / fade));
        x[n - fade + i] *= g;
    }
    double sum = 0, weight = 0;
    for (int i = 0; i < n; ++i) {
        sum += x[i];
        weight += envelope[i];
    }
    if (weight > 0) {
        for (int i = 0; i < n; ++i)
            x[i] -= sum / weight * envelope[i];
    }
    double peak = 0;
    for (double v : x)
        peak = std::max(peak, std::abs(v));
    std::vector<float> out(n);
    for (int i = 0; i < n; ++i)
        out[i] = float(peak > 0 ? x[i] / peak * kPeak : 0.0);
    out.back() = 0.0f;
    return out;
}

} // namespace

std::vector<float> clickSound()
{
    // A key meeting its stop: a bright, very short tick over a small wooden body.
    const int n = samplesFor(0.032);
    std::vector<double> noise = bandNoise(n, 2600, 0.9, 0x51c0ffee);
    // Rolled off above about 5 kHz, so the tick is crisp but not hissy.
    const double smooth = 1 - std::exp(-2 * kPi * 5000 / kSampleRate);
    double held = 0;
    for (double &v : noise)
        v = held += smooth * (v - held);
    std::vector<double> x(n), envelope(n);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        const double attack = 1 - std::exp(-t / 0.00035);
        const double tick = noise[i] * 3.2 * std::exp(-t / 0.0032);
        const double body = 0.55 * std::sin(2 * kPi * 1750 * t) * std::exp(-t / 0.005) +
                            0.45 * std::sin(2 * kPi * 430 * t) * std::exp(-t / 0.009);
        x[i] = attack * (tick + body);
        envelope[i] = attack * std::exp(-t / 0.009);
    }
    return finish(std::move(x), envelope, 0.008);
}

std::vector<float> returnSound()
{
    // The key's own soft tick, then two rising notes: the line is taken.
    const int n = samplesFor(0.135);
    const std::vector<double> noise = bandNoise(n, 1800, 0.8, 0x7e70a11);
    std::vector<double> x(n), envelope(n);
    auto note = [](double t, double start, double hz, double decay) {
        if (t < start)
            return 0.0;
        const double u = t - start;
        const double shape = (1 - std::exp(-u / 0.0025)) * std::exp(-u / decay);
        return shape * (std::sin(2 * kPi * hz * u) + 0.22 * std::sin(4 * kPi * hz * u));
    };
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        const double attack = 1 - std::exp(-t / 0.0006);
        const double tick = attack * noise[i] * 1.4 * std::exp(-t / 0.004);
        x[i] = tick + 0.75 * note(t, 0.0, 659.26, 0.030) + 0.65 * note(t, 0.042, 987.77, 0.034);
        envelope[i] = attack * std::exp(-t / 0.05);
    }
    return finish(std::move(x), envelope, 0.025);
}

bool writeAiff(const QString &path, const std::vector<float> &samples, QString *error)
{
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!file) {
        if (error)
            *error = QString::fromLocal8Bit(sf_strerror(nullptr));
        return false;
    }
    // Rounded here rather than by libsndfile, so the bytes never depend on its version.
    std::vector<short> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float v) {
        return short(std::clamp(std::lround(v * 32767.0), -32767L, 32767L));
    });
    const sf_count_t written = sf_write_short(file, pcm.data(), sf_count_t(pcm.size()));
    const bool ok = written == sf_count_t(pcm.size());
    if (!ok && error)
        *error = QString::fromLocal8Bit(sf_strerror(file));
    sf_close(file);
    return ok;
}

} // namespace art
