// The voice menu.
#include "MW.h"
#include "Menu.h"
#include "VoiceTable.h"

namespace {
// Clears every item before marking one, so two voices are never left checked together.
void markVoice(qint64 index)
{
    Menu &m = Menu::instance();
    for (int i = 0; i < VoiceTable::kCount; ++i)
        m.setChecked(QStringLiteral("voice"), i, false);
    if (index >= 0 && index < VoiceTable::kCount) // an index from elsewhere marks no item
        m.setChecked(QStringLiteral("voice"), static_cast<int>(index), true);
}
} // namespace

bool MW::_Voice_Action(int index)
{
    selectVoice = VoiceTable::name(index);
    markVoice(index);
    VoiceIndex = index;
    return true;
}

// Unlike the menu action, this leaves VoiceIndex untouched. An index outside the table selects
// "Kyoko" but leaves the whole menu unmarked.
void MW::VoiceMenuCheck(qint64 index)
{
    selectVoice = VoiceTable::name(index);
    markVoice(index);
}
