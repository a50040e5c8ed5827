// The Edit menu commands on the open cell, or Select All on the title field.
#include "EW.h"
#include "Menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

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
    for (const char *name : {"EditSelectAll", "EditCut", "EditCopy", "EditPaste", "EditClear"})
        m.setEnabled(QString::fromLatin1(name), true);
}

bool EW::_EditSelectAll_Action()
{
    if (pEditing && LB->cellEditor()) {
        QLineEdit *e = LB->cellEditor();
        e->setSelection(0, static_cast<int>(e->text().size()));
    } else {
        EF[0]->setSelection(0, static_cast<int>(EF[0]->text().size()));
    }
    return false;
}

bool EW::_EditCopy_Action()
{
    QLineEdit *e = LB->cellEditor();
    if (!pEditing || !e)
        return false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(e->selectedText());
    return false;
}

bool EW::_EditPaste_Action()
{
    QLineEdit *e = LB->cellEditor();
    if (!pEditing || !e)
        return false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    const QMimeData *data = clipboard->mimeData();
    if (data && data->hasText())
        e->insert(clipboard->text());
    return false;
}

bool EW::_EditCut_Action()
{
    QLineEdit *e = LB->cellEditor();
    if (!pEditing || !e)
        return false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(e->selectedText());
    if (e->hasSelectedText())
        e->del();
    return false;
}

bool EW::_EditClear_Action()
{
    QLineEdit *e = LB->cellEditor();
    if (!pEditing || !e)
        return false;
    e->setText(QString());
    return false;
}
