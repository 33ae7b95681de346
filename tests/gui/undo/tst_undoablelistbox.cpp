/*
 * Tests the undoable list box with Qt Test: each test function drives a fresh list with plain
 * setters, recorded u-operations, mouse and key events, then compares the rows' text and the
 * actions on the host's stack through Undo and Redo. init builds a window holding a
 * DraggableListbox and a ListHost that records each Modified action the list sends. cleanup clears
 * the edit field's drag runner and the pending move kept in UndoGlobals, which outlive a single
 * test. The helpers set column and cell types, fill rows, find points on screen, and act out a
 * mouse row drag that DraggableListbox carries to a drop. The last two tests check how an owner's
 * failure is passed on or reported.
 */
#include "caughtreports.h"
#include "core/undo/changeaction.h"
#include "core/undo/moveaction.h"
#include "core/undo/removeaction.h"
#include "core/undo/runtimeexceptionplus.h"
#include "gui/undo/undoableeditfield.h"
#include "gui/undo/undoablelistbox.h"
#include "gui/undo/undoglobals.h"
#include "stackhost.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

using CellType = UndoableListbox::CellType;

// Stands in for the window that owns the list: it records every action the
// list reports on its stack, under the list's own menu text, and keeps the
// captions the stack gives it.
class ListHost : public StackHost {
public:
    // Each action the list reports goes onto the stack with an empty menu text, so the captions
    // the tests expect ("Undo Insert", "Undo Typing") must come from the action itself.
    explicit ListHost(UndoableListbox &list)
    {
        connection = QObject::connect(&list, &UndoableListbox::Modified,
            [this](const std::shared_ptr<UndoableAction> &action) {
                // With failing set, nothing is recorded and the exception goes back into the list
                // operation that sent Modified; the trace tests rely on this.
                if (failing)
                    throw RuntimeException(QStringLiteral("owner failed"));
                stack.Record(action, QString());
            });
    }
    // The lambda captures this, so it is cut loose before the host is gone.
    ~ListHost() override { QObject::disconnect(connection); }

    // Set by a test so that the next report the list sends throws instead of being recorded.
    bool failing = false;
    // Kept so that the destructor can break exactly this connection.
    QMetaObject::Connection connection;
};

// The offscreen platform has no drag loop: QDrag::exec returns at once. This
// list stands in for it the way a platform does, by delivering the drag
// and the drop to the view under the pointer, here the list itself at
// dropPoint.
class DraggableListbox : public UndoableListbox {
public:
    // Viewport coordinates at which runDrag delivers the enter, move and drop events.
    QPoint dropPoint;
    // Counts calls to runDrag, so a test can tell a drag that changed nothing from no drag at all.
    int dragsStarted = 0;

protected:
    // Sends enter, then move; when the move is refused there is no drop and IgnoreAction comes
    // back, as with a target that refuses the drop. Otherwise the drop's own action is returned,
    // or IgnoreAction when the drop was not accepted.
    Qt::DropAction runDrag(QDrag *drag) override
    {
        ++dragsStarted;
        const auto *mime = drag->mimeData();
        // MoveAction is both the proposed and the only possible action, so a row drag can only
        // move.
        QDragEnterEvent enter(dropPoint, Qt::MoveAction, mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport(), &enter);
        QDragMoveEvent move(dropPoint, Qt::MoveAction, mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport(), &move);
        if (!move.isAccepted())
            return Qt::IgnoreAction;
        QDropEvent drop(dropPoint, Qt::MoveAction, mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport(), &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }
};

// Maps one letter of a type string to a cell type; any other character, '-' included, gives
// Default. Example: "NEC" gives Normal, Editable, CheckBox for columns 0 to 2.
CellType typeFromLetter(QChar letter)
{
    switch (letter.unicode()) {
    case 'N':
        return CellType::Normal;
    case 'C':
        return CellType::CheckBox;
    case 'E':
        return CellType::Editable;
    default:
        return CellType::Default;
    }
}

// '-' leaves a cell following its column.
void setOwnTypes(UndoableListbox &list, int row, const QString &ownTypes)
{
    // One letter for each column, starting at column 0; a shorter string leaves the later cells
    // untouched.
    for (int column = 0; column < ownTypes.size(); ++column)
        list.setCellType(row, column, typeFromLetter(ownTypes.at(column)));
}

// The class window's list: forenames, surname and form class.
void setUpColumns(UndoableListbox &list, const QString &columnTypes)
{
    // The column count comes from the string's length, while the three labels are set whatever it
    // is; every test uses three letters.
    list.setColumnCount(int(columnTypes.size()));
    list.setHeaderLabels({ "Forenames", "Surname", "Class" });
    for (int column = 0; column < columnTypes.size(); ++column)
        list.setColumnType(column, typeFromLetter(columnTypes.at(column)));
}

// Rows put in the plain way, so that none of them is recorded.
void putRows(UndoableListbox &list, const QStringList &rowTexts)
{
    // Fields are split on tabs. A missing field reads as empty through value(), and fields past
    // the last column are ignored. A check-box cell is checked only by exactly "TRUE".
    for (const QString &rowText : rowTexts) {
        const QStringList fields = rowText.split('\t');
        list.addRow();
        // addRow appends, so the new row is the last one.
        const int row = list.rowCount() - 1;
        for (int column = 0; column < list.columnCount(); ++column) {
            if (list.isCheckBoxCell(row, column))
                list.setCellCheck(row, column, fields.value(column) == "TRUE");
            else
                list.setCell(row, column, fields.value(column));
        }
    }
}

// The row texts in order, the form in which every test compares the list.
QStringList rowTexts(const UndoableListbox &list)
{
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts.append(list.Row2string(row));
    return texts;
}

// In viewport coordinates, the space QTest events on the viewport use.
QPoint cellCentre(const UndoableListbox &list, int row, int column)
{
    return list.visualRect(list.model()->index(row, column)).center();
}

// Builds the style option for a checkable cell with text, as a view item would be drawn, and asks
// the style where the check indicator lies. A click at its centre toggles the box, where a click
// elsewhere in the cell would not.
QPoint checkBoxCentre(const UndoableListbox &list, int row, int column)
{
    QStyleOptionViewItem option;
    option.initFrom(list.viewport());
    option.rect = list.visualRect(list.model()->index(row, column));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = list.cell(row, column);
    return list.style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list.viewport())
        .center();
}

