// The typing-data editor: its window, list editing, files, the hand-over and the Edit menu.
#include "EW.h"
#include "Fakes.h"
#include "Menu.h"
#include "Module1.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

// Two flags run through these tests. CellTextChanged decides whether hiding the editor with the
// main window's button hands the list back; Module1::noteChanged decides whether closing the
// editor asks to save. Each test builds its own rig and window, and the flags are often set by
// hand because changes made from code, such as setCell, do not raise CellTextChanged.
class TstEditor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }
    void creation();
    void rowButtons_data();
    void rowButtons();
    void deleteAll();
    void columns();
    void textDrops_data();
    void textDrops();
    void dragReorder();
    void flags();
    void handOver();
    void cmdEDoesNotHandBack();
    void manyHeadingsComeBack();
    void closeQuestion_data();
    void closeQuestion();
    void closeAndRecreate();
    void editorFiles();
    void fileMenuWhileShown();
    void editMenu();
};

namespace {
// The first column of each row, top to bottom; compared with range() it shows that the rows are
// numbered without gaps.
QStringList numbers(EW *ew)
{
    QStringList n;
    for (const auto &r : ew->rows())
        n << r[0];
    return n;
}

// Both ends are included, so range(0, 50) has 51 entries; it is empty when from is greater than
// to.
QStringList range(int from, int to)
{
    QStringList l;
    for (int i = from; i <= to; ++i)
        l << QString::number(i);
    return l;
}


} // namespace

