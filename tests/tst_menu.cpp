// The menu bar: its tree, shortcuts, the enabling rule and the binding of handlers by name.
#include "Fakes.h"
#include "App.h"
#include "Menu.h"

#include <QMenuBar>
#include <QtTest>

// Facts about the tree are read from a Menu built on the stack, while the tests of handlers and
// check marks make a TestRig with a window and go through Menu::instance(), where the window binds
// its handlers. Text, index and autoEnable belong to the tree; enabled and checked are state that
// update(), the handlers and open() change.
class TstMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }
    void tree();
    void items_data();
    void items();
    void indexedItems();
    void enablingRule();
    void bindingByName();
    void shortcutsOfDisabledItemsDoNothing();
    void checkMarksAfterOpen();
    void applicationItems();
};

// Six top menus, 59 items, in the design's order.
void TstMenu::tree()
{
    Menu menu;
    QStringList tops;
    for (const auto &t : menu.topMenus())
        tops << t.name + '=' + t.text;
    QCOMPARE(tops, (QStringList{"File=ファイル", "Edit=データ編集", "Thema=タイピングデータ", "Key=キーボード",
                                "FileVoice=音声変更", "HelpMenu=ヘルプ"}));
    QCOMPARE(menu.items().size(), 59);
    QStringList edit;
    for (const auto &i : menu.topMenus()[1].items)
        edit << i->name;
    QCOMPARE(edit, (QStringList{"EditCopy", "EditPaste", "EditCut", "EditSelectAll", "UntitledMenu1", "EditClear",
                                "EditUndo", "UntitledMenu0", "EditOpen", "UntitledMenu11"}));
    QCOMPARE(menu.topMenus()[0].items.back()->text, QStringLiteral("-")); // File ends with a separator
    QStringList thema;
    // Indexes run on across separators, so an index is the number a lookup or handler takes and
    // not the position in the menu: Title 6 stands at position 7, after the separator.
    for (const auto &i : menu.topMenus()[2].items)
        thema << (i->isSeparator() ? QStringLiteral("-") : QString::number(i->index));
    QCOMPARE(thema.join(','), QStringLiteral("0,1,2,3,4,5,-,6,7,-,8,9,10,11,-,12,13,14"));
    QStringList voices;
    for (const auto &i : menu.topMenus()[4].items)
        voices << (i->isSeparator() ? QStringLiteral("-") : QString::number(i->index));
    QCOMPARE(voices.join(','), QStringLiteral("0,1,-,2,3,4,5,6,-,7,-,8,9,-,10,11,12,-,13,14,15,16"));
}

