// The editor's typing-file reader and writer.
#include "EW.h"
#include "MW.h"
#include "TypingText.h"

#include <QFileInfo>

void EW::fillFrom(const QString &text)
{
    const ListConversions::Filled f = ListConversions::fill(text);
    ST[1]->setText(QString::number(f.last));
    // Holds back repaints until the rows are replaced, so the list is drawn once.
    LB->setUpdatesEnabled(false);
    LB->listModel()->setRows(f.rows);
    LB->setUpdatesEnabled(true);
}

bool EW::saveToFile()
{
    fName = EF[0]->text();
    const QString path =
        m_services.dialogs ? m_services.dialogs->saveFile(this, TypingText::safeFileName(fName) + QStringLiteral(".typ"))
                           : QString();
    // A cancelled dialog counts as not saved, as does having no dialogs; Event_CancelClose() then
    // keeps the editor open.
    if (path.isEmpty())
        return false;
    // One row of cat, neko and pet with shaffled at 1 gives "cat;neko;pet:*1".
    const QString text = ListConversions::join(rows()) + QLatin1Char('*') + QString::number(shaffled);
    return m_main->writeTypingFile(path, text);
}

void EW::FileSave() { saveToFile(); }

void EW::FileOpen()
{
    const QString path = m_services.dialogs ? m_services.dialogs->openFile(this) : QString();
    QString text;
    // A cancelled dialog or a failed read leaves the title, the rows and shaffled as they were.
    if (!path.isEmpty() && m_main->readTypingFile(path, text)) {
        fName = TypingText::fileTitle(QFileInfo(path).fileName());
        EF[0]->setText(fName);
        fillFrom(text);
        shaffled = TypingText::flag(text);
    }
    CellTextChanged = true;
}