void TstEditor::creation()
{
    TestRig rig;
    auto mw = rig.window();
    EW *ew = mw->editor();
    QCOMPARE(mw->editor(), ew); // one instance
    QCOMPARE(ew->size(), QSize(860, 510));
    QCOMPARE(ew->windowTitle(), QStringLiteral("エディタ"));
    QVERIFY(ew->windowFlags() & Qt::Tool);
    QVERIFY(!(ew->windowFlags() & Qt::WindowMinimizeButtonHint) && !(ew->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes make the window fixed, so the pixel positions checked below
    // hold.
    QVERIFY(ew->minimumSize() == ew->maximumSize());
    QVERIFY(ew->EF[0]->text().isEmpty());
    QCOMPARE(ew->ST[1]->text(), QStringLiteral("50"));
    // A new list has 51 rows: row 0 for the header and 50 for entries. The counter shows the
    // number of the last row, hence "50".
    QCOMPARE(numbers(ew), range(0, 50));
    QCOMPARE(ew->ST[0]->text(), QStringLiteral("ファイル名："));
    QCOMPARE(ew->CB->text(), QStringLiteral("  項目をシャフルする"));
    const QStringList captions{"追加", "削除", "全削除", "開く", "保存", "印刷"};
    const QRect places[] = {{703, 10, 50, 22}, {755, 10, 50, 22}, {651, 10, 50, 22},
                            {450, 11, 50, 22}, {502, 11, 50, 22}, {554, 11, 50, 22}};
    // The index order matters to the other tests, which click by number: 0 add, 1 delete, 2 delete
    // all, 3 open, 4 save, 5 print.
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(ew->BB[i]->text(), captions[i]);
        QCOMPARE(ew->BB[i]->geometry(), places[i]);
        // With no focus policy a click on a button leaves the keyboard focus where it was, for
        // instance in the title field.
        QCOMPARE(ew->BB[i]->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(ew->LB->geometry(), QRect(11, 39, 840, 455));
    QCOMPARE(ew->EF[0]->geometry(), QRect(86, 11, 300, 20));
    QCOMPARE(ew->ST[1]->geometry(), QRect(394, 12, 30, 20));
    QCOMPARE(ew->CB->geometry(), QRect(606, 497, 185, 13));
    QVERIFY(ew->acceptDrops());
}

// Each case starts from the 51 rows of a new list. Adding inserts a row at the selection and keeps
// that index selected; with nothing selected (-1) the row goes to the end and is selected there.
// Deleting keeps the index unless the last row went: after row 50 is deleted, row 49 is selected.
// The counter is one less than the number of rows.
void TstEditor::rowButtons_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("changed");
    QTest::newRow("add at row 5") << 5 << 0 << 52 << 5 << "51" << true;
    QTest::newRow("add at row 0") << 0 << 0 << 52 << 0 << "51" << true;
    QTest::newRow("add with none selected: at the end") << -1 << 0 << 52 << 51 << "51" << true;
    QTest::newRow("delete row 10") << 10 << 1 << 50 << 10 << "49" << true;
    QTest::newRow("delete the last row") << 50 << 1 << 50 << 49 << "49" << true;
    QTest::newRow("delete with none selected") << -1 << 1 << 51 << -1 << "50" << false;
}

void TstEditor::rowButtons()
{
    TestRig rig;
    auto mw = rig.window();
    EW *ew = mw->editor();
    // Two marked cells show afterwards whether the contents moved along with their rows.
    ew->LB->listModel()->setCell(5, 1, "five");
    ew->LB->listModel()->setCell(0, 2, "title");
    QFETCH(int, selected);
    ew->LB->setListIndex(selected);
    QFETCH(int, button);
    ew->BB[button]->click();
    QFETCH(int, rows);
    QCOMPARE(ew->LB->listCount(), rows);
    // Numbers follow the position, not the contents: after an insert or a delete they run from 0
    // again without a gap.
    QCOMPARE(numbers(ew), range(0, rows - 1));
    QFETCH(int, selectedAfter);
    QCOMPARE(ew->LB->listIndex(), selectedAfter);
    QFETCH(QString, count);
    QCOMPARE(ew->ST[1]->text(), count);
    QFETCH(bool, changed);
    QCOMPARE(ew->CellTextChanged, changed);
    // The contents are checked only in the cases that move or must keep a marked cell. Here the
    // new row takes index 5 and pushes "five" down to 6.
    if (QTest::currentDataTag() == QByteArray("add at row 5")) {
        QVERIFY(ew->rows()[5][1].isEmpty());
        QCOMPARE(ew->rows()[6][1], QStringLiteral("five"));
    }
    if (QTest::currentDataTag() == QByteArray("add at row 0"))
        QCOMPARE(ew->rows()[1][2], QStringLiteral("title")); // the header now stands in row 1
    if (QTest::currentDataTag() == QByteArray("delete with none selected"))
        QCOMPARE(ew->rows()[5][1], QStringLiteral("five"));
}

void TstEditor::deleteAll()
{
    TestRig rig;
    auto mw = rig.window();
    EW *ew = mw->editor();
    // The title, the box and both flags are set beforehand so that the test can tell what Delete
    // All resets from what it leaves alone: the title and CellTextChanged are reset, the box and
    // noteChanged stay.
    ew->EF[0]->setText("title");
    ew->CB->setValue(true);
    ew->CellTextChanged = true;
    Module1::noteChanged = true;
    ew->BB[2]->click();
    QVERIFY(ew->EF[0]->text().isEmpty());
    // The list keeps 50 numbered rows, one fewer than a new one.
    QCOMPARE(numbers(ew), range(0, 49));
    QCOMPARE(ew->ST[1]->text(), QStringLiteral("0"));
    QVERIFY(!ew->CellTextChanged);
    QVERIFY(ew->CB->isChecked());
    QVERIFY(Module1::noteChanged);
}

void TstEditor::columns()
{
    TestRig rig;
    auto mw = rig.window();
    EW *ew = mw->editor();
    QHeaderView *h = ew->LB->horizontalHeader();
    QCOMPARE(h->sectionSize(0), 30);
    QCOMPARE(h->sectionSize(1), 250);
    QCOMPARE(h->sectionSize(2), 260);
    QCOMPARE(h->sectionSize(3), 280);
    const QStringList headings{"No", "英語", "日本語訳", "解説"};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(ew->LB->model()->headerData(c, Qt::Horizontal).toString(), headings[c]);
    // Column 0 holds the row number and cannot be edited; column 2 stands for the text columns.
    QVERIFY(!(ew->LB->model()->flags(ew->LB->model()->index(3, 0)) & Qt::ItemIsEditable));
    QVERIFY(ew->LB->model()->flags(ew->LB->model()->index(3, 2)) & Qt::ItemIsEditable);
    QCOMPARE(ew->LB->model()->data(ew->LB->model()->index(3, 0), Qt::BackgroundRole).value<QColor>(), QColor(230, 230, 255));
    QVERIFY(ew->LB->model()->data(ew->LB->model()->index(3, 0), Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    // The user resizes columns 1 to 3 between 5% and 85% of the list's width.
    h->resizeSection(1, 5);
    // The list is 840 wide, so 5% is 42: a request for 5 pixels is raised to that.
    QCOMPARE(h->sectionSize(1), 42);
    h->resizeSection(2, 2000);
    // 85% of 840 is 714, so a request for 2000 is cut to that.
    QCOMPARE(h->sectionSize(2), 714);
    // A heading click never sorts.
    ew->LB->listModel()->setCell(1, 1, "b");
    ew->LB->listModel()->setCell(2, 1, "a");
    // The cells stand as "b" above "a", so an ascending sort would be visible in row 1.
    QVERIFY(ew->LB_SortColumn(1));
    emit h->sectionClicked(1);
    QCOMPARE(ew->rows()[1][1], QStringLiteral("b"));
}

void TstEditor::textDrops_data()
{
    // The pointer's x is given relative to the right edge of the column named by "boundary". The
    // edge itself still belongs to the column on its left; one pixel further starts the next one.
    QTest::addColumn<int>("dx"); // offset from a column boundary in the window
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("column");
    QTest::newRow("on the 1|2 boundary: left") << 0 << 1 << 1;
    QTest::newRow("one right of it") << 1 << 1 << 2;
    QTest::newRow("on the 2|3 boundary: left") << 0 << 2 << 2;
    QTest::newRow("one right of 2|3") << 1 << 2 << 3;
    // The right edge of column 1 lies 30 + 250 = 280 pixels into the list, so -260 lands at 20,
    // inside the 30-pixel number column. Such a drop goes to column 1 instead.
    QTest::newRow("over column 0: English") << -260 << 1 << 1;
}

void TstEditor::textDrops()
{
    TestRig rig;
    auto mw = rig.window();
    EW *ew = mw->editor();
    QHeaderView *h = ew->LB->horizontalHeader();
    QFETCH(int, boundary);
    // The list's real geometry: the column edges, and the middle of row 3.
    const int edge = ew->LB->viewport()->mapTo(ew, QPoint(h->sectionPosition(boundary) + h->sectionSize(boundary), 0)).x();
    // Positions are read from the live view and mapped to window coordinates, which LB_DropObject
    // takes; the frame and heading height may differ between styles.
    const QRect row3 = ew->LB->visualRect(ew->LB->model()->index(3, 1));
    const int y = ew->LB->viewport()->mapTo(ew, row3.center()).y();
    QFETCH(int, dx);
    // The list starts at x 11, so the lower limit of 12 keeps the point inside it.
    ew->LB_DropObject("dropped", QPoint(std::max(12, edge + dx), y));
    QFETCH(int, column);
    QCOMPARE(ew->rows()[3][static_cast<size_t>(column)], QStringLiteral("dropped"));
    // A drop also selects the row it lands on.
    QCOMPARE(ew->LB->listIndex(), 3);
    QVERIFY(ew->rows()[3][0] == "3"); // column 0 is never written
    QVERIFY(!ew->CellTextChanged && !Module1::noteChanged);
    // The row under the pointer, also at the first and last pixel of a row.
    const QRect row7 = ew->LB->visualRect(ew->LB->model()->index(7, 2));
    ew->LB_DropObject("top", ew->LB->viewport()->mapTo(ew, row7.topLeft() + QPoint(5, 0)));
    // Both drops must hit row 7, the second replacing the first; the blank cells in rows 6 and 8
    // show that neither one slipped to a neighbour.
    ew->LB_DropObject("bottom", ew->LB->viewport()->mapTo(ew, row7.bottomLeft() + QPoint(5, 0)));
    QCOMPARE(ew->rows()[7][2], QStringLiteral("bottom"));
    QCOMPARE(ew->rows()[6][2], QString());
    QCOMPARE(ew->rows()[8][2], QString());
    // On the heading: the first visible row.
    const QPoint heading = h->mapTo(ew, QPoint(h->sectionPosition(2) + 5, h->height() / 2));
    // The list has not been scrolled, so the first visible row is row 0.
    ew->LB_DropObject("heading", heading);
    QCOMPARE(ew->rows()[0][2], QStringLiteral("heading"));
}

// Moves a row through the model's own drag data, without simulating the mouse. Row 1 dropped on
// row 4 ends at index 4, and rows 2 to 4 each move up by one.
void TstEditor::dragReorder()
{
    TestRig rig;
    auto mw = rig.window();
    EW *ew = mw->editor();
    for (int i = 0; i < 6; ++i)
        ew->LB->listModel()->setCell(i, 1, QStringLiteral("r%1").arg(i));
    QMimeData *m = ew->LB->model()->mimeData({ew->LB->model()->index(1, 1)});
    // Row and column of -1 with a valid parent index is how Qt reports a drop onto an item and not
    // between two.
    ew->LB->model()->dropMimeData(m, Qt::MoveAction, -1, -1, ew->LB->model()->index(4, 1));
    // mimeData() hands ownership to the caller, and no drag object exists here to take it over.
    delete m;
    QStringList order;
    for (int i = 0; i < 6; ++i)
        order << ew->rows()[i][1];
    QCOMPARE(order, (QStringList{"r0", "r2", "r3", "r4", "r1", "r5"}));
    // The number column stays in place while the texts move, and no row is gained or lost.
    QCOMPARE(numbers(ew), range(0, 50));
    QCOMPARE(ew->rows().size(), 51);
    QVERIFY(!ew->CellTextChanged && !Module1::noteChanged);
}

void TstEditor::flags()
{
    TestRig rig;
    auto mw = rig.window();
    mw->EBB->click();
    EW *ew = mw->editor();
    // Cleared after the editor is shown, so that only the key press below can set it.
    Module1::noteChanged = false;
    // A key in the title field marks unsaved changes, even one that changes nothing.
    QTest::keyClick(ew->EF[0], Qt::Key_Left);
    QVERIFY(Module1::noteChanged);
    Module1::noteChanged = false;
    // Editing a cell of the selected row: the cell flag, not the unsaved one.
    ew->LB->setListIndex(2);
    // Opens the cell's line editor, which cellEditor() then returns; the pointer is of use only
    // while the cell is being edited.
    ew->LB->edit(ew->LB->model()->index(2, 1));
    QVERIFY(ew->pEditing);
    QLineEdit *cell = ew->LB->cellEditor();
    QVERIFY(cell);
    QTest::keyClicks(cell, "abc");
    QVERIFY(ew->CellTextChanged);
    // Also shows that selecting row 2 from code did not count as a change, unlike the mouse click
    // further down.
    QVERIFY(!Module1::noteChanged);
    QTest::keyClick(cell, Qt::Key_Return);
    // Waits in the event loop, since the cell editor may not have closed by the time the key press
    // returns.
    QTRY_VERIFY(!ew->pEditing);
    // The row was filled from the main window's text, so only the end of the cell is compared.
    QVERIFY(ew->rows()[2][1].endsWith("abc"));
    // A change of the selected row by the user marks unsaved changes.
    QTest::mouseClick(ew->LB->viewport(), Qt::LeftButton, {}, ew->LB->visualRect(ew->LB->model()->index(4, 2)).center());
    QVERIFY(Module1::noteChanged);
    QCOMPARE(ew->selectedRow(), 4);
    ew->CB->click();
    // The box and the editor's own flag move together: checked is 1, unchecked is 0.
    QCOMPARE(ew->shaffled, 1);
    ew->CB->click();
    QCOMPARE(ew->shaffled, 0);
}

// Follows a text from the main window into the editor and back: shown, hidden untouched, then
// shown again, edited and hidden. All of it goes through the button, the way that hands an edited
// list back.
void TstEditor::handOver()
{
    TestRig rig;
    auto mw = rig.window();
    Menu &m = Menu::instance();
    mw->readText = ";T;S:a;1;n:b;2;n:*0";
    mw->fName = "Mine";
    mw->shaffled = 1;
    // MakeArry keeps the text's order while a run is on, so the flag is raised just for the parse
    // and "a" stays ahead of "b".
    mw->playing = true;
    mw->MakeArry();
    mw->playing = false;
    // A marker: an untouched hide must leave it at 2, while a hand-over parses the text anew and
    // resets it to 0.
    mw->wardCount = 2;
    // Show by the button.
    mw->EBB->click();
    EW *ew = mw->editor();
    QVERIFY(mw->EWVisible && ew->isVisible());
    QCOMPARE(mw->EBB->text(), QStringLiteral("エディタを閉る"));
    QCOMPARE(m.item("EditOpen")->text, QStringLiteral("エディタを閉る"));
    QVERIFY(mw->EBB->isChecked());
    QCOMPARE(ew->EF[0]->text(), QStringLiteral("Mine"));
    QCOMPARE(ew->ST[1]->text(), QStringLiteral("2"));
    // The header, "a" and "b" make three rows, the last of them number 2, which is what the
    // counter shows.
    QCOMPARE(ew->rows().size(), 3);
    QCOMPARE(ew->rows()[1][1], QStringLiteral("a"));
    QCOMPARE(ew->LB->listIndex(), 1);
    QVERIFY(ew->CB->isChecked());
    QCOMPARE(ew->shaffled, 1);
    QVERIFY(!ew->CellTextChanged);
    // Keys and the keyboard display rest while it is shown.
    QVERIFY(!mw->Event_KeyDown("x"));
    // Hidden without an edit: nothing handed back.
    mw->EBB->click();
    QVERIFY(!mw->EWVisible && !ew->isVisible());
    QCOMPARE(mw->EBB->text(), QStringLiteral("エディタを開く"));
    QCOMPARE(mw->wardCount, 2);
    QCOMPARE(mw->readText, QStringLiteral(";T;S:a;1;n:b;2;n:*0"));
    // Edited and hidden: the list comes back, parsed anew, with the main window's flag.
    mw->EBB->click();
    QCOMPARE(mw->editor(), ew); // the same window again
    ew->LB->listModel()->setCell(2, 1, "bee");
    ew->EF[0]->setText("Renamed");
    // Set by hand because setCell does not raise it; without it the hide below would hand nothing
    // back.
    ew->CellTextChanged = true;
    // Unchecked in the editor only: the text still comes back ending in "*1", since the trailer is
    // written from mw->shaffled, set to 1 at the start.
    ew->CB->setValue(false);
    mw->EBB->click();
    QCOMPARE(mw->readText, QStringLiteral(";T;S:a;1;n:bee;2;n:*1"));
    QCOMPARE(mw->fName, QStringLiteral("Renamed"));
    QCOMPARE(mw->wardCount, 0);
    QCOMPARE(mw->wardNumber, 2);
    QVERIFY(!ew->CellTextChanged);
}

// The menu command shows and hides the same window as the button, but its hide never touches the
// main window's text, even when a cell was changed.
void TstEditor::cmdEDoesNotHandBack()
{
    TestRig rig;
    auto mw = rig.window();
    Menu &m = Menu::instance();
    mw->readText = ";T;S:a;1;n:*0";
    mw->MakeArry();
    QCOMPARE(m.choose("EditOpen"), false);
    EW *ew = mw->editor();
    QVERIFY(mw->EWVisible && mw->EBB->isChecked());
    ew->LB->listModel()->setCell(1, 1, "edited");
    ew->CellTextChanged = true;
    m.choose("EditOpen");
    QVERIFY(!mw->EWVisible && !mw->EBB->isChecked());
    QCOMPARE(mw->readText, QStringLiteral(";T;S:a;1;n:*0"));
    QCOMPARE(ew->rows()[1][1], QStringLiteral("edited")); // kept in the hidden list
    // Shown again by Cmd+E: refilled, the flag left as it was.
    m.choose("EditOpen");
    // Showing the editor fills the list from readText again, so the text that was never handed
    // back is gone.
    QCOMPARE(ew->rows()[1][1], QStringLiteral("a"));
    QVERIFY(ew->CellTextChanged);
    // Then the button hides it and hands the refilled list back, parsed anew.
    mw->wardCount = 1;
    mw->EBB->click();
    QCOMPARE(mw->readText, QStringLiteral(";T;S:a;1;n:*0"));
    // The text that comes back equals the old one, so only the reset of wardCount from 1 to 0
    // proves that a hand-over took place.
    QCOMPARE(mw->wardCount, 0);
}

void TstEditor::manyHeadingsComeBack()
{
    TestRig rig;
    auto mw = rig.window();
    // Collection 11 has 39 headings among its 155 records, which makes it a good check that
    // records with an empty English field survive the way through the list.
    Menu::instance().choose("Title", 11);
    mw->playing = true; // compare in text order
    mw->MakeArry();
    const QString before = mw->readText;
    mw->EBB->click();
    EW *ew = mw->editor();
    // Changes the length of one note and no record count; a colon here would add a record and
    // spoil the comparison below.
    ew->LB->listModel()->setCell(3, 3, ew->rows()[3][3] + "!");
    ew->CellTextChanged = true;
    mw->EBB->click();
    QCOMPARE(mw->wardNumber, 155);
    // Every record ends with one colon, so equal counts mean that none was lost or added.
    QCOMPARE(mw->readText.count(':'), before.count(':'));
}

// An answer of -1 means that no question is expected and none is queued. "saveTo" is relative to
// the rig's home folder. The window may close only if nothing changed, the save succeeded or the
// user declined it.
void TstEditor::closeQuestion_data()
{
    QTest::addColumn<bool>("noteChanged");
    QTest::addColumn<int>("answer"); // 0 save, 1 don't save, 2 cancel
    QTest::addColumn<QString>("saveTo"); // "" cancels the save dialog
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    QTest::newRow("no changes: no question") << false << -1 << "" << true << false;
    QTest::newRow("save") << true << 0 << "out.typ" << true << true;
    QTest::newRow("save, dialog cancelled: stays open") << true << 0 << "" << false << false;
    // The folder does not exist, so the file cannot be written although the dialog gave a path.
    QTest::newRow("save fails: stays open") << true << 0 << "no/such/dir/out.typ" << false << false;
    QTest::newRow("don't save") << true << 1 << "" << true << false;
    QTest::newRow("cancel") << true << 2 << "" << false << false;
}

void TstEditor::closeQuestion()
{
    TestRig rig;
    auto mw = rig.window();
    mw->EBB->click();
    // A QPointer turns null once the window is deleted, which lets the test tell a closed editor
    // from one that stayed open.
    QPointer<EW> ew = mw->editor();
    QFETCH(bool, noteChanged);
    Module1::noteChanged = noteChanged;
    QFETCH(int, answer);
    if (answer >= 0)
        rig.dialogs.saveChangesAnswers.push_back(answer);
    QFETCH(QString, saveTo);
    if (!saveTo.isEmpty())
        rig.dialogs.saveAnswers.push_back(rig.home() + "/" + saveTo);
    ew->close();
    // The closed window is deleted later through a posted event. No event loop is running here, so
    // the event is delivered by hand; otherwise the pointer would not be null yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(rig.dialogs.saveChangesAsked, answer >= 0 ? 1 : 0);
    // The scripted dialog joins message, explanation and the two button captions with '|', so one
    // comparison covers all four.
    if (answer >= 0)
        QCOMPARE(rig.dialogs.lastSaveChangesMessage,
                 QStringLiteral("アプリを閉じる前に、変更した楽譜を保存しますか？|保存しない場合は、変更した部分は破棄されます。 |保存|保存しない"));
    QFETCH(bool, closed);
    QCOMPARE(ew.isNull(), closed);
    QCOMPARE(mw->EWVisible, !closed);
    if (closed) {
        // Declining to save clears the flag as well, so the dropped changes do not raise the
        // question again.
        QVERIFY(!Module1::noteChanged);
        QCOMPARE(mw->EBB->text(), QStringLiteral("エディタを開く"));
        QVERIFY(!mw->EBB->isChecked());
    } else {
        // After a cancel or a failed save the changes still count as unsaved.
        QVERIFY(Module1::noteChanged);
    }
    QFETCH(bool, written);
    QCOMPARE(QFileInfo::exists(rig.home() + "/out.typ"), written);
}

void TstEditor::closeAndRecreate()
{
    TestRig rig;
    auto mw = rig.window();
    mw->EBB->click();
    QPointer<EW> ew = mw->editor();
    ew->EF[0]->setText("gone");
    // The rig starts with noteChanged false and nothing here sets it, so the close asks no
    // question.
    ew->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ew.isNull());
    QVERIFY(!Menu::instance().hasHandler("EditCopy")); // its handlers went with it
    mw->EBB->click();
    EW *again = mw->editor();
    // The new editor takes its title from the main window; "gone" went with the old one.
    QCOMPARE(again->EF[0]->text(), mw->fName);
    QCOMPARE(again->rows().size(), mw->readText.count(':')); // filled anew from the main window's text
    QVERIFY(Menu::instance().hasHandler("EditCopy"));
}

// Uses one editor for a chain of saves and loads, so the order matters: later steps rely on the
// rows, flag and title left by earlier ones. Answers are queued one at a time, and a step without
// one tests the cancel.
void TstEditor::editorFiles()
{
    TestRig rig;
    auto mw = rig.window();
    EW *ew = mw->editor();
    // A fresh list saved: two empty records and the trailer.
    ew->EF[0]->setText("Fresh");
    rig.dialogs.saveAnswers.push_back(rig.home() + "/fresh.typ");
    ew->BB[4]->click();
    QCOMPARE(rig.dialogs.saveDefaults.last(), QStringLiteral("Fresh.typ"));
    QCOMPARE(ew->fName, QStringLiteral("Fresh"));
    // The 50 blank entry rows are not all written: the header and one blank entry give ";;:" each,
    // then the trailer follows.
    QCOMPARE(readTestFile(rig.home() + "/fresh.typ"), QByteArray(";;:;;:*0"));
    // Reading a file with two trailers: records before the first "*", its flag 1.
    writeTestFile(rig.home() + "/Lesson.typ", ";Les;Sub:a;b;c:*1*0");
    rig.dialogs.openAnswers.push_back(rig.home() + "/Lesson.typ");
    // Both flags are cleared so that the load alone accounts for their values below.
    ew->CellTextChanged = false;
    Module1::noteChanged = false;
    ew->BB[3]->click();
    QCOMPARE(ew->fName, QStringLiteral("Lesson"));
    QCOMPARE(ew->EF[0]->text(), QStringLiteral("Lesson"));
    QCOMPARE(ew->rows().size(), 2);
    // One entry follows the header, so the last row has number 1.
    QCOMPARE(ew->ST[1]->text(), QStringLiteral("1"));
    QCOMPARE(ew->shaffled, 1);
    QVERIFY(!ew->CB->isChecked()); // the box is left as it was
    QVERIFY(ew->CellTextChanged);
    QVERIFY(!Module1::noteChanged);
    // Cancelled open: rows stay, the flag is set all the same.
    ew->CellTextChanged = false;
    // The only queued path was used up above, so the dialog now reports a cancel.
    ew->BB[3]->click();
    QCOMPARE(ew->rows().size(), 2);
    QVERIFY(ew->CellTextChanged);
    // Saving the read list writes the file's flag; an existing file is replaced.
    rig.dialogs.saveAnswers.push_back(rig.home() + "/fresh.typ");
    ew->BB[4]->click();
    // The second trailer of the file that was read is gone: only the records and the first flag
    // are written back.
    QCOMPARE(readTestFile(rig.home() + "/fresh.typ"), QByteArray(";Les;Sub:a;b;c:*1"));
    // Cancelled save: nothing written, the title taken all the same.
    ew->EF[0]->setText("Other");
    // No save answer is left, so this one is cancelled.
    ew->BB[4]->click();
    QCOMPARE(ew->fName, QStringLiteral("Other"));
    // A file without "*" and without ":".
    writeTestFile(rig.home() + "/plain.txt", "no colon");
    rig.dialogs.openAnswers.push_back(rig.home() + "/plain.txt");
    ew->BB[3]->click();
    QCOMPARE(ew->rows().size(), 0);
    // Without a colon there is no complete record and the list is empty; the number of its last
    // row is then 0 - 1 = -1.
    QCOMPARE(ew->ST[1]->text(), QStringLiteral("-1"));
    QCOMPARE(ew->shaffled, 0);
}

void TstEditor::fileMenuWhileShown()
{
    TestRig rig;
    auto mw = rig.window();
    Menu &m = Menu::instance();
    mw->EBB->click();
    EW *ew = mw->editor();
    // Copies of the main window's state, to show that File > Open and Save work on the editor
    // alone while it is shown.
    const QString readText = mw->readText, fName = mw->fName, ef = mw->EF[0]->text();
    writeTestFile(rig.home() + "/e.typ", ";E;:x;y;z:*0");
    rig.dialogs.openAnswers.push_back(rig.home() + "/e.typ");
    m.choose("FileOpen");
    QCOMPARE(ew->EF[0]->text(), QStringLiteral("e"));
    rig.dialogs.saveAnswers.push_back(rig.home() + "/f.typ");
    m.choose("FileSave");
    QCOMPARE(readTestFile(rig.home() + "/f.typ"), QByteArray(";E;:x;y;z:*0"));
    QCOMPARE(mw->readText, readText);
    QCOMPARE(mw->fName, fName);
    QCOMPARE(mw->EF[0]->text(), ef);
    // The list read from the file reaches the main window at the next hide by the button.
    mw->EBB->click();
    // Loading a file marks the list as changed, so the button's hide hands it back although no
    // cell was edited.
    QCOMPARE(mw->readText, QStringLiteral(";E;:x;y;z:*0"));
    QCOMPARE(mw->fName, QStringLiteral("e"));
}

void TstEditor::editMenu()
{
    TestRig rig;
    auto mw = rig.window();
    Menu &m = Menu::instance();
    mw->EBB->click();
    EW *ew = mw->editor();
    // Brings the items' enabled states up to date before they are read.
    m.update();
    for (const char *n : {"EditSelectAll", "EditCopy", "EditPaste", "EditCut", "EditClear"})
        QVERIFY2(m.item(n)->enabled, n);
    QVERIFY(!m.item("EditUndo")->enabled);
    QClipboard *cb = QGuiApplication::clipboard();
    // No cell open: only Select All acts, on the title field.
    ew->EF[0]->setText("タイトル");
    // A marker that a copy or cut without an open cell would overwrite.
    cb->setText("keep");
    m.choose("EditCopy");
    m.choose("EditCut");
    m.choose("EditPaste");
    m.choose("EditClear");
    QCOMPARE(cb->text(), QStringLiteral("keep"));
    QCOMPARE(ew->EF[0]->text(), QStringLiteral("タイトル"));
    m.choose("EditSelectAll");
    QCOMPARE(ew->EF[0]->selectedText(), QStringLiteral("タイトル"));
    // On an open cell with Japanese text.
    ew->LB->listModel()->setCell(1, 2, "日本語の文です");
    ew->LB->edit(ew->LB->model()->index(1, 2));
    // From here on the menu acts on this line editor and no longer on the title field.
    QLineEdit *cell = ew->LB->cellEditor();
    QVERIFY(cell && ew->pEditing);
    m.choose("EditSelectAll");
    QCOMPARE(cell->selectedText(), QStringLiteral("日本語の文です"));
    // Select All just marked the whole cell, so the selection is emptied before the copy.
    cell->setSelection(0, 0);
    m.choose("EditCopy");
    QCOMPARE(cb->text(), QString()); // an empty selection copies an empty text
    cell->setSelection(3, 2); // "の文"
    m.choose("EditCut");
    QCOMPARE(cb->text(), QStringLiteral("の文"));
    // Characters 3 and 4 are cut from the seven, which leaves five; pasting at position 3 below
    // restores the sentence.
    QCOMPARE(cell->text(), QStringLiteral("日本語です"));
    cell->setCursorPosition(3);
    m.choose("EditPaste");
    QCOMPARE(cell->text(), QStringLiteral("日本語の文です"));
    // The clipboard now holds only an image, so a paste must leave the cell as it is.
    cb->setImage(QImage(4, 4, QImage::Format_RGB32)); // no text on the clipboard
    m.choose("EditPaste");
    QCOMPARE(cell->text(), QStringLiteral("日本語の文です"));
    // Only the first character is selected, so an empty cell afterwards proves that Clear ignores
    // the selection.
    cell->setSelection(0, 1);
    m.choose("EditClear");
    QCOMPARE(cell->text(), QString()); // the whole cell, not only the selection
}

QTEST_MAIN(TstEditor)
#include "tst_editor.moc"
