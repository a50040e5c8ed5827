/*
 * Holds the fixed table of key rectangles and answers lookups on it by key code or by highlight
 * picture. All lookups scan the table from the top and stop at the first match that fits, so row
 * order is part of the result. Nothing here changes at run time. Layer picture names are computed
 * separately, from the keyboard type and the layer's enum value.
 */
#include "BoardGeometry.h"

#include <array>
#include <cstring>

namespace board {

namespace {

// Top edges of the five rows. With a height of 45 they leave gaps of two or three pixels: the
// first row ends at 47 and the next starts at 49.
constexpr int R0 = 2, R1 = 49, R2 = 96, R3 = 144, R4 = 191;
constexpr int H = kRowHeight;
constexpr int W = 47; // an ordinary key

// Keys sharing a highlight picture must share its width and height, because one picture serves
// them all. Return spans two rows: 2 * 45 + 2 = 92 from y 49 ends at 141, level with the home
// row's bottom edge. Code 55 appears twice, and its left key must stay first for lookups by
// occurrence.
constexpr std::array kKeys{
    // Number row
    Key{18, 2, R0, 73, H, "KBS4", "1"},
    Key{19, 77, R0, W, H, "KBS1", "2"},
    Key{20, 126, R0, W, H, "KBS1", "3"},
    Key{21, 175, R0, W, H, "KBS1", "4"},
    Key{23, 224, R0, W, H, "KBS1", "5"},
    Key{22, 273, R0, W, H, "KBS1", "6"},
    Key{26, 322, R0, W, H, "KBS1", "7"},
    Key{28, 372, R0, W, H, "KBS1", "8"},
    Key{25, 421, R0, W, H, "KBS1", "9"},
    Key{29, 470, R0, W, H, "KBS1", "0"},
    Key{27, 519, R0, W, H, "KBS1", "minus"},
    Key{24, 568, R0, W, H, "KBS1", "caret"},
    Key{93, 617, R0, W, H, "KBS1", "yen"},
    Key{51, 668, R0, W, H, "KBS1", "delete"},
    // Upper letter row
    Key{48, 2, R1, W, H, "KBS1", "tab"},
    Key{12, 51, R1, W, H, "KBS1", "q"},
    Key{13, 100, R1, W, H, "KBS1", "w"},
    Key{14, 149, R1, W, H, "KBS1", "e"},
    Key{15, 198, R1, W, H, "KBS1", "r"},
    Key{17, 247, R1, W, H, "KBS1", "t"},
    Key{16, 296, R1, W, H, "KBS1", "y"},
    Key{32, 345, R1, W, H, "KBS1", "u"},
    Key{34, 395, R1, W, H, "KBS1", "i"},
    Key{31, 444, R1, W, H, "KBS1", "o"},
    Key{35, 493, R1, W, H, "KBS1", "p"},
    Key{33, 542, R1, W, H, "KBS1", "at"},
    Key{30, 591, R1, W, H, "KBS1", "lbracket"},
    Key{36, 642, R1, 73, 2 * H + 2, "KBS7", "return"},
    // Home row
    Key{59, 2, R2, 60, H, nullptr, "control"},
    Key{0, 64, R2, W, H, "KBS1", "a"},
    Key{1, 113, R2, W, H, "KBS1", "s"},
    Key{2, 162, R2, W, H, "KBS1", "d"},
    Key{3, 211, R2, W, H, "KBS1", "f"},
    Key{5, 260, R2, W, H, "KBS1", "g"},
    Key{4, 309, R2, W, H, "KBS1", "h"},
    Key{38, 358, R2, W, H, "KBS1", "j"},
    Key{40, 407, R2, W, H, "KBS1", "k"},
    Key{37, 457, R2, W, H, "KBS1", "l"},
    Key{41, 506, R2, W, H, "KBS1", "semicolon"},
    Key{39, 555, R2, W, H, "KBS1", "colon"},
    Key{42, 605, R2, W, H, "KBS1", "rbracket"},
    // Lower letter row
    Key{56, 2, R3, 84, H, nullptr, "shift"},
    Key{6, 88, R3, W, H, "KBS1", "z"},
    Key{7, 137, R3, W, H, "KBS1", "x"},
    Key{8, 186, R3, W, H, "KBS1", "c"},
    Key{9, 235, R3, W, H, "KBS1", "v"},
    Key{11, 284, R3, W, H, "KBS1", "b"},
    Key{45, 333, R3, W, H, "KBS1", "n"},
    Key{46, 382, R3, W, H, "KBS1", "m"},
    Key{43, 432, R3, W, H, "KBS1", "comma"},
    Key{47, 481, R3, W, H, "KBS1", "period"},
    Key{44, 530, R3, W, H, "KBS1", "slash"},
    Key{94, 579, R3, W, H, "KBS1", "underscore"},
    Key{60, 628, R3, 87, H, nullptr, "rshift"},
    // Bottom row
    Key{57, 2, R4, 37, H, nullptr, "capslock"},
    Key{58, 41, R4, 39, H, nullptr, "option"},
    Key{55, 82, R4, 77, H, "KBS2", "command"},
    Key{102, 163, R4, 58, H, "KBS3", "eisu"},
    Key{49, 224, R4, 177, H, "KBS6", "space"},
    Key{104, 403, R4, 58, H, "KBS3", "kana"},
    Key{55, 463, R4, 77, H, "KBS2", "rcommand"},
    Key{61, 542, R4, 47, H, nullptr, "roption"},
    Key{123, 592, R4, 40, H, nullptr, "left"},
    Key{126, 634, R4, 40, 22, nullptr, "up"},
    Key{125, 634, R4 + 23, 40, 22, nullptr, "down"},
    Key{124, 676, R4, 39, H, nullptr, "right"},
};

} // namespace

// The span refers to the static table, so it stays valid for the whole run and callers need not
// copy it.
std::span<const Key> keys() { return kKeys; }

const Key *findKey(int macKeyCode, int nth)
{
    // The && lets nth count down only on rows whose code matches. For findKey(55, 1) the left
    // Command key lowers nth to 0 and the right one, at x 463, is returned.
    for (const Key &k : kKeys) {
        if (k.macKeyCode == macKeyCode && nth-- == 0)
            return &k;
    }
    return nullptr;
}

// The first key using the picture stands for all of them, so "KBS1" gives 47 x 45. Rows without a
// highlight are skipped before strcmp, which must not get a null pointer; the argument must be
// non-null as well. An unknown name gives an invalid QSize.
QSize highlightSize(const char *picture)
{
    for (const Key &k : kKeys) {
        if (k.highlight && std::strcmp(k.highlight, picture) == 0)
            return {k.w, k.h};
    }
    return {};
}

QString layerPictureName(int type, Layer layer)
{
    // The Dvorak numbers start at 7, not 6, so Control (2) becomes Keybord9 there and Keybord2 on
    // the JIS board.
    const int first = type == kJis ? 0 : 7;
    return QStringLiteral("Keybord%1").arg(first + static_cast<int>(layer));
}

} // namespace board
