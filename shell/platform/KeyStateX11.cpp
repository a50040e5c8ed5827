// The held-key query of X11: the whole keyboard state read once per tick.
#include "MacKeyCodes.h"
#include "Services.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

#include <array>

namespace {

class X11KeyState : public KeyStateService {
public:
    // A connection of its own: the replies to the query then wake nobody else (Qt's event
    // reader listens on the application's connection).
    explicit X11KeyState(Display *display) : m_display(display) {}
    ~X11KeyState() override { XCloseDisplay(m_display); }
    void refresh() override { XQueryKeymap(m_display, m_keys.data()); }
    bool isHeld(int macKeyCode) override
    {
        for (int kc : MacKeyCodes::x11KeyCodes(macKeyCode))
            if (kc > 0 && kc < 256 && (m_keys[static_cast<size_t>(kc / 8)] & (1 << (kc % 8))))
                return true;
        return false;
    }

private:
    Display *m_display;
    std::array<char, 32> m_keys{};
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
