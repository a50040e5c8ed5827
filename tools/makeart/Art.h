#pragma once

#include "BoardGeometry.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

namespace art {

struct Picture {
    QString file;
    QImage image;
};

struct SoundClip {
    QString file;
    std::vector<float> samples; // mono, -1..1
};

constexpr int kSampleRate = 22050;

// --- Paint.cpp: shared drawing helpers

// A fixed-seed generator, so every run draws and writes the same bytes.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    std::uint32_t next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return state_;
    }
    // Uniform in [-1, 1).
    double bipolar() { return (next() >> 8) / double(1u << 23) - 1.0; }

private:
    std::uint32_t state_;
};

QFont latinFont(qreal pixelSize, int weight = QFont::Normal);
QFont japaneseFont(qreal pixelSize);
bool hasJapaneseFont();

QImage transparentImage(int w, int h);
QImage opaqueImage(int w, int h, const QColor &fill);

// Closed outline through the corners of an axis-aligned polygon, every corner rounded by radius
// (convex and concave alike).
QPainterPath roundedOutline(const QList<QPointF> &corners, qreal radius);

// Faint per-pixel noise that keeps dark gradients from banding.
void addGrain(QImage &image, std::uint32_t seed, int amplitude);

// --- Keyboard.cpp: boards, highlights and the clear button

struct Insets {
    qreal left = 0, top = 0, right = 0, bottom = 0;
};

// Outline of a key placed with its top-left corner at origin; the Return key is L-shaped.
QPainterPath keyShape(const board::Key &key, QPointF origin, Insets insets = {});

QImage boardPicture(int type, board::Layer layer);
QImage highlightPicture(const char *name);
QImage clearButtonPicture();

// --- Backdrop.cpp

// The solid colour of the lower panel, where the keyboard and the controls sit.
QColor lowerPanelColour();
QImage backdropPicture();

// --- Icons.cpp

QImage startIcon(bool running);
QImage pauseIcon(bool paused);
// 0 one back, 1 one on, 2 ten back, 3 ten on.
QImage stepIcon(int which);
QImage speakerIcon(int level);
QImage speedIcon(int level);
QImage applicationIcon();

// --- Sounds.cpp

std::vector<float> clickSound();
std::vector<float> returnSound();
bool writeAiff(const QString &path, const std::vector<float> &samples, QString *error);

// --- main.cpp / Sheet.cpp

std::vector<Picture> allPictures();
std::vector<SoundClip> allSounds();
QImage contactSheet(const std::vector<Picture> &pictures);

} // namespace art
