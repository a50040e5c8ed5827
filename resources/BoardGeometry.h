#pragma once

#include <QSize>
#include <QString>

#include <span>

// The one description of the on-screen keyboard: where every key lies on the 717 x 245 board
// picture and which highlight picture marks it while it is held. The picture generator draws the
// boards from this table and the keyboard display takes its highlight positions from it, so a key
// and its highlight cannot drift apart.
namespace board {

constexpr int kWidth = 717;
constexpr int kHeight = 245;

// The six pictures of one keyboard type, in the order of their file numbers.
enum class Layer { Plain, Shift, Control, Option, OptionShift, CapsLock };
constexpr int kLayerCount = 6;

// Keyboard types: 0 the JIS board, every other value the Dvorak board.
constexpr int kJis = 0;
constexpr int kDvorak = 1;

struct Key {
    int macKeyCode;        // Apple virtual key code of the physical position (-1: never asked)
    int x, y, w, h;        // bounding rectangle on the board; the highlight is drawn at (x, y)
    const char *highlight; // picture that marks the held key, nullptr for modifier keys
    const char *id;        // stable name of the key, used by the legend tables
};

std::span<const Key> keys();

// The nth key (in table order) with that code; nullptr when there is none. The Command code
// stands twice on the board, left and right.
const Key *findKey(int macKeyCode, int nth = 0);

// Size of a highlight picture; every key that uses it has this size.
QSize highlightSize(const char *picture);

// The Return key is L-shaped: its lower part starts this far right of its left edge.
constexpr int kReturnLowerInset = 12;
constexpr int kRowHeight = 45;

// Legend of a key on one layer of one keyboard type: the text printed on the key picture.
// Empty when the key shows no text on that layer. A legend may hold two lines separated by '\n'
// (a small upper legend, then the main one).
QString legend(int type, Layer layer, const Key &key);

// Picture name of a layer of a type: "Keybord0" .. "Keybord5" (JIS), "Keybord7" .. "Keybord12".
QString layerPictureName(int type, Layer layer);

} // namespace board
