// Moving the practice text between the main window and the editor, and closing the editor.
#include "EW.h"
#include "MW.h"
#include "Menu.h"
#include "Module1.h"

EW *MW::editorIfExists() const { return m_editor.data(); }

EW *MW::editor()
{
    if (!m_editor)
        m_editor = new EW(this, m_services);
    return m_editor;
}

namespace {
const QString kOpen = QStringLiteral("エディタを開く");
const QString kClose = QStringLiteral("エディタを閉る");
} // namespace

// The button and Cmd+E show and hide the editor alike, except that the button also clears the
// editor's change flag on show and hands an edited list back on hide, while Cmd+E sets the
// button's toggle (a click has toggled it already).
void MW::showEditor(bool byButton)
{
    EW *ew = editor();
    ew->showWithin(this, 1);
    EWVisible = true;
    if (byButton)
        ew->CellTextChanged = false;
    EBB->setText(kClose);
    if (!byButton)
        EBB->setChecked(true);
    Menu::instance().setText(QStringLiteral("EditOpen"), kClose);
    OpenDictionary();
    ew->LB->setListIndex(1);
    ew->EF[0]->setText(fName);
    ew->CB->setValue(shaffled != 0);
}

void MW::hideEditor(bool byButton)
{
    EW *ew = editor();
    ew->hide();
    EWVisible = false;
    EBB->setText(kOpen);
    if (!byButton)
        EBB->setChecked(false);
    Menu::instance().setText(QStringLiteral("EditOpen"), kOpen);
    if (byButton && ew->CellTextChanged)
        EWListRead();
}

void MW::EBB_Action() { EWVisible ? hideEditor(true) : showEditor(true); }

bool MW::_EditOpen_Action()
{
    EWVisible ? hideEditor(false) : showEditor(false);
    return false;
}

void MW::OpenDictionary() { editor()->fillFrom(readText); }

void MW::EWListRead()
{
    EW *ew = editor();
    const QString joined = ListConversions::join(ew->rows());
    fName = ew->EF[0]->text();
    readText = joined + QLatin1Char('*') + QString::number(shaffled);
    MakeArry();
    ew->CellTextChanged = false;
}

void EW::Event_Close()
{
    Module1::noteChanged = false;
    m_main->EWVisible = false;
    Menu::instance().setText(QStringLiteral("EditOpen"), kOpen);
    m_main->EBB->setText(kOpen);
    m_main->EBB->setChecked(false);
}

bool EW::Event_CancelClose(bool)
{
    if (!Module1::noteChanged)
        return false;
    const int answer = m_services.dialogs
        ? m_services.dialogs->askSaveChanges(this, QStringLiteral("アプリを閉じる前に、変更した楽譜を保存しますか？"),
                                             QStringLiteral("保存しない場合は、変更した部分は破棄されます。 "),
                                             QStringLiteral("保存"), QStringLiteral("保存しない"))
        : 1;
    switch (answer) {
    case 0:
        // Closing would lose the rows when nothing was written: then the editor stays open.
        return !saveToFile();
    case 1:
        return false;
    default:
        return true;
    }
}
