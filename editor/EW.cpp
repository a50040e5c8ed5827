/*
 * Builds the editor window, connects its controls to the handler methods and manages its showing
 * and closing. The constructor creates the controls first, since the later steps use them. User
 * actions arrive through callbacks on the list, its delegate and its model, and through button and
 * check box signals; the destructor cuts these before the child widgets are destroyed. Closing
 * first asks Event_CancelClose, and an accepted close also deletes the window.
 */
#include "EW.h"

#include "Fonts.h"
#include "MW.h"
#include "Menu.h"
#include "Module1.h"
#include "TypingText.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>

namespace {

// Every key that reaches the title field marks unsaved changes, also one that changes nothing.
class TitleKeys : public QObject {
public:
    explicit TitleKeys(EW *editor) : QObject(editor), m_editor(editor) {}

protected:
    // The handler's result decides whether the field gets the key: true swallows it, false lets
    // the line edit process it. Events of other types pass through.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            return m_editor->EF_KeyDown(static_cast<QKeyEvent *>(event)->text());
        return false;
    }

private:
    EW *m_editor;
};

BevelButton *makeButton(QWidget *parent, int index, QRect at, const QString &caption)
{
    auto *b = new BevelButton(parent);
    b->setObjectName(QStringLiteral("BB_%1").arg(index));
    b->setGeometry(at);
    b->setText(caption);
    b->setFont(Fonts::design(Fonts::kOsakaMono, 12, true));
    Fonts::setTextColour(b, Qt::black);
    return b;
}

} // namespace

EW::EW(MW *mainWindow, const Services &services) : QWidget(mainWindow), m_main(mainWindow), m_services(services)
{
    // An accepted close deletes the object, so a pointer to the editor must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    AddMenuHandlers();
    LB_Open();
    Event_Open();
}

EW::~EW()
{
    Menu::instance().removeHandlers(this);
    // The children outlive this part of the window while they are destroyed: their events must
    // no longer reach it (a cell editor closing reports its focus loss).
    EWListDelegate *d = LB->cellDelegate();
    d->onGotFocus = nullptr;
    d->onLostFocus = nullptr;
    d->onTextChange = nullptr;
    LB->onChange = nullptr;
    LB->onCellClick = nullptr;
    LB->onDragRow = nullptr;
    LB->onSortColumn = nullptr;
    LB->onTextDrop = nullptr;
    LB->listModel()->onReorder = nullptr;
    CB->action = nullptr;
    // These connections have the editor as context and would otherwise last until ~QObject, which
    // runs after ~QWidget has destroyed the children.
    for (BevelButton *b : BB)
        b->disconnect(this);
    CB->disconnect(this);
}

void EW::Layout()
{
    // A floating tool window over the main window: close button only, not resizable.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("エディタ"));
    // The controls sit at absolute coordinates without a layout, so the size has to match them:
    // the check box ends at 497 + 13 = 510, the window's bottom edge.
    setFixedSize(860, 510);
}

