/*
 * Keeps a few pieces of program-wide state and wraps calls to the desktop. KeyScript does nothing
 * until setInputSource has supplied a service; the pointer is borrowed, so the service must
 * outlive its use or be replaced by null.
 */
#include "Module1.h"

#include "Services.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace Module1 {

bool noteChanged = false;

namespace {
InputSourceService *g_inputSource = nullptr;

// Moves its window when a press on the background (a point that no child widget takes) is
// dragged.
class BackgroundMover : public QObject {
public:
    explicit BackgroundMover(QWidget *window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The base class and this filter serve one window; events of other objects pass untouched.
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *e = static_cast<QMouseEvent *>(event);
            if (e->button() != Qt::LeftButton)
                return false;
            // The grip point inside the window. Pressed at (500, 300) with the window at (450,
            // 280) it is (50, 20); a drag to (510, 310) then moves the window to (460, 290).
            m_pressed = e->globalPosition().toPoint() - m_window->pos();
            m_dragging = true;
            return true;
        }
        case QEvent::MouseMove:
            if (m_dragging) {
                auto *e = static_cast<QMouseEvent *>(event);
                m_window->move(e->globalPosition().toPoint() - m_pressed);
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            return false;
        default:
            return false;
        }
    }

private:
    QWidget *m_window;
    QPoint m_pressed;
    bool m_dragging = false;
};
} // namespace

void KeyScript(long long)
{
    if (g_inputSource)
        g_inputSource->selectAsciiCapable();
}

void setInputSource(InputSourceService *source) { g_inputSource = source; }

QWidget *NSApp() { return QApplication::activeWindow(); }

void SetMovableWindow(QWidget *window)
{
    // The window is the mover's parent and deletes it.
    if (window)
        window->installEventFilter(new BackgroundMover(window));
}

} // namespace Module1
