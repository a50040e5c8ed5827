/*
 * Builds the practice window and routes its events. The constructor lays out the window, creates
 * the controls with their design values and connects them last; open() must follow to run the
 * controls' own opening steps and then the window's. Keys, mouse presses, drops and timer ticks
 * are turned into calls of the Event_ and _Action methods. The speech, sound and key services may
 * be absent, so their pointers are tested before use. The menu and the key service hold callbacks
 * into the window, which the destructor takes back.
 */
#include "MW.h"

#include "BuiltInCollections.h"
#include "EW.h"
#include "Fonts.h"
#include "Menu.h"
#include "Module1.h"
#include "Resources.h"
#include "Sound.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSlider>

namespace {
// The window that instance() returns: the one constructed last, or null once that one is
// destroyed.
MW *g_instance = nullptr;
constexpr int kWidth = 1000;
constexpr int kHeight = 600;
} // namespace

// The window's background: the backdrop picture, and the mouse events of any point that no
// control covers.
class MWContent : public QWidget {
public:
    explicit MWContent(MW *window) : QWidget(window), m_window(window)
    {
        // The background takes the keyboard focus. The sliders, canvases and buttons around it
        // refuse focus, so typing keeps arriving here after a click on them.
        setFocusPolicy(Qt::StrongFocus);
        // Without an input method, keystrokes arrive as plain key events instead of being gathered
        // into composed text.
        setAttribute(Qt::WA_InputMethodEnabled, false);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // A plain dark fill stands in when there is no backdrop picture.
        if (const QPixmap *back = BackPicture())
            p.drawPixmap(0, 0, *back);
        else
            p.fillRect(rect(), QColor(0x20, 0x24, 0x2c));
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        const QPoint at = e->position().toPoint();
        // A drag begins only with a left press that Event_MouseDown() accepts; moves after any
        // other press are dropped until the next one.
        m_dragging = e->button() == Qt::LeftButton && m_window->Event_MouseDown(at.x(), at.y());
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (m_dragging) {
            const QPoint at = e->position().toPoint();
            m_window->Event_MouseDrag(at.x(), at.y());
        }
    }
    void mouseReleaseEvent(QMouseEvent *) override { m_dragging = false; }
    void keyPressEvent(QKeyEvent *e) override { m_window->keyPressEvent(e); }

private:
    MW *m_window;
    bool m_dragging = false;
};

MW::MW(const Services &services, QWidget *parent) : QMainWindow(parent), m_services(services)
{
    g_instance = this;
    Module1::setInputSource(services.input);
    // Yields a number from 0 up to but not including 1.
    random = [] { return QRandomGenerator::global()->generateDouble(); };
    // The folder is looked for beside the executable, not in the current directory.
    typingFileFolder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TypingFile"));
    Layout();
    CreateControls();
    bindEvents();
}

MW::~MW()
{
    // The handlers capture this, so they must be gone before the window is.
    Menu::instance().removeHandlers(this);
    // The key service is not owned here and may live on, so its callback into this window is
    // cleared.
    if (m_services.keys)
        m_services.keys->onChange = nullptr;
    // A window constructed later may have taken the place; its entry must stay.
    if (g_instance == this)
        g_instance = nullptr;
}

MW *MW::instance() { return g_instance; }

