#pragma once

#include <QApplication>

class MW;

// The application object: its events and the three application-level menu handlers.
class App : public QApplication {
    Q_OBJECT
public:
    App(int &argc, char **argv);

    void Event_Open();
    // A document handed over by the desktop (the files passed at start, a file-open event, or a
    // second start of the program).
    // It acts on the main window's single instance and needs nothing of the object.
    static void Event_OpenDocument(const QString &path);
    bool Event_CancelClose();

    // The application-level menu handlers act on the main window's services and need nothing of
    // the object.
    static bool _About_Action();
    static bool _Help_Action();
    static bool _Prefarance_Action();

    // Binds "About", "Help" and "Prefarance" to the handlers above, for the owner's life.
    static void bindMenuHandlers(QObject *owner);

protected:
    bool event(QEvent *e) override;
};
