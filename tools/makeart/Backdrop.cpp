#include "Art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace art {

namespace {

constexpr int kW = 1000;
constexpr int kH = 600;

// Where the window puts its parts on the backdrop.
const QRectF kTextPanel(14.5, 30.5, 971, 240);
const QRectF kLowerPanel(14.5, 286.5, 971, 291);
const QRectF kKeyboard(104, 314, board::kWidth, board::kHeight);
const QRectF kSliderTray(641.5, 2.5, 282, 24);
const QRectF kTypingLine(22.5, 130.5, 865, 62);
const QRectF kCounters(895.5, 38.5, 82, 224);
const QRectF kControls(832.5, 295.5, 140, 274);

void softShadow(QPainter &p, const QRectF &r, qreal radius)
{
    p.setPen(Qt::NoPen);
    for (int i = 6; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 9));
        p.drawRoundedRect(r.adjusted(-i, -i + 3, i, i + 3), radius + i, radius + i);
    }
}

void panel(QPainter &p, const QRectF &r, const QBrush &fill)
{
    constexpr qreal radius = 10;
    softShadow(p, r, radius);
    p.setBrush(fill);
    p.setPen(QPen(QColor(128, 158, 210, 46), 1.0));
    p.drawRoundedRect(r, radius, radius);
    // Light catches the upper edge.
    QLinearGradient rim(r.left(), 0, r.right(), 0);
    rim.setColorAt(0, QColor(255, 255, 255, 0));
    rim.setColorAt(0.5, QColor(200, 220, 255, 40));
    rim.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(QPen(QBrush(rim), 1.0));
    p.drawLine(QPointF(r.left() + radius, r.top() + 1), QPointF(r.right() - radius, r.top() + 1));
}

// A shallow recess: darker inside, a shadow under its upper edge and light on its lower lip.
void well(QPainter &p, const QRectF &r, qreal radius, int darkness)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, darkness));
    p.drawRoundedRect(r, radius, radius);
    QLinearGradient edge(0, r.top(), 0, r.bottom());
    edge.setColorAt(0, QColor(0, 0, 0, 110));
    edge.setColorAt(0.5, QColor(0, 0, 0, 40));
    edge.setColorAt(0.92, QColor(255, 255, 255, 6));
    edge.setColorAt(1, QColor(255, 255, 255, 26));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(edge), 1.0));
    p.drawRoundedRect(r, radius, radius);
}

} // namespace

QColor lowerPanelColour() { return QColor(0x16, 0x1d, 0x29); }

QImage backdropPicture()
{
    QImage image = opaqueImage(kW, kH, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, kH);
    sky.setColorAt(0, QColor(0x1a, 0x22, 0x31));
    sky.setColorAt(0.55, QColor(0x10, 0x16, 0x22));
    sky.setColorAt(1, QColor(0x0a, 0x0d, 0x14));
    p.fillRect(image.rect(), sky);
    QRadialGradient glow(QPointF(420, 140), 640);
    glow.setColorAt(0, QColor(74, 112, 176, 42));
    glow.setColorAt(1, QColor(74, 112, 176, 0));
    p.fillRect(image.rect(), glow);
    QRadialGradient vignette(QPointF(kW / 2.0, kH / 2.0), 720);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(image.rect(), vignette);

    // Title strip, and a faint tray for the two sliders at its right.
    p.fillRect(QRectF(0, 0, kW, 28), QColor(0, 0, 0, 55));
    p.setPen(QPen(QColor(255, 255, 255, 14), 1.0));
    p.drawLine(QPointF(0, 28.5), QPointF(kW, 28.5));
    well(p, kSliderTray, 12, 30);

    // The text panel: the sentence, the typing line (a recess, so the typed text stands out)
    // and the counters at the right.
    QLinearGradient textFill(0, kTextPanel.top(), 0, kTextPanel.bottom());
    textFill.setColorAt(0, QColor(0x1e, 0x27, 0x39, 240));
    textFill.setColorAt(1, QColor(0x16, 0x1d, 0x2b, 240));
    panel(p, kTextPanel, textFill);
    well(p, kTypingLine, 8, 70);
    well(p, kCounters, 8, 45);

    // The lower panel: the keyboard and, right of it, the controls.
    panel(p, kLowerPanel, lowerPanelColour());
    well(p, kControls, 8, 0);
    // The keyboard sits in a shallow well: dark inner edge, light outer lip.
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        p.setPen(QPen(QColor(0, 0, 0, 70 - i * 15), 1.0));
        p.drawRoundedRect(kKeyboard.adjusted(-i + 0.5, -i + 0.5, i - 0.5, i - 0.5), 2 + i, 2 + i);
    }
    p.setPen(QPen(QColor(255, 255, 255, 16), 1.0));
    p.drawRoundedRect(kKeyboard.adjusted(-3.5, -3.5, 3.5, 3.5), 6, 6);
    p.end();

    addGrain(image, 0x2b7e151, 2);
    return image;
}

} // namespace art