// A row drag made with the mouse: press on the row, move past the drag
// distance (which starts the drag) and release at the drop point.
void dragRow(DraggableListbox &list, int row, const QPoint &dropPoint)
{
    // The press is on the row's first column.
    const QPoint start = cellCentre(list, row, 0);
    list.dropPoint = dropPoint;
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, start);
    // Each step is startDragDistance() + 2 pixels downwards, so the first move already passes the
    // drag distance.
    const QPoint step(0, QApplication::startDragDistance() + 2);
    QTest::mouseMove(list.viewport(), start + step);
    QTest::mouseMove(list.viewport(), start + 2 * step);
    // runDrag delivers the drop at list.dropPoint; the release is only sent there too.
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, dropPoint);
}

// A point in the editor at which a press falls between the characters
// before and after position.
QPoint pointAtPosition(QLineEdit &editor, int position)
{
    // Scans the editor's middle line from left to right and returns the first x at which
    // cursorPositionAt gives position. The result is (-1, -1) when no x does; callers check for
    // that.
    const int y = editor.height() / 2;
    for (int x = 0; x < editor.width(); ++x) {
        if (editor.cursorPositionAt(QPoint(x, y)) == position)
            return QPoint(x, y);
    }
    return QPoint(-1, -1);
}

// Undo brings back the rows before the edit, Redo the rows after it, and
// so on, all under the menu text of the edit.
void checkUndoRedo(ListHost &host, const UndoableListbox &list, const QStringList &before,
    const QStringList &after, const QString &menuText)
{
    // Exactly one action before and after, so Undo and Redo replay the edit without recording
    // anything new. The second round shows that a redone action can be undone again.
    QCOMPARE(host.stack.actionCount(), 1);
    QCOMPARE(host.undoCaption, "Undo " + menuText);
    for (int round = 0; round < 2; ++round) {
        host.stack.Undo();
        QCOMPARE(rowTexts(list), before);
        QCOMPARE(host.redoCaption, "Redo " + menuText);
        host.stack.Redo();
        QCOMPARE(rowTexts(list), after);
        QCOMPARE(host.undoCaption, "Undo " + menuText);
    }
    QCOMPARE(host.stack.actionCount(), 1);
}

} // namespace

// Each test function with a _data partner runs once for each of its rows, with init and cleanup
// around each run.
class TestUndoableListbox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void rowText_data();
    void rowText();
    void recordedRowOperations_data();
    void recordedRowOperations();
    void cellEditTyped_data();
    void cellEditTyped();
    void checkBoxClicked_data();
    void checkBoxClicked();
    void rowDragged_data();
    void rowDragged();
    void pressWhileEditing_data();
    void pressWhileEditing();
    void undoWhileEditing();
    void textDraggedOutOfCell();
    void rowsRemovedUnrecorded_data();
    void rowsRemovedUnrecorded();
    void ownerClaims_data();
    void ownerClaims();
    void traces_data();
    void traces();
    void failuresEndAtTheHandlerQtCalls_data();
    void failuresEndAtTheHandlerQtCalls();

private:
    // Owns the list through the layout, so resetting it deletes the list too.
    std::unique_ptr<QWidget> window;
    // Not owned here; it lives as long as window does.
    DraggableListbox *list = nullptr;
    // Destroyed in cleanup after the window, so its disconnect comes after the list is gone.
    std::unique_ptr<ListHost> host;
};

// A fresh window, list and host for every run, so no rows, types or stack entries carry over.
void TestUndoableListbox::init()
{
    window = std::make_unique<QWidget>();
    list = new DraggableListbox;
    list->setObjectName("ListBox1");
    // Extended selection lets rowDragged select two rows before dragging one of them.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *layout = new QVBoxLayout(window.get());
    layout->addWidget(list);
    // The height leaves room below five rows for the "below every row" drop point, which
    // rowDragged checks lies inside the viewport.
    window->resize(420, 300);
    // Made after the list, since it connects to the list's Modified signal.
    host = std::make_unique<ListHost>(*list);
}

void TestUndoableListbox::cleanup()
{
    // The drag runner and the pending move are shared state that would otherwise reach the next
    // test.
    UndoableEditField::setDragRunner({});
    UndoGlobals::forgetPendingMove();
    window.reset();
    host.reset();
}

