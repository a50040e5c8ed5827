/*
 * Draws whole keyboards, the glowing overlay for a single key and a separate clear button, all
 * from the same key outline, so an overlay placed at a key's corner fits its cap exactly. For a
 * board, the case is painted first; then each key is classed as held, named or character, its cap
 * is drawn, and the face rectangle that comes back is where the legend goes. Key positions, sizes
 * and legends come from the board namespace, and keys are recognised by their id strings, so a
 * renamed id silently loses its special treatment here.
 */
#include "Art.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cstring>

namespace art {

namespace {

using board::Key;
using board::Layer;

bool is(const Key &key, const char *id) { return std::strcmp(key.id, id) == 0; }

bool isOneOf(const Key &key, std::initializer_list<const char *> ids)
{
    return std::any_of(ids.begin(), ids.end(), [&](const char *id) { return is(key, id); });
}

// Keys whose legend is a name or a symbol rather than a typed character.
bool isNamed(const Key &key)
{
    // A key without a highlight counts as named; the listed ones are named even when they have a
    // highlight. Arrow keys are not listed, so they reach the arrow branch of drawNamedLegend only
    // while their highlight is null.
    return !key.highlight || isOneOf(key, {"tab", "delete", "return", "command", "rcommand",
                                           "eisu", "kana", "space"});
}

bool isArrow(const Key &key) { return isOneOf(key, {"left", "up", "down", "right"}); }

// Tells whether this key is the one pressed to reach the layer, which makes it look sunken and
// lit. OptionShift lights two kinds of key, and Plain none.
bool isHeld(Layer layer, const Key &key)
{
    switch (layer) {
    case Layer::Plain:
        return false;
    case Layer::Shift:
        return is(key, "shift");
    case Layer::Control:
        return is(key, "control");
    case Layer::Option:
        return is(key, "option");
    case Layer::OptionShift:
        return is(key, "option") || is(key, "shift");
    case Layer::CapsLock:
        return is(key, "capslock");
    }
    return false;
}

// The characters that wait for the next key on the Mac's Option layers.
bool isDeadKey(Layer layer, const QString &legend)
{
    if (layer != Layer::Option && layer != Layer::OptionShift)
        return false;
    // The length test matters: contains() is true for an empty string, so without it a blank key
    // would be marked as a dead key.
    return legend.size() == 1 && QStringLiteral("`´¨ˆ˜").contains(legend);
}

// Accents stand high or low in the font; they are centred by their ink instead of the baseline.
bool isFloatingAccent(const QString &legend)
{
    if (legend.size() != 1)
        return false;
    // The size check above guards front(), which needs a non-empty string. The range takes in the
    // modifier forms ˆ and ˜ but not the ASCII ^ and ~, which keep the ordinary baseline.
    const char16_t c = legend.front().unicode();
    return (c >= 0x02C6 && c <= 0x02DD) || c == u'´' || c == u'¨' || c == u'¸' || c == u'¯' ||
           c == u'`';
}

enum class Look { Character, Special, Held };

struct KeyColours {
    QColor faceTop, faceBottom, skirtTop, skirtBottom, legend, symbol;
};

// The palettes are built once and live until the program ends, so callers may hold on to the
// returned reference.
const KeyColours &coloursFor(Look look)
{
    static const KeyColours character{QColor(0x3b, 0x42, 0x51), QColor(0x30, 0x36, 0x43),
                                      QColor(0x2a, 0x2f, 0x3a), QColor(0x0e, 0x11, 0x16),
                                      QColor(0xf2, 0xf5, 0xf9), QColor(0xf2, 0xf5, 0xf9)};
    static const KeyColours special{QColor(0x31, 0x37, 0x43), QColor(0x29, 0x2e, 0x38),
                                    QColor(0x25, 0x29, 0x32), QColor(0x0d, 0x0f, 0x14),
                                    QColor(0xb4, 0xbe, 0xcc), QColor(0xd2, 0xd9, 0xe3)};
    static const KeyColours held{QColor(0x55, 0x43, 0x22), QColor(0x46, 0x37, 0x1d),
                                 QColor(0x1a, 0x15, 0x0d), QColor(0x2a, 0x22, 0x14),
                                 QColor(0xff, 0xd5, 0x80), QColor(0xff, 0xe2, 0xa6)};
    switch (look) {
    case Look::Character:
        return character;
    case Look::Special:
        return special;
    case Look::Held:
        return held;
    }
    return character;
}

qreal baseRadius(const Key &key) { return key.h < 30 ? 3.5 : 5.0; }

// The face of a key at rest shows the skirt below it; a pressed face sinks onto it.
constexpr Insets kRestingFace{1.5, 1.0, 1.5, 3.5};
// Compared with a resting face, the top edge moves down 1.5 and the bottom edge 2, so the face
// drops and hides most of the skirt.
constexpr Insets kPressedFace{1.5, 2.5, 1.5, 1.5};

// Draws one line of text, condensing it a little where it would not fit.
void drawLine(QPainter &p, const QFont &font, const QString &text, qreal x, qreal baseline,
              Qt::Alignment align, qreal maxWidth)
{
    const QFontMetricsF fm(font);
    const qreal width = fm.horizontalAdvance(text);
    // Text is never squeezed below 78% of its width. With 40 available, a width of 50 is scaled by
    // 0.8 and fits, but a width of 60 stops at 0.78, is drawn 46.8 wide and overhangs.
    const qreal squeeze = width > maxWidth ? std::max(0.78, maxWidth / width) : 1.0;
    const qreal drawn = width * squeeze;
    qreal left = x;
    if (align & Qt::AlignRight)
        left = x - drawn;
    else if (align & Qt::AlignHCenter)
        left = x - drawn / 2;
    p.save();
    p.setFont(font);
    // Moving to the left end before scaling keeps that end fixed, so the alignment worked out from
    // the squeezed width holds. The pen is the caller's to set.
    p.translate(left, baseline);
    p.scale(squeeze, 1.0);
    p.drawText(QPointF(0, 0), text);
    p.restore();
}

// Draws a single glyph centred on its ink.
void drawInkCentred(QPainter &p, const QFont &font, const QString &text, QPointF centre)
{
    const QFontMetricsF fm(font);
    const QRectF ink = fm.tightBoundingRect(text);
    p.setFont(font);
    // The ink rectangle is measured from the text origin, so subtracting its centre gives the
    // origin to draw at. With ink centred at (4, -5) and a target of (20, 20), the text starts at
    // (16, 25).
    p.drawText(QPointF(centre.x() - ink.center().x(), centre.y() - ink.center().y()), text);
}

void drawCapsLight(QPainter &p, const QRectF &face, bool on)
{
    const QPointF c(face.left() + 6.5, face.top() + 6.5);
    if (on) {
        QRadialGradient glow(c, 6);
        glow.setColorAt(0, QColor(110, 255, 140, 150));
        glow.setColorAt(1, QColor(110, 255, 140, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 6, 6);
        p.setBrush(QColor(0x7d, 0xff, 0x9a));
    } else {
        p.setBrush(QColor(0x16, 0x19, 0x1f));
    }
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    p.drawEllipse(c, 2.2, 2.2);
}

// Arrows are centred by their ink and the eisu and kana keys by their cap height; other names sit
// at the bottom of the face, towards the nearer side of the board. An empty legend returns at
// once, which also skips the caps-lock light at the end.
void drawNamedLegend(QPainter &p, const Key &key, const QRectF &face, const QString &legend,
                     const KeyColours &colours, Layer layer)
{
    if (legend.isEmpty())
        return;
    if (isArrow(key)) {
        p.setPen(colours.symbol);
        drawInkCentred(p, latinFont(key.h < 30 ? 11 : 13), legend, face.center());
        return;
    }
    if (isOneOf(key, {"eisu", "kana"})) {
        p.setPen(colours.legend);
        const QFont font = japaneseFont(13);
        drawLine(p, font, legend, face.center().x(),
                 face.center().y() + QFontMetricsF(font).capHeight() / 2 + 1, Qt::AlignHCenter,
                 face.width() - 8);
        return;
    }

    // The side is judged by the key's centre, not its left edge, so a wide key goes with the half
    // that holds most of it.
    const bool leftSide = key.x + key.w / 2.0 < board::kWidth / 2.0;
    const qreal pad = face.width() < 40 ? 4.5 : 6.0;
    const qreal anchorX = leftSide ? face.left() + pad : face.right() - pad;
    const Qt::Alignment align = leftSide ? Qt::AlignLeft : Qt::AlignRight;
    const qreal room = face.width() - 2 * pad;

    QString name = legend;
    const qsizetype newline = legend.indexOf(QLatin1Char('\n'));
    if (newline >= 0) {
        // As on a Mac: the modifier's symbol in the upper corner away from its name.
        const QString symbol = legend.left(newline);
        name = legend.mid(newline + 1);
        const QFont symbolFont = latinFont(14);
        const QRectF ink = QFontMetricsF(symbolFont).tightBoundingRect(symbol);
        // Placed by its ink rather than its advance width, so the symbol's visible edge lies
        // exactly pad away from the side of the face, whatever blank space the font leaves around
        // it.
        const qreal x = leftSide ? face.right() - pad - ink.right() : face.left() + pad - ink.left();
        p.setPen(colours.symbol);
        p.setFont(symbolFont);
        p.drawText(QPointF(x, face.top() + 5 - ink.top()), symbol);
    }

    const QFont font = latinFont(10);
    const QFontMetricsF fm(font);
    QStringList lines{name};
    // A name too wide for the face is broken at its spaces. One without a space stays on one line
    // and is left for drawLine to condense.
    if (fm.horizontalAdvance(name) > room && name.contains(QLatin1Char(' ')))
        lines = name.split(QLatin1Char(' '));
    p.setPen(colours.legend);
    // Works back from the last line, which always rests 5.5 above the bottom of the face. With two
    // lines and an ascent of 9, the first starts 10 higher.
    qreal baseline = face.bottom() - 5.5 - (lines.size() - 1) * (fm.ascent() + 1);
    for (const QString &line : lines) {
        drawLine(p, font, line, anchorX, baseline, align, room);
        baseline += fm.ascent() + 1;
    }
    if (is(key, "capslock"))
        drawCapsLight(p, face, layer == Layer::CapsLock);
}

void drawCharacterLegend(QPainter &p, const QRectF &face, const QString &legend,
                         const KeyColours &colours)
{
    if (legend.isEmpty())
        return;
    if (legend.size() == 2 && legend.front() == QLatin1Char('^')) {
        // A control code: a small raised caret before the character.
        const QFont caretFont = latinFont(13);
        const QFont charFont = latinFont(17);
        const QString ch = legend.mid(1);
        const qreal caretW = QFontMetricsF(caretFont).horizontalAdvance(QStringLiteral("^"));
        const qreal charW = QFontMetricsF(charFont).horizontalAdvance(ch);
        // Caret and character are centred as a pair. With widths of 8 and 12, the caret starts 10
        // left of the centre and the character 2 left of it.
        const qreal left = face.center().x() - (caretW + charW) / 2;
        const qreal baseline = face.center().y() + QFontMetricsF(charFont).capHeight() / 2;
        p.setPen(QColor(0xff, 0xc8, 0x6e));
        p.setFont(caretFont);
        p.drawText(QPointF(left, baseline - 2), QStringLiteral("^"));
        p.setPen(colours.legend);
        p.setFont(charFont);
        p.drawText(QPointF(left + caretW, baseline), ch);
        return;
    }
    p.setPen(colours.legend);
    if (isFloatingAccent(legend)) {
        // Accents are small marks; drawn larger, they read at a glance.
        drawInkCentred(p, latinFont(30), legend, face.center());
        return;
    }
    const QFont font = latinFont(legend.size() > 1 ? 15 : 18);
    // Every character shares one baseline, placed so capitals sit in the middle of the face.
    const QFontMetricsF fm(font);
    drawLine(p, font, legend, face.center().x(), face.center().y() + fm.capHeight() / 2,
             Qt::AlignHCenter, face.width() - 6);
}

// Draws a key cap and returns its face rectangle.
QRectF drawKeycap(QPainter &p, const Key &key, QPointF origin, Look look, bool deadKey)
{
    const KeyColours &c = coloursFor(look);
    const QPainterPath outer = keyShape(key, origin);
    QLinearGradient skirt(origin, origin + QPointF(0, key.h));
    skirt.setColorAt(0, c.skirtTop);
    skirt.setColorAt(1, c.skirtBottom);
    p.fillPath(outer, skirt);

    const bool pressed = look == Look::Held;
    const QPainterPath face = keyShape(key, origin, pressed ? kPressedFace : kRestingFace);
    // For the L-shaped Return key this rectangle also covers the corner cut out at the lower left,
    // so text placed there would fall outside the cap.
    const QRectF faceRect = face.boundingRect();
    QLinearGradient fill(faceRect.topLeft(), faceRect.bottomLeft());
    fill.setColorAt(0, c.faceTop);
    fill.setColorAt(1, c.faceBottom);
    p.fillPath(face, fill);

    p.save();
    // Strokes straddle the path, and the clip drops their outer half: the 2.4 rim shows as 1.2
    // inside the edge. The save and restore around it keep the clip from cutting off the legend
    // and the keys drawn afterwards.
    p.setClipPath(face);
    p.setBrush(Qt::NoBrush);
    if (pressed) {
        // Lit from inside: a warm rim, and a shadow along the top where the face sank.
        p.setPen(QPen(QColor(255, 188, 84, 215), 2.4));
        p.drawPath(face);
        p.setPen(QPen(QColor(0, 0, 0, 70), 1.0));
        p.drawLine(QPointF(faceRect.left(), faceRect.top() + 1.5),
                   QPointF(faceRect.right(), faceRect.top() + 1.5));
    } else {
        p.setPen(QPen(QColor(255, 255, 255, 12), 2.0));
        p.drawPath(face);
        p.setPen(QPen(QColor(255, 255, 255, 30), 1.0));
        p.drawLine(QPointF(faceRect.left() + 3, faceRect.top() + 0.5),
                   QPointF(faceRect.right() - 3, faceRect.top() + 0.5));
        // The amber dead-key rim belongs to resting keys; on a pressed one the flag has no effect.
        if (deadKey) {
            p.setPen(QPen(QColor(255, 158, 64, 170), 2.0));
            p.drawPath(face);
        }
    }
    p.restore();
    return faceRect;
}

void drawHomingBar(QPainter &p, const QRectF &face)
{
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.6, Qt::SolidLine, Qt::RoundCap));
    const qreal y = face.bottom() - 4.5;
    p.drawLine(QPointF(face.center().x() - 4.5, y), QPointF(face.center().x() + 4.5, y));
}

} // namespace

