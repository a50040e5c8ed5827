// Choosing a built-in collection from the menu.
#include "MW.h"
#include "Menu.h"

// The old mark is cleared before the new one is set, so choosing the current collection again
// still leaves it checked.
bool MW::_Title_Action(int index)
{
    Menu &m = Menu::instance();
    readText = Data[index]->text();
    fName = m.item(QStringLiteral("Title"), index)->text.mid(3);
    MakeArry();
    m.setChecked(QStringLiteral("Title"), static_cast<int>(titleNo), false);
    m.setChecked(QStringLiteral("Title"), index, true);
    titleNo = index;
    return false;
}