void TestUndoableListbox::rowText_data()
{
    QTest::addColumn<QString>("columnTypes");
    QTest::addColumn<QString>("ownTypes");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("expected");

    // A check-box cell is checked by "TRUE" and otherwise shows the text
    // given, which its row text ignores.
    QTest::newRow("empty last cell keeps its tab")
        << "NNN"
        << "---" << QStringList { "Ann", "Smith", "" } << "Ann\tSmith\t";
    // An empty first cell still gives its tab, so the row text keeps three fields.
    QTest::newRow("empty first cell")
        << "NNN"
        << "---" << QStringList { "", "Smith", "7B" } << "\tSmith\t7B";
    QTest::newRow("checked column")
        << "NNC"
        << "---" << QStringList { "Ann", "Smith", "TRUE" } << "Ann\tSmith\tTRUE";
    // Column 1 is a check box; "yes" is not "TRUE", so rowText sets it as text and the row text
    // gives FALSE.
    QTest::newRow("unchecked column with a text")
        << "NCN"
        << "---" << QStringList { "Ann", "yes", "7B" } << "Ann\tFALSE\t7B";
    // The cell's own type C overrides the column's N, so "TRUE" checks the box.
    QTest::newRow("check-box cell in a text column")
        << "NNN"
        << "-C-" << QStringList { "Ann", "TRUE", "7B" } << "Ann\tTRUE\t7B";
    // The cell's own type N overrides the column's C, so "TRUE" is plain text, shown as it stands.
    QTest::newRow("text cell in a check-box column")
        << "NNC"
        << "--N" << QStringList { "Ann", "Smith", "TRUE" } << "Ann\tSmith\tTRUE";
    // An editable cell's text comes out like a normal cell's.
    QTest::newRow("editable cell")
        << "NEN"
        << "---" << QStringList { "Ann", "Smith", "7B" } << "Ann\tSmith\t7B";
}

void TestUndoableListbox::rowText()
{
    QFETCH(QString, columnTypes);
    QFETCH(QString, ownTypes);
    QFETCH(QStringList, cells);
    QFETCH(QString, expected);

    setUpColumns(*list, columnTypes);
    list->addRow();
    setOwnTypes(*list, 0, ownTypes);
    // Check-box cells given "TRUE" are checked; every other cell gets the text, check-box cells
    // with other text included.
    for (int column = 0; column < cells.size(); ++column) {
        if (list->isCheckBoxCell(0, column) && cells.at(column) == "TRUE") {
            list->setCellCheck(0, column, true);
        } else {
            list->setCell(0, column, cells.at(column));
        }
    }
    QCOMPARE(list->Row2string(0), expected);
    // Plain setters record nothing.
    QCOMPARE(host->stack.actionCount(), 0);
}

void TestUndoableListbox::recordedRowOperations_data()
{
    QTest::addColumn<QString>("columnTypes");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("menuText");

    // Five rows, Ann to Ed. withoutThird (Cy gone from index 2) is the row list after a removal
    // and before an insertion in the middle.
    const QStringList five { "Ann\tAdams\t7A", "Bob\tBrown\t7B", "Cy\tCole\t7C", "Di\tDunn\t7D",
        "Ed\tEvans\t7E" };
    QStringList withoutThird = five;
    withoutThird.removeAt(2);
    QStringList withoutLast = five;
    withoutLast.removeLast();

    // Missing fields become empty cells: "Ann" gives "Ann\t\t".
    QTest::newRow("add a name only")
        << "NNN" << QStringList() << "add" << 0 << "Ann" << QStringList { "Ann\t\t" } << "Insert";
    QTest::newRow("add after rows")
        << "NNN" << QStringList { "Ann\tAdams\t7A" } << "add" << 0 << "Bob\tBrown\t7B"
        << QStringList { "Ann\tAdams\t7A", "Bob\tBrown\t7B" } << "Insert";
    // Fields past the third column are dropped: "a\tb\tc\td" gives "a\tb\tc".
    QTest::newRow("add more fields than columns")
        << "NNN" << QStringList() << "add" << 0 << "a\tb\tc\td" << QStringList { "a\tb\tc" }
        << "Insert";
    QTest::newRow("insert at the top")
        << "NNN" << QStringList { "Bob\tBrown\t7B" } << "insert" << 0 << "Ann\tAdams\t7A"
        << QStringList { "Ann\tAdams\t7A", "Bob\tBrown\t7B" } << "Insert";
    QTest::newRow("insert in the middle")
        << "NNN" << withoutThird << "insert" << 2 << "Cy\tCole\t7C" << five << "Insert";
    // uInsertRow checks the box for "True"; the row text gives it back as "TRUE".
    QTest::newRow("insert with a check box")
        << "NNC" << QStringList { "Ann\tAdams\tFALSE" } << "insert" << 1 << "Bob\tBrown\tTrue"
        << QStringList { "Ann\tAdams\tFALSE", "Bob\tBrown\tTRUE" } << "Insert";
    QTest::newRow("remove row 2 of 5")
        << "NNN" << five << "remove" << 2 << "" << withoutThird << "Delete";
    QTest::newRow("remove the last row")
        << "NNN" << five << "remove" << 4 << "" << withoutLast << "Delete";
    QTest::newRow("remove a checked row")
        << "NNC" << QStringList { "Ann\tAdams\tTRUE", "Bob\tBrown\tFALSE" } << "remove" << 0 << ""
        << QStringList { "Bob\tBrown\tFALSE" } << "Delete";
}

// row is used only by insert and remove, and rowText only by add and insert.
void TestUndoableListbox::recordedRowOperations()
{
    QFETCH(QString, columnTypes);
    QFETCH(QStringList, before);
    QFETCH(QString, operation);
    QFETCH(int, row);
    QFETCH(QString, rowText);
    QFETCH(QStringList, after);
    QFETCH(QString, menuText);

    setUpColumns(*list, columnTypes);
    putRows(*list, before);
    // Confirms that the plain fill recorded nothing, so the one action checked below is the
    // operation's.
    QVERIFY(host->stack.actionCount() == 0);

    if (operation == "add")
        list->uAddRow(rowText);
    else if (operation == "insert")
        list->uInsertRow(row, rowText);
    else
        list->uRemoveRow(row);

    QCOMPARE(rowTexts(*list), after);
    checkUndoRedo(*host, *list, before, after, menuText);
}

