#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The design's font names: "Osaka" (proportional Japanese), "Osaka−等幅" (fixed-width Japanese,
// written with U+2212) and "System". Sizes are in points of the design, drawn as pixels so that
// the window keeps its designed proportions whatever the screen's resolution.
namespace Fonts {
extern const QString kOsaka;
extern const QString kOsakaMono;
extern const QString kSystem;
// Maps the design names to installed Japanese fonts; a missing font falls back to the default.
void installSubstitutions();
QFont design(const QString &family, int size, bool bold = false);
void setTextColour(QWidget *widget, QColor colour);
} // namespace Fonts
