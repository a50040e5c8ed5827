// The on-screen keyboard: the board picture follows the keys held, in the JIS or Dvorak layout.
#include "KeyHighlightTable.h"
#include "MW.h"
#include "Menu.h"
#include "Resources.h"

namespace {

// The layer's enum value indexes both tables, so each must keep the order Plain, Shift, Control,
// Option, OptionShift, CapsLock. Type 0 picks the JIS row and any other value the Dvorak row: type
// 1 with OptionShift (4) calls Keybord11.
const QPixmap *layerPicture(qint64 type, board::Layer layer)
{
    using Accessor = const QPixmap *(*)();
    static constexpr Accessor jis[board::kLayerCount] = {Keybord0, Keybord1, Keybord2, Keybord3, Keybord4, Keybord5};
    static constexpr Accessor dvorak[board::kLayerCount] = {Keybord7,  Keybord8,  Keybord9,
                                                            Keybord10, Keybord11, Keybord12};
    return (type == 0 ? jis : dvorak)[static_cast<int>(layer)]();
}

// Only the fourth character of the name is read, so the name must be non-null and have at least
// four characters. "KBS4" gives KBS4(), and any digit without a case of its own gives KBS7().
const QPixmap *highlight(const char *name)
{
    switch (name[3]) {
    case '1':
        return KBS1();
    case '2':
        return KBS2();
    case '3':
        return KBS3();
    case '4':
        return KBS4();
    case '6':
        return KBS6();
    default:
        return KBS7();
    }
}

} // namespace

// Period 0 is served by a display frame; where the key-state reader is told of every key change,
// the timer rests between changes while the display is clean (the change wakes the tick at once).
void MW::paceKeyboard(bool busy)
{
    const bool rests = m_services.keys && m_services.keys->reportsChanges() && !busy;
    TM0->setMinimumPeriod(rests ? kKeyboardRestMs : kKeyboardFrameMs);
}

// One tick shows at most one held key: the first held row of the table is drawn and the method
// returns, so the restoring code below runs only when no row is held.
void MW::TM0_Action()
{
    // Leaving here keeps both the picture and the timer's current period as they are.
    if (EWVisible)
        return;
    KeyStateService *keys = m_services.keys;
    if (keys) {
        keys->refresh();
        for (const KeyHighlightRow &row : keyHighlightTable()) {
            if (!keys->isHeld(row.macKeyCode))
                continue;
            switch (row.kind) {
            case KeyHighlightRow::Draw:
                (row.onClearButton ? CCV : CV)->drawPicture(highlight(row.picture), row.at.x(), row.at.y());
                break;
            case KeyHighlightRow::CommandDraw:
                CV->drawPicture(highlight(row.picture), row.at.x(), row.at.y());
                CV->drawPicture(highlight(row.picture), row.at2.x(), row.at2.y());
                break;
            case KeyHighlightRow::Layer:
                CV->setBackdrop(layerPicture(type, row.layer));
                if (row.clearButtonAfter)
                    CCV->drawPicture(CrBT(), 0, 0);
                break;
            case KeyHighlightRow::OptionLayer:
                // Code 56 is asked here because this row has already won and a separate Shift row
                // is not reached in the same tick.
                CV->setBackdrop(layerPicture(type, keys->isHeld(56) ? board::Layer::OptionShift : board::Layer::Option));
                break;
            }
            if (row.setsFlag)
                kB1Picture = true;
            // While a key is held the timer stays at the frame period, even with a reader that
            // reports changes.
            paceKeyboard(true);
            return;
        }
    }
    // The flag makes the restore happen once rather than on every idle tick. It also runs without
    // a key-state service, since other methods set the flag too.
    if (kB1Picture) {
        CV->setBackdrop(layerPicture(type, board::Layer::Plain));
        CCV->drawPicture(CrBT(), 0, 0);
        kB1Picture = false;
    }
    paceKeyboard(false);
}

bool MW::_KeyUS_Action()
{
    // The type must change along with the backdrop, because later ticks choose their layer
    // pictures by it. Setting the flag makes the next idle tick redraw the plain layer and the
    // released clear button.
    type = 0;
    KeyScript(0);
    CV->setBackdrop(Keybord0());
    kB1Picture = true;
    Menu::instance().setChecked(QStringLiteral("Keydvorak"), -1, false);
    Menu::instance().setChecked(QStringLiteral("KeyUS"), -1, true);
    return false;
}

bool MW::_Keydvorak_Action()
{
    type = 1;
    KeyScript(0);
    CV->setBackdrop(Keybord7());
    kB1Picture = true;
    Menu::instance().setChecked(QStringLiteral("Keydvorak"), -1, true);
    Menu::instance().setChecked(QStringLiteral("KeyUS"), -1, false);
    return false;
}