// typed replaces the whole surname, since the editor opens with its text selected.
void TestUndoableListbox::cellEditTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("rowAfter");
    QTest::addColumn<bool>("recorded");

    QTest::newRow("new surname, Return") << "Jones"
                                         << "return"
                                         << "Ann\tJones\t7B" << true;
    QTest::newRow("new surname, another row clicked") << "Jones"
                                                      << "click"
                                                      << "Ann\tJones\t7B" << true;
    QTest::newRow("new surname, Tab to the next editable cell") << "Jones"
                                                                << "tab"
                                                                << "Ann\tJones\t7B" << true;
    // A change of case alone stays in the cell but is not recorded.
    QTest::newRow("case only") << "SMITH"
                               << "return"
                               << "Ann\tSMITH\t7B" << false;
    QTest::newRow("same text") << "smith"
                               << "return"
                               << "Ann\tsmith\t7B" << false;
    // Escape throws the typed text away; the cell keeps "smith" and nothing is recorded.
    QTest::newRow("Escape") << "Jones"
                            << "escape"
                            << "Ann\tsmith\t7B" << false;
}

void TestUndoableListbox::cellEditTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, ending);
    QFETCH(QString, rowAfter);
    QFETCH(bool, recorded);

    // Only column 1 is editable, so Tab from row 0's surname goes to row 1's surname.
    setUpColumns(*list, "NEN");
    const QStringList before { "Ann\tsmith\t7B", "Bob\tBrown\t7C" };
    putRows(*list, before);
    window->show();
    // The window must be active for the editor to take keyboard focus.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Both signals carry the row and column of the cell.
    QSignalSpy gotFocus(list, &UndoableListbox::CellGotFocus);
    QSignalSpy lostFocus(list, &UndoableListbox::CellLostFocus);

    // A double click as the platform sends it: a click, then a second press
    // that is the double click, then its release.
    const QPoint surname = cellCentre(*list, 0, 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, surname);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, surname);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, surname);
    // The double click has opened an editor on row 0's surname.
    UndoableEditField *editor = list->activeCellEditor();
    QVERIFY(editor);
    QCOMPARE(gotFocus.size(), 1);
    QCOMPARE(gotFocus.at(0), (QVariantList { 0, 1 }));
    // The whole old text is selected, so the typed keys replace it.
    QCOMPARE(editor->selectedText(), "smith");
    QTest::keyClicks(editor, typed);

    if (ending == "return")
        QTest::keyClick(editor, Qt::Key_Return);
    else if (ending == "tab")
        QTest::keyClick(editor, Qt::Key_Tab);
    else if (ending == "escape")
        QTest::keyClick(editor, Qt::Key_Escape);
    else
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellCentre(*list, 1, 0));

    // The view closes an editor once the key has been handled.
    QTRY_COMPARE(lostFocus.size(), 1);
    QCOMPARE(lostFocus.at(0), (QVariantList { 0, 1 }));
    // Row 1 is never changed in any case.
    const QStringList after { rowAfter, before.at(1) };
    QCOMPARE(rowTexts(*list), after);
    // Tab has closed the first editor and opened one on (1, 1), giving a second CellGotFocus.
    if (ending == "tab") {
        // The next editable cell is being edited now, past the cells that
        // are not; leaving it unchanged adds nothing.
        QCOMPARE(gotFocus.size(), 2);
        QCOMPARE(gotFocus.at(1), (QVariantList { 1, 1 }));
        QVERIFY(list->activeCellEditor());
        // Return on the unchanged second cell closes it without adding an action.
        QTest::keyClick(list->activeCellEditor(), Qt::Key_Return);
        QTRY_COMPARE(lostFocus.size(), 2);
    }
    if (!recorded) {
        QCOMPARE(host->stack.actionCount(), 0);
        return;
    }
    // One action under "Typing", whichever of Return, Tab or a click ended the edit.
    checkUndoRedo(*host, *list, before, after, "Typing");
}

void TestUndoableListbox::checkBoxClicked_data()
{
    QTest::addColumn<QString>("columnTypes");
    QTest::addColumn<QString>("ownTypes");
    QTest::addColumn<QString>("rowBefore");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("rowAfter");
    QTest::addColumn<bool>("bySpace");

    QTest::newRow("check") << "NNC"
                           << "---"
                           << "Ann\tSmith\tFALSE" << 2 << "Ann\tSmith\tTRUE" << false;
    QTest::newRow("check with Space") << "NNC"
                                      << "---"
                                      << "Ann\tSmith\tFALSE" << 2 << "Ann\tSmith\tTRUE" << true;
    QTest::newRow("uncheck") << "NNC"
                             << "---"
                             << "Ann\tSmith\tTRUE" << 2 << "Ann\tSmith\tFALSE" << false;
    QTest::newRow("check-box cell in a text column")
        << "NNN"
        << "-C-"
        << "Ann\tFALSE\t7B" << 1 << "Ann\tTRUE\t7B" << false;
    // Column 2 holds text, so a click where a check indicator would be toggles nothing.
    QTest::newRow("text cell, nothing to toggle")
        << "NNN"
        << "---"
        << "Ann\tSmith\t7B" << 2 << "Ann\tSmith\t7B" << false;
}

