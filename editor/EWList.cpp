/*
 * Implements an editable four-column table whose rows can be dragged to a new place. The model
 * owns the texts, the delegate opens and paints cells, and the view turns mouse, drag and
 * selection events into callbacks, which may be left empty. A row drag carries just the row
 * number: startDrag packs it, dropEvent hands it to the model's dropMimeData, and onReorder
 * receives the source and target. The receiver of onReorder must call moveRowTo, since the drop
 * itself changes nothing. Selection made from code is kept apart from the user's by a flag.
 */
#include "EWList.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>

namespace {
// The private type marks a row drag, so a drop can tell it from ordinary text.
const QString kRowMime = QStringLiteral("application/x-keywright-row");
const QColor kColumn0(230, 230, 255);
} // namespace

EWListModel::EWListModel(QObject *parent) : QAbstractTableModel(parent) {}

// A valid parent has no children, which makes this a flat table and not a tree.
int EWListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : static_cast<int>(m_rows.size()); }
int EWListModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 4; }

QVariant EWListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    // Editing starts from the same string that is displayed.
    case Qt::EditRole:
        return m_rows[index.row()][static_cast<size_t>(index.column())];
    case Qt::TextAlignmentRole:
        return index.column() == 0 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return index.column() == 0 ? QVariant(kColumn0) : QVariant();
    default:
        return {};
    }
}

bool EWListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Column 0 holds the row number and is closed to the user; code can still write it through
    // setCell.
    if (!index.isValid() || role != Qt::EditRole || index.column() == 0)
        return false;
    setCell(index.row(), index.column(), value.toString());
    return true;
}

QVariant EWListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char *const headings[4] = {"No", "英語", "日本語訳", "解説"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
        return QString::fromUtf8(headings[section]);
    return {};
}

Qt::ItemFlags EWListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (index.column() != 0)
        f |= Qt::ItemIsEditable;
    return f;
}

Qt::DropActions EWListModel::supportedDropActions() const { return Qt::MoveAction | Qt::CopyAction; }

QStringList EWListModel::mimeTypes() const { return {kRowMime, QStringLiteral("text/plain")}; }

QMimeData *EWListModel::mimeData(const QModelIndexList &indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    auto *m = new QMimeData;
    // One number is enough because the list allows a single selected row; the other indexes are
    // not looked at.
    m->setData(kRowMime, QByteArray::number(indexes.first().row()));
    return m;
}

// Works out the index the row should have after the move. With row 1 dragged, a drop on row 4
// gives 4, a drop in the gap before row 4 gives 3 because taking row 1 out shifts the gap up, and
// a drop on neither gives the last row.
bool EWListModel::dropMimeData(const QMimeData *data, Qt::DropAction, int row, int, const QModelIndex &parent)
{
    if (!data->hasFormat(kRowMime))
        return false;
    bool ok = false;
    const int from = data->data(kRowMime).toInt(&ok);
    if (!ok || from < 0 || from >= m_rows.size())
        return false;
    // Dropped on a row: the dragged row takes its place. Dropped between rows: it goes there.
    int to = parent.isValid() ? parent.row() : (row >= 0 ? (row > from ? row - 1 : row) : static_cast<int>(m_rows.size()) - 1);
    to = std::clamp(to, 0, static_cast<int>(m_rows.size()) - 1);
    // A row dropped on its own place is not reported. The move itself is left to the callback.
    if (onReorder && to != from)
        onReorder(from, to);
    return false; // the row is moved here already; the view must remove nothing
}

void EWListModel::setRows(QList<Row> rows)
{
    // A reset makes attached views discard their selection and current cell, so earlier indexes no
    // longer hold.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QString EWListModel::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column > 3)
        return {};
    return m_rows[row][static_cast<size_t>(column)];
}

void EWListModel::setCell(int row, int column, const QString &text)
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column > 3)
        return;
    m_rows[row][static_cast<size_t>(column)] = text;
    emit dataChanged(index(row, column), index(row, column));
}