void TstMenu::items_data()
{
    // A row must stream its values in the order of these columns. An index of -1 stands for an
    // item outside the numbered groups Title and voice.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("autoEnable");
    QTest::newRow("FileOpen") << "FileOpen" << -1 << "ファイルを開く" << "Ctrl+O" << false;
    QTest::newRow("FileSave") << "FileSave" << -1 << "ファイルを保存" << "Ctrl+S" << true;
    QTest::newRow("EditCopy") << "EditCopy" << -1 << "コピー" << "Ctrl+C" << false;
    QTest::newRow("EditPaste") << "EditPaste" << -1 << "ペースト" << "Ctrl+V" << false;
    QTest::newRow("EditCut") << "EditCut" << -1 << "カット" << "Ctrl+X" << false;
    QTest::newRow("EditSelectAll") << "EditSelectAll" << -1 << "すべて選択" << "Ctrl+A" << false;
    QTest::newRow("EditClear") << "EditClear" << -1 << "クリアー" << "" << false;
    QTest::newRow("EditUndo") << "EditUndo" << -1 << "取り消し" << "Ctrl+Z" << false;
    QTest::newRow("EditOpen") << "EditOpen" << -1 << "エディタを開く" << "Ctrl+E" << false;
    QTest::newRow("UntitledMenu11") << "UntitledMenu11" << -1 << "" << "" << false;
    QTest::newRow("KeyUS") << "KeyUS" << -1 << "JISキーボード" << "" << true;
    QTest::newRow("Keydvorak") << "Keydvorak" << -1 << "Dvorakキーボード" << "" << true;
    QTest::newRow("Help") << "Help" << -1 << "Quillary ヘルプ" << "" << true;
    QTest::newRow("About") << "About" << -1 << "Quillary について..." << "" << true;
    QTest::newRow("Prefarance") << "Prefarance" << -1 << "環境設定..." << "Ctrl+," << true;
    // Title texts count from 01 while indexes count from 0, so index 4 carries 05 and index 14
    // carries 15.
    QTest::newRow("Title 0") << "Title" << 0 << "01:辞書1(a-n)" << "" << true;
    QTest::newRow("Title 4") << "Title" << 4 << "05:不規則動詞/不可算名詞" << "" << true;
    QTest::newRow("Title 5") << "Title" << 5 << "06:TOFIC英単語集" << "" << true;
    QTest::newRow("Title 12") << "Title" << 12 << "13:映画英語" << "" << true;
    QTest::newRow("Title 14") << "Title" << 14 << "15:聖書英語" << "" << true;
    QTest::newRow("voice 0") << "voice" << 0 << "日本語男(Otoya)" << "" << true;
    QTest::newRow("voice 1") << "voice" << 1 << "日本語女(Kyoko)" << "Alt+J" << true;
    QTest::newRow("voice 2") << "voice" << 2 << "英語男(Alex)" << "Alt+E" << true;
    QTest::newRow("voice 8") << "voice" << 8 << "中国語(Ting-Ting)" << "Alt+C" << true;
    QTest::newRow("voice 9") << "voice" << 9 << "韓国(Yuna)" << "Alt+K" << true;
    QTest::newRow("voice 15") << "voice" << 15 << "ロシヤ男(Yuri)" << "" << true;
    QTest::newRow("voice 16") << "voice" << 16 << "アラビア男(Tarik)" << "" << true;
}

void TstMenu::items()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QMenuBar bar;
    Menu menu;
    menu.install(&bar);
    MenuItem *i = menu.item(name, index);
    // QVERIFY leaves the slot on failure, so a failed lookup ends here and i is not dereferenced
    // below.
    QVERIFY(i);
    QFETCH(QString, text);
    QCOMPARE(i->text, text);
    QFETCH(QString, shortcut);
    // The portable form keeps the expected strings the same on all platforms, where the native
    // form on macOS would use key symbols. An item without a shortcut gives an empty string.
    QCOMPARE(i->action->shortcut().toString(QKeySequence::PortableText), shortcut);
    QFETCH(bool, autoEnable);
    QCOMPARE(i->autoEnable, autoEnable);
    QVERIFY(!i->checked); // no mark when the bar is built
}

void TstMenu::indexedItems()
{
    Menu menu;
    // Title ends at index 14 and voice at 16; one past the end gives a null pointer, which a
    // caller has to check.
    QVERIFY(menu.item("Title", 15) == nullptr);
    QVERIFY(menu.item("voice", 17) == nullptr);
    QCOMPARE(menu.item("VOICE", 3)->text, QStringLiteral("英語男(Tom)")); // names match without regard to case
}

void TstMenu::enablingRule()
{
    Menu menu;
    bool enableFileOpen = false;
    QObject owner;
    // The handler captures locals by reference, so it may run only while this slot is active. It
    // reads the flag anew on each update().
    menu.addEnableHandler(&owner, [&] {
        if (enableFileOpen)
            menu.setEnabled("FileOpen", true);
    });
    menu.update();
    QVERIFY(!menu.item("FileOpen")->enabled);
    QVERIFY(menu.item("FileSave")->enabled);
    enableFileOpen = true;
    // update() starts again from autoEnable and then lets the handlers enable more. FileOpen has
    // autoEnable false, so it goes false, true, false as the flag does, while FileSave needs no
    // handler.
    menu.update();
    QVERIFY(menu.item("FileOpen")->enabled);
    enableFileOpen = false;
    menu.update(); // enabled only in the update that enables it
    QVERIFY(!menu.item("FileOpen")->enabled);
    QVERIFY(!menu.item("EditUndo")->enabled);
    QVERIFY(!menu.item("UntitledMenu11")->enabled);
}