void MW::Layout()
{
    // The backdrop is the largest picture; it is decoded while the rest of the window is built.
    prefetchPictures({QStringLiteral("BackPicture.png")});
    m_content = new MWContent(this);
    m_content->setFixedSize(kWidth, kHeight);
    setCentralWidget(m_content);
    m_content->update(); // backdrop BackPicture, drawn behind all controls
    Menu::instance().install(menuBar());
    setWindowTitle(QStringLiteral("Keywright"));
    // CustomizeWindowHint switches off the default title bar hints, leaving those named here and
    // so no maximize button, which suits the fixed size. Changing the flags hides a window that is
    // already shown, so this belongs before the first show.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // The menu bar's height comes on top, so the content keeps its full 600: a bar of 22 makes the
    // window 622 high.
    setFixedSize(kWidth, kHeight + menuBar()->sizeHint().height());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // The available area leaves out task bars and docks, so the window is centred in the space
        // that is really free.
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

namespace {

// As with the other make functions here, the parent owns the control, and the returned pointer is
// only for access.
Label *makeLabel(QWidget *parent, const QString &name, QRect at, const QString &family, int size, QColor colour)
{
    auto *l = new Label(parent);
    l->setObjectName(name);
    l->setGeometry(at);
    l->setFont(Fonts::design(family, size));
    Fonts::setTextColour(l, colour);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

BevelButton *makeIconButton(QWidget *parent, const QString &name, QRect at, const QPixmap *icon)
{
    auto *b = new BevelButton(parent);
    b->setObjectName(name);
    b->setPicture(icon);
    b->setGeometry(at);
    return b;
}

BevelButton *makeTextButton(QWidget *parent, const QString &name, QRect at, const QString &caption)
{
    auto *b = new BevelButton(parent);
    b->setObjectName(name);
    b->setGeometry(at);
    b->setText(caption);
    b->setFont(Fonts::design(Fonts::kSystem, 0));
    Fonts::setTextColour(b, QColor(0x4C, 0x4C, 0x4C));
    return b;
}

Slider *makeSlider(QWidget *parent, const QString &name, QRect at, int maximum, int value)
{
    auto *s = new Slider(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setGeometry(at);
    // The range comes before the value, since setValue() clamps to the range in force.
    s->setRange(0, maximum);
    s->setValue(value);
    s->setSingleStep(1);
    s->setPageStep(1);
    // With tracking on, valueChanged comes during a drag and not only at its end.
    s->setTracking(true);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(1);
    s->setFocusPolicy(Qt::NoFocus);
    return s;
}

Canvas *makeCanvas(QWidget *parent, const QString &name, QRect at, const QPixmap *backdrop)
{
    auto *c = new Canvas(parent);
    c->setObjectName(name);
    // The canvas keeps this pointer and does not copy the picture.
    c->setBackdrop(backdrop);
    c->setGeometry(at);
    return c;
}

} // namespace

void MW::CreateControls()
{
    QWidget *w = m_content;
    const QColor light(0xCC, 0xCC, 0xCC);
    const QColor cyan(0x20, 0xFE, 0xFE);

    GB[0] = new QGroupBox(w);
    GB[0]->setObjectName(QStringLiteral("GB_0"));
    GB[0]->setGeometry(933, 306, 20, 56);
    GB[0]->setFlat(true);
    // Tops in window coordinates. The buttons are children of the box at (933, 306), so its corner
    // is subtracted: button 0 ends up at (2, 3) inside it.
    const int rrbTop[3] = {309, 326, 343};
    for (int i : {1, 2, 0}) {
        RRB[i] = new QRadioButton(GB[0]);
        RRB[i]->setObjectName(QStringLiteral("RRB_%1").arg(i));
        RRB[i]->setGeometry(935 - 933, rrbTop[i] - 306, 16, 16);
        RRB[i]->setFocusPolicy(Qt::NoFocus);
        // Button 1 starts out chosen. Radio buttons with the same parent exclude one another, so
        // the box makes the three a group.
        RRB[i]->setChecked(i == 1);
    }

    CCV = makeCanvas(w, QStringLiteral("CCV"), {837, 316, 47, 47}, CrBT());
    CV = makeCanvas(w, QStringLiteral("CV"), {104, 314, 717, 245}, Keybord0());

    ST[0] = makeLabel(w, QStringLiteral("ST_0"), {50, 80, 900, 36}, Fonts::kOsaka, 18, light);
    ST[0]->setWordWrap(true);
    ST[1] = makeLabel(w, QStringLiteral("ST_1"), {50, 138, 900, 46}, Fonts::kOsaka, 36, QColor(0xFF, 0xFF, 0x66));
    // Must follow makeLabel(), which sets the centring: this call records the current alignment as
    // the one to return to when the text fits.
    ST[1]->setKeepsEndVisible(true);

    TM0 = new Timer(this);
    TM0->setObjectName(QStringLiteral("TM0"));
    // Period 0 means "as often as the event loop allows"; a display frame is as often as a held
    // key can be seen, and keeps the idle window off the processor.
    TM0->setMinimumPeriod(kKeyboardFrameMs);
    // setCoarse() does not restart the timer, so it has to come before setMode() to take effect.
    TM0->setCoarse(true);
    TM0->setPeriod(0);
    // The timer is running from here on, though its action is bound later; Timer passes over an
    // empty action.
    TM0->setMode(Timer::Multiple);

    ST[2] = makeLabel(w, QStringLiteral("ST_2"), {103, 207, 800, 20}, Fonts::kOsaka, 14, QColor(0xB3, 0xB3, 0xB3));
    ST[3] = makeLabel(w, QStringLiteral("ST_3"), {509, 39, 380, 20}, Fonts::kOsaka, 14, light);

    TM1 = new Timer(this);
    TM1->setObjectName(QStringLiteral("TM1"));
    TM1->setPeriod(50);
    TM1->setMode(Timer::Off);

    static const int dataTop[15] = {611, 627, 639, 655, 671, 691, 703, 719, 735, 755, 766, 783, 800, 817, 830};
    for (int i = 0; i < 15; ++i) {
        // The left edge alternates between 62 and 63, and the first two labels use the other font.
        Data[i] = makeLabel(w, QStringLiteral("Data_%1").arg(i), {i % 2 ? 63 : 62, dataTop[i], 360, 16},
                            i < 2 ? Fonts::kOsaka : Fonts::kOsakaMono, 12, Qt::black);
        Data[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Data[i]->setVisible(false); // below the window's height: never seen
        // Must come before setText(), so that a whole collection is stored without being laid out.
        Data[i]->setHoldsOnly(true);
        // The fifteen labels match the indexes 0 to 14 that BuiltInCollections accepts.
        Data[i]->setText(BuiltInCollections::text(i));
    }

    ST[4] = makeLabel(w, QStringLiteral("ST_4"), {127, 39, 370, 20}, Fonts::kOsaka, 14, light);
    ST[5] = makeLabel(w, QStringLiteral("ST_5"), {97, 243, 800, 20}, Fonts::kOsaka, 14, light);

    PBB[0] = makeIconButton(w, QStringLiteral("PBB_0"), {898, 419, 64, 30}, PBP0());
    PBB[1] = makeIconButton(w, QStringLiteral("PBB_1"), {850, 419, 46, 30}, PBP1());
    PBB[2] = makeIconButton(w, QStringLiteral("PBB_2"), {878, 451, 27, 22}, PBP2());
    PBB[3] = makeIconButton(w, QStringLiteral("PBB_3"), {907, 451, 27, 22}, PBP3());
    PBB[4] = makeIconButton(w, QStringLiteral("PBB_4"), {850, 451, 27, 22}, PBP4());
    PBB[5] = makeIconButton(w, QStringLiteral("PBB_5"), {935, 451, 27, 22}, PBP5());

    ST[6] = makeLabel(w, QStringLiteral("ST_6"), {909, 209, 40, 20}, Fonts::kOsakaMono, 16, cyan);
    ST[7] = makeLabel(w, QStringLiteral("ST_7"), {907, 245, 40, 20}, Fonts::kOsakaMono, 16, cyan);

    SL[0] = makeSlider(w, QStringLiteral("SL_0"), {789, 4, 100, 21}, 10, 6);
    SCV[0] = makeCanvas(w, QStringLiteral("SCV_0"), {893, 3, 20, 20}, Speaker2());
    SCV[2] = makeCanvas(w, QStringLiteral("SCV_2"), {760, 3, 20, 20}, Speed0());

    EBB = makeTextButton(w, QStringLiteral("EBB"), {850, 508, 113, 22}, QStringLiteral("エディタを開く"));
    // A click flips the toggle by itself, which is why showEditor() and hideEditor() set it only
    // when the button was not used.
    EBB->setCheckable(true);
    EBB->setChecked(false);

    EF[0] = new TextField(w);
    EF[0]->setObjectName(QStringLiteral("EF_0"));
    EF[0]->setGeometry(31, 547, 38, 17);
    EF[0]->setFont(Fonts::design(Fonts::kSystem, 0));
    // Hidden, the field can serve as a buffer: TextField gives back the full text, line breaks
    // included.
    EF[0]->setVisible(false);

    PM0 = new QComboBox(w);
    PM0->setObjectName(QStringLiteral("PM0"));
    PM0->setGeometry(849, 484, 113, 20);
    PM0->setFont(Fonts::design(Fonts::kSystem, 0));
    PM0->setFocusPolicy(Qt::NoFocus);

    ST[9] = makeLabel(w, QStringLiteral("ST_9"), {917, 303, 20, 60}, Fonts::kOsakaMono, 12, QColor(0x4C, 0x4C, 0x4C));
    // Label turns each carriage return into a line break, which sets the three marks one under
    // another beside the radio buttons.
    ST[9]->setText(QStringLiteral("Ⅰ \rⅤ  \rⅩ"));
    ST[9]->setToolTip(QStringLiteral("Ⅰ  Ⅴ  Ⅹ"));

    SL[1] = makeSlider(w, QStringLiteral("SL_1"), {649, 4, 101, 21}, 7, 4);
    ST[8] = makeLabel(w, QStringLiteral("ST_8"), {909, 40, 35, 20}, Fonts::kOsakaMono, 16, QColor(0x00, 0xFF, 0x00));

    TM2 = new Timer(this);
    TM2->setObjectName(QStringLiteral("TM2"));
    // No minimum is set, so once switched on this timer fires as often as the event loop allows.
    TM2->setPeriod(0);
    TM2->setMode(Timer::Off);

    DBB = makeTextButton(w, QStringLiteral("DBB"), {849, 540, 113, 22}, QStringLiteral("単語 検索"));
}

// Events are bound only once every design value is in place, so that applying the design reaches
// no handler (the sliders' 6 and 4 set neither the volume nor the period).
void MW::bindEvents()
{
    // clicked, unlike toggled, does not report a setChecked() from code, so only the user's choice
    // reaches the handler.
    for (int i = 0; i < 3; ++i)
        connect(RRB[i], &QRadioButton::clicked, this, [this, i] { RRB_Action(i); });
    CCV->onMouseDown = [this](int x, int y) { return CCV_MouseDown(x, y); };
    CCV->onMouseUp = [this](int x, int y) { CCV_MouseUp(x, y); };
    TM0->action = [this] { TM0_Action(); };
    // Where the key source reports no changes, the timer's own ticks do the work alone.
    if (m_services.keys && m_services.keys->reportsChanges())
        m_services.keys->onChange = [this] { TM0_Action(); }; // a key moved: the tick at once
    TM1->action = [this] { TM1_Action(); };
    for (int i = 0; i < 6; ++i)
        connect(PBB[i], &QPushButton::clicked, this, [this, i] { PBB_Action(i); });
    // valueChanged also reports values set from code, and Slider::setReportedValue() relies on
    // that.
    for (int i = 0; i < 2; ++i)
        connect(SL[i], &Slider::valueChanged, this, [this, i] { SL_ValueChanged(i); });
    // Only SCV[0] and SCV[2] are created, so the loop must leave out index 1.
    for (int i : {0, 2})
        SCV[i]->onMouseDown = [this, i](int x, int y) { return SCV_MouseDown(i, x, y); };
    connect(EBB, &QPushButton::clicked, this, [this] { EBB_Action(); });
    // This signal also comes when code changes the choice, for instance when the first item goes
    // into an empty box.
    connect(PM0, &QComboBox::currentIndexChanged, this, [this] { PM0_Change(); });
    TM2->action = [this] { TM2_Action(); };
    connect(DBB, &QPushButton::clicked, this, [this] { DBB_Action(); });
    AddMenuHandlers();
}

void MW::open()
{
    // Follows the order in which the buttons were created.
    for (int i : {1, 2, 0})
        RRB_Open(i);
    SL_Open(0);
    SL_Open(1);
    SCV_Open(0);
    SCV_Open(2);
    PM0_Open();
    Event_Open();
    // Comes last, so that the keyboard belongs to the background whatever the opening steps did
    // with the focus.
    m_content->setFocus();
}

void MW::AddMenuHandlers()
{
    Menu &m = Menu::instance();
    m.addHandler(QStringLiteral("EditOpen"), this, [this](int) { return _EditOpen_Action(); });
    m.addHandler(QStringLiteral("KeyUS"), this, [this](int) { return _KeyUS_Action(); });
    m.addHandler(QStringLiteral("Keydvorak"), this, [this](int) { return _Keydvorak_Action(); });
    m.addHandler(QStringLiteral("FileOpen"), this, [this](int) { return _FileOpen_Action(); });
    // Voice and Title pass on the index of the chosen entry; the other commands drop it.
    m.addHandler(QStringLiteral("Voice"), this, [this](int i) { return _Voice_Action(i); });
    m.addHandler(QStringLiteral("Title"), this, [this](int i) { return _Title_Action(i); });
    m.addHandler(QStringLiteral("FileSave"), this, [this](int) { return _FileSave_Action(); });
    // Unlike the editor's, this enable handler is given no condition of its own.
    m.addEnableHandler(this, [this] { Event_EnableMenuItems(); });
}

void MW::closeEvent(QCloseEvent *event)
{
    // Quitting closes the editor first; only it may refuse (its unsaved changes).
    if (m_editor && !m_editor->close()) {
        // The editor refused to close, so the window stays open as well and its own question is
        // not asked.
        event->ignore();
        return;
    }
    if (Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    event->accept();
    // Runs only once nothing can refuse the closing any more.
    Event_Close();
}

void MW::keyPressEvent(QKeyEvent *event)
{
    // Event_KeyDown() takes a key as text. The keys named below get a fixed character, so the
    // result does not depend on the text Qt supplies for them; Return and the keypad's Enter
    // become the same one.
    QString key;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = QStringLiteral("\r");
        break;
    case Qt::Key_Backspace:
        key = QStringLiteral("\b");
        break;
    case Qt::Key_Escape:
        key = QStringLiteral("\x1b");
        break;
    case Qt::Key_Clear:
    case Qt::Key_NumLock: // the keypad Clear key's place on a PC keyboard
        key = QString(QChar(0xF739));
        break;
    default:
        key = event->text();
    }
    // A key without text, such as Shift alone, is not handed on. Ignoring an event leaves it to
    // Qt's further handling.
    if (key.isEmpty() || !Event_KeyDown(key))
        event->ignore();
    else
        event->accept();
}

void MW::dragEnterEvent(QDragEnterEvent *event)
{
    // Only a drag accepted here can end in dropEvent().
    if (acceptsDrops && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MW::dropEvent(QDropEvent *event)
{
    for (const QUrl &url : event->mimeData()->urls()) {
        // The first local file is taken and the rest of the drop is left alone; web addresses are
        // passed over.
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            Event_DropObject(url.toLocalFile());
            return;
        }
    }
}

void MW::StartSay(const QString &text, const QString &voice)
{
    // Without a speech service the request is silently dropped, as in the two methods below.
    if (m_services.speech)
        m_services.speech->say(text, voice);
}

void MW::StopSay()
{
    if (m_services.speech)
        m_services.speech->stop();
}

void MW::SetVolume(qint64 volume)
{
    if (m_services.speech)
        m_services.speech->setVolume(static_cast<int>(volume));
}

void MW::playSound(const Sound *sound)
{
    // A null sound is allowed and plays nothing, so callers need not test for it.
    if (sound && m_services.sound)
        m_services.sound->play(*sound);
}

// Module1:: is needed here: without it the method would call itself without end.
void MW::KeyScript(int n) { Module1::KeyScript(n); }