QPainterPath keyShape(const Key &key, QPointF origin, Insets in)
{
    const qreal l = origin.x() + in.left;
    const qreal t = origin.y() + in.top;
    const qreal r = origin.x() + key.w - in.right;
    const qreal b = origin.y() + key.h - in.bottom;
    // The corner tightens as the outline shrinks, so face and skirt curves stay roughly parallel.
    // A full-height key goes from 5.0 to 4.1 for a resting face; a low key's pressed face comes
    // out at the floor of 2.0.
    const qreal radius = std::max(2.0, baseRadius(key) - std::max(in.left, in.top) * 0.6);
    if (is(key, "return")) {
        // Full width on its upper row; the lower part starts kReturnLowerInset further right.
        const qreal step = origin.y() + board::kRowHeight - in.bottom;
        const qreal inner = origin.x() + board::kReturnLowerInset + in.left;
        // The corners run clockwise from the top left; {inner, step} is the one concave corner.
        // The bottom inset also applies to the step, so the skirt shows below the upper row's
        // overhang as it does below the key.
        return roundedOutline({{l, t}, {r, t}, {r, b}, {inner, b}, {inner, step}, {l, step}},
                              radius);
    }
    return roundedOutline({{l, t}, {r, t}, {r, b}, {l, b}}, radius);
}