void TstMenu::bindingByName()
{
    TestRig rig;
    auto mw = rig.window();
    Menu &m = Menu::instance();
    // "Voice" registered by the window serves the items named "voice".
    QCOMPARE(m.choose("voice", 4), true);
    QCOMPARE(mw->VoiceIndex, 4);
    QCOMPARE(mw->selectVoice, QStringLiteral("Ava"));
    // Triggering the action takes the route of a click or shortcut, and must reach the same
    // handler as choose().
    m.item("voice", 1)->action->trigger(); // Option+J's item
    QCOMPARE(mw->VoiceIndex, 1);
    // False here doesn't mean that nothing ran: the two checks below show that the title was
    // changed.
    QCOMPARE(m.choose("Title", 12), false); // collection handlers return False
    QCOMPARE(mw->titleNo, 12);
    // The name is the item's text without its number: 13:映画英語 gives 映画英語.
    QCOMPARE(mw->fName, QStringLiteral("映画英語"));
    QCOMPARE(m.choose("EditUndo"), false); // never enabled, no handler
    QCOMPARE(m.choose("UntitledMenu11"), false);
}

void TstMenu::shortcutsOfDisabledItemsDoNothing()
{
    TestRig rig;
    // Not read again, but it must be held: mw owns the window, whose handlers serve the menu.
    auto mw = rig.window();
    Menu &m = Menu::instance();
    m.update();
    // The Edit commands belong to the editor: while none is shown their items stay disabled.
    QVERIFY(!m.item("EditSelectAll")->enabled);
    QVERIFY(!m.item("EditSelectAll")->action->isEnabled());
    QCOMPARE(m.choose("EditSelectAll"), false);
    QVERIFY(m.item("FileOpen")->enabled); // the window's EnableMenuItems enables it
    QVERIFY(m.item("EditOpen")->enabled);
}

void TstMenu::checkMarksAfterOpen()
{
    TestRig rig;
    auto mw = rig.window(false);
    Menu &m = Menu::instance();
    int marked = 0;
    for (MenuItem *i : m.items())
        marked += i->checked;
    QCOMPARE(marked, 0);
    mw->open();
    QVERIFY(m.isChecked("Title", 0));
    QVERIFY(m.isChecked("KeyUS"));
    QVERIFY(!m.isChecked("Keydvorak"));
    QVERIFY(m.isChecked("voice", 0));
    marked = 0;
    for (MenuItem *i : m.items())
        marked += i->checked;
    // One mark each for title, keyboard and voice. As the checks above found those three, a sum of
    // 3 proves that no other item is marked.
    QCOMPARE(marked, 3);
}

// About, Help and Preferences are handled by the application and count as handled.
void TstMenu::applicationItems()
{
    TestRig rig;
    auto mw = rig.window();
    QObject app;
    // These handlers are bound apart from the window's, with app as their owner object. app is
    // declared after the window and the rig, so it is destroyed before them.
    App::bindMenuHandlers(&app);
    Menu &m = Menu::instance();
    QCOMPARE(m.choose("Prefarance"), true);
    QCOMPARE(rig.dialogs.aboutShown, 0);
    QVERIFY(rig.dialogs.helpOpened.isEmpty());
    QCOMPARE(m.choose("About"), true);
    QCOMPARE(rig.dialogs.aboutShown, 1);
    QCOMPARE(m.choose("Help"), true);
    QCOMPARE(rig.dialogs.helpOpened.size(), 1);
    QVERIFY(rig.dialogs.helpOpened.first().endsWith("/help.html"));
    QVERIFY(QFile::exists(rig.dialogs.helpOpened.first())); // the page ships with the program
    // On macOS Qt uses these roles to move the items into the application menu.
    QCOMPARE(m.item("About")->action->menuRole(), QAction::AboutRole);
    QCOMPARE(m.item("Prefarance")->action->menuRole(), QAction::PreferencesRole);
}

// The macro defines main(), so this file is built as a program of its own.
QTEST_MAIN(TstMenu)
#include "tst_menu.moc"
