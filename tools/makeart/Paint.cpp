/*
 * Supplies fonts, blank images, rounded polygon paths and pixel noise for drawing pictures. A font
 * request picks a family name, looked up once, and passes it to one maker that fixes size, weight
 * and smoothing. The lookup asks Qt's font database, so a QGuiApplication must exist first. The
 * noise changes an image in place and reads its 32-bit pixel format to keep the channels valid.
 */
#include "Art.h"

#include <QFontDatabase>
#include <QLineF>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// The order is the preference: the first installed name wins, whatever its case, and an empty
// string means none is installed.
QString firstFamily(std::initializer_list<const char *> wanted)
{
    const QStringList families = QFontDatabase::families();
    for (const char *name : wanted) {
        const QString family = QString::fromLatin1(name);
        if (families.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return {};
}

const QString &latinFamily()
{
    // An empty result is kept for later calls too; makeFont then takes the system's general font.
    static const QString family = firstFamily({"DejaVu Sans", "Liberation Sans", "Noto Sans"});
    return family;
}

const QString &japaneseFamily()
{
    static const QString family =
        firstFamily({"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "Noto Sans JP", "TakaoPGothic"});
    return family;
}

QFont makeFont(const QString &family, qreal pixelSize, int weight)
{
    QFont font = family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                                  : QFont(family);
    // Qt accepts only pixel sizes above zero: 10.5 becomes 11, and 0.3 rounds to 0 and is raised
    // to 1.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setWeight(QFont::Weight(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

QFont latinFont(qreal pixelSize, int weight) { return makeFont(latinFamily(), pixelSize, weight); }

QFont japaneseFont(qreal pixelSize)
{
    // Without a Japanese font the Latin one still carries kana through font fallback.
    return makeFont(hasJapaneseFont() ? japaneseFamily() : latinFamily(), pixelSize, QFont::Normal);
}

bool hasJapaneseFont() { return !japaneseFamily().isEmpty(); }

QImage transparentImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage opaqueImage(int w, int h, const QColor &fill)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QPainterPath roundedOutline(const QList<QPointF> &corners, qreal radius)
{
    // Cubic Bézier handle length that makes a quarter circle.
    constexpr qreal kappa = 0.5522847498;
    const qsizetype n = corners.size();
    QPainterPath path;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF prev = corners[(i + n - 1) % n];
        const QPointF here = corners[i];
        const QPointF next = corners[(i + 1) % n];
        const qreal lenIn = QLineF(prev, here).length();
        const qreal lenOut = QLineF(here, next).length();
        // On an edge 10 long, a radius of 8 is cut to 5, so the curves of both its corners meet
        // midway instead of overlapping. Neighbouring corners must differ, as the lengths are
        // divisors below.
        const qreal r = std::min({radius, lenIn / 2, lenOut / 2});
        const QPointF dirIn = (here - prev) / lenIn;
        const QPointF dirOut = (next - here) / lenOut;
        const QPointF a = here - dirIn * r;
        const QPointF b = here + dirOut * r;
        if (i == 0)
            path.moveTo(a);
        else
            path.lineTo(a);
        path.cubicTo(a + dirIn * r * kappa, b - dirOut * r * kappa, b);
    }
    path.closeSubpath();
    return path;
}

void addGrain(QImage &image, std::uint32_t seed, int amplitude)
{
    Lcg rng(seed);
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // With amplitude 3 the divisor is 7 and d runs from -3 to 3. Drawing it before the
            // alpha test ties the pattern to position, not to which pixels are transparent.
            const int d = int(rng.next() >> 16) % (2 * amplitude + 1) - amplitude;
            const QRgb c = line[x];
            const int a = qAlpha(c);
            if (a == 0)
                continue;
            // A premultiplied channel may not exceed its alpha: with alpha 100, red 98 and d 3 it
            // stops at 100.
            const int top = premultiplied ? a : 255;
            auto shift = [&](int v) { return std::clamp(v + d, 0, top); };
            line[x] = qRgba(shift(qRed(c)), shift(qGreen(c)), shift(qBlue(c)), a);
        }
    }
}

} // namespace art
