/*
 * Holds the menu bar as a model of named items and mirrors it into Qt actions. The constructor
 * builds the model, install creates the actions, and syncAction carries text, enabling and marks
 * from an item to its action, never back. A click or shortcut arrives in choose, which refreshes
 * the enabling through update and then calls the handler registered under the item's name. Windows
 * take part by registering handlers and enable handlers, each tied to an owner object.
 */
#include "Menu.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {
std::unique_ptr<Menu> &instancePointer()
{
    // A pointer rather than a plain static object, so that resetInstance can destroy the menu and
    // the next instance call build a new one.
    static std::unique_ptr<Menu> menu;
    return menu;
}
} // namespace

Menu::Menu()
{
    // The order of these calls is the order of the menus in the bar, as addTop appends and install
    // walks the list from the front.
    untitled0();
    untitled1();
    untitled2();
    untitled3();
    untitled4();
    untitled5();
}

Menu::~Menu()
{
    // The single instance is a static and can outlive the application object; qApp is null by
    // then.
    if (qApp)
        qApp->removeEventFilter(this);
}

Menu &Menu::instance()
{
    auto &p = instancePointer();
    if (!p)
        p = std::make_unique<Menu>();
    return *p;
}

void Menu::resetInstance() { instancePointer().reset(); }

Menu::TopMenu &Menu::addTop(const QString &name, const QString &text)
{
    // The returned reference holds only until the next addTop, which may move the vector's
    // elements. Each builder therefore finishes its own menu before the next one starts.
    m_top.push_back(TopMenu{name, text, {}});
    return m_top.back();
}

void Menu::addItem(TopMenu &top, const QString &name, const QString &text, const QString &shortcut,
                   bool autoEnable, int index)
{
    // Allocated one by one so that an item's address stays the same while the vectors grow: item()
    // hands it out and the lambdas in install keep it.
    auto item = std::make_unique<MenuItem>();
    item->name = name;
    item->text = text;
    item->shortcut = shortcut;
    item->autoEnable = autoEnable;
    item->index = index;
    item->topMenu = top.name;
    item->enabled = autoEnable;
    top.items.push_back(std::move(item));
}

// File
void Menu::untitled0()
{
    TopMenu &m = addTop(QStringLiteral("File"), QStringLiteral("ファイル"));
    addItem(m, QStringLiteral("FileOpen"), QStringLiteral("ファイルを開く"), QStringLiteral("Cmd+O"), false);
    addItem(m, QStringLiteral("FileSave"), QStringLiteral("ファイルを保存"), QStringLiteral("Cmd+S"), true);
    addItem(m, QStringLiteral("Separator0"), QStringLiteral("-"), {}, false);
}

// Edit: Copy, Paste, Cut, Select All in this order, Undo after Clear.
void Menu::untitled1()
{
    TopMenu &m = addTop(QStringLiteral("Edit"), QStringLiteral("データ編集"));
    addItem(m, QStringLiteral("EditCopy"), QStringLiteral("コピー"), QStringLiteral("Cmd+C"), false);
    addItem(m, QStringLiteral("EditPaste"), QStringLiteral("ペースト"), QStringLiteral("Cmd+V"), false);
    addItem(m, QStringLiteral("EditCut"), QStringLiteral("カット"), QStringLiteral("Cmd+X"), false);
    addItem(m, QStringLiteral("EditSelectAll"), QStringLiteral("すべて選択"), QStringLiteral("Cmd+A"), false);
    addItem(m, QStringLiteral("UntitledMenu1"), QStringLiteral("-"), {}, false);
    addItem(m, QStringLiteral("EditClear"), QStringLiteral("クリアー"), {}, false);
    addItem(m, QStringLiteral("EditUndo"), QStringLiteral("取り消し"), QStringLiteral("Cmd+Z"), false);
    addItem(m, QStringLiteral("UntitledMenu0"), QStringLiteral("-"), {}, false);
    addItem(m, QStringLiteral("EditOpen"), QStringLiteral("エディタを開く"), QStringLiteral("Cmd+E"), false);
    addItem(m, QStringLiteral("UntitledMenu11"), QString(), {}, false);
}