void EW::CreateControls()
{
    EF[0] = new QLineEdit(this);
    EF[0]->setObjectName(QStringLiteral("EF_0"));
    EF[0]->setGeometry(86, 11, 300, 20);
    EF[0]->setFont(Fonts::design(Fonts::kOsakaMono, 12));
    EF[0]->setAlignment(Qt::AlignCenter);

    ST[0] = new Label(this);
    ST[0]->setObjectName(QStringLiteral("ST_0"));
    ST[0]->setGeometry(11, 11, 75, 20);
    ST[0]->setText(QStringLiteral("ファイル名："));
    ST[0]->setFont(Fonts::design(Fonts::kOsakaMono, 12));
    ST[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Fonts::setTextColour(ST[0], Qt::black);

    LB = new EWList(this);
    LB->setObjectName(QStringLiteral("LB"));
    LB->setGeometry(11, 39, 840, 455);
    LB->setFont(Fonts::design(Fonts::kOsakaMono, 14));
    // The widths add up to 820 of the list's 840 points.
    LB->setColumnWidths({30, 250, 260, 280});

    // The index is what BB_Action receives and does not follow the screen order: from left to
    // right these three are 2, 0, 1, at 651, 703 and 755.
    BB[0] = makeButton(this, 0, {703, 10, 50, 22}, QStringLiteral("追加"));
    BB[1] = makeButton(this, 1, {755, 10, 50, 22}, QStringLiteral("削除"));
    BB[2] = makeButton(this, 2, {651, 10, 50, 22}, QStringLiteral("全削除"));

    ST[1] = new Label(this);
    ST[1]->setObjectName(QStringLiteral("ST_1"));
    ST[1]->setGeometry(394, 12, 30, 20);
    ST[1]->setFont(Fonts::design(Fonts::kOsakaMono, 14, true));
    ST[1]->setAlignment(Qt::AlignCenter);
    Fonts::setTextColour(ST[1], QColor(0x18, 0x22, 0xCD));

    BB[3] = makeButton(this, 3, {450, 11, 50, 22}, QStringLiteral("開く"));
    BB[4] = makeButton(this, 4, {502, 11, 50, 22}, QStringLiteral("保存"));

    CB = new CheckBox(QStringLiteral("  項目をシャフルする"), this);
    CB->setObjectName(QStringLiteral("CB"));
    CB->setGeometry(606, 497, 185, 13);
    CB->setFont(Fonts::design(Fonts::kSystem, 14, true));
    CB->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 11px; height: 11px; }")); // fits its 13 points

    BB[5] = makeButton(this, 5, {554, 11, 50, 22}, QStringLiteral("印刷"));

    // Events
    EF[0]->installEventFilter(new TitleKeys(this));
    EWListDelegate *d = LB->cellDelegate();
    d->onGotFocus = [this](int r, int c) { LB_CellGotFocus(r, c); };
    d->onLostFocus = [this](int r, int c) { LB_CellLostFocus(r, c); };
    d->onTextChange = [this](int r, int c) { LB_CellTextChange(r, c); };
    LB->onChange = [this] { LB_Change(); };
    LB->onCellClick = [this](int r, int c) { LB_CellClick(r, c, 0, 0); };
    LB->onDragRow = [this](int r) { LB_DragRow(r); };
    LB->onSortColumn = [this](int c) { LB_SortColumn(c); };
    // The list reports the point in its viewport's coordinates, while LB_DropObject takes one of
    // the window.
    LB->onTextDrop = [this](const QString &text, QPoint viewportPoint) {
        LB_DropObject(text, LB->viewport()->mapTo(this, viewportPoint));
    };
    // The model only reports the drop; the row is moved here. LB_DragReorderRows runs while the
    // rows still have their old order, and renumbering follows the move. Selecting the row at its
    // new place raises no change event.
    LB->listModel()->onReorder = [this](int from, int to) {
        LB_DragReorderRows(to, -1);
        LB->listModel()->moveRowTo(from, to);
        renumberHidden();
        LB->setListIndex(to);
    };
    for (int i = 0; i < 6; ++i)
        connect(BB[i], &QPushButton::clicked, this, [this, i] { BB_Action(i); });
    // setValue blocks the toggled signal and calls action itself, while a user's click arrives
    // through toggled. Each path therefore runs CB_Action once; setValue does so even when the
    // value stays the same.
    CB->action = [this] { CB_Action(); };
    connect(CB, &QCheckBox::toggled, this, [this] { CB_Action(); });
}

void EW::Event_Open()
{
    // A utility window with a title and a close box, movable by its background.
    Module1::SetMovableWindow(this);
    setAcceptDrops(true);
    LB->setFocus();
}

void EW::showWithin(QWidget *parent, int)
{
    // Without a parent the flag stays unset, so a later call with one still places the window.
    // Over a 1000 x 600 parent at (0, 0) the centre is (499, 299), which puts the 860 x 510 editor
    // at (69, 44).
    if (!m_placed && parent) {
        // Placement over the parent window, once; afterwards where the user left it.
        move(parent->geometry().center() - QPoint(width() / 2, height() / 2));
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

void EW::dragEnterEvent(QDragEnterEvent *e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction(); // accepted, and without effect
}

void EW::dropEvent(QDropEvent *e) { e->acceptProposedAction(); }

void EW::closeEvent(QCloseEvent *e)
{
    // True means the close is called off: the window stays open and Event_Close is not run.
    if (Event_CancelClose(false)) {
        e->ignore();
        return;
    }
    e->accept();
    // The deletion requested by WA_DeleteOnClose comes after this event, so the members are still
    // valid here.
    Event_Close();
}