void EWListModel::insertRowAt(int row, const QString &number)
{
    // An index outside the list is pulled to its nearest end: 99 in a list of 5 rows appends at 5.
    // The numbers of the rows below are left as they are until renumber runs.
    row = std::clamp(row, 0, static_cast<int>(m_rows.size()));
    beginInsertRows({}, row, row);
    m_rows.insert(row, Row{number, {}, {}, {}});
    endInsertRows();
}

void EWListModel::removeRowAt(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void EWListModel::moveRowTo(int from, int to)
{
    if (from < 0 || from >= m_rows.size() || to < 0 || to >= m_rows.size() || from == to)
        return;
    // Qt wants the gap the row goes into, counted before the move, whereas 'to' is the final
    // index. Moving 1 to 3 passes 4; moving 3 to 1 passes 1. Equal indexes are turned away above
    // because Qt refuses such a move.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    m_rows.move(from, to);
    endMoveRows();
}

void EWListModel::renumber()
{
    // Numbers start at 0, so a row's number equals its index in the model.
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_rows[i][0] = QString::number(i);
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(static_cast<int>(m_rows.size()) - 1, 0));
}

QWidget *EWListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QWidget *w = QStyledItemDelegate::createEditor(parent, option, index);
    auto *edit = qobject_cast<QLineEdit *>(w);
    if (edit) {
        // The guarded pointer becomes null when the view deletes the editor, so editor() never
        // returns a dead one.
        m_editor = edit;
        const int row = index.row();
        const int column = index.column();
        // The view fills the editor after this method returns, so opening a cell that holds text
        // already reports a text change. Row and column are those at opening and do not follow a
        // later move of the row.
        connect(edit, &QLineEdit::textChanged, edit, [this, row, column] {
            if (onTextChange)
                onTextChange(row, column);
        });
        // The loss of focus is reported when the editor is destroyed, not when the focus leaves
        // it. By then the guarded pointer no longer leads to it, so the callback has to read the
        // text from the model.
        connect(edit, &QObject::destroyed, this, [this, row, column] {
            if (onLostFocus)
                onLostFocus(row, column);
        });
        if (onGotFocus)
            onGotFocus(row, column);
    }
    return w;
}

void EWListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() == 0)
        painter->fillRect(option.rect, kColumn0);
    // The lines are drawn after the base painting, which would otherwise cover them.
    QStyledItemDelegate::paint(painter, option, index);
    // Thin solid lines between the rows, thin dotted lines between the columns.
    painter->save();
    painter->setPen(QPen(QColor(200, 200, 200), 1, Qt::SolidLine));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->setPen(QPen(QColor(170, 170, 170), 1, Qt::DotLine));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
}

EWList::EWList(QWidget *parent)
    : QTableView(parent), m_model(new EWListModel(this)), m_delegate(new EWListDelegate(this))
{
    // Setting the model also creates the selection model, so this must precede the
    // selectionChanged connection below. Another setModel call would leave that connection on the
    // old selection model.
    setModel(m_model);
    setItemDelegate(m_delegate);
    // The delegate draws the cell borders itself.
    setShowGrid(false);
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click or typing opens a cell; a press and a move drags the row.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(false);
    setWordWrap(false);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    setFrameShape(QFrame::NoFrame);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (onSortColumn)
            onSortColumn(column);
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_codeSelecting && onChange)
            onChange();
    });
    // Holds columns 1 to 3 within fractions of the list's width. With 0.25 and 0.5 at 840 points
    // the limits are 210 and 420, so a drag to 500 is set back to 420. resizeSection calls this
    // handler again, but the clamped size then passes unchanged and the recursion ends.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section == 0)
            return;
        const int w = viewport()->width() > 0 ? width() : 840;
        const int lo = static_cast<int>(m_minFraction * w);
        const int hi = static_cast<int>(m_maxFraction * w);
        const int clamped = std::clamp(size, lo, hi);
        if (clamped != size)
            horizontalHeader()->resizeSection(section, clamped);
    });
}

int EWList::listIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void EWList::setListIndex(int row)
{
    // Selecting a row and setting the current cell can each raise selectionChanged, so the flag
    // covers both. It must be cleared on every path, or the user's own selections would go
    // unreported.
    m_codeSelecting = true;
    if (row >= 0 && row < listCount()) {
        selectRow(row);
        // Column 1 becomes the current cell because it can be edited, so typing opens it; column 0
        // cannot. startDrag also takes its row from the current cell.
        setCurrentIndex(m_model->index(row, 1));
    } else {
        // This clears the selection but leaves the current cell where it was.
        clearSelection();
    }
    m_codeSelecting = false;
}