// The built-in collections; separators after items 5, 7 and 11.
void Menu::untitled2()
{
    TopMenu &m = addTop(QStringLiteral("Thema"), QStringLiteral("タイピングデータ"));
    static const char *const texts[] = {
        "01:辞書1(a-n)", "02:辞書2(o-z)", "03:熟語集", "04:英語基本構文", "05:不規則動詞/不可算名詞",
        "06:TOFIC英単語集", "07:一言英会話1", "08:一言英会話2", "09:ことわざ集1", "10:ことわざ集2",
        "11:名言集(短い)", "12:名言集(長い)", "13:映画英語", "14:英語歌詞", "15:聖書英語"};
    // Counts the separators of this menu only, so the names start again at Separator0, which the
    // File menu has too; item() returns the first match in menu order.
    int separator = 0;
    for (int i = 0; i < 15; ++i) {
        // All fifteen share the name Title and differ by index, counted from 0: the entry "06" has
        // index 5 and is followed by Separator0.
        addItem(m, QStringLiteral("Title"), QString::fromUtf8(texts[i]), {}, true, i);
        if (i == 5 || i == 7 || i == 11)
            addItem(m, QStringLiteral("Separator%1").arg(separator++), QStringLiteral("-"), {}, false);
    }
}

// Keyboard types
void Menu::untitled3()
{
    TopMenu &m = addTop(QStringLiteral("Key"), QStringLiteral("キーボード"));
    addItem(m, QStringLiteral("KeyUS"), QStringLiteral("JISキーボード"), {}, true);
    addItem(m, QStringLiteral("Keydvorak"), QStringLiteral("Dvorakキーボード"), {}, true);
    addItem(m, QStringLiteral("UntitledMenu10"), QString(), {}, false);
}

// Voices; separators after items 1, 6, 7, 9 and 12.
void Menu::untitled4()
{
    TopMenu &m = addTop(QStringLiteral("FileVoice"), QStringLiteral("音声変更"));
    struct V {
        const char *text;
        const char *shortcut;
    };
    static const V voices[] = {
        {"日本語男(Otoya)", ""},        {"日本語女(Kyoko)", "Option+J"}, {"英語男(Alex)", "Option+E"},
        {"英語男(Tom)", ""},            {"英語女(Ava)", ""},             {"英語女(Samantha)", ""},
        {"英語女(Susan)", ""},          {"英国男(Daniel)", ""},          {"中国語(Ting-Ting)", "Option+C"},
        {"韓国(Yuna)", "Option+K"},     {"フランス女(Audrey)", ""},      {"ドイツ男(Markus)", ""},
        {"イタリア男(Luca)", ""},       {"スペイン男(Jorge)", ""},       {"ポルトガル女(Joana)", ""},
        {"ロシヤ男(Yuri)", ""},         {"アラビア男(Tarik)", ""}};
    int separator = 0;
    // The bound must equal the number of entries in voices. The index given here is what the
    // "voice" handler receives.
    for (int i = 0; i < 17; ++i) {
        addItem(m, QStringLiteral("voice"), QString::fromUtf8(voices[i].text),
                QString::fromUtf8(voices[i].shortcut), true, i);
        if (i == 1 || i == 6 || i == 7 || i == 9 || i == 12)
            addItem(m, QStringLiteral("Separator%1").arg(separator++), QStringLiteral("-"), {}, false);
    }
}

// Help, with the two items that the platform's application menu holds on macOS.
void Menu::untitled5()
{
    TopMenu &m = addTop(QStringLiteral("HelpMenu"), QStringLiteral("ヘルプ"));
    addItem(m, QStringLiteral("Help"), QStringLiteral("Quillary ヘルプ"), {}, true);
    addItem(m, QStringLiteral("About"), QStringLiteral("Quillary について..."), {}, true);
    addItem(m, QStringLiteral("Prefarance"), QStringLiteral("環境設定..."), QStringLiteral("Cmd+,"), true);
}