void TestUndoableListbox::checkBoxClicked()
{
    QFETCH(QString, columnTypes);
    QFETCH(QString, ownTypes);
    QFETCH(QString, rowBefore);
    QFETCH(int, column);
    QFETCH(QString, rowAfter);
    QFETCH(bool, bySpace);

    setUpColumns(*list, columnTypes);
    list->addRow();
    setOwnTypes(*list, 0, ownTypes);
    // Fills the row as putRows does, but after the cell's own types are set, so that they decide
    // which cells are check boxes.
    const QStringList fields = rowBefore.split('\t');
    for (int i = 0; i < fields.size(); ++i) {
        if (list->isCheckBoxCell(0, i))
            list->setCellCheck(0, i, fields.at(i) == "TRUE");
        else
            list->setCell(0, i, fields.at(i));
    }
    // Confirms that the starting row reads as rowBefore before any click.
    QCOMPARE(list->Row2string(0), rowBefore);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy cellAction(list, &UndoableListbox::CellAction);

    if (bySpace) {
        // Space toggles the check box of the current cell, so the current index is moved to it
        // first.
        list->setCurrentIndex(list->model()->index(0, column));
        QTest::keyClick(list, Qt::Key_Space);
    } else {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, checkBoxCentre(*list, 0, column));
    }

    QCOMPARE(list->Row2string(0), rowAfter);
    // Nothing toggled: no action recorded and no CellAction sent.
    if (rowAfter == rowBefore) {
        QCOMPARE(host->stack.actionCount(), 0);
        QCOMPARE(cellAction.size(), 0);
        return;
    }
    // One CellAction, with row 0 and the clicked column.
    QCOMPARE(cellAction.size(), 1);
    QCOMPARE(cellAction.at(0), (QVariantList { 0, column }));
    checkUndoRedo(*host, *list, { rowBefore }, { rowAfter }, "Checkbox");
}

void TestUndoableListbox::rowDragged_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("ontoRow");
    QTest::addColumn<QString>("half");
    QTest::addColumn<bool>("alsoSelectNext");
    QTest::addColumn<QString>("order");

    // Rows A to E are 0 to 4. A drop in the lower half of row 3 puts A after D (BCDAE); a drop in
    // the upper half puts it before D (BCADE).
    QTest::newRow("row 0 below row 3") << 0 << 3 << "lower" << false << "BCDAE";
    QTest::newRow("row 0 above row 3") << 0 << 3 << "upper" << false << "BCADE";
    QTest::newRow("row 3 to the top") << 3 << 0 << "upper" << false << "DABCE";
    // ontoRow -1 stands for a drop below the last row, which appends B: ACDEB.
    QTest::newRow("row 1 below every row") << 1 << -1 << "" << false << "ACDEB";
    // Rows 1 and 2 are selected, but only B, the pressed row, moves below E: ACDEB.
    QTest::newRow("only the pressed row of several") << 1 << 4 << "lower" << true << "ACDEB";
    QTest::newRow("onto itself") << 2 << 2 << "lower" << false << "ABCDE";
    // Dropping C in the upper half of D leaves C where it was, so the order is unchanged.
    QTest::newRow("just above the next row") << 2 << 3 << "upper" << false << "ABCDE";
}