QPair<int, int> EWList::cellAt(QPoint p) const
{
    // Columns by the list's real widths; the boundary belongs to the column on its left.
    const QPoint v = p;
    const QHeaderView *h = horizontalHeader();
    // Adding the header's offset keeps the result right when the list is scrolled sideways.
    const int x = v.x() + h->offset();
    int column = 1;
    const int b1 = h->sectionPosition(1) + h->sectionSize(1); // end of column 1
    const int b2 = h->sectionPosition(2) + h->sectionSize(2); // end of column 2
    // The strict comparison gives a boundary to the left column. With widths 30, 250 and 260 the
    // ends are 280 and 540: 280 is column 1, 281 column 2 and 541 column 3.
    if (x > b2)
        column = 3;
    else if (x > b1)
        column = 2;
    int row = rowAt(v.y());
    if (row < 0 && v.y() < 0 && v.y() > -h->height())
        row = rowAt(0); // on the heading: the first visible row
    return {row, column};
}

void EWList::setColumnWidths(const QList<int> &widths)
{
    for (int i = 0; i < widths.size() && i < 4; ++i)
        setColumnWidth(i, widths[i]);
}

// The limits apply from the next resize on; present widths are not clamped here. The minimum must
// not exceed the maximum, as std::clamp requires.
void EWList::setResizeLimits(double minFraction, double maxFraction)
{
    m_minFraction = minFraction;
    m_maxFraction = maxFraction;
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    for (int i = 1; i < 4; ++i)
        horizontalHeader()->setSectionResizeMode(i, QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(20); // column 0 is 30 wide; the others are held by sectionResized
}

void EWList::mousePressEvent(QMouseEvent *e)
{
    const QModelIndex at = indexAt(e->position().toPoint());
    // Called before the base class handles the press, so the callback still sees the previous
    // selection.
    if (at.isValid() && onCellClick)
        onCellClick(at.row(), at.column());
    QTableView::mousePressEvent(e);
}

void EWList::startDrag(Qt::DropActions)
{
    const int row = currentIndex().row();
    if (row < 0)
        return;
    // Runs before the drag starts; exec below returns only when the drag has ended, after any
    // reordering in this list.
    if (onDragRow)
        onDragRow(row);
    // The list moves the row itself when it is dropped; the drag only carries its number, so
    // nothing is removed or cleared once the drag ends.
    auto *drag = new QDrag(this);
    drag->setMimeData(m_model->mimeData({m_model->index(row, 1)}));
    drag->exec(Qt::CopyAction);
}

void EWList::dragEnterEvent(QDragEnterEvent *e)
{
    if (e->mimeData()->hasFormat(kRowMime) || e->mimeData()->hasText()) {
        e->acceptProposedAction();
        return;
    }
    e->ignore();
}

void EWList::dragMoveEvent(QDragMoveEvent *e)
{
    if (e->mimeData()->hasFormat(kRowMime)) {
        e->acceptProposedAction();
    } else if (e->mimeData()->hasText()) {
        e->acceptProposedAction();
    } else {
        e->ignore();
    }
}

void EWList::dropEvent(QDropEvent *e)
{
    // Row drags are tested first and handed straight to the model. The base class's drop handling
    // is bypassed, and the model's false result needs no check.
    if (e->mimeData()->hasFormat(kRowMime)) {
        // Dropped on a row: the dragged row takes its place; below the last row: the end.
        m_model->dropMimeData(e->mimeData(), Qt::MoveAction, -1, -1, indexAt(e->position().toPoint()));
        e->acceptProposedAction();
        return;
    }
    // Content that carries URLs is refused even if it also offers text, as dragged files often do.
    if (e->mimeData()->hasText() && !e->mimeData()->hasUrls()) {
        if (onTextDrop)
            onTextDrop(e->mimeData()->text(), e->position().toPoint());
        e->acceptProposedAction();
        return;
    }
    e->ignore();
}
