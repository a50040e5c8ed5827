// The Edit menu commands on the open cell, or Select All on the title field.
#include "EW.h"
#include "Menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

// Registers the five commands with this window as their owner. None of them uses an index, so each
// lambda drops the int it is given.
void EW::AddMenuHandlers()
{
    Menu &m = Menu::instance();
    m.addHandler(QStringLiteral("EditSelectAll"), this, [this](int) { return _EditSelectAll_Action(); });
    m.addHandler(QStringLiteral("EditCopy"), this, [this](int) { return _EditCopy_Action(); });
    m.addHandler(QStringLiteral("EditPaste"), this, [this](int) { return _EditPaste_Action(); });
    m.addHandler(QStringLiteral("EditCut"), this, [this](int) { return _EditCut_Action(); });
    m.addHandler(QStringLiteral("EditClear"), this, [this](int) { return _EditClear_Action(); });
    // The editor handles the menus while it is shown.
    m.addEnableHandler(this, [this] { Event_EnableMenuItems(); }, [this] { return isVisible(); });
}

void EW::Event_EnableMenuItems()
{
    Menu &m = Menu::instance();
    // The items are enabled even without an open cell, as the commands check for one themselves.
    for (const char *name : {"EditSelectAll", "EditCut", "EditCopy", "EditPaste", "EditClear"})
        m.setEnabled(QString::fromLatin1(name), true);
}

bool EW::_EditSelectAll_Action()
{
    // pEditing follows the focus events of the list's cells; the pointer test guards the calls on
    // the cell below.
    if (pEditing && LB->cellEditor()) {
        QLineEdit *e = LB->cellEditor();
        e->setSelection(0, static_cast<int>(e->text().size()));
    } else {
        EF[0]->setSelection(0, static_cast<int>(EF[0]->text().size()));
    }
    return false;
}

namespace {
// Runs a clipboard command on the open cell; nothing without an open cell or a clipboard.
template <typename Command> bool onCellWithClipboard(bool editing, QLineEdit *cell, Command command)
{
    // Callers pass cellEditor() unchecked, so a null cell stops here and the command can take both
    // objects by reference.
    if (!editing || !cell)
        return false;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        command(*cell, *clipboard);
    return false;
}
} // namespace

bool EW::_EditCopy_Action()
{
    return onCellWithClipboard(pEditing, LB->cellEditor(), [](QLineEdit &cell, QClipboard &clipboard) {
        clipboard.setText(cell.selectedText()); // an empty selection copies an empty text
    });
}

bool EW::_EditPaste_Action()
{
    return onCellWithClipboard(pEditing, LB->cellEditor(), [](QLineEdit &cell, QClipboard &clipboard) {
        const QMimeData *data = clipboard.mimeData();
        // insert() puts the text in place of the selection, or at the cursor when nothing is
        // selected. Clipboard content without text, such as a picture alone, leaves the cell as it
        // is.
        if (data && data->hasText())
            cell.insert(clipboard.text());
    });
}

bool EW::_EditCut_Action()
{
    return onCellWithClipboard(pEditing, LB->cellEditor(), [](QLineEdit &cell, QClipboard &clipboard) {
        clipboard.setText(cell.selectedText());
        // Without a selection del() would remove the character after the cursor, so it must not
        // run then.
        if (cell.hasSelectedText())
            cell.del();
    });
}

bool EW::_EditClear_Action()
{
    QLineEdit *e = LB->cellEditor();
    if (!pEditing || !e)
        return false;
    // Empties the whole cell, whatever is selected. QLineEdit also drops its undo history on
    // setText().
    e->setText(QString());
    return false;
}
