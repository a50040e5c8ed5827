#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

// One item of the menu bar. Items of an item set (Title, voice) share one name and carry their
// index; the others have index -1.
struct MenuItem {
    QString name;
    QString text;
    QString shortcut; // as the design writes it: "Cmd+O", "Option+J"
    bool autoEnable = false;
    int index = -1;
    bool checked = false;
    bool enabled = true;
    QString topMenu;
    bool isSeparator() const { return text == QLatin1String("-"); }
    QAction *action = nullptr; // the platform's item once installed
};

// The program's one menu bar: six top menus, items found by name, handlers bound by name.
class Menu : public QObject {
    Q_OBJECT
public:
    struct TopMenu {
        QString name;
        QString text;
        std::vector<std::unique_ptr<MenuItem>> items;
    };

    Menu();
    ~Menu() override;

    // The single instance, created on first use by the start-up code.
    static Menu &instance();
    static void resetInstance(); // tests only

    const std::vector<TopMenu> &topMenus() const { return m_top; }
    MenuItem *item(const QString &name, int index = -1) const;
    QList<MenuItem *> items() const;

    void setChecked(const QString &name, int index, bool checked);
    bool isChecked(const QString &name, int index = -1) const;
    void setText(const QString &name, const QString &text);
    void setEnabled(const QString &name, bool enabled);

    // Builds the platform's menus into the bar; done once, by the main window.
    void install(QMenuBar *bar);

    // Handlers bound by item name, regardless of case. The owner is the object that registered
    // them; its handlers go when it is destroyed.
    using Handler = std::function<bool(int index)>;
    void addHandler(const QString &name, QObject *owner, Handler handler);
    void removeHandlers(QObject *owner);
    bool hasHandler(const QString &name) const;

    // EnableMenuItems handlers. 'active' tells whether the owner handles the menus now.
    void addEnableHandler(QObject *owner, std::function<void()> handler,
                          std::function<bool()> active = {});

    // Menu update: auto-enabled items on, the others off unless an EnableMenuItems handler turns
    // them on in this update.
    void update();

    // What choosing an item does: the update first, so that a disabled item (and its shortcut)
    // does nothing; then the handler bound to the item's name. Returns the handler's result,
    // false when none ran.
    bool choose(const QString &name, int index = -1);

    // Turns a design shortcut into the platform's: "Cmd" is the primary modifier (Ctrl here),
    // "Option" is Alt.
    static QString platformShortcut(const QString &designShortcut);

private:
    void untitled0();
    void untitled1();
    void untitled2();
    void untitled3();
    void untitled4();
    void untitled5();
    TopMenu &addTop(const QString &name, const QString &text);
    void addItem(TopMenu &top, const QString &name, const QString &text, const QString &shortcut,
                 bool autoEnable, int index = -1);
    void syncAction(MenuItem &item);
    bool eventFilter(QObject *watched, QEvent *event) override;

    struct BoundHandler {
        QPointer<QObject> owner;
        Handler handler;
    };
    struct EnableHandler {
        QPointer<QObject> owner;
        std::function<void()> handler;
        std::function<bool()> active;
    };
    std::vector<TopMenu> m_top;
    QHash<QString, BoundHandler> m_handlers; // by lower-case name
    std::vector<EnableHandler> m_enablers;
    bool m_installed = false;
};
