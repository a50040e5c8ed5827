#include "BoardGeometry.h"

#include <cstring>

namespace board {

namespace {

// What one character key types on its own and with Shift.
struct CharKey {
    const char *id;
    const char *plain;
    const char *shift;
};

// Mac JIS: Shift+0 types nothing, and the ろ key (_) types _ with or without Shift.
constexpr CharKey kJisKeys[] = {
    {"1", "1", "!"},         {"2", "2", "\""},        {"3", "3", "#"},
    {"4", "4", "$"},         {"5", "5", "%"},         {"6", "6", "&"},
    {"7", "7", "'"},         {"8", "8", "("},         {"9", "9", ")"},
    {"0", "0", ""},          {"minus", "-", "="},     {"caret", "^", "~"},
    {"yen", "¥", "|"},       {"q", "q", "Q"},         {"w", "w", "W"},
    {"e", "e", "E"},         {"r", "r", "R"},         {"t", "t", "T"},
    {"y", "y", "Y"},         {"u", "u", "U"},         {"i", "i", "I"},
    {"o", "o", "O"},         {"p", "p", "P"},         {"at", "@", "`"},
    {"lbracket", "[", "{"},  {"a", "a", "A"},         {"s", "s", "S"},
    {"d", "d", "D"},         {"f", "f", "F"},         {"g", "g", "G"},
    {"h", "h", "H"},         {"j", "j", "J"},         {"k", "k", "K"},
    {"l", "l", "L"},         {"semicolon", ";", "+"}, {"colon", ":", "*"},
    {"rbracket", "]", "}"},  {"z", "z", "Z"},         {"x", "x", "X"},
    {"c", "c", "C"},         {"v", "v", "V"},         {"b", "b", "B"},
    {"n", "n", "N"},         {"m", "m", "M"},         {"comma", ",", "<"},
    {"period", ".", ">"},    {"slash", "/", "?"},     {"underscore", "_", "_"},
};

// Dvorak on the JIS keys. The JIS board has one character key more than the ANSI one: ` moves
// to the ¥ key so the number row stays whole, \ sits beside Return where ISO boards put it, and
// the ろ key keeps its _.
constexpr CharKey kDvorakKeys[] = {
    {"1", "1", "!"},         {"2", "2", "@"},         {"3", "3", "#"},
    {"4", "4", "$"},         {"5", "5", "%"},         {"6", "6", "^"},
    {"7", "7", "&"},         {"8", "8", "*"},         {"9", "9", "("},
    {"0", "0", ")"},         {"minus", "[", "{"},     {"caret", "]", "}"},
    {"yen", "`", "~"},       {"q", "'", "\""},        {"w", ",", "<"},
    {"e", ".", ">"},         {"r", "p", "P"},         {"t", "y", "Y"},
    {"y", "f", "F"},         {"u", "g", "G"},         {"i", "c", "C"},
    {"o", "r", "R"},         {"p", "l", "L"},         {"at", "/", "?"},
    {"lbracket", "=", "+"},  {"a", "a", "A"},         {"s", "o", "O"},
    {"d", "e", "E"},         {"f", "u", "U"},         {"g", "i", "I"},
    {"h", "d", "D"},         {"j", "h", "H"},         {"k", "t", "T"},
    {"l", "n", "N"},         {"semicolon", "s", "S"}, {"colon", "-", "_"},
    {"rbracket", "\\", "|"}, {"z", ";", ":"},         {"x", "q", "Q"},
    {"c", "j", "J"},         {"v", "k", "K"},         {"b", "x", "X"},
    {"n", "b", "B"},         {"m", "m", "M"},         {"comma", "w", "W"},
    {"period", "v", "V"},    {"slash", "z", "Z"},     {"underscore", "_", "_"},
};

// What Option and Option+Shift type, by the character the key types on a US Mac layout. The Mac
// keeps these with the character, so Dvorak's o key gives ø wherever it lies. The Apple logo
// (Option+Shift+K) is left out: no font here draws it.
struct OptionChars {
    char base;
    const char *option;
    const char *optionShift;
};

constexpr OptionChars kOptionChars[] = {
    {'`', "`", "`"},  {'1', "¡", "⁄"},  {'2', "™", "€"},  {'3', "£", "‹"},  {'4', "¢", "›"},
    {'5', "∞", "ﬁ"},  {'6', "§", "ﬂ"},  {'7', "¶", "‡"},  {'8', "•", "°"},  {'9', "ª", "·"},
    {'0', "º", "‚"},  {'-', "–", "—"},  {'=', "≠", "±"},  {'q', "œ", "Œ"},  {'w', "∑", "„"},
    {'e', "´", "´"},  {'r', "®", "‰"},  {'t', "†", "ˇ"},  {'y', "¥", "Á"},  {'u', "¨", "¨"},
    {'i', "ˆ", "ˆ"},  {'o', "ø", "Ø"},  {'p', "π", "∏"},  {'[', "“", "”"},  {']', "‘", "’"},
    {'\\', "«", "»"}, {'a', "å", "Å"},  {'s', "ß", "Í"},  {'d', "∂", "Î"},  {'f', "ƒ", "Ï"},
    {'g', "©", "˝"},  {'h', "˙", "Ó"},  {'j', "∆", "Ô"},  {'k', "˚", ""},   {'l', "¬", "Ò"},
    {';', "…", "Ú"},  {'\'', "æ", "Æ"}, {'z', "Ω", "¸"},  {'x', "≈", "˛"},  {'c', "ç", "Ç"},
    {'v', "√", "◊"},  {'b', "∫", "ı"},  {'n', "˜", "˜"},  {'m', "µ", "Â"},  {',', "≤", "¯"},
    {'.', "≥", "˘"},  {'/', "÷", "¿"},
};

// The US key at the place of each JIS key whose character a US board lacks or has elsewhere.
struct UsPlace {
    const char *id;
    char base;
};

constexpr UsPlace kJisUsPlaces[] = {
    {"caret", '='}, {"at", '['}, {"lbracket", ']'}, {"colon", '\''}, {"rbracket", '\\'},
};

// Keys that carry their name on every layer. Modifiers show their Mac symbol above the name.
struct NamedKey {
    const char *id;
    const char *legend;
};

constexpr NamedKey kNamedKeys[] = {
    {"delete", "delete"},     {"tab", "tab"},         {"return", "return"},
    {"control", "⌃\ncontrol"}, {"shift", "⇧\nshift"},   {"rshift", "⇧\nshift"},
    {"capslock", "caps lock"}, {"option", "⌥\noption"}, {"roption", "⌥\noption"},
    {"command", "⌘\ncommand"}, {"rcommand", "⌘\ncommand"}, {"eisu", "英数"},
    {"kana", "かな"},          {"space", ""},          {"left", "←"},
    {"up", "↑"},               {"down", "↓"},          {"right", "→"},
};

template <typename T, std::size_t N>
const T *find(const T (&table)[N], const char *id)
{
    for (const T &row : table) {
        if (std::strcmp(row.id, id) == 0)
            return &row;
    }
    return nullptr;
}

const OptionChars *optionChars(char base)
{
    for (const OptionChars &row : kOptionChars) {
        if (row.base == base)
            return &row;
    }
    return nullptr;
}

bool isLetter(const char *s) { return s[0] >= 'a' && s[0] <= 'z' && s[1] == '\0'; }

QString optionLegend(int type, const CharKey &key, bool shift)
{
    if (std::strcmp(key.id, "underscore") == 0)
        return QStringLiteral("_");
    char base = key.plain[0];
    if (type == kJis) {
        // Option+¥ is the Mac JIS way to type a backslash.
        if (std::strcmp(key.id, "yen") == 0)
            return shift ? QStringLiteral("|") : QStringLiteral("\\");
        if (const UsPlace *place = find(kJisUsPlaces, key.id))
            base = place->base;
    }
    const OptionChars *chars = optionChars(base);
    if (!chars)
        return {};
    return QString::fromUtf8(shift ? chars->optionShift : chars->option);
}

// Control turns @, the letters and [ \ ] ^ _ into the control codes; the other keys type nothing.
QString controlLegend(const CharKey &key)
{
    const char c = key.plain[0];
    if (key.plain[1] != '\0')
        return {};
    if ((c >= 'a' && c <= 'z') || std::strchr("@[\\]^_", c))
        return QLatin1Char('^') + QChar::fromLatin1(c).toUpper();
    return {};
}

} // namespace

QString legend(int type, Layer layer, const Key &key)
{
    if (!key.id)
        return {};
    if (const NamedKey *named = find(kNamedKeys, key.id))
        return QString::fromUtf8(named->legend);
    const CharKey *ck = find(type == kJis ? kJisKeys : kDvorakKeys, key.id);
    if (!ck)
        return {};
    switch (layer) {
    case Layer::Plain:
        return QString::fromUtf8(ck->plain);
    case Layer::Shift:
        return QString::fromUtf8(ck->shift);
    case Layer::CapsLock:
        return QString::fromUtf8(isLetter(ck->plain) ? ck->shift : ck->plain);
    case Layer::Control:
        return controlLegend(*ck);
    case Layer::Option:
        return optionLegend(type, *ck, false);
    case Layer::OptionShift:
        return optionLegend(type, *ck, true);
    }
    return {};
}

} // namespace board
