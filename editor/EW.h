#pragma once

#include "Controls.h"
#include "EWList.h"
#include "Services.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

#include <array>

class MW;

// The editor's shuffle check box: a value set from code is reported like a click.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
    std::function<void()> action;
    void setValue(bool checked)
    {
        const QSignalBlocker quiet(this);
        setChecked(checked);
        if (action)
            action();
    }
};

// The typing-data editor: the loaded text as a table of four columns. At most one exists; it is
// created on first use, hidden and shown again, and destroyed by its close box.
class EW : public QWidget {
    Q_OBJECT
public:
    EW(MW *mainWindow, const Services &services);
    ~EW() override;

    // --- Properties ---
    bool pEditing = false;
    QString fName;
    qint64 shaffled = 0;
    bool CellTextChanged = false;

    // --- Controls ---
    std::array<QLineEdit *, 1> EF{};
    std::array<Label *, 2> ST{};
    EWList *LB = nullptr;
    std::array<BevelButton *, 6> BB{};
    CheckBox *CB = nullptr;

    // Shows the editor over its main window.
    void showWithin(QWidget *parent, int placement);

    // --- Control event handlers ---
    bool EF_KeyDown(const QString &key);
    void LB_CellGotFocus(int row, int column);
    void LB_CellLostFocus(int row, int column);
    bool LB_CellBackgroundPaint(int row, int column);
    // A text dropped on the list at a point of the window.
    void LB_DropObject(const QString &text, QPoint windowPoint);
    bool LB_CellClick(int row, int column, int x, int y);
    bool LB_DragReorderRows(int newPosition, int parentRow);
    bool LB_DragRow(int row);
    void LB_Open();
    bool LB_SortColumn(int column);
    void LB_Change();
    void LB_CellTextChange(int row, int column);
    void BB_Action(int index);
    void CB_Action();

    void AddMenuHandlers();
    void Event_EnableMenuItems();
    void Event_Open();
    void Event_Close();
    bool Event_CancelClose(bool appQuitting);

    bool _EditSelectAll_Action();
    bool _EditCopy_Action();
    bool _EditPaste_Action();
    bool _EditCut_Action();
    bool _EditClear_Action();

    void FileSave();
    void FilePrint(int mode);
    void FileOpen();

    int selectedRow() const { return selectRow; }
    // The rows as the list holds them.
    QList<ListConversions::Row> rows() const { return LB->listModel()->rows(); }
    // Fills the list from a typing text (the list fill) and returns the count label's value.
    void fillFrom(const QString &text);
    // Draws the printout on a page surface; the user-cancel check runs before each row. Returns
    // the number of pages.
    int drawPrintout(class QPagedPaintDevice &device, class QPainter &painter, const std::function<bool(int)> &cancelled);

protected:
    void closeEvent(QCloseEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    void Layout();
    void CreateControls();
    // Writes the list to a chosen typing file; false when nothing was written.
    bool saveToFile();
    void renumberHidden();

    MW *m_main;
    Services m_services;
    int selectRow = 0;
    bool m_placed = false;
};