MenuItem *Menu::item(const QString &name, int index) const
{
    // Both name and index must match: "Title" with the default index -1 finds nothing, since those
    // items carry 0 to 14.
    for (const TopMenu &t : m_top)
        for (const auto &i : t.items)
            if (i->index == index && i->name.compare(name, Qt::CaseInsensitive) == 0)
                return i.get();
    return nullptr;
}

QList<MenuItem *> Menu::items() const
{
    QList<MenuItem *> all;
    for (const TopMenu &t : m_top)
        for (const auto &i : t.items)
            all.append(i.get());
    return all;
}

void Menu::syncAction(MenuItem &item)
{
    // Before install there is no action; the change stays in the item and install passes it on.
    if (!item.action || item.isSeparator())
        return;
    // Only what changed: the update runs before every shortcut is matched.
    QAction *a = item.action;
    if (a->text() != item.text)
        a->setText(item.text);
    if (a->isEnabled() != item.enabled)
        a->setEnabled(item.enabled);
    // Comes before the mark, because an action shows one only while it is checkable.
    if (!a->isCheckable())
        a->setCheckable(true);
    if (a->isChecked() != item.checked)
        a->setChecked(item.checked);
}

void Menu::setChecked(const QString &name, int index, bool checked)
{
    if (MenuItem *i = item(name, index)) {
        i->checked = checked;
        syncAction(*i);
    }
}

bool Menu::isChecked(const QString &name, int index) const
{
    const MenuItem *i = item(name, index);
    return i && i->checked;
}

void Menu::setText(const QString &name, const QString &text)
{
    if (MenuItem *i = item(name)) {
        i->text = text;
        syncAction(*i);
    }
}

void Menu::setEnabled(const QString &name, bool enabled)
{
    // Changes every item of that name, a whole set included, whereas setText reaches only an item
    // with index -1. The next update starts again from autoEnable, so a lasting change has to be
    // made from an enable handler.
    for (MenuItem *i : items())
        if (i->name.compare(name, Qt::CaseInsensitive) == 0) {
            i->enabled = enabled;
            syncAction(*i);
        }
}

// Replaces whole parts only: "Cmd+O" gives "Ctrl+O" and "Option+J" gives "Alt+J", while the key
// itself passes through.
QString Menu::platformShortcut(const QString &designShortcut)
{
    QStringList parts = designShortcut.split(QLatin1Char('+'));
    // "Cmd+," splits into "Cmd" and ","; a key that is itself "+" would need care, none is used.
    for (QString &p : parts) {
        if (p == QLatin1String("Cmd"))
            p = QStringLiteral("Ctrl");
        else if (p == QLatin1String("Option"))
            p = QStringLiteral("Alt");
    }
    return parts.join(QLatin1Char('+'));
}

