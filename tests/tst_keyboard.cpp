// The on-screen keyboard: which picture shows and what is drawn for the keys held.
#include "BoardGeometry.h"
#include "Fakes.h"
#include "KeyHighlightTable.h"
#include "Menu.h"
#include "Resources.h"

#include <QPainter>
#include <QRegion>
#include <QtTest>

class TstKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }
    void table();
    void highlightsSitOnTheirKeys();
    void heldKeys_data();
    void heldKeys();
    void releaseAndRestore();
    void editorShownFreezesThePicture();
    void layoutMenus();
    void tickCost();
    void restsBetweenKeyChanges();
};

// The rows in the order they are asked, with their positions.
void TstKeyboard::table()
{
    const auto &t = keyHighlightTable();
    struct Want {
        int code;
        int x, y;
    };
    const Want draws[] = {
        {18, 2, 2},    {19, 77, 2},   {20, 126, 2},  {21, 175, 2},  {23, 224, 2},  {22, 273, 2},  {26, 322, 2},
        {28, 372, 2},  {25, 421, 2},  {29, 470, 2},  {27, 519, 2},  {24, 568, 2},  {93, 617, 2},  {51, 668, 2},
        {48, 2, 49},   {12, 51, 49},  {13, 100, 49}, {14, 149, 49}, {15, 198, 49}, {17, 247, 49}, {16, 296, 49},
        {32, 345, 49}, {34, 395, 49}, {31, 444, 49}, {35, 493, 49}, {33, 542, 49}, {30, 591, 49}, {36, 642, 49},
        {59, 0, 0},    {0, 64, 96},   {1, 113, 96},  {2, 162, 96},  {3, 211, 96},  {5, 260, 96},  {4, 309, 96},
        {38, 358, 96}, {40, 407, 96}, {37, 457, 96}, {41, 506, 96}, {39, 555, 96}, {42, 605, 96}, {6, 88, 144},
        {7, 137, 144}, {8, 186, 144}, {9, 235, 144}, {11, 284, 144}, {45, 333, 144}, {46, 382, 144}, {43, 432, 144},
        {47, 481, 144}, {44, 530, 144}, {94, 579, 144}, {58, 0, 0},  {55, 82, 191}, {102, 163, 191}, {104, 403, 191},
        {71, 0, 0},    {49, 224, 191}, {56, 0, 0},   {57, 0, 0},
    };
    QCOMPARE(int(std::size(draws)), 60);
    for (int r = 0; r < 60; ++r) {
        QCOMPARE(t[r].macKeyCode, draws[r].code);
        if (t[r].kind == KeyHighlightRow::Draw || t[r].kind == KeyHighlightRow::CommandDraw)
            QCOMPARE(t[r].at, QPoint(draws[r].x, draws[r].y));
    }
    QCOMPARE(QString(t[0].picture), QStringLiteral("KBS4"));
    QCOMPARE(QString(t[27].picture), QStringLiteral("KBS7"));
    QCOMPARE(QString(t[53].picture), QStringLiteral("KBS2"));
    QCOMPARE(t[53].at2, QPoint(463, 191));
    QCOMPARE(QString(t[54].picture), QStringLiteral("KBS3"));
    QCOMPARE(QString(t[57].picture), QStringLiteral("KBS6"));
    QVERIFY(t[56].onClearButton);
    QCOMPARE(t[28].kind, KeyHighlightRow::Layer);
    QCOMPARE(t[52].kind, KeyHighlightRow::OptionLayer);
    QVERIFY(t[58].clearButtonAfter && t[59].clearButtonAfter && !t[28].clearButtonAfter);
    // Flags: the modifier rows, Command, Eisu and Kana mark the display; the others do not.
    QString flags;
    for (const auto &row : t)
        flags += row.setsFlag ? '1' : '0';
    QCOMPARE(flags, QString(28, '0') + "1" + QString(23, '0') + "1111" + "00" + "11");
}

// Every highlight picture has the size of its key and is drawn at its key's place on the boards.
void TstKeyboard::highlightsSitOnTheirKeys()
{
    for (const board::Key &k : board::keys()) {
        if (!k.highlight)
            continue;
        const QPixmap *p = pictureByName(QString::fromLatin1(k.highlight));
        QVERIFY(p);
        QCOMPARE(p->size(), QSize(k.w, k.h));
        QVERIFY(k.x >= 0 && k.y >= 0 && k.x + k.w <= board::kWidth && k.y + k.h <= board::kHeight);
    }
    // No two keys overlap (the Return key is L-shaped: its lower part starts further right).
    auto shape = [](const board::Key &k) {
        QRegion r(k.x, k.y, k.w, std::min(k.h, board::kRowHeight));
        if (k.h > board::kRowHeight)
            r += QRect(k.x + board::kReturnLowerInset, k.y + board::kRowHeight + 2, k.w - board::kReturnLowerInset,
                       k.h - board::kRowHeight - 2);
        return r;
    };
    const auto keys = board::keys();
    for (size_t a = 0; a < keys.size(); ++a)
        for (size_t b = a + 1; b < keys.size(); ++b)
            QVERIFY2(!shape(keys[a]).intersects(shape(keys[b])), qPrintable(QString("%1 %2").arg(keys[a].id, keys[b].id)));
}

