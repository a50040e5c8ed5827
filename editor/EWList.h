#pragma once

#include "ListConversions.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>

class QLineEdit;

// The rows of the editor's list: four text cells each, column 0 the row number.
class EWListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Row = ListConversions::Row;
    explicit EWListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

    const QList<Row> &rows() const { return m_rows; }
    void setRows(QList<Row> rows);
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    void insertRowAt(int row, const QString &number);
    void removeRowAt(int row);
    void renumber();

    // A row dragged within the list was dropped so that it should stand at 'to'.
    std::function<void(int from, int to)> onReorder;
    void moveRowTo(int from, int to);

private:
    QList<Row> m_rows;
};

// The editor's cells: opened in place in a one-line editor; column 0 tinted.
class EWListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QLineEdit *editor() const { return m_editor; }

    std::function<void(int row, int column)> onGotFocus;
    std::function<void(int row, int column)> onLostFocus;
    std::function<void(int row, int column)> onTextChange;

private:
    mutable QPointer<QLineEdit> m_editor;
};

// The list box of the editor window.
class EWList : public QTableView {
    Q_OBJECT
public:
    explicit EWList(QWidget *parent = nullptr);

    EWListModel *listModel() const { return m_model; }
    EWListDelegate *cellDelegate() const { return m_delegate; }
    int listCount() const { return m_model->rowCount(); }
    // The selected row, -1 when none.
    int listIndex() const;
    // Selects a row from code (no Change event); an index outside the rows selects nothing.
    void setListIndex(int row);
    // The cell under a point of the list's viewport: column 1 over column 0, the column to the
    // left on a boundary; row -1 outside the rows (the heading gives the first visible row).
    QPair<int, int> cellAt(QPoint viewportPoint) const;
    // The open cell editor, or nullptr.
    QLineEdit *cellEditor() const { return m_delegate->editor(); }
    void setColumnWidths(const QList<int> &widths);
    void setResizeLimits(double minFraction, double maxFraction);

    std::function<void()> onChange;
    std::function<void(int row, int column)> onCellClick;
    std::function<void(int row)> onDragRow;
    std::function<void(int column)> onSortColumn;
    std::function<void(const QString &text, QPoint viewportPoint)> onTextDrop;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    EWListModel *m_model;
    EWListDelegate *m_delegate;
    bool m_codeSelecting = false;
    double m_minFraction = 0;
    double m_maxFraction = 1;
};
