/*
 * Adapts Qt's label, button, timer and line edit to the windows' needs and adds a surface for
 * layered pictures. Label and TextField keep their own copy of the text beside the one Qt
 * displays, and text() answers from that copy. Canvas and BevelButton hold plain pointers to
 * pictures, which must stay alive while they are set or drawn. Timer passes changes of mode and
 * period to restart(), which sets up the QTimer afresh.
 */
#include "Controls.h"

#include <QMouseEvent>
#include <QPainter>

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void Label::setText(const QString &text)
{
    // With nothing to unescape, a label that only holds its text skips the copying character by
    // character.
    if (m_holdsOnly && !text.contains(QLatin1String("&&"))) {
        m_text = text;
        return;
    }
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Pairs are taken from the left: "a && b" becomes "a & b", and "&&&" becomes "&&".
        if (text[i] == QLatin1Char('&') && i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            ++i;
        shown.append(text[i]);
    }
    m_text = shown;
    if (m_holdsOnly)
        return;
    // Done after m_text is set, so text() keeps the carriage returns.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QLabel::setText(shown);
    placeText();
}

void Label::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    placeText();
}

void Label::placeText()
{
    if (!m_keepsEnd)
        return;
    // Checked after a new text and after a resize, since either can change the answer.
    const bool tooWide = fontMetrics().horizontalAdvance(QLabel::text()) > contentsRect().width();
    setAlignment(tooWide ? Qt::AlignRight | Qt::AlignVCenter : m_designAlignment);
}

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Canvas::setBackdrop(const QPixmap *picture)
{
    if (picture == m_backdrop && m_drawn.empty())
        return; // already shows that backdrop alone
    m_backdrop = picture;
    m_drawn.clear();
    update();
}

void Canvas::drawPicture(const QPixmap *picture, int x, int y)
{
    if (!picture)
        return;
    const QPoint at(x, y);
    // Drawing the same picture at the same place again puts it on top once more; keeping it once
    // keeps a translucent highlight as it was drawn (a held key is drawn on every tick).
    std::erase_if(m_drawn, [&](const Drawn &d) { return d.picture == picture && d.at == at; });
    // An opaque picture hides whatever it covers.
    const QRect covered(at, picture->size() / picture->devicePixelRatio());
    // Only pictures wholly inside the covered area go; one that sticks out still shows in part.
    // Sizes are divided by the pixel ratio, so 94 pixels at ratio 2 cover 47 units.
    if (!picture->hasAlphaChannel())
        std::erase_if(m_drawn, [&](const Drawn &d) {
            return covered.contains(QRect(d.at, d.picture->size() / d.picture->devicePixelRatio()));
        });
    m_drawn.push_back({picture, at});
    update(QRect(at, picture->size() / picture->devicePixelRatio()));
}

void Canvas::paintOn(QPainter &p) const
{
    if (m_backdrop)
        p.drawPixmap(0, 0, *m_backdrop);
    for (const Drawn &d : m_drawn)
        p.drawPixmap(d.at, *d.picture);
}

void Canvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintOn(p);
}

QImage Canvas::image() const
{
    QImage img(size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintOn(p);
    return img;
}

void Canvas::mousePressEvent(QMouseEvent *e)
{
    m_mouseDownHandled = onMouseDown && onMouseDown(e->position().toPoint().x(), e->position().toPoint().y());
    // An ignored press passes on to the parent widget, so a click here can still reach the
    // window's background.
    if (!m_mouseDownHandled)
        e->ignore();
}

void Canvas::mouseReleaseEvent(QMouseEvent *e)
{
    // The release reaches the canvas only when its press was handled.
    if (m_mouseDownHandled && onMouseUp)
        onMouseUp(e->position().toPoint().x(), e->position().toPoint().y());
    m_mouseDownHandled = false;
}

BevelButton::BevelButton(QWidget *parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

void BevelButton::setPicture(const QPixmap *picture)
{
    m_picture = picture;
    if (picture) {
        setIcon(QIcon(*picture));
        setIconSize(picture->size() / picture->devicePixelRatio());
    } else {
        setIcon(QIcon());
    }
}

Timer::Timer(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Set before the action runs, so that an action may start the timer again without its new
        // mode being overwritten.
        if (m_mode == Single)
            m_mode = Off;
        if (action)
            action();
    });
}

void Timer::setMode(Mode mode)
{
    m_mode = mode;
    restart();
}

void Timer::setMinimumPeriod(int ms)
{
    if (ms == m_minimum)
        return;
    m_minimum = ms;
    if (m_mode != Off)
        restart();
}

void Timer::setPeriod(int ms)
{
    m_period = ms;
    if (m_mode != Off)
        restart();
}

void Timer::restart()
{
    m_timer.stop();
    if (m_mode == Off)
        return;
    m_timer.setSingleShot(m_mode == Single);
    m_timer.setTimerType(m_coarse ? Qt::CoarseTimer : Qt::PreciseTimer);
    // A period of 0 with a minimum of 20 runs at 20 ms; a period of 50 with a minimum of 0 stays
    // at 50.
    m_timer.start(std::max(m_period, m_minimum));
}

TextField::TextField(QWidget *parent) : QLineEdit(parent)
{
    // textEdited reports the user's edits but not setText(), so the shortened line shown by
    // setText() does not overwrite m_text.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &t) { m_text = t; });
}

void TextField::setText(const QString &text)
{
    m_text = text;
    // The field is also a buffer for whole files; what it shows is only ever a line of it.
    QLineEdit::setText(text.left(kShownLength).section(QLatin1Char('\n'), 0, 0));
}