namespace {
QImage composed(const QPixmap *backdrop, const QList<QPair<const QPixmap *, QPoint>> &draws, QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.drawPixmap(0, 0, *backdrop);
    for (const auto &d : draws)
        p.drawPixmap(d.second, *d.first);
    return img;
}
} // namespace

void TstKeyboard::heldKeys_data()
{
    QTest::addColumn<QList<int>>("held");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("backdrop");
    QTest::addColumn<QStringList>("draws"); // "KBS1@64,96"
    QTest::addColumn<bool>("flag");
    QTest::newRow("A with S: only A") << QList<int>{0, 1} << 0 << "Keybord0" << QStringList{"KBS1@64,96"} << false;
    QTest::newRow("Shift alone") << QList<int>{56} << 0 << "Keybord1" << QStringList{} << true;
    QTest::newRow("Shift with A: A over Shift") << QList<int>{56, 0} << 0 << "Keybord0" << QStringList{"KBS1@64,96"} << false;
    QTest::newRow("Control with A: layer only") << QList<int>{59, 0} << 0 << "Keybord2" << QStringList{} << true;
    QTest::newRow("Control with Q: Q") << QList<int>{59, 12} << 0 << "Keybord0" << QStringList{"KBS1@51,49"} << false;
    QTest::newRow("Option") << QList<int>{58} << 0 << "Keybord3" << QStringList{} << true;
    QTest::newRow("Option with Shift") << QList<int>{58, 56} << 0 << "Keybord4" << QStringList{} << true;
    QTest::newRow("Option with Shift, Dvorak") << QList<int>{58, 56} << 1 << "Keybord11" << QStringList{} << true;
    QTest::newRow("Caps Lock with Shift: Shift") << QList<int>{57, 56} << 0 << "Keybord1" << QStringList{} << true;
    QTest::newRow("Caps Lock") << QList<int>{57} << 0 << "Keybord5" << QStringList{} << true;
    QTest::newRow("Command: both keys") << QList<int>{55} << 0 << "Keybord0" << QStringList{"KBS2@82,191", "KBS2@463,191"}
                                        << true;
    QTest::newRow("Command with a letter: the letter") << QList<int>{55, 7} << 0 << "Keybord0"
                                                       << QStringList{"KBS1@137,144"} << false;
    QTest::newRow("Eisu") << QList<int>{102} << 0 << "Keybord0" << QStringList{"KBS3@163,191"} << true;
    QTest::newRow("Return") << QList<int>{36} << 0 << "Keybord0" << QStringList{"KBS7@642,49"} << false;
    QTest::newRow("space, Dvorak type 2") << QList<int>{49} << 2 << "Keybord7" << QStringList{"KBS6@224,191"} << false;
    QTest::newRow("Shift, type 2") << QList<int>{56} << 2 << "Keybord8" << QStringList{} << true;
    QTest::newRow("Escape is not in the table") << QList<int>{53} << 0 << "Keybord0" << QStringList{} << false;
}

void TstKeyboard::heldKeys()
{
    QFETCH(int, type);
    TestRig rig;
    auto mw = rig.window();
    mw->type = type;
    mw->CV->setBackdrop(type == 0 ? Keybord0() : Keybord7());
    QFETCH(QList<int>, held);
    for (int k : held)
        rig.keys.held.insert(k);
    mw->TM0_Action();
    QFETCH(QString, backdrop);
    const QPixmap *layer = pictureByName(backdrop);
    QCOMPARE(mw->CV->backdrop(), layer);
    QList<QPair<const QPixmap *, QPoint>> expected;
    QFETCH(QStringList, draws);
    for (const QString &d : draws) {
        const QStringList xy = d.section('@', 1).split(',');
        expected.append({pictureByName(d.section('@', 0, 0)), QPoint(xy[0].toInt(), xy[1].toInt())});
    }
    // The pixels the keyboard shows: the layer and the highlights at their places.
    QCOMPARE(mw->CV->image(), composed(layer, expected, QSize(717, 245)));
    QFETCH(bool, flag);
    QCOMPARE(mw->kB1Picture, flag);
    // The Shift and Caps Lock rows also put the clear button back.
    if (rig.keys.held.contains(56) || rig.keys.held.contains(57))
        QCOMPARE(mw->CCV->image().pixel(10, 10), CrBT()->toImage().pixel(10, 10));
}

