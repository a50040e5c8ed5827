/*
 * Translates key codes in two directions, from an Apple code to X11 codes through an indexed table
 * and from a Qt key to an Apple code by a linear search. EventKeyState uses both: fromQtKey to
 * record a key that came without a scan code, x11KeyCodes to test the recorded scan codes.
 */
#include "MacKeyCodes.h"

#include <Qt>

#include <array>
#include <utility>

namespace MacKeyCodes {

namespace {
// An Apple code may stand in two pairs, when two physical keys count as the same one.
struct Pair {
    int mac;
    int x11;
};
// Checked under Xvfb key by key.
constexpr Pair kMap[] = {
    {0, 38},   {1, 39},   {2, 40},   {3, 41},   {4, 43},   {5, 42},   {6, 52},   {7, 53},   {8, 54},
    {9, 55},   {11, 56},  {12, 24},  {13, 25},  {14, 26},  {15, 27},  {16, 29},  {17, 28},  {18, 10},
    {19, 11},  {20, 12},  {21, 13},  {22, 15},  {23, 14},  {24, 21},  {25, 18},  {26, 16},  {27, 20},
    {28, 17},  {29, 19},  {30, 35},  {31, 32},  {32, 30},  {33, 34},  {34, 31},  {35, 33},  {36, 36},
    {37, 46},  {38, 44},  {39, 48},  {40, 45},  {41, 47},  {42, 51},  {43, 59},  {44, 61},  {45, 57},
    {46, 58},  {47, 60},  {48, 23},  {49, 65},  {51, 22},  {55, 133}, {56, 50},  {57, 66},  {58, 64},
    {59, 37},  {71, 77},  {93, 132}, {94, 97},  {102, 131}, {102, 102}, {104, 130}, {104, 100},
};
} // namespace

namespace {
// By Apple code: up to two X11 codes each, 0 for none. Built once; the keyboard display asks for
// sixty codes on every tick.
struct Table {
    // Zero-filled, and 0 marks a free place, so no pair may use 0 as its X11 code.
    std::array<std::array<int, 2>, 128> codes{};
    Table()
    {
        // The first pair of a code takes place 0, a further one place 1: code 102 gets 131, then
        // 102. A third pair for one code would overwrite the second.
        for (const Pair &p : kMap) {
            auto &slot = codes[static_cast<size_t>(p.mac)];
            (slot[0] == 0 ? slot[0] : slot[1]) = p.x11;
        }
    }
};
const Table &table()
{
    // Built at the first call; later calls only read it.
    static const Table t;
    return t;
}
} // namespace

std::array<int, 2> x11KeyCodes(int macKeyCode)
{
    // Keeps the index within the 128 entries; outside it the caller gets the same answer as for an
    // unmapped code.
    if (macKeyCode < 0 || macKeyCode >= 128)
        return {0, 0};
    return table().codes[static_cast<size_t>(macKeyCode)];
}

int fromQtKey(int qtKey)
{
    // Several Qt keys may give one Apple code: Return and Enter both give 36.
    static constexpr std::pair<int, int> keys[] = {
        {Qt::Key_A, 0},          {Qt::Key_S, 1},        {Qt::Key_D, 2},         {Qt::Key_F, 3},
        {Qt::Key_H, 4},          {Qt::Key_G, 5},        {Qt::Key_Z, 6},         {Qt::Key_X, 7},
        {Qt::Key_C, 8},          {Qt::Key_V, 9},        {Qt::Key_B, 11},        {Qt::Key_Q, 12},
        {Qt::Key_W, 13},         {Qt::Key_E, 14},       {Qt::Key_R, 15},        {Qt::Key_Y, 16},
        {Qt::Key_T, 17},         {Qt::Key_1, 18},       {Qt::Key_2, 19},        {Qt::Key_3, 20},
        {Qt::Key_4, 21},         {Qt::Key_6, 22},       {Qt::Key_5, 23},        {Qt::Key_9, 25},
        {Qt::Key_7, 26},         {Qt::Key_Minus, 27},   {Qt::Key_8, 28},        {Qt::Key_0, 29},
        {Qt::Key_O, 31},         {Qt::Key_U, 32},       {Qt::Key_I, 34},        {Qt::Key_P, 35},
        {Qt::Key_Return, 36},    {Qt::Key_Enter, 36},   {Qt::Key_L, 37},        {Qt::Key_J, 38},
        {Qt::Key_K, 40},         {Qt::Key_Semicolon, 41}, {Qt::Key_Comma, 43},  {Qt::Key_Slash, 44},
        {Qt::Key_N, 45},         {Qt::Key_M, 46},       {Qt::Key_Period, 47},   {Qt::Key_Tab, 48},
        {Qt::Key_Space, 49},     {Qt::Key_Backspace, 51}, {Qt::Key_Meta, 55},   {Qt::Key_Shift, 56},
        {Qt::Key_CapsLock, 57},  {Qt::Key_Alt, 58},     {Qt::Key_Control, 59},  {Qt::Key_Clear, 71},
        {Qt::Key_NumLock, 71},   {Qt::Key_yen, 93},     {Qt::Key_Underscore, 94}, {Qt::Key_Muhenkan, 102},
        {Qt::Key_Eisu_toggle, 102}, {Qt::Key_Henkan, 104}, {Qt::Key_Kana_Shift, 104}, {Qt::Key_At, 33},
        {Qt::Key_BracketLeft, 30}, {Qt::Key_BracketRight, 42}, {Qt::Key_Colon, 39}, {Qt::Key_AsciiCircum, 24},
    };
    for (const auto &[qt, mac] : keys)
        if (qt == qtKey)
            return mac;
    // Not 0, which is the valid code of the A key; callers test for a value of at least 0.
    return -1;
}

} // namespace MacKeyCodes