QImage boardPicture(int type, Layer layer)
{
    QImage image = opaqueImage(board::kWidth, board::kHeight, Qt::black);
    QPainter p(&image);
    QLinearGradient base(0, 0, 0, board::kHeight);
    base.setColorAt(0, QColor(0x1d, 0x22, 0x2c));
    base.setColorAt(1, QColor(0x12, 0x15, 0x1c));
    p.fillRect(image.rect(), base);
    p.end();
    // The painter is ended first because addGrain changes the image itself. Grain goes on before
    // the keys, which keeps caps and legends free of it, and the seed depends on type alone, so
    // the case looks the same on all layers of one type.
    addGrain(image, 0x6b0a4d + type, 1);

    p.begin(&image);
    // begin() resets the painter, so the render hints have to be set after it.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A hairline of light along the top edge of the case.
    p.setPen(QColor(255, 255, 255, 18));
    p.drawLine(QPointF(0, 0.5), QPointF(board::kWidth, 0.5));

    for (const Key &key : board::keys()) {
        const QString legend = board::legend(type, layer, key);
        const bool held = isHeld(layer, key);
        const bool named = isNamed(key);
        // Held outranks the other looks, but the legend is still laid out by named below, so a
        // pressed Shift keeps its symbol and name in place.
        const Look look = held ? Look::Held : named ? Look::Special : Look::Character;
        const bool dead = !named && isDeadKey(layer, legend);
        const QRectF face = drawKeycap(p, key, QPointF(key.x, key.y), look, dead);
        if (named)
            drawNamedLegend(p, key, face, legend, coloursFor(look), layer);
        else
            drawCharacterLegend(p, face, legend, coloursFor(look));
        if (isOneOf(key, {"f", "j"}))
            drawHomingBar(p, face);
    }
    return image;
}