void TstKeyboard::releaseAndRestore()
{
    TestRig rig;
    auto mw = rig.window();
    // A and S together, A released: both highlights stay until nothing is held.
    rig.keys.held = {0, 1};
    mw->TM0_Action();
    rig.keys.held = {1};
    mw->TM0_Action();
    QCOMPARE(mw->CV->image(),
             composed(Keybord0(), {{KBS1(), QPoint(64, 96)}, {KBS1(), QPoint(113, 96)}}, QSize(717, 245)));
    rig.keys.held.clear();
    mw->TM0_Action(); // the display is clean: the highlights stay
    QCOMPARE(mw->CV->drawCount(), 2);
    mw->Event_KeyDown("s"); // a key that reached the window marks it
    mw->TM0_Action();
    QCOMPARE(mw->CV->drawCount(), 0);
    QCOMPARE(mw->CV->image(), composed(Keybord0(), {}, QSize(717, 245)));
    QVERIFY(!mw->kB1Picture);
    // Shift, then A as well, then A released: the layer again, the highlight gone.
    rig.keys.held = {56};
    mw->TM0_Action();
    rig.keys.held = {56, 0};
    mw->TM0_Action();
    QCOMPARE(mw->CV->image(), composed(Keybord1(), {{KBS1(), QPoint(64, 96)}}, QSize(717, 245)));
    rig.keys.held = {56};
    mw->TM0_Action();
    QCOMPARE(mw->CV->image(), composed(Keybord1(), {}, QSize(717, 245)));
    rig.keys.held.clear();
    mw->TM0_Action();
    QCOMPARE(mw->CV->backdrop(), Keybord0());
    // Keypad Clear: the clear button pressed, then put back by the restore step.
    rig.keys.held = {71};
    mw->Event_KeyDown(QString(QChar(0xF739)));
    mw->TM0_Action();
    QCOMPARE(mw->CCV->image(), composed(CrBT(), {{KBS1(), QPoint(0, 0)}}, QSize(47, 47)));
    rig.keys.held.clear();
    mw->TM0_Action();
    QCOMPARE(mw->CCV->image(), composed(CrBT(), {}, QSize(47, 47)));
}

void TstKeyboard::editorShownFreezesThePicture()
{
    TestRig rig;
    auto mw = rig.window();
    mw->EWVisible = true;
    mw->kB1Picture = true;
    rig.keys.held = {56};
    const int queries = rig.keys.queries;
    mw->TM0_Action();
    QCOMPARE(rig.keys.queries, queries); // nothing asked
    QCOMPARE(mw->CV->backdrop(), Keybord0());
    QVERIFY(mw->kB1Picture);
    mw->EWVisible = false;
    mw->TM0_Action();
    QCOMPARE(mw->CV->backdrop(), Keybord1());
}

void TstKeyboard::layoutMenus()
{
    TestRig rig;
    auto mw = rig.window();
    Menu &m = Menu::instance();
    rig.keys.held = {56};
    mw->TM0_Action();
    QCOMPARE(mw->CV->backdrop(), Keybord1());
    const int selections = rig.input.selections;
    QCOMPARE(m.choose("Keydvorak"), false);
    QCOMPARE(mw->type, 1);
    QCOMPARE(mw->CV->backdrop(), Keybord7()); // at once
    QVERIFY(m.isChecked("Keydvorak") && !m.isChecked("KeyUS"));
    QCOMPARE(rig.input.selections, selections + 1);
    mw->TM0_Action();
    QCOMPARE(mw->CV->backdrop(), Keybord8());
    rig.keys.held.clear();
    m.choose("KeyUS");
    QCOMPARE(mw->type, 0);
    QVERIFY(mw->kB1Picture);
    QVERIFY(m.isChecked("KeyUS") && !m.isChecked("Keydvorak"));
    mw->TM0_Action();
    QVERIFY(!mw->kB1Picture);
}

// One state read and at most 61 lookups a tick.
void TstKeyboard::tickCost()
{
    TestRig rig;
    auto mw = rig.window();
    rig.keys.held.clear();
    int q0 = rig.keys.queries, r0 = rig.keys.refreshes;
    mw->TM0_Action();
    QCOMPARE(rig.keys.queries - q0, 60);
    QCOMPARE(rig.keys.refreshes - r0, 1);
    rig.keys.held = {58};
    q0 = rig.keys.queries;
    mw->TM0_Action();
    QCOMPARE(rig.keys.queries - q0, 54); // rows up to Option, and Shift once more
}

// Told of every key change, the display wakes at once and rests while nothing moves.
void TstKeyboard::restsBetweenKeyChanges()
{
    TestRig rig;
    rig.keys.reports = true;
    auto mw = rig.window();
    QVERIFY(rig.keys.onChange);
    mw->TM0_Action();
    QCOMPARE(mw->TM0->minimumPeriod(), 250);
    rig.keys.held = {0};
    rig.keys.onChange(); // the server reports the press
    QCOMPARE(mw->CV->image(), composed(Keybord0(), {{KBS1(), QPoint(64, 96)}}, QSize(717, 245)));
    QCOMPARE(mw->TM0->minimumPeriod(), 16); // a held key is followed at the display's pace
    rig.keys.held.clear();
    mw->Event_KeyDown("a");
    rig.keys.onChange(); // the release
    QCOMPARE(mw->CV->drawCount(), 0);
    QCOMPARE(mw->TM0->minimumPeriod(), 250);
    // A reader that is not told of changes keeps the display's pace.
    TestRig plain;
    auto other = plain.window();
    other->TM0_Action();
    QCOMPARE(other->TM0->minimumPeriod(), 16);
    QVERIFY(!plain.keys.onChange);
}

QTEST_MAIN(TstKeyboard)
#include "tst_keyboard.moc"
