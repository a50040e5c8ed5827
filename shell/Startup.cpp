/*
 * Brings the program up in order, runs the event loop and returns its exit code. Before any window
 * or service is made, the documents are offered to a running program; if it takes them, this start
 * ends with 0. Otherwise the window opens first, then the documents.
 */
#include "Startup.h"

#include "App.h"
#include "FileTypes.h"
#include "Fonts.h"
#include "MW.h"
#include "Menu.h"
#include "Resources.h"
#include "SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>

int runKeywright(int argc, char **argv)
{
    FileTypes::_Initialize();
    App app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Keywright"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KEYWRIGHT_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("keywright"));

    // The documents the desktop passes when it starts the program.
    QStringList documents;
    // Made absolute here because the running program may have another working directory.
    for (const QString &arg : app.arguments().mid(1))
        documents.append(QFileInfo(arg).absoluteFilePath());

    // One main window only: a second start hands its documents to the running program.
    SingleInstance instance;
    if (instance.handOver(documents))
        return 0;

    Fonts::installSubstitutions();
    QGuiApplication::setWindowIcon(QIcon(QDir(resourcesFolder()).filePath(QStringLiteral("keywright.png"))));
    Menu::instance();
    App::bindMenuHandlers(&app);

    // Declared before mw, which gets plain pointers into it, so it is destroyed after mw.
    PlatformServices services = createPlatformServices();
    MW mw(services.view());
    mw.open();
    mw.show();
    app.Event_Open();
    QObject::connect(&instance, &SingleInstance::documentsReceived, &app, [&](const QStringList &paths) {
        for (const QString &p : paths)
            app.Event_OpenDocument(p);
        mw.raise();
        mw.activateWindow();
    });
    instance.listen();
    for (const QString &doc : documents)
        app.Event_OpenDocument(doc);
    const int code = app.exec();
    // app ends with this function, so its menu handlers go first.
    Menu::instance().removeHandlers(&app);
    return code;
}
