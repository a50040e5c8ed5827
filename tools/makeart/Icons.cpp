/*
 * Paints small glyphs into fresh images, transparent wherever nothing is drawn, with all
 * coordinates in pixels of that one image. The button glyphs are built as outlines from bars and
 * triangles, then pressed into the button by one shared engraving step; those that show a lit
 * state lay a soft glow down first, so the shape sits on top of it. The speaker and speed pictures
 * skip the engraving and use light strokes meant for a dark background. No state is kept between
 * calls, so an icon depends on its argument alone.
 */
#include "Art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {

// Push-button glyphs: dark slate on the grey button, pressed into it with a light lower edge.
const QColor kSlateTop(0x40, 0x4b, 0x5a);
const QColor kSlateBottom(0x22, 0x29, 0x33);
// Glyphs on the dark backdrop.
const QColor kLight(0xe6, 0xec, 0xf4);

QLinearGradient vertical(qreal top, qreal bottom, const QColor &a, const QColor &b)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// The order makes the effect: the pale copy goes down one pixel lower, the real fill then hides
// all of it but a thin sliver along the lower edges, and the outline comes last. Filling the glyph
// first would let the pale copy wash over it.
void engraved(QPainter &p, const QPainterPath &glyph, const QBrush &fill, const QColor &edge)
{
    p.fillPath(glyph.translated(0, 1), QColor(255, 255, 255, 150));
    p.fillPath(glyph, fill);
    p.setPen(QPen(edge, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glyph);
}

void slateGlyph(QPainter &p, const QPainterPath &glyph)
{
    // The gradient spans the bounds of the whole path, so a glyph made of two parts is shaded as
    // one piece instead of restarting in each part.
    const QRectF r = glyph.boundingRect();
    engraved(p, glyph, vertical(r.top(), r.bottom(), kSlateTop, kSlateBottom), QColor(0x14, 0x18, 0x1e, 150));
}

void glow(QPainter &p, QPointF centre, qreal radius, const QColor &colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    QColor clear = colour;
    clear.setAlpha(0);
    g.setColorAt(1, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// Points towards the tip from a vertical back edge at backX, so the direction follows from which
// is larger. Tip (28, 11) with backX 14 and halfHeight 8 points right and covers x 14 to 28, y 3
// to 19.
QPainterPath triangle(QPointF tip, qreal backX, qreal halfHeight, qreal radius)
{
    return roundedOutline({tip, {backX, tip.y() + halfHeight}, {backX, tip.y() - halfHeight}}, radius);
}

QPainterPath bar(const QRectF &r, qreal radius)
{
    return roundedOutline({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}, radius);
}

} // namespace

QImage startIcon(bool running)
{
    QImage image = transparentImage(40, 22);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (!running) {
        const QPainterPath play = triangle({28, 11}, 14, 8, 1.6);
        engraved(p, play, vertical(3, 19, QColor(0x52, 0xcc, 0x76), QColor(0x1f, 0x8f, 0x45)),
                 QColor(0x0f, 0x4d, 0x25, 200));
    } else {
        // A lit stop square: the run is going.
        glow(p, {20, 11}, 11, QColor(255, 96, 64, 110));
        const QPainterPath stop = bar(QRectF(13.5, 4.5, 13, 13), 2.4);
        engraved(p, stop, vertical(4, 18, QColor(0xff, 0x82, 0x6c), QColor(0xd3, 0x36, 0x27)),
                 QColor(0x75, 0x16, 0x0e, 210));
        // A gloss near the top of the square; its radius is half its height of 3, which gives it
        // fully round ends.
        p.fillPath(bar(QRectF(15.5, 6, 9, 3), 1.5), QColor(255, 255, 255, 70));
    }
    return image;
}

QImage pauseIcon(bool paused)
{
    QImage image = transparentImage(30, 22);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bars = bar(QRectF(9, 4, 4.5, 14), 1.3);
    // Both bars go into one path so that they share a single gradient and engraving.
    bars.addPath(bar(QRectF(16.5, 4, 4.5, 14), 1.3));
    if (!paused) {
        slateGlyph(p, bars);
    } else {
        // Lit amber while the run waits.
        glow(p, {15, 11}, 12, QColor(255, 178, 40, 120));
        engraved(p, bars, vertical(4, 18, QColor(0xff, 0xd8, 0x66), QColor(0xf0, 0x92, 0x0a)),
                 QColor(0x7a, 0x45, 0x00, 210));
    }
    return image;
}

QImage stepIcon(int which)
{
    QImage image = transparentImage(20, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath glyph;
    // Cases 0 and 1 mirror each other about x = 10, the middle of the image: the bar at 3.5 to 5.9
    // becomes 14.1 to 16.5. Values other than 0, 1 and 2 draw the double arrow to the right.
    switch (which) {
    case 0: // |◀
        glyph = bar(QRectF(3.5, 3, 2.4, 10), 0.8);
        glyph.addPath(triangle({7, 8}, 15.5, 5, 1.0));
        break;
    case 1: // ▶|
        glyph = bar(QRectF(14.1, 3, 2.4, 10), 0.8);
        glyph.addPath(triangle({13, 8}, 4.5, 5, 1.0));
        break;
    case 2: // ◀◀
        glyph = triangle({2, 8}, 10, 5, 1.0);
        glyph.addPath(triangle({10, 8}, 18, 5, 1.0));
        break;
    default: // ▶▶
        glyph = triangle({18, 8}, 10, 5, 1.0);
        glyph.addPath(triangle({10, 8}, 2, 5, 1.0));
        break;
    }
    slateGlyph(p, glyph);
    return image;
}

QImage speakerIcon(int level)
{
    QImage image = transparentImage(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath body =
        roundedOutline({{1.5, 7.3}, {5, 7.3}, {9.5, 3.2}, {9.5, 16.8}, {5, 12.7}, {1.5, 12.7}}, 1.0);
    p.fillPath(body, level == 0 ? QColor(0xa7, 0xb1, 0xbf) : kLight);
    p.setBrush(Qt::NoBrush);
    // Level 0 means muted: a greyed body with a cross, and no sound waves.
    if (level == 0) {
        p.setPen(QPen(QColor(0xff, 0x8c, 0x82), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12.5, 7.2), QPointF(17.8, 12.8));
        p.drawLine(QPointF(17.8, 7.2), QPointF(12.5, 12.8));
        return image;
    }
    p.setPen(QPen(kLight, 1.7, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre(8.6, 10);
    for (int i = 0; i < level; ++i) {
        // The radii run 4.3, 7.2, 10.1. The third wave ends at x = 18.7, while a fourth would
        // reach 21.6 and run off the 20-pixel image, so level should not exceed 3.
        const qreal r = 4.3 + i * 2.9;
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -48 * 16, 96 * 16);
    }
    return image;
}

QImage speedIcon(int level)
{
    QImage image = transparentImage(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(10, 12);
    constexpr qreal r = 7.4;
    const QRectF ring(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    // Four segments from slow (left) to fast (right); the ones up to this speed are lit.
    const QColor lit[4] = {QColor(0x7e, 0xe2, 0xa8), QColor(0xc6, 0xe8, 0x6b),
                           QColor(0xff, 0xd1, 0x66), QColor(0xff, 0x9a, 0x5a)};
    for (int i = 0; i < 4; ++i) {
        const QColor colour = i <= level ? lit[i] : QColor(255, 255, 255, 55);
        p.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::FlatCap));
        // Angles count anticlockwise from three o'clock, in sixteenths of a degree for drawArc,
        // and the negative span sweeps clockwise. Segment 0 runs from 207 to 153 and segment 1
        // from 147 to 93, leaving gaps of 6 degrees that the flat caps keep open.
        const qreal start = 210 - i * 60 - 3;
        p.drawArc(ring, int(std::lround(start * 16)), -54 * 16);
    }
    // The needle points three quarters of the way through the last lit segment: 165 degrees at
    // level 0, -15 at level 3. The sine is negated because y grows downwards, and the length of
    // 6.2 just meets the ring's inner edge (7.4 less half the 2.4 stroke).
    const qreal angle = (210 - (level + 0.75) * 60) * M_PI / 180;
    const QPointF tip = centre + QPointF(std::cos(angle), -std::sin(angle)) * 6.2;
    p.setPen(QPen(kLight, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(kLight);
    p.drawEllipse(centre, 1.9, 1.9);
    return image;
}

// The program's icon for the desktop (not one of the window's pictures): a key cap with a "K"
// on the window's navy, the amber of the key highlights along its edge.
QImage applicationIcon()
{
    const int s = 128;
    QImage image = transparentImage(s, s);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, s);
    back.setColorAt(0, QColor(0x2a, 0x35, 0x4d));
    back.setColorAt(1, QColor(0x12, 0x18, 0x26));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(4, 4, s - 8, s - 8), 26, 26);
    const QRectF cap(24, 20, 80, 80);
    p.setBrush(QColor(0x0b, 0x10, 0x1a, 160));
    p.drawRoundedRect(cap.translated(0, 6), 16, 16);
    QLinearGradient face(0, cap.top(), 0, cap.bottom());
    face.setColorAt(0, QColor(0x4b, 0x55, 0x6b));
    face.setColorAt(1, QColor(0x34, 0x3c, 0x4f));
    p.setBrush(face);
    p.setPen(QPen(QColor(0xf2, 0xa2, 0x3c), 3));
    p.drawRoundedRect(cap, 16, 16);
    p.setPen(QColor(0xf4, 0xf6, 0xfa));
    p.setFont(latinFont(52, QFont::DemiBold));
    // Raising the top of the rectangle by 4 lifts the centred letter by 2 pixels.
    p.drawText(cap.adjusted(0, -4, 0, 0), Qt::AlignCenter, QStringLiteral("K"));
    p.setPen(QPen(QColor(0xf2, 0xa2, 0x3c), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(48, 112), QPointF(80, 112));
    return image;
}

} // namespace art
