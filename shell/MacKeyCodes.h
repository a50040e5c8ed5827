#pragma once

#include <array>

// Apple virtual key codes of the physical keys, and the X11 key codes (Linux evdev code + 8) at
// the same positions. Command and Option are the PC keys Linux reports for them (Super, Alt);
// Eisu and Kana the keys Japanese keyboards report (LANG2/LANG1 on Apple boards, Muhenkan/Henkan
// on PC boards).
namespace MacKeyCodes {
// The X11 codes at that position (0 where there is none).
std::array<int, 2> x11KeyCodes(int macKeyCode);
// The Apple key code of a Qt key, for key events that carry no native scan code.
int fromQtKey(int qtKey);
} // namespace MacKeyCodes
