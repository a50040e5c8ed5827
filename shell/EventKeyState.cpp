// Held keys followed through the key events the application receives, where the platform offers
// no asynchronous key-state query (Wayland, offscreen).
#include "MacKeyCodes.h"
#include "Services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSet>

namespace {

class EventKeyState : public QObject, public KeyStateService {
public:
    EventKeyState()
    {
        if (qApp) {
            qApp->installEventFilter(this);
            connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
                if (s != Qt::ApplicationActive) {
                    m_scanCodes.clear(); // releases after focus is lost never arrive
                    m_macCodes.clear();
                }
            });
        }
    }

    bool isHeld(int macKeyCode) override
    {
        if (m_macCodes.contains(macKeyCode))
            return true;
        for (int x : MacKeyCodes::x11KeyCodes(macKeyCode))
            if (x != 0 && m_scanCodes.contains(static_cast<quint32>(x)))
                return true;
        return false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Each key event is delivered to a window and then its widgets: count the widget ones.
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWidgetType()) {
            auto *e = static_cast<QKeyEvent *>(event);
            const bool down = event->type() == QEvent::KeyPress;
            if (e->isAutoRepeat())
                return false;
            if (e->nativeScanCode() != 0) {
                down ? void(m_scanCodes.insert(e->nativeScanCode())) : void(m_scanCodes.remove(e->nativeScanCode()));
            } else {
                const int mac = MacKeyCodes::fromQtKey(e->key());
                if (mac >= 0)
                    down ? void(m_macCodes.insert(mac)) : void(m_macCodes.remove(mac));
            }
        }
        return false;
    }

private:
    QSet<quint32> m_scanCodes;
    QSet<int> m_macCodes;
};

} // namespace

std::unique_ptr<KeyStateService> createEventKeyState() { return std::make_unique<EventKeyState>(); }