// Call it once: each call adds the menus to the bar and points the items at the new actions.
void Menu::install(QMenuBar *bar)
{
    for (TopMenu &t : m_top) {
        QMenu *menu = bar->addMenu(t.text);
        menu->setObjectName(t.name);
        // Brings the enabling up to date just before the user sees the menu.
        connect(menu, &QMenu::aboutToShow, this, &Menu::update);
        for (auto &ip : t.items) {
            MenuItem &i = *ip;
            if (i.isSeparator()) {
                i.action = menu->addSeparator();
                i.action->setObjectName(i.name);
                continue;
            }
            i.action = menu->addAction(i.text);
            // Gives the items of a set distinct object names, such as "Title_3" for index 3.
            i.action->setObjectName(i.index >= 0 ? QStringLiteral("%1_%2").arg(i.name).arg(i.index) : i.name);
            if (!i.shortcut.isEmpty()) {
                i.action->setShortcut(QKeySequence(platformShortcut(i.shortcut)));
                // The bar stays in place while the editor is in front.
                i.action->setShortcutContext(Qt::ApplicationShortcut);
            }
            // On macOS Qt moves items with these roles to the application menu. NoRole keeps it
            // from moving others because of their text.
            if (i.name == QLatin1String("About"))
                i.action->setMenuRole(QAction::AboutRole);
            else if (i.name == QLatin1String("Prefarance"))
                i.action->setMenuRole(QAction::PreferencesRole);
            else
                i.action->setMenuRole(QAction::NoRole);
            // The address is captured, not the loop's reference; items are not removed after
            // construction, so it holds as long as this menu does.
            MenuItem *raw = &i;
            connect(i.action, &QAction::triggered, this, [this, raw] {
                // A triggered checkable action flips its own mark; the mark belongs to the code.
                syncAction(*raw);
                choose(raw->name, raw->index);
            });
            // Passes on whatever was set before the action existed, such as a mark or the disabled
            // state.
            syncAction(i);
        }
    }
    if (!m_installed && qApp) {
        // Shortcuts act only on enabled items: bring the enabling up to date before Qt matches a
        // key against them.
        qApp->installEventFilter(this);
    }
    m_installed = true;
}

bool Menu::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends this event to the focused widget before it tries the shortcuts. The filter only
    // refreshes the state and lets the event go on.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType())
        update();
    return QObject::eventFilter(watched, event);
}

void Menu::addHandler(const QString &name, QObject *owner, Handler handler)
{
    // One handler per name: a later registration replaces the earlier one, whoever owned it.
    m_handlers.insert(name.toLower(), BoundHandler{owner, std::move(handler)});
}

void Menu::removeHandlers(QObject *owner)
{
    // erase returns the entry that follows, so the iterator advances only when nothing was
    // removed.
    for (auto it = m_handlers.begin(); it != m_handlers.end();) {
        if (it->owner == owner)
            it = m_handlers.erase(it);
        else
            ++it;
    }
    std::erase_if(m_enablers, [owner](const EnableHandler &e) { return e.owner == owner; });
}

bool Menu::hasHandler(const QString &name) const
{
    auto it = m_handlers.constFind(name.toLower());
    // The owner pointer turns null when the object is destroyed, so an entry left behind does not
    // count as a handler.
    return it != m_handlers.constEnd() && it->owner;
}

void Menu::addEnableHandler(QObject *owner, std::function<void()> handler, std::function<bool()> active)
{
    m_enablers.push_back(EnableHandler{owner, std::move(handler), std::move(active)});
}

// Works in three passes: reset the items to their default, let the enable handlers switch some on,
// then bring the actions into line. The reset touches only the items, so an action that was on and
// is switched on again does not change in between.
void Menu::update()
{
    for (MenuItem *i : items())
        i->enabled = i->autoEnable;
    // Handlers may remove themselves (a window closing); walk a copy.
    const auto enablers = m_enablers;
    for (const EnableHandler &e : enablers) {
        // Checked within the loop because an earlier handler may have destroyed this owner; the
        // copied entry's pointer is then null as well.
        if (!e.owner)
            continue;
        // An empty 'active' means that the handler runs in every update.
        if (!e.active || e.active())
            e.handler();
    }
    for (MenuItem *i : items())
        syncAction(*i);
}

bool Menu::choose(const QString &name, int index)
{
    update();
    MenuItem *i = item(name, index);
    if (!i || !i->enabled || i->isSeparator())
        return false;
    // The table is keyed by name alone, so a set shares one handler and the index tells its items
    // apart: choosing Title 3 calls the "title" handler with 3.
    auto it = m_handlers.constFind(name.toLower());
    if (it == m_handlers.constEnd() || !it->owner)
        return false;
    // Copy: the handler may replace the table (a window registering its handlers).
    const Handler handler = it->handler;
    return handler(index);
}
