/*
 * Connects application-level events and menu items to the main window. Documents the system asks
 * to open arrive as events and are passed to the window's loader, while About and Help go through
 * the window's dialog service. Each of these paths first checks that the window exists.
 */
#include "App.h"

#include "MW.h"
#include "Menu.h"
#include "Module1.h"
#include "Resources.h"

#include <QDir>
#include <QFileOpenEvent>

// QApplication keeps the reference to argc, so argc and argv must outlive this object.
App::App(int &argc, char **argv) : QApplication(argc, argv) {}

void App::Event_Open() { Module1::KeyScript(0); }

void App::Event_OpenDocument(const QString &path)
{
    if (path.isEmpty())
        return;
    // Without a window the path is dropped; it is not kept for later.
    if (MW *mw = MW::instance())
        mw->loadTypingFileBody(path);
}

bool App::Event_CancelClose() { return false; }

bool App::_About_Action()
{
    // The result is true even when no dialog could be shown.
    if (MW *mw = MW::instance(); mw && mw->services().dialogs)
        mw->services().dialogs->about(mw);
    return true;
}

bool App::_Help_Action()
{
    if (MW *mw = MW::instance(); mw && mw->services().dialogs)
        mw->services().dialogs->help(QDir(resourcesFolder()).filePath(QStringLiteral("help.html")));
    return true;
}

bool App::_Prefarance_Action() { return true; }

void App::bindMenuHandlers(QObject *owner)
{
    Menu &m = Menu::instance();
    m.addHandler(QStringLiteral("About"), owner, [](int) { return _About_Action(); });
    m.addHandler(QStringLiteral("Help"), owner, [](int) { return _Help_Action(); });
    m.addHandler(QStringLiteral("Prefarance"), owner, [](int) { return _Prefarance_Action(); });
}

bool App::event(QEvent *e)
{
    // File-open requests end here; every other event must reach the base class, or normal
    // application handling would stop.
    if (e->type() == QEvent::FileOpen) {
        Event_OpenDocument(static_cast<QFileOpenEvent *>(e)->file());
        return true;
    }
    return QApplication::event(e);
}
