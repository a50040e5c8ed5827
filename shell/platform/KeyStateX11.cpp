// The held-key query of X11: the whole keyboard state read with XQueryKeymap. The X server tells
// this connection of every key press and release (XInput2 raw events), so the state is read again
// only after a key changed, and once a second in any case; the change is also reported at once,
// so the keyboard display can rest while no key moves.
#include "MacKeyCodes.h"
#include "Services.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <array>

namespace {

constexpr int kTicksBetweenReads = 60;

class X11KeyState : public KeyStateService {
public:
    // A connection of its own: its replies and events wake nobody else (Qt's event reader
    // listens on the application's connection).
    explicit X11KeyState(Display *display) : m_display(display)
    {
        int event = 0, error = 0, major = 2, minor = 0;
        if (XQueryExtension(m_display, "XInputExtension", &m_xiOpcode, &event, &error) &&
            XIQueryVersion(m_display, &major, &minor) == Success) {
            std::array<unsigned char, XIMaskLen(XI_LASTEVENT)> bits{};
            XISetMask(bits.data(), XI_RawKeyPress);
            XISetMask(bits.data(), XI_RawKeyRelease);
            XIEventMask mask{XIAllMasterDevices, static_cast<int>(bits.size()), bits.data()};
            m_notified = XISelectEvents(m_display, DefaultRootWindow(m_display), &mask, 1) == Success;
            XFlush(m_display);
        }
        if (m_notified) {
            m_notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(m_display), QSocketNotifier::Read);
            QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                             [this] { reportChanges(); });
        }
    }
    ~X11KeyState() override
    {
        m_notifier.reset();
        XCloseDisplay(m_display);
    }

    bool reportsChanges() const override { return m_notified; }

    void refresh() override
    {
        drainEvents();
        if (m_changed || !m_notified || ++m_ticks >= kTicksBetweenReads) {
            XQueryKeymap(m_display, m_keys.data());
            m_ticks = 0;
            m_changed = false;
            // Events that came in with the reply were read off the socket already, so no
            // notification follows them: report them on the next turn of the event loop.
            if (m_notifier && XEventsQueued(m_display, QueuedAlready) > 0)
                QMetaObject::invokeMethod(m_notifier.get(), [this] { reportChanges(); }, Qt::QueuedConnection);
        }
    }

    bool isHeld(int macKeyCode) override
    {
        for (int kc : MacKeyCodes::x11KeyCodes(macKeyCode))
            if (kc > 0 && kc < 256 && (m_keys[static_cast<size_t>(kc / 8)] & (1 << (kc % 8))))
                return true;
        return false;
    }

private:
    void reportChanges()
    {
        if (drainEvents() && onChange)
            onChange();
    }

    // Reads what the server sent; true when a key was pressed or released since the last read.
    bool drainEvents()
    {
        bool any = false;
        while (XPending(m_display) > 0) {
            XEvent e;
            XNextEvent(m_display, &e);
            if (e.xcookie.type == GenericEvent && e.xcookie.extension == m_xiOpcode)
                any = true;
        }
        m_changed = m_changed || any;
        return any;
    }

    Display *m_display;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_changed = true;
    std::array<char, 32> m_keys{};
    int m_xiOpcode = -1;
    bool m_notified = false;
    int m_ticks = kTicksBetweenReads; // the first refresh reads the state
};

} // namespace

std::unique_ptr<KeyStateService> createKeyState()
{
    if (auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (Display *app = x11->display())
            if (Display *own = XOpenDisplay(DisplayString(app)))
                return std::make_unique<X11KeyState>(own);
    return createEventKeyState();
}