QImage highlightPicture(const char *name)
{
    const QSize size = board::highlightSize(name);
    QImage image = transparentImage(size.width(), size.height());
    const Key *key = nullptr;
    for (const Key &k : board::keys()) {
        // Keys may have a null highlight, so that is tested before strcmp. The first match
        // supplies the shape; a name that matches no key yields a fully transparent picture of the
        // size asked for.
        if (k.highlight && std::strcmp(k.highlight, name) == 0) {
            key = &k;
            break;
        }
    }
    if (!key)
        return image;

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Without insets this is the full outer outline, skirt included, moved to the picture's own
    // origin. The fill is translucent so the legend beneath shows through.
    const QPainterPath shape = keyShape(*key, QPointF(0, 0));
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, QColor(255, 168, 28, 140));
    fill.setColorAt(1, QColor(255, 128, 0, 116));
    p.fillPath(shape, fill);
    // A bright rim just inside the key's edge, and a softer glow inside it.
    p.setClipPath(shape);
    p.setBrush(Qt::NoBrush);
    // Clipping halves both strokes, leaving a glow 4 pixels deep and, painted over it, a rim of
    // 1.5.
    p.setPen(QPen(QColor(255, 190, 90, 60), 8.0));
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 214, 130, 245), 3.0));
    p.drawPath(shape);
    return image;
}

