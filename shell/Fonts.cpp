#include "Fonts.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace Fonts {

const QString kOsaka = QStringLiteral("Osaka");
const QString kOsakaMono = QStringLiteral("Osaka\u2212等幅");
const QString kSystem = QStringLiteral("System");

void installSubstitutions()
{
    // IPA Gothic: a proportional and a fixed-width face, the same shapes as the design's pair,
    // in one small package. Noto Sans CJK follows where IPA is not installed.
    QFont::insertSubstitutions(kOsaka, {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                                        QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(kOsakaMono, {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
                                            QStringLiteral("IPAPGothic")});
}

QFont design(const QString &family, int size, bool bold)
{
    QFont f = family == kSystem ? QApplication::font() : QFont(family);
    f.setPixelSize(size > 0 ? size : 13);
    f.setBold(bold);
    return f;
}

void setTextColour(QWidget *widget, QColor colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    widget->setPalette(p);
}

} // namespace Fonts