void TestUndoableListbox::rowDragged()
{
    QFETCH(int, from);
    QFETCH(int, ontoRow);
    QFETCH(QString, half);
    QFETCH(bool, alsoSelectNext);
    QFETCH(QString, order);

    setUpColumns(*list, "NNC");
    const QString names = "ABCDE";
    QStringList before;
    for (int i = 0; i < names.size(); ++i)
        before.append(QString("%1\t%2\t%3").arg(names.at(i)).arg(i).arg(i % 2 ? "TRUE" : "FALSE"));
    putRows(*list, before);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (alsoSelectNext) {
        // Selects whole rows from and from + 1 before the press on from.
        for (int row : { from, from + 1 })
            list->selectionModel()->select(list->model()->index(row, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QPoint dropPoint;
    if (ontoRow < 0) {
        // 20 pixels below the last row's bottom, inside the viewport but on no row.
        const QRect last = list->visualRect(list->model()->index(list->rowCount() - 1, 0));
        dropPoint = QPoint(last.center().x(), last.bottom() + 20);
        QVERIFY(list->viewport()->rect().contains(dropPoint));
    } else {
        const QRect onto = list->visualRect(list->model()->index(ontoRow, 0));
        // Two pixels inside the top or bottom edge of the target row picks its upper or lower
        // half.
        dropPoint = QPoint(onto.center().x(), half == "upper" ? onto.top() + 2 : onto.bottom() - 2);
    }
    dragRow(*list, from, dropPoint);

    // Exactly one drag starts, even when the drop leaves the order unchanged.
    QCOMPARE(list->dragsStarted, 1);
    QStringList after;
    // Builds the expected rows by looking up each letter of order in names.
    for (QChar name : order)
        after.append(before.at(names.indexOf(name)));
    QCOMPARE(rowTexts(*list), after);
    // An unchanged order records nothing.
    if (after == before) {
        QCOMPARE(host->stack.actionCount(), 0);
        return;
    }
    // A row move is recorded as one action under "Drag".
    checkUndoRedo(*host, *list, before, after, "Drag");
}

void TestUndoableListbox::pressWhileEditing_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("pendingMove");

    // "smith" is being edited with "smi" selected.
    QTest::newRow("on the selection") << "selection" << true;
    QTest::newRow("in the editor, after the selection") << "editor" << false;
    QTest::newRow("on another row") << "row" << false;
}

// A press on the selected text of the cell editor may start a drag of it;
// any other press ends that prospect. The owner sees every press first, in
// the list's coordinates.
void TestUndoableListbox::pressWhileEditing()
{
    QFETCH(QString, where);
    QFETCH(bool, pendingMove);

    setUpColumns(*list, "NEN");
    putRows(*list, { "Ann\tsmith\t7B", "Bob\tBrown\t7C" });
    QList<QPoint> presses;
    // Records each press and returns false, so the list goes on to handle the press itself.
    list->setMouseDownHandler([&](int x, int y) {
        presses.append(QPoint(x, y));
        return false;
    });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Opens the editor directly, without the double click cellEditTyped uses.
    list->editCell(0, 1);
    UndoableEditField *editor = list->activeCellEditor();
    QVERIFY(editor);
    editor->setSelection(0, 3);
    // moveOf is called with values unlike the selection's, so in the selection case oldPos 0 and
    // length 3 must come from the press.
    UndoGlobals::moveOf(nullptr, 9, 9);

    QWidget *pressed = editor;
    // Both positions are points inside the editor; "row" replaces them with a point on row 1 in
    // the viewport.
    QPoint at = pointAtPosition(*editor, where == "selection" ? 2 : 4);
    if (where == "row") {
        pressed = list->viewport();
        at = cellCentre(*list, 1, 0);
    }
    QVERIFY(at.x() >= 0);
    QTest::mousePress(pressed, Qt::LeftButton, {}, at);

    // The handler gets the press in viewport coordinates even when the press was on the editor;
    // mapTo converts the point the same way.
    QCOMPARE(presses, QList<QPoint> { pressed->mapTo(list->viewport(), at) });
    QCOMPARE(bool(UndoGlobals::pendingMove()), pendingMove);
    if (pendingMove) {
        QCOMPARE(UndoGlobals::pendingMove()->oldPos, 0);
        QCOMPARE(UndoGlobals::pendingMove()->length, 3);
    }
    // The release ends the press the test opened.
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, at);
}

// Undo cannot wait for a half-made cell edit to be settled: the edit is
// given up, and the undone action and its inverse stay the only ones.
void TestUndoableListbox::undoWhileEditing()
{
    // One recorded action, the added Bob row, is on the stack before the edit starts.
    setUpColumns(*list, "NEN");
    putRows(*list, { "Ann\tAdams\t7A" });
    list->uAddRow("Bob\tBrown\t7B");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    list->editCell(0, 1);
    QVERIFY(list->activeCellEditor());
    // "Zed" is typed into row 0's surname, and the edit is left open.
    QTest::keyClicks(list->activeCellEditor(), "Zed");

    host->stack.Undo();

    // Undo closed the editor, gave up the typed text and took away the added row.
    QVERIFY(!list->activeCellEditor());
    QCOMPARE(rowTexts(*list), QStringList { "Ann\tAdams\t7A" });
    // Still one action: the abandoned edit left no Typing entry.
    QCOMPARE(host->stack.actionCount(), 1);
    host->stack.Redo();
    QCOMPARE(rowTexts(*list), (QStringList { "Ann\tAdams\t7A", "Bob\tBrown\t7B" }));
}

// Selected text dragged from the cell editor into another undoable field
// is recorded once, by the field it lands in; the cell keeps its text.
void TestUndoableListbox::textDraggedOutOfCell()
{
    setUpColumns(*list, "NEN");
    putRows(*list, { "Ann\tsmith\t7B" });
    // A second undoable field in the same window; its actions go onto the same stack.
    auto *field = new UndoableEditField;
    field->setText("xy");
    window->layout()->addWidget(field);
    QObject::connect(
        field, &UndoableEditField::Modified, [this](const std::shared_ptr<UndoableAction> &action) {
            host->stack.Record(action, QString());
        });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    list->editCell(0, 1);
    UndoableEditField *editor = list->activeCellEditor();
    QVERIFY(editor);
    // Selects "smi" in the editor, the text that is dragged.
    editor->setSelection(0, 3);
    // Position 2 is the end of "xy", so the dropped text is appended: "xysmi".
    const QPoint dropAt = pointAtPosition(*field, 2);
    // Stands in for the drag loop the offscreen platform lacks, delivering enter, move and drop to
    // the field at dropAt.
    UndoableEditField::setDragRunner([&](QDrag &drag) {
        const auto *mime = drag.mimeData();
        QDragEnterEvent enter(dropAt, drag.supportedActions(), mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(field, &enter);
        QDragMoveEvent move(dropAt, drag.supportedActions(), mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(field, &move);
        QDropEvent drop(dropAt, drag.supportedActions(), mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(field, &drop);
    });

    // The press falls inside the selection, and the move passes the drag distance, which starts
    // the drag.
    const QPoint press = pointAtPosition(*editor, 2);
    const QPoint away = press + QPoint(QApplication::startDragDistance() + 4, 0);
    QTest::mousePress(editor, Qt::LeftButton, {}, press);
    QTest::mouseMove(editor, away);
    QTest::mouseRelease(editor, Qt::LeftButton, {}, away);
    // Return ends the cell edit; the cell text is unchanged, so the cell adds no action.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!list->activeCellEditor());

    QCOMPARE(field->text(), "xysmi");
    QCOMPARE(list->Row2string(0), "Ann\tsmith\t7B");
    QCOMPARE(host->stack.actionCount(), 1);
    QCOMPARE(host->undoCaption, "Undo Drag");
    // The one action was sent by the field that received the drop.
    QVERIFY(host->stack.actionAt(0)->sender.get() == field);
    // The finished drag leaves no pending move behind.
    QVERIFY(!UndoGlobals::pendingMove());
    host->stack.Undo();
    // Undo of the field's action takes the dropped text out again.
    QCOMPARE(field->text(), "xy");
}

void TestUndoableListbox::rowsRemovedUnrecorded_data()
{
    QTest::addColumn<QString>("edit");

    QTest::newRow("check box of the last row") << "check";
    QTest::newRow("first row dragged to the end") << "drag";
    QTest::newRow("row added") << "add";
    QTest::newRow("last row removed") << "remove";
}

// The owner removes rows without recording it (a double click in the class
// window does): an older action that names a row no longer there is passed
// over, and the list stays as the owner left it.
void TestUndoableListbox::rowsRemovedUnrecorded()
{
    QFETCH(QString, edit);

    setUpColumns(*list, "NNC");
    putRows(*list, { "Ann\tAdams\tFALSE", "Bob\tBrown\tTRUE", "Cy\tCole\tFALSE" });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Each edit records one action that names row 2 or later: the check box of row 2, Ann moved
    // below Cy, a fourth row added, or row 2 removed.
    if (edit == "check")
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, checkBoxCentre(*list, 2, 2));
    else if (edit == "drag")
        dragRow(*list, 0, cellCentre(*list, 2, 0) + QPoint(0, 3));
    else if (edit == "add")
        list->uAddRow("Di\tDunn\tTRUE");
    else
        list->uRemoveRow(2);
    QCOMPARE(host->stack.actionCount(), 1);
    // Plain removal down to one row; nothing is recorded, and rows 1 and 2 no longer exist.
    while (list->rowCount() > 1)
        list->removeRow(0);
    const QStringList left = rowTexts(*list);

    // Undo and Redo of the older action both leave the remaining row as it was.
    host->stack.Undo();
    QCOMPARE(rowTexts(*list), left);
    host->stack.Redo();
    QCOMPARE(rowTexts(*list), left);
}

void TestUndoableListbox::ownerClaims_data()
{
    QTest::addColumn<QString>("claimed");

    QTest::newRow("mouse down") << "mouse";
    QTest::newRow("drag reorder") << "drag";
}

// What the owner takes on itself the list leaves alone and does not record.
void TestUndoableListbox::ownerClaims()
{
    QFETCH(QString, claimed);

    setUpColumns(*list, "NNC");
    const QStringList before { "Ann\tAdams\tFALSE", "Bob\tBrown\tTRUE", "Cy\tCole\tFALSE" };
    putRows(*list, before);
    QList<QPoint> presses;
    QList<int> positions;
    // Returning true claims the press, so the list does nothing more with it.
    list->setMouseDownHandler([&](int x, int y) {
        presses.append(QPoint(x, y));
        return claimed == "mouse";
    });
    // Receives the row position the drop would move to; returning true claims the reorder, and the
    // list does not move the row.
    list->setDragReorderRowsHandler([&](int newPosition) {
        positions.append(newPosition);
        return claimed == "drag";
    });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // A check-box click on row 0, then a drag of row 0 onto the lower part of row 2.
    const QPoint box = checkBoxCentre(*list, 0, 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box);
    dragRow(*list, 0, cellCentre(*list, 2, 0) + QPoint(0, 3));

    // The first press the owner saw was the check-box click, in viewport coordinates.
    QCOMPARE(presses.first(), box);
    if (claimed == "mouse") {
        // With presses claimed, neither a drag nor a reorder call follows.
        QCOMPARE(list->dragsStarted, 0);
        QVERIFY(positions.isEmpty());
    } else {
        // The drop below row 2 was offered as position 2 and, being claimed, left the rows in
        // place.
        QCOMPARE(positions, QList<int> { 2 });
        // The check box click still counts.
        QCOMPARE(host->stack.actionCount(), 1);
        QCOMPARE(host->undoCaption, "Undo Checkbox");
        // Undoing the check box brings the rows back to before.
        host->stack.Undo();
    }
    QCOMPARE(rowTexts(*list), before);
    // Nothing is left to undo in either case.
    QVERIFY(!host->stack.HasUndo());
}

void TestUndoableListbox::traces_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<QStringList>("rowsAfter");

    // Trace entries are joined by carriage returns, innermost first; the reporting step heads
    // every trace.
    const QString fire = "\rUndoableListBox.FireModifiedEvent";
    const QString ann = "Ann\tAdams\t7A";
    const QString bob = "Bob\tBrown\t7B";
    const QString cy = "Cy\tCole\t7C";
    // uAddRow works through uInsertRow, so both names follow the report; Cy stays appended.
    QTest::newRow("uAddRow") << "add"
                             << fire + "\rUndoableListBox.uInsertRow\rUndoableListBox.uAddRow"
                             << QStringList { ann, bob, cy };
    // Cy is already inserted at the top when the report fails, and stays there.
    QTest::newRow("uInsertRow") << "insert" << fire + "\rUndoableListBox.uInsertRow"
                                << QStringList { cy, ann, bob };
    // The removal is reported before the row goes, so the row stays.
    QTest::newRow("uRemoveRow") << "remove" << fire + "\rUndoableListBox.uRemoveRow"
                                << QStringList { ann, bob };
    // Undo of the removal puts Bob back through uInsertRow before the report fails.
    QTest::newRow("undo of a removal")
        << "undo remove"
        << fire + "\rUndoableListBox.uInsertRow\rUndoableListBox.Undo\rUndoStack.Undo"
        << QStringList { ann, bob };
    // Undo writes the action's first row value, "Ann\tAdamson\t7A", into row 0 before the report
    // fails.
    QTest::newRow("undo of a change")
        << "undo change" << fire + "\rUndoableListBox.Undo\rUndoStack.Undo"
        << QStringList { "Ann\tAdamson\t7A", bob };
}

// The list's operations pass an owner's failure on with their names added,
// and what they did before it stays done.
void TestUndoableListbox::traces()
{
    QFETCH(QString, operation);
    QFETCH(QString, trace);
    QFETCH(QStringList, rowsAfter);

    setUpColumns(*list, "NNN");
    putRows(*list, { "Ann\tAdams\t7A", "Bob\tBrown\t7B" });
    // The removal is recorded while the owner still succeeds, leaving only Ann before the undo.
    if (operation == "undo remove")
        list->uRemoveRow(1);
    else if (operation == "undo change")
        host->stack.Record(std::make_shared<ChangeAction>(
                               list, 0, Variant("Ann\tAdamson\t7A"), Variant("Ann\tAdams\t7A")),
            "Typing");
    // Only the operation under test meets the failing owner.
    host->failing = true;

    try {
        if (operation == "add")
            list->uAddRow("Cy\tCole\t7C");
        else if (operation == "insert")
            list->uInsertRow(0, "Cy\tCole\t7C");
        else if (operation == "remove")
            list->uRemoveRow(0);
        else
            host->stack.Undo();
        // Reached only when no RuntimeException escaped the operation.
        QFAIL("the owner's failure was swallowed");
    } catch (const RuntimeException &e) {
        // The exception carries the names of the calls it passed through, as the trace.
        QCOMPARE(RuntimeExceptionPlus::stackTrace(e), trace);
    }
    QCOMPARE(rowTexts(*list), rowsAfter);
}

void TestUndoableListbox::failuresEndAtTheHandlerQtCalls_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("trace");

    const QString fire = "\rUndoableListBox.FireModifiedEvent";
    // where names the handler the report came from; trace lists what the failure passed through on
    // the way there.
    QTest::newRow("press") << "press"
                           << "UndoableListBox.mousePressEvent"
                           << "\rUndoableListBox.MouseDown";
    QTest::newRow("press on the cell editor")
        << "editor press"
        << "UndoableEditField.MouseDown"
        << "\rUndoableListBox.MouseDown\rUndoableEditField.MouseDown";
    QTest::newRow("row dropped") << "drag"
                                 << "UndoableListBox.dropEvent"
                                 << "\rUndoableListBox.DragReorderRows";
    QTest::newRow("check box clicked")
        << "check"
        << "UndoableListBox.CellAction" << fire + "\rUndoableListBox.CellAction";
    QTest::newRow("cell editor opened") << "open editor"
                                        << "UndoableListBox.edit"
                                        << "\rUndoableListBox.CellGotFocus";
    QTest::newRow("cell edit ended with Return")
        << "end edit"
        << "UndoableListBox.closeEditor" << fire + "\rUndoableListBox.CellLostFocus";
}

// What the user does to the list reaches it through Qt's event handling; a
// failure ends at the handler Qt called, in the reporter.
void TestUndoableListbox::failuresEndAtTheHandlerQtCalls()
{
    QFETCH(QString, operation);
    QFETCH(QString, where);
    QFETCH(QString, trace);

    // Column 1 is editable and column 2 a check box, so one row offers presses, edits, drags and
    // clicks.
    setUpColumns(*list, "NEC");
    putRows(*list, { "Ann\tAdams\tFALSE", "Bob\tBrown\tTRUE" });
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The owner failure each case injects in its own way.
    const auto fail = [] { throw RuntimeException(QStringLiteral("owner failed")); };
    // Throws before the return, which is there only to give the handler its bool type.
    const auto failingPress = [&](int, int) -> bool {
        fail();
        return true;
    };

    // Collects the reports made while the test runs; exactly one is expected.
    CaughtReports caught;
    if (operation == "press") {
        list->setMouseDownHandler(failingPress);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellCentre(*list, 0, 0));
    } else if (operation == "editor press") {
        list->editCell(0, 1);
        QVERIFY(list->activeCellEditor());
        list->setMouseDownHandler(failingPress);
        // A press on the editor goes through the list's press handling as well, giving the
        // two-entry trace.
        QTest::mouseClick(list->activeCellEditor(), Qt::LeftButton, {}, QPoint(2, 2));
    } else if (operation == "drag") {
        list->setDragReorderRowsHandler([&](int) -> bool {
            fail();
            return true;
        });
        // Row 0 dropped onto the lower part of row 1; the failing handler is called with the new
        // position.
        dragRow(*list, 0, cellCentre(*list, 1, 0) + QPoint(0, 3));
    } else if (operation == "check") {
        // The check-box click's Modified report throws in the host.
        host->failing = true;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, checkBoxCentre(*list, 0, 2));
    } else if (operation == "open editor") {
        // The failure is raised from a slot on CellGotFocus, which fires as the editor opens.
        connect(list, &UndoableListbox::CellGotFocus, list, fail);
        list->editCell(0, 1);
    } else {
        list->editCell(0, 1);
        QTest::keyClicks(list->activeCellEditor(), "Zed");
        host->failing = true;
        // The Return ends the edit, and the report of the typed change throws in the host.
        QTest::keyClick(list->activeCellEditor(), Qt::Key_Return);
        // Qt closes the editor once the key press is over.
        QTRY_VERIFY(!list->activeCellEditor());
    }
    // Cleared so that nothing after the operation meets a failing owner.
    host->failing = false;

    // One report, from the handler Qt called, with the expected trace.
    QCOMPARE(caught.reports.size(), 1);
    QCOMPARE(caught.reports.first().where, where);
    QCOMPARE(caught.reports.first().trace, trace);
}

QTEST_MAIN(TestUndoableListbox)
#include "tst_undoablelistbox.moc"
