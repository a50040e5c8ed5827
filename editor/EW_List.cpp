// The editor's list: set-up, cell editing, row buttons, drags and drops.
#include "EW.h"
#include "Module1.h"

#include <QHeaderView>

namespace {
void setRows(EWList *list, int count)
{
    QList<ListConversions::Row> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append({QString::number(i), {}, {}, {}});
    list->listModel()->setRows(std::move(rows));
}
} // namespace

void EW::LB_Open()
{
    LB->setResizeLimits(0.05, 0.85); // columns 1 to 3: 5% to 85% of the list's width
    LB->setUpdatesEnabled(false);
    setRows(LB, 51);
    LB->setAcceptDrops(true);
    LB->setUpdatesEnabled(true);
    ST[1]->setText(QStringLiteral("50"));
}

void EW::renumberHidden()
{
    LB->setUpdatesEnabled(false);
    LB->listModel()->renumber();
    LB->setUpdatesEnabled(true);
}

void EW::BB_Action(int index)
{
    selectRow = LB->listIndex();
    EWListModel *model = LB->listModel();
    switch (index) {
    case 0: {
        // With no row selected the new row goes at the end.
        const int at = selectRow >= 0 ? selectRow : model->rowCount();
        model->insertRowAt(at, QString::number(at));
        renumberHidden();
        LB->setListIndex(at);
        ST[1]->setText(QString::number(model->rowCount() - 1));
        CellTextChanged = true;
        break;
    }
    case 1: {
        if (selectRow < 0)
            return;
        model->removeRowAt(selectRow);
        renumberHidden();
        // The row that followed the removed one; after the last row, the new last row.
        LB->setListIndex(std::min(selectRow, model->rowCount() - 1));
        ST[1]->setText(QString::number(model->rowCount() - 1));
        CellTextChanged = true;
        break;
    }
    case 2:
        EF[0]->setText(QString());
        ST[1]->setText(QStringLiteral("0"));
        setRows(LB, 50);
        CellTextChanged = false;
        break;
    case 3:
        FileOpen();
        break;
    case 4:
        FileSave();
        break;
    case 5:
        FilePrint(1);
        break;
    default:
        break;
    }
}

void EW::LB_CellGotFocus(int, int) { pEditing = true; }
void EW::LB_CellLostFocus(int, int) { pEditing = false; }
void EW::LB_CellTextChange(int, int) { CellTextChanged = true; }
void EW::LB_Change() { Module1::noteChanged = true; }

bool EW::EF_KeyDown(const QString &)
{
    Module1::noteChanged = true;
    return false;
}

bool EW::LB_CellClick(int row, int, int, int)
{
    selectRow = row;
    return false;
}

bool EW::LB_DragRow(int row)
{
    selectRow = row;
    return true;
}

// The moved row and its neighbours are renumbered once the list has moved it, so column 0 again
// holds each row's index.
bool EW::LB_DragReorderRows(int, int) { return false; }

bool EW::LB_SortColumn(int)
{
    LB->horizontalHeader()->setSortIndicatorShown(false);
    return true; // never sorted
}

bool EW::LB_CellBackgroundPaint(int, int) { return false; } // column 0 is tinted by the list's cells

void EW::LB_DropObject(const QString &text, QPoint windowPoint)
{
    // The cell under the pointer, by the list's real geometry.
    const QPoint viewportPoint = LB->viewport()->mapFrom(this, windowPoint);
    const auto [row, column] = LB->cellAt(viewportPoint);
    if (row < 0 || row >= LB->listCount())
        return; // outside the rows: nothing to fill
    LB->listModel()->setCell(row, column, text);
    LB->setListIndex(row);
}

void EW::CB_Action() { shaffled = CB->isChecked() ? 1 : 0; }