QImage clearButtonPicture()
{
    // Opaque everywhere: the highlight drawn over it must be all that changes when it is pressed.
    QImage image = opaqueImage(47, 47, lowerPanelColour());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A key made up here, as wide as the picture, so that drawKeycap gives the button the same cap
    // as the board's special keys.
    const Key key{-1, 0, 0, 47, board::kRowHeight, "KBS1", "clear"};
    const QRectF face = drawKeycap(p, key, QPointF(0, 0), Look::Special, false);

    // An eraser lying at a slant, its rubber end down on the left, wiping a line.
    p.save();
    p.translate(face.center().x() + 0.5, face.top() + 13.5);
    p.rotate(-32);
    const QRectF body(-11, -5, 22, 10);
    QPainterPath whole;
    whole.addRoundedRect(body, 2.2, 2.2);
    QPainterPath rubber;
    rubber.addRect(QRectF(-11, -5, 9, 10));
    p.fillPath(whole, QColor(0xe8, 0xec, 0xf2));
    // Intersecting with the body keeps the rubber's outer corners rounded while its inner edge
    // stays straight at x = -2, where the blue band begins.
    p.fillPath(whole.intersected(rubber), QColor(0xff, 0x8a, 0x7a));
    p.fillRect(QRectF(-2, -5, 1.6, 10), QColor(0x5f, 0x8f, 0xe8));
    p.setPen(QPen(QColor(0, 0, 0, 110), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(whole);
    p.restore();
    // Drawn after the restore, so the wiped line lies level instead of following the eraser's
    // slant.
    p.setPen(QPen(QColor(0xb4, 0xbe, 0xcc, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(face.left() + 8, face.top() + 23.5), QPointF(face.left() + 19, face.top() + 23.5));

    p.setPen(QColor(0xd2, 0xd9, 0xe3));
    const QFont font = japaneseFont(11);
    drawLine(p, font, QStringLiteral("クリア"), face.center().x(), face.bottom() - 5, Qt::AlignHCenter,
             face.width() - 6);
    return image;
}

} // namespace art
