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

void MW::EBB_Action()
{
    Menu &m = Menu::instance();
    if (!EWVisible) {
        EW *ew = editor();
        ew->showWithin(this, 1);
        EWVisible = true;
        ew->CellTextChanged = false;
        EBB->setText(kClose);
        m.setText(QStringLiteral("EditOpen"), kClose);
        OpenDictionary();
        ew->LB->setListIndex(1);
        ew->EF[0]->setText(fName);
        ew->CB->setValue(shaffled != 0);
    } else {
        EW *ew = editor();
        ew->hide();
        EWVisible = false;
        EBB->setText(kOpen);
        m.setText(QStringLiteral("EditOpen"), kOpen);
        if (ew->CellTextChanged)
            EWListRead();
    }
}

bool MW::_EditOpen_Action()
{
    Menu &m = Menu::instance();
    if (!EWVisible) {
        EW *ew = editor();
        ew->showWithin(this, 1);
        EWVisible = true;
        EBB->setText(kClose);
        EBB->setChecked(true);
        m.setText(QStringLiteral("EditOpen"), kClose);
        OpenDictionary();
        ew->LB->setListIndex(1);
        ew->EF[0]->setText(fName);
        ew->CB->setValue(shaffled != 0);
    } else {
        editor()->hide();
        EWVisible = false;
        EBB->setText(kOpen);
        EBB->setChecked(false);
        m.setText(QStringLiteral("EditOpen"), kOpen);
    }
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
    const QString open = QStringLiteral("エディタを開く");
    Menu::instance().setText(QStringLiteral("EditOpen"), open);
    m_main->EBB->setText(open);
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
