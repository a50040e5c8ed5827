/*
 * Builds the fixed list that ties key codes to their highlight on the keyboard picture or to a
 * change of its layer. Pictures and positions for the drawn keys come from the board's own key
 * data, except for the keypad Clear row, which carries its own. The list is filled in a set order
 * and handed out as one shared constant table.
 */
#include "KeyHighlightTable.h"

namespace {

KeyHighlightRow drawRow(int code)
{
    // The code must be one that the board knows, because the result is dereferenced at once.
    const board::Key *k = board::findKey(code);
    return {code, KeyHighlightRow::Draw, k->highlight, board::Layer::Plain, false, false, false, {k->x, k->y}, {}};
}

KeyHighlightRow layerRow(int code, board::Layer layer, bool clearButtonAfter)
{
    return {code, KeyHighlightRow::Layer, nullptr, layer, false, clearButtonAfter, true, {}, {}};
}

std::array<KeyHighlightRow, kKeyHighlightRows> build()
{
    std::array<KeyHighlightRow, kKeyHighlightRows> t{};
    // r is the next free row. Indexing is not bounds-checked, so the rows added below must not
    // exceed kKeyHighlightRows.
    int r = 0;
    // The two upper board rows, then Control, then the two middle rows.
    for (int code : {18, 19, 20, 21, 23, 22, 26, 28, 25, 29, 27, 24, 93, 51, 48, 12, 13, 14, 15, 17, 16, 32, 34, 31, 35,
                     33, 30, 36})
        t[r++] = drawRow(code);
    t[r++] = layerRow(59, board::Layer::Control, false);
    for (int code : {0, 1, 2, 3, 5, 4, 38, 40, 37, 41, 39, 42, 6, 7, 8, 9, 11, 45, 46, 43, 47, 44, 94})
        t[r++] = drawRow(code);
    t[r++] = {58, KeyHighlightRow::OptionLayer, nullptr, board::Layer::Option, false, false, true, {}, {}};
    // Code 55 stands for two keys on the board, so its single row carries both positions, with the
    // picture taken from the first.
    const board::Key *cmdLeft = board::findKey(55, 0);
    const board::Key *cmdRight = board::findKey(55, 1);
    t[r++] = {55, KeyHighlightRow::CommandDraw, cmdLeft->highlight, board::Layer::Plain, false, false, true,
              {cmdLeft->x, cmdLeft->y}, {cmdRight->x, cmdRight->y}};
    KeyHighlightRow eisu = drawRow(102);
    eisu.setsFlag = true;
    t[r++] = eisu;
    KeyHighlightRow kana = drawRow(104);
    kana.setsFlag = true;
    t[r++] = kana;
    // The keypad Clear key presses the clear button.
    t[r++] = {71, KeyHighlightRow::Draw, "KBS1", board::Layer::Plain, true, false, false, {0, 0}, {}};
    t[r++] = drawRow(49);
    t[r++] = layerRow(56, board::Layer::Shift, true);
    t[r++] = layerRow(57, board::Layer::CapsLock, true);
    return t;
}

} // namespace

const std::array<KeyHighlightRow, kKeyHighlightRows> &keyHighlightTable()
{
    // Built on the first call and kept, so later calls return a reference to the same table.
    static const auto table = build();
    return table;
}
