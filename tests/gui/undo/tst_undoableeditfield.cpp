/*
 * Tests UndoableEditField inside an EditFieldHost, whose stack records what the field does: runs
 * of typed and deleted keys, cut, paste and clear, drags and drops, and style changes, together
 * with the owner's chance to take keys and presses and the traces of exceptions stopped inside the
 * field. The helpers in the unnamed namespace drive the field as a user would: play types a key
 * script, pointAt finds where to click for a caret position, deliverDrop sends the events of a
 * drop, and the menu helpers open and pick from the field's context menu. init makes a new host
 * and forgets any pending move; cleanup clears the drag runner before the host and its fields go.
 * Most tests check the stack's entries, then Undo and Redo and see the text and selection come
 * back.
 */
#include "caughtreports.h"
#include "core/undo/changeaction.h"
#include "core/undo/moveaction.h"
#include "core/undo/runtimeexceptionplus.h"
#include "core/undo/styleaction.h"
#include "core/undo/styledtext.h"
#include "editfieldhost.h"
#include "gui/undo/undoglobals.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// One named key and the modifiers held with it.
struct KeyStroke
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Plays a key script: plain characters are typed, {NAME} presses a key.
void play(QWidget *widget, const QString &script)
{
    // Names for the keys that have no character of their own; CSZ is Ctrl+Shift+Z and ABS is
    // Alt+Backspace.
    static const QHash<QString, KeyStroke> named {
        { "BS", { Qt::Key_Backspace, Qt::NoModifier } },
        { "DEL", { Qt::Key_Delete, Qt::NoModifier } },
        { "LEFT", { Qt::Key_Left, Qt::NoModifier } },
        { "RIGHT", { Qt::Key_Right, Qt::NoModifier } },
        { "RET", { Qt::Key_Return, Qt::NoModifier } },
        { "CBS", { Qt::Key_Backspace, Qt::ControlModifier } },
        { "CDEL", { Qt::Key_Delete, Qt::ControlModifier } },
        { "CX", { Qt::Key_X, Qt::ControlModifier } },
        { "CC", { Qt::Key_C, Qt::ControlModifier } },
        { "CV", { Qt::Key_V, Qt::ControlModifier } },
        { "CZ", { Qt::Key_Z, Qt::ControlModifier } },
        { "CSZ", { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier } },
        { "ABS", { Qt::Key_Backspace, Qt::AltModifier } },
    };
    // Either a braced name, captured as group 1, or any single character, captured as group 2;
    // "ab{LEFT}c" plays a, b, the left arrow, then c.
    static const QRegularExpression token(QStringLiteral("\\{(\\w+)\\}|(.)"));
    auto tokens = token.globalMatch(script);
    while (tokens.hasNext()) {
        const auto match = tokens.next();
        if (match.hasCaptured(1)) {
            const KeyStroke stroke = named.value(match.captured(1));
            QTest::keyClick(widget, stroke.key, stroke.modifiers);
        } else {
            // Upper-case letters are sent with Shift as a keyboard sends them, so "Ann Lee" types
            // A and L shifted.
            const QChar typed = match.captured(2).at(0);
            QTest::keyClick(widget, typed.toLatin1(),
                            typed.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
}

// A point inside the field whose nearest caret position is pos.
QPoint pointAt(UndoableEditField *field, int pos)
{
    // Every x on the middle row is tried and the first and last that give pos are kept; the middle
    // of that span is the point farthest from the neighbouring positions. If no x gives pos, both
    // stay -1 and the point returned has x -1.
    const int y = field->height() / 2;
    int first = -1;
    int last = -1;
    for (int x = 0; x < field->width(); ++x) {
        if (field->cursorPositionAt(QPoint(x, y)) == pos) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return QPoint((first + last) / 2, y);
}

void deliverDrop(QWidget *target, const QPoint &at, const QMimeData *data,
                 Qt::DropActions actions)
{
    // Enter, move and drop are sent in the order a real drag produces them, so the target has seen
    // the drag arrive before it gets the drop.
    QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

QMenu *openContextMenu(UndoableEditField *field)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &event);
    // The menu is found as the application's active popup, and is null if the field opened none.
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QStringList captionsOf(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *item : menu->actions()) {
        // Separators are left out, so only the captions of real items are listed.
        if (!item->isSeparator())
            captions << item->text();
    }
    return captions;
}

void chooseFromContextMenu(UndoableEditField *field, const QString &caption)
{
    QMenu *menu = openContextMenu(field);
    QVERIFY(menu);
    for (QAction *item : menu->actions()) {
        if (item->text() == caption) {
            // Clicking the centre of the item's rectangle triggers it as a user's click would.
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(item).center());
            return;
        }
    }
    // Reached only when no item has the caption, which fails the calling test.
    QFAIL(qPrintable(QStringLiteral("no item ") + caption));
}

void setClipboardText(const QString &text)
{
    // A null text puts empty mime data on the clipboard, so there is nothing to paste; an empty
    // string would still set text.
    if (text.isNull())
        QApplication::clipboard()->setMimeData(new QMimeData);
    else
        QApplication::clipboard()->setText(text);
}

// Null when the entry is not a ChangeAction.
std::shared_ptr<ChangeAction> changeAt(const UndoStack &stack, int index)
{
    return std::dynamic_pointer_cast<ChangeAction>(stack.actionAt(index));
}

} // namespace

class TestUndoableEditField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void keyRuns_data();
    void keyRuns();
    void runEnds_data();
    void runEnds();
    void ownerKeys_data();
    void ownerKeys();
    void ownerPresses_data();
    void ownerPresses();
    void doubleClickIsTwoPresses_data();
    void doubleClickIsTwoPresses();
    void commands_data();
    void commands();
    void undoKeysBelongToWindow_data();
    void undoKeysBelongToWindow();
    void contextMenuHasNoUndo();
    void drops_data();
    void drops();
    void styleChanges_data();
    void styleChanges();
    void setTextAndStyleUndoesWholeText();
    void styleActionPutsTextAndStyleBack();
    void traces_data();
    void traces();

private:
    UndoableEditField *showField(const QString &text, int selStart, int selLength,
                                 int maxLength = 32767);

    // Made new in init and reset in cleanup, so each test starts with no fields and an empty
    // stack.
    std::unique_ptr<EditFieldHost> host;
};

void TestUndoableEditField::init()
{
    host = std::make_unique<EditFieldHost>();
    // A move left pending by an earlier test is forgotten, since the drop tests check that none
    // remains afterwards.
    UndoGlobals::forgetPendingMove();
}

void TestUndoableEditField::cleanup()
{
    // The drag runner is set on the class, not on one field, and the tests' runners capture their
    // locals, so it is cleared before the host and its fields are destroyed.
    UndoableEditField::setDragRunner({});
    host.reset();
}

// The host is shown and activated before the field takes focus and its selection is set, so that
// the keys played afterwards reach this field.
UndoableEditField *TestUndoableEditField::showField(const QString &text, int selStart,
                                                    int selLength, int maxLength)
{
    UndoableEditField *field = host->addField(text);
    field->setMaxLength(maxLength);
    host->show();
    QApplication::setActiveWindow(host.get());
    // A window that does not become active only draws a warning; the test's own checks then show
    // what went astray.
    if (!QTest::qWaitForWindowActive(host.get()))
        qWarning("host window not active");
    field->setFocus();
    field->select(selStart, selLength);
    return field;
}

void TestUndoableEditField::keyRuns_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("actions");
    QTest::addColumn<QString>("menuText");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("undone");
    QTest::addColumn<QPoint>("undoneSelection");
    QTest::addColumn<QPoint>("redoneSelection");

    // 32767 serves as the length limit of rows that have none.
    const int none = 32767;
    QTest::newRow("three letters, one action")
        << "" << 0 << 0 << none << "abc" << 1 << "Typing" << 0 << "" << "abc" << "" << QPoint(0, 0)
        << QPoint(0, 3);
    QTest::newRow("capitals do not split the run")
        << "" << 0 << 0 << none << "Ann Lee" << 1 << "Typing" << 0 << "" << "Ann Lee" << ""
        << QPoint(0, 0) << QPoint(0, 7);
    // After "ab" the left arrow puts the caret at 1, and "c" goes there to give "acb"; the last
    // action is that "c" at 1, and undoing it leaves "ab" with the caret at 1.
    QTest::newRow("an arrow key ends the run")
        << "" << 0 << 0 << none << "ab{LEFT}c" << 2 << "Typing" << 1 << "" << "acb" << "ab"
        << QPoint(1, 0) << QPoint(1, 1);
    // The selected "world" at 6 is replaced by "xy"; undo selects "world" again as (6, 5), and
    // redo selects the typed "xy" as (6, 2).
    QTest::newRow("typing over a selected word")
        << "hello world" << 6 << 5 << none << "xy" << 1 << "Typing" << 6 << "world"
        << "hello xy" << "hello world" << QPoint(6, 5) << QPoint(6, 2);
    // From the caret at 5 the backspaces remove e, d and c, one Delete action at 2 that holds
    // "cde".
    QTest::newRow("three backspaces after a five-letter word")
        << "abcde" << 5 << 0 << none << "{BS}{BS}{BS}" << 1 << "Delete" << 2 << "cde" << "ab"
        << "abcde" << QPoint(2, 3) << QPoint(2, 0);
    QTest::newRow("two deletes before a two-letter word")
        << "to go" << 3 << 0 << none << "{DEL}{DEL}" << 1 << "Delete" << 3 << "go" << "to "
        << "to go" << QPoint(3, 2) << QPoint(3, 0);
    // From the caret at 3, backspace removes c, delete d, backspace b and delete e; the one run
    // grows at both ends to start at 1 and hold "bcde", leaving "af".
    QTest::newRow("backspace and delete grow one run at both ends")
        << "abcdef" << 3 << 0 << none << "{BS}{DEL}{BS}{DEL}" << 1 << "Delete" << 1 << "bcde"
        << "af" << "abcdef" << QPoint(1, 4) << QPoint(1, 0);
    QTest::newRow("backspace on a selection")
        << "hello world" << 0 << 6 << none << "{BS}{BS}" << 1 << "Delete" << 0 << "hello "
        << "world" << "hello world" << QPoint(0, 6) << QPoint(0, 0);
    // Nothing can be removed, yet a Delete action is still recorded, with pos -1 and nothing
    // removed.
    QTest::newRow("backspace at the start of the field changes nothing")
        << "ab" << 0 << 0 << none << "{BS}{BS}" << 1 << "Delete" << -1 << "" << "ab" << "ab"
        << QPoint(0, 0) << QPoint(0, 0);
    // The first backspace removes "a" at 0; the second finds nothing before the caret and does not
    // grow the run, which stays one action at 0.
    QTest::newRow("a run at position 0 is not grown by backspace")
        << "ab" << 1 << 0 << none << "{BS}{BS}" << 1 << "Delete" << 0 << "a" << "b" << "ab"
        << QPoint(0, 1) << QPoint(0, 0);
    QTest::newRow("delete at the end changes nothing")
        << "ab" << 2 << 0 << none << "{DEL}" << 1 << "Delete" << 2 << "" << "ab" << "ab"
        << QPoint(2, 0) << QPoint(2, 0);
    // The "x" is a typing run; the backspaces remove x and then c, and reaching into older text
    // makes a Delete action at 2 holding "cx", whose undo gives "abcx".
    QTest::newRow("typing, then deleting into older text")
        << "abc" << 3 << 0 << none << "x{BS}{BS}" << 2 << "Delete" << 2 << "cx" << "ab" << "abcx"
        << QPoint(2, 2) << QPoint(2, 0);
    QTest::newRow("deleting, then typing")
        << "abc" << 3 << 0 << none << "{BS}xy" << 2 << "Typing" << 2 << "" << "abxy" << "ab"
        << QPoint(2, 0) << QPoint(2, 2);
    // Ctrl+C copies nothing but ends the run, so the second backspace starts a new action: the
    // first removed e, the last removes d at 3.
    QTest::newRow("ctrl+c ends a deleting run, with nothing to copy")
        << "abcde" << 5 << 0 << none << "{BS}{CC}{BS}" << 2 << "Delete" << 3 << "d" << "abc"
        << "abcd" << QPoint(3, 1) << QPoint(3, 0);
    QTest::newRow("ctrl+backspace removes the word it records")
        << "hello world" << 11 << 0 << none << "{CBS}" << 1 << "Delete" << 6 << "world"
        << "hello " << "hello world" << QPoint(6, 5) << QPoint(6, 0);
    QTest::newRow("ctrl+delete removes the word it records")
        << "hello world" << 0 << 0 << none << "{CDEL}" << 1 << "Delete" << 0 << "hello "
        << "world" << "hello world" << QPoint(0, 6) << QPoint(0, 0);
    // The limit of 3 is already reached, so "d" is refused and no action exists to check further.
    QTest::newRow("a key the length limit refuses records nothing")
        << "abc" << 3 << 0 << 3 << "d" << 0 << "" << 0 << "" << "abc" << "" << QPoint()
        << QPoint();
    // With a limit of 3 only "c" goes in and "d" is refused; the one action holds just "c", which
    // redo selects as (2, 1).
    QTest::newRow("typing up to the length limit")
        << "ab" << 2 << 0 << 3 << "cd" << 1 << "Typing" << 2 << "" << "abc" << "ab"
        << QPoint(2, 0) << QPoint(2, 1);
    // A one-line field does not take Return as text, so nothing is recorded.
    QTest::newRow("return is not typing in a one-line field")
        << "ab" << 2 << 0 << none << "{RET}" << 0 << "" << 0 << "" << "ab" << "" << QPoint()
        << QPoint();
}

// Each script's last action is checked, then undone and redone: the stack
// entry keeps its menu text while it alternates with its inverse.
void TestUndoableEditField::keyRuns()
{
    QFETCH(QString, initial);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(int, maxLength);
    QFETCH(QString, keys);
    QFETCH(int, actions);
    QFETCH(QString, menuText);
    QFETCH(int, pos);
    QFETCH(QString, removed);
    QFETCH(QString, after);
    QFETCH(QString, undone);
    QFETCH(QPoint, undoneSelection);
    QFETCH(QPoint, redoneSelection);

    UndoableEditField *field = showField(initial, selStart, selLength, maxLength);
    play(field, keys);

    QCOMPARE(field->text(), after);
    QCOMPARE(host->stack.actionCount(), actions);
    if (actions == 0)
        return;
    // Only the last action is examined; in two-action rows the first is only counted.
    const auto last = changeAt(host->stack, actions - 1);
    QVERIFY(last);
    QCOMPARE(last->menuText, menuText);
    QCOMPARE(last->pos, pos);
    QCOMPARE(last->oldContents.toText(), removed);
    // Removed text is kept as styled text, not as plain text.
    if (!removed.isEmpty())
        QVERIFY(last->oldContents.isStyledText());

    host->stack.Undo();
    QCOMPARE(field->text(), undone);
    QCOMPARE(QPoint(field->SelStart(), field->SelLength()), undoneSelection);
    // The entry stays on the stack, and the caption now offers to redo it under the same menu
    // text.
    QCOMPARE(host->redoCaption, "Redo " + menuText);

    host->stack.Redo();
    QCOMPARE(field->text(), after);
    QCOMPARE(QPoint(field->SelStart(), field->SelLength()), redoneSelection);
    QCOMPARE(host->undoCaption, "Undo " + menuText);

    // A second Undo after the Redo shows the entry goes back and forth rather than being used up;
    // the count does not change.
    host->stack.Undo();
    QCOMPARE(field->text(), undone);
    QCOMPARE(host->stack.actionCount(), actions);
}

// The ways a typing run can be ended before the next key.
enum class Interruption {
    ArrowKey,
    Click,
    FocusAway,
    CaretMovedByProgram,
    SelectAllByProgram,
    CopyKeyWithNothingSelected,
    PasteKeyWithNothingToPaste
};
Q_DECLARE_METATYPE(Interruption)

void TestUndoableEditField::runEnds_data()
{
    QTest::addColumn<Interruption>("interruption");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("undone");

    QTest::newRow("arrow key") << Interruption::ArrowKey << "abc" << "ab";
    QTest::newRow("mouse click") << Interruption::Click << "abc" << "ab";
    QTest::newRow("focus lost") << Interruption::FocusAway << "abc" << "ab";
    // Moving the caret to 0 makes the "c" go first, giving "cab"; undoing removes only that "c".
    QTest::newRow("caret moved by the program") << Interruption::CaretMovedByProgram << "cab"
                                                << "ab";
    // Select all makes the "c" replace "ab"; undoing that single action brings "ab" back.
    QTest::newRow("select all by the program") << Interruption::SelectAllByProgram << "c"
                                               << "ab";
    QTest::newRow("ctrl+c with nothing selected")
        << Interruption::CopyKeyWithNothingSelected << "abc" << "ab";
    QTest::newRow("ctrl+v with nothing to paste")
        << Interruption::PasteKeyWithNothingToPaste << "abc" << "ab";
}

// Typing "ab", something else, then "c": the "c" is an action of its own, so
// one Undo takes back exactly the "c".
void TestUndoableEditField::runEnds()
{
    QFETCH(Interruption, interruption);
    QFETCH(QString, after);
    QFETCH(QString, undone);

    UndoableEditField *field = showField(QString(), 0, 0);
    UndoableEditField *other = host->addField();
    play(field, "ab");
    switch (interruption) {
    case Interruption::ArrowKey:
        play(field, "{RIGHT}");
        break;
    case Interruption::Click:
        // Clicking at position 2 leaves the caret where it already was, so only the press itself
        // ends the run.
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, pointAt(field, 2));
        break;
    case Interruption::FocusAway:
        other->setFocus();
        // Focus changes arrive through events, so each one is waited for.
        QTRY_VERIFY(other->hasFocus());
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        break;
    case Interruption::CaretMovedByProgram:
        field->setCursorPosition(0);
        break;
    case Interruption::SelectAllByProgram:
        field->selectAll();
        break;
    case Interruption::CopyKeyWithNothingSelected:
        play(field, "{CC}");
        break;
    case Interruption::PasteKeyWithNothingToPaste:
        // A null text leaves nothing on the clipboard for the paste key.
        setClipboardText(QString());
        play(field, "{CV}");
        break;
    }
    play(field, "c");

    QCOMPARE(field->text(), after);
    QCOMPARE(host->stack.actionCount(), 2);
    host->stack.Undo();
    QCOMPARE(field->text(), undone);
}

void TestUndoableEditField::ownerKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("seen");

    // Letters go as the characters a keyboard sends, the rest as keys.

    QTest::newRow("letter") << int('a') << int(Qt::NoModifier) << "a";
    // Rows from here on use keys with no character of their own, or Ctrl, which reach the handler
    // as the strings given in the last column.
    QTest::newRow("shifted letter") << int('A') << int(Qt::ShiftModifier) << "A";
    QTest::newRow("ctrl+a") << int(Qt::Key_A) << int(Qt::ControlModifier) << "a";
    QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier) << "\r";
    QTest::newRow("enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\x03";
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "\b";
    QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "\x7f";
    QTest::newRow("help") << int(Qt::Key_Help) << int(Qt::NoModifier) << "\x05";
    QTest::newRow("left arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << "\x1c";
}

// The owner sees each key first; a key it takes changes nothing and
// records nothing, and the field goes on as if the key had not come.
void TestUndoableEditField::ownerKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, seen);

    UndoableEditField *field = showField("xy", 1, 0);
    QStringList keysSeen;
    field->setKeyDownHandler([&](const QString &pressed) {
        keysSeen << pressed;
        // The handler takes only the key under test; p, q and r fall through to the field.
        return pressed == seen;
    });
    play(field, "pq");
    // Codes above 0x40 and below 0x100 that are lower case, or shifted, are sent as characters so
    // the field gets their text; the rest go as Qt keys. 'a' (0x61) and 'A' (0x41 with Shift) go
    // as characters, while Ctrl+A, whose code is also 0x41 but without Shift, goes as a key.
    if (key > 0x40 && key < 0x100 && (key > 0x60 || modifiers & Qt::ShiftModifier))
        QTest::keyClick(field, char(key), Qt::KeyboardModifiers(modifiers));
    else
        QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    play(field, "r");

    // The caret at 1 in "xy" gives "xpqry"; the key taken between q and r neither ends the run nor
    // adds text, so one action holds "pqr".
    QCOMPARE(keysSeen, QStringList({ "p", "q", seen, "r" }));
    QCOMPARE(field->text(), QStringLiteral("xpqry"));
    QCOMPARE(host->stack.actionCount(), 1);
    QCOMPARE(changeAt(host->stack, 0)->newContents.toText(), QStringLiteral("pqr"));
}

void TestUndoableEditField::ownerPresses_data()
{
    QTest::addColumn<bool>("ownerTakes");
    QTest::addColumn<int>("actions");
    QTest::addColumn<bool>("fieldMenu");

    // A press the field keeps ends the typing run, so "c" becomes a second action; a press the
    // owner takes leaves a single one.
    QTest::newRow("the field's own") << false << 2 << true;
    QTest::newRow("taken by the owner") << true << 1 << false;
}

// A press the owner takes is not the field's: the caret stays, the typing
// run goes on, and the owner's context menu is the only one.
void TestUndoableEditField::ownerPresses()
{
    QFETCH(bool, ownerTakes);
    QFETCH(int, actions);
    QFETCH(bool, fieldMenu);

    UndoableEditField *field = showField(QString(), 0, 0);
    QList<QPoint> presses;
    field->setMouseDownHandler([&](int x, int y) {
        presses << QPoint(x, y);
        return ownerTakes;
    });
    play(field, "ab");
    const QPoint at = pointAt(field, 2);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, at);
    play(field, "c");
    QCOMPARE(presses, QList<QPoint>({ at }));
    QCOMPARE(field->text(), QStringLiteral("abc"));
    QCOMPARE(host->stack.actionCount(), actions);

    // The context menu event is sent between the right press and its release, so whether the
    // field's menu opens follows from what the owner answered for that press.
    QTest::mousePress(field, Qt::RightButton, Qt::NoModifier, at);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &menuEvent);
    QTest::mouseRelease(field, Qt::RightButton, Qt::NoModifier, at);
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(menu != nullptr, fieldMenu);
    // The popup is closed so it does not remain open into the next test.
    if (menu)
        menu->close();
}

void TestUndoableEditField::doubleClickIsTwoPresses_data()
{
    QTest::addColumn<bool>("ownerTakes");
    QTest::addColumn<QString>("selected");

    QTest::newRow("the field's own") << false << "hello";
    QTest::newRow("taken by the owner") << true << "";
}

// The second press of a double click is asked about like the first; a
// press the owner takes does not select the word.
void TestUndoableEditField::doubleClickIsTwoPresses()
{
    QFETCH(bool, ownerTakes);
    QFETCH(QString, selected);

    UndoableEditField *field = showField("hello world", 0, 0);
    int presses = 0;
    field->setMouseDownHandler([&](int, int) {
        ++presses;
        return ownerTakes;
    });
    const QPoint at = pointAt(field, 2);
    // As the platform sends it: a click, a second press that is the double
    // click, and its release.
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(field, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, at);

    // The handler was asked once for the first press and once more for the double-click press.
    QCOMPARE(presses, 2);
    // Double-clicking at position 2 selects the word "hello", unless the owner took the presses.
    QCOMPARE(field->selectedText(), selected);
}

// The commands tried, through keys and through the context menu.
enum class Command { CutKey, CopyKey, PasteKey, CutMenu, ClearMenu, PasteMenu };
Q_DECLARE_METATYPE(Command)

void TestUndoableEditField::commands_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("menuText");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<QPoint>("undoneSelection");

    const int none = 32767;
    // A null text makes setClipboardText leave nothing to paste.
    const QString noText;
    QTest::newRow("ctrl+x") << "hello world" << 0 << 6 << none << "old" << Command::CutKey
                            << "Delete" << "world" << "hello " << QPoint(0, 6);
    QTest::newRow("cut from the context menu")
        << "hello world" << 0 << 6 << none << "old" << Command::CutMenu << "Delete" << "world"
        << "hello " << QPoint(0, 6);
    // Delete from the menu removes the selected " world" at 5 as a "Clear" and does not touch the
    // clipboard.
    QTest::newRow("delete from the context menu is a clear")
        << "hello world" << 5 << 6 << none << "old" << Command::ClearMenu << "Clear" << "hello"
        << "old" << QPoint(5, 6);
    QTest::newRow("ctrl+v at the caret") << "hello world" << 6 << 0 << none << "big "
                                         << Command::PasteKey << "Paste" << "hello big world"
                                         << "big " << QPoint(6, 0);
    QTest::newRow("paste from the context menu over a selection")
        << "hello world" << 6 << 5 << none << "there" << Command::PasteMenu << "Paste"
        << "hello there" << "there" << QPoint(6, 5);
    // A limit of 8 on "abcdef" leaves room for two characters, so only "XY" goes in while the
    // clipboard keeps "XYZW".
    QTest::newRow("paste cut short by the length limit")
        << "abcdef" << 6 << 0 << 8 << "XYZW" << Command::PasteKey << "Paste" << "abcdefXY"
        << "XYZW" << QPoint(6, 0);
    QTest::newRow("paste with no text on the clipboard")
        << "hello" << 5 << 0 << none << noText << Command::PasteKey << "" << "hello" << ""
        << QPoint();
    // With nothing selected there is nothing to cut, so the clipboard keeps "old" and nothing is
    // recorded.
    QTest::newRow("cut with nothing selected") << "hello" << 2 << 0 << none << "old"
                                               << Command::CutKey << "" << "hello" << "old"
                                               << QPoint();
    // Copy puts the selected "he" on the clipboard but changes no text, so nothing is recorded.
    QTest::newRow("copy records nothing") << "hello" << 0 << 2 << none << "old"
                                          << Command::CopyKey << "" << "hello" << "he"
                                          << QPoint();
}

void TestUndoableEditField::commands()
{
    QFETCH(QString, initial);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(int, maxLength);
    QFETCH(QString, clipboard);
    QFETCH(Command, command);
    QFETCH(QString, menuText);
    QFETCH(QString, after);
    QFETCH(QString, clipboardAfter);
    QFETCH(QPoint, undoneSelection);

    setClipboardText(clipboard);
    UndoableEditField *field = showField(initial, selStart, selLength, maxLength);
    switch (command) {
    case Command::CutKey:
        play(field, "{CX}");
        break;
    case Command::CopyKey:
        play(field, "{CC}");
        break;
    case Command::PasteKey:
        play(field, "{CV}");
        break;
    case Command::CutMenu:
        chooseFromContextMenu(field, QStringLiteral("Cu&t"));
        break;
    case Command::ClearMenu:
        chooseFromContextMenu(field, QStringLiteral("Delete"));
        break;
    case Command::PasteMenu:
        chooseFromContextMenu(field, QStringLiteral("&Paste"));
        break;
    }

    QCOMPARE(field->text(), after);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    if (command == Command::CutKey || command == Command::CopyKey) {
        // A cut or copy that changed the clipboard must also have put the "styl" format there.
        if (clipboardAfter != clipboard)
            QVERIFY(QApplication::clipboard()->mimeData()->hasFormat("styl"));
    }
    if (menuText.isEmpty()) {
        QCOMPARE(host->stack.actionCount(), 0);
        return;
    }
    QCOMPARE(host->stack.actionCount(), 1);
    QCOMPARE(host->stack.actionAt(0)->menuText, menuText);
    host->stack.Undo();
    // Undo puts back the whole starting text and its selection.
    QCOMPARE(field->text(), initial);
    QCOMPARE(QPoint(field->SelStart(), field->SelLength()), undoneSelection);
    host->stack.Redo();
    QCOMPARE(field->text(), after);
}

void TestUndoableEditField::undoKeysBelongToWindow_data()
{
    QTest::addColumn<QString>("undoKey");
    QTest::addColumn<QString>("redoKey");

    QTest::newRow("ctrl+z, ctrl+shift+z") << "{CZ}" << "{CSZ}";
    // Alt+Backspace is an undo key as well as Ctrl+Z.
    QTest::newRow("alt+backspace, ctrl+shift+z") << "{ABS}" << "{CSZ}";
}

// The field's own undo never runs: in a window the keys reach the window's
// stack, and without one they do nothing.
void TestUndoableEditField::undoKeysBelongToWindow()
{
    QFETCH(QString, undoKey);
    QFETCH(QString, redoKey);

    UndoableEditField *field = showField(QString(), 0, 0);
    play(field, "abc");
    play(field, undoKey);
    QCOMPARE(field->text(), QString());
    // Index -1 means the one typing action has been undone.
    QCOMPARE(host->stack.currentIndex(), -1);
    play(field, redoKey);
    QCOMPARE(field->text(), QStringLiteral("abc"));

    // A field with no host window has no stack to reach, so its undo key leaves the text as typed.
    UndoableEditField loose;
    loose.show();
    QApplication::setActiveWindow(&loose);
    QVERIFY(QTest::qWaitForWindowActive(&loose));
    play(&loose, "abc");
    play(&loose, undoKey);
    QCOMPARE(loose.text(), QStringLiteral("abc"));
}

void TestUndoableEditField::contextMenuHasNoUndo()
{
    setClipboardText("x");
    UndoableEditField *field = showField("hello", 0, 2);
    QMenu *menu = openContextMenu(field);
    QVERIFY(menu);
    // The field's menu offers no Undo or Redo items.
    QCOMPARE(captionsOf(menu),
             QStringList({ "Cu&t", "&Copy", "&Paste", "Delete", "Select All" }));
    menu->close();
}

enum class DropSource { SameField, OtherField, Outside };
Q_DECLARE_METATYPE(DropSource)

void TestUndoableEditField::drops_data()
{
    QTest::addColumn<DropSource>("source");
    QTest::addColumn<int>("dropAt");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QPoint>("selectionAfter");
    QTest::addColumn<int>("newPos");

    // The dragged field holds "one two three" with "two " selected; the
    // other field holds "xy".
    QTest::newRow("within the field, to the start")
        << DropSource::SameField << 0 << "two one three" << QPoint(0, 4) << 0;
    // Taking "two " out of 4 to 8 leaves "one three", nine characters, so a drop at the end of the
    // text lands at 9.
    QTest::newRow("within the field, to the end")
        << DropSource::SameField << 13 << "one threetwo " << QPoint(9, 4) << 9;
    // A drop at 6 falls inside the dragged text, so nothing moves and nothing is recorded.
    QTest::newRow("within the field, onto itself")
        << DropSource::SameField << 6 << "one two three" << QPoint(4, 4) << -1;
    // Dropping into "xy" at 1 gives "xtwo y" and selects the four inserted characters.
    QTest::newRow("from another field") << DropSource::OtherField << 1 << "xtwo y" << QPoint(1, 4)
                                        << -1;
    // A drop from outside at 2 goes at the end of "xy".
    QTest::newRow("from outside") << DropSource::Outside << 2 << "xytwo " << QPoint(2, 4) << -1;
}

// A drop is one recorded "Drag" action; undoing it puts back the text and
// selection of before the drop.
void TestUndoableEditField::drops()
{
    QFETCH(DropSource, source);
    QFETCH(int, dropAt);
    QFETCH(QString, after);
    QFETCH(QPoint, selectionAfter);
    QFETCH(int, newPos);

    UndoableEditField *dragged = showField("one two three", 4, 4);
    UndoableEditField *other = host->addField("xy");
    UndoableEditField *target = source == DropSource::SameField ? dragged : other;
    const QString before = target->text();
    const QPoint selectionBefore(target->SelStart(), target->SelLength());
    // The runner stands in for the platform's drag loop and delivers the drop to the target at
    // once, inside the field's drag.
    UndoableEditField::setDragRunner([&](QDrag &drag) {
        deliverDrop(target, pointAt(target, dropAt), drag.mimeData(), drag.supportedActions());
    });

    if (source == DropSource::Outside) {
        QMimeData foreign;
        foreign.setText(QStringLiteral("two "));
        deliverDrop(target, pointAt(target, dropAt), &foreign, Qt::CopyAction);
    } else {
        // Pressing at 6, inside the selection, and moving past the drag distance starts dragging
        // "two ".
        const QPoint press = pointAt(dragged, 6);
        QTest::mousePress(dragged, Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseMove(dragged, press + QPoint(QApplication::startDragDistance() + 4, 0));
        QTest::mouseRelease(dragged, Qt::LeftButton, Qt::NoModifier,
                            press + QPoint(QApplication::startDragDistance() + 4, 0));
    }

    QCOMPARE(target->text(), after);
    QCOMPARE(QPoint(target->SelStart(), target->SelLength()), selectionAfter);
    // A drop into another field copies, so the dragged field keeps its text.
    QCOMPARE(dragged->text(), source == DropSource::SameField ? after : "one two three");
    // A drop onto the dragged text itself records nothing.
    if (newPos < 0 && source == DropSource::SameField) {
        QCOMPARE(host->stack.actionCount(), 0);
        return;
    }
    QCOMPARE(host->stack.actionCount(), 1);
    QCOMPARE(host->stack.actionAt(0)->menuText, QStringLiteral("Drag"));
    // The entry's sender is the field that took the drop.
    QVERIFY(host->stack.actionAt(0)->sender.get() == target);
    if (source == DropSource::SameField) {
        const auto move = std::dynamic_pointer_cast<MoveAction>(host->stack.actionAt(0));
        QVERIFY(move);
        // The move keeps where the text was, where it went and its length of 4.
        QCOMPARE(move->oldPos, 4);
        QCOMPARE(move->newPos, newPos);
        QCOMPARE(move->length, 4);
    } else {
        const auto change = changeAt(host->stack, 0);
        QVERIFY(change);
        QCOMPARE(change->pos, selectionAfter.x());
        QCOMPARE(change->newContents.toText(), QStringLiteral("two "));
    }
    // No move is left pending once the drop has been recorded.
    QVERIFY(!UndoGlobals::pendingMove());

    host->stack.Undo();
    QCOMPARE(target->text(), before);
    // Only a move within one field is checked to restore the selection it started with.
    if (source == DropSource::SameField)
        QCOMPARE(QPoint(target->SelStart(), target->SelLength()), selectionBefore);
    host->stack.Redo();
    QCOMPARE(target->text(), after);
    QCOMPARE(QPoint(target->SelStart(), target->SelLength()), selectionAfter);
}

// The style attributes tried, one per row.
enum class Attribute { Bold, Italic, Underline, Color, Font, Size };
Q_DECLARE_METATYPE(Attribute)

void TestUndoableEditField::styleChanges_data()
{
    QTest::addColumn<Attribute>("attribute");

    QTest::newRow("bold") << Attribute::Bold;
    QTest::newRow("italic") << Attribute::Italic;
    QTest::newRow("underline") << Attribute::Underline;
    QTest::newRow("colour") << Attribute::Color;
    QTest::newRow("font") << Attribute::Font;
    QTest::newRow("size") << Attribute::Size;
}

// A style belongs to the whole field: each setter restyles it and records
// one "Style" change that Undo and Redo take back and forth, text and all.
void TestUndoableEditField::styleChanges()
{
    QFETCH(Attribute, attribute);

    UndoableEditField *field = showField("Form 7B", 2, 3);
    QFont plain = field->font();
    plain.setFamily(QStringLiteral("Serif"));
    plain.setPointSize(10);
    // The font is set to Serif at 10 points first, so each attribute tried differs from the
    // starting style.
    field->setFont(plain);
    const StyleRun before = field->DefaultStyleRun();
    StyleRun wanted = before;
    switch (attribute) {
    case Attribute::Bold:
        field->setSelBold(true);
        wanted.bold = true;
        break;
    case Attribute::Italic:
        field->setSelItalic(true);
        wanted.italic = true;
        break;
    case Attribute::Underline:
        field->setSelUnderline(true);
        wanted.underline = true;
        break;
    case Attribute::Color:
        field->setSelTextColor(QColor(200, 0, 0));
        wanted.textColor = QColor(200, 0, 0).rgba();
        break;
    case Attribute::Font:
        field->setSelTextFont(QStringLiteral("Sans"));
        wanted.font = QStringLiteral("Sans");
        break;
    case Attribute::Size:
        field->setSelTextSize(18);
        wanted.size = 18;
        break;
    }
    const StyleRun after = field->DefaultStyleRun();
    QVERIFY(!after.hasSameStyle(before));
    QCOMPARE(after.bold, wanted.bold);
    QCOMPARE(after.italic, wanted.italic);
    QCOMPARE(after.underline, wanted.underline);
    QCOMPARE(after.textColor, wanted.textColor);
    // The font family is not compared field by field; for the Sans row only the hasSameStyle check
    // shows it changed.
    QCOMPARE(after.size, wanted.size);
    QCOMPARE(host->stack.actionCount(), 1);
    QCOMPARE(host->stack.actionAt(0)->menuText, QStringLiteral("Style"));

    host->stack.Undo();
    QVERIFY(field->DefaultStyleRun().hasSameStyle(before));
    // The style change covers the text too, and undoing it leaves the text as it was.
    QCOMPARE(field->text(), QStringLiteral("Form 7B"));
    host->stack.Redo();
    QVERIFY(field->DefaultStyleRun().hasSameStyle(after));
    QCOMPARE(field->text(), QStringLiteral("Form 7B"));
}

// The change covers the whole text, wherever the caret was when it was
// made, and the text taken before it does not follow later edits.
void TestUndoableEditField::setTextAndStyleUndoesWholeText()
{
    UndoableEditField *field = showField("abc def", 4, 0);
    const QString plainStyle = field->textStyleData();
    QFont bold = field->font();
    bold.setBold(true);
    // A separate field, never shown, only supplies the style data for a bold font.
    UndoableEditField styledTwin;
    styledTwin.setFont(bold);

    field->SetTextAndStyle(QStringLiteral("Year 9"), styledTwin.textStyleData());
    QCOMPARE(field->text(), QStringLiteral("Year 9"));
    QVERIFY(field->font().bold());
    const auto change = changeAt(host->stack, 0);
    QCOMPARE(change->menuText, QStringLiteral("Style"));
    // The old contents hold the whole "abc def", although the caret was at 4.
    QCOMPARE(change->oldContents.toText(), QStringLiteral("abc def"));

    host->stack.Undo();
    QCOMPARE(field->text(), QStringLiteral("abc def"));
    QCOMPARE(field->textStyleData(), plainStyle);
    host->stack.Redo();
    QCOMPARE(field->text(), QStringLiteral("Year 9"));
    QVERIFY(field->font().bold());
}

void TestUndoableEditField::styleActionPutsTextAndStyleBack()
{
    UndoableEditField *field = showField("first", 0, 0);
    // The action is made from the field while it still shows "first" in its first style.
    const auto snapshot = std::make_shared<StyleAction>(field);
    const QString firstStyle = field->textStyleData();
    field->setSelItalic(true);
    field->setText(QStringLiteral("second"));
    field->select(1, 2);

    // The snapshot puts back text and style but leaves the selection made just before, (1, 2).
    field->Undo(snapshot);

    QCOMPARE(field->text(), QStringLiteral("first"));
    QCOMPARE(field->textStyleData(), firstStyle);
    QCOMPARE(QPoint(field->SelStart(), field->SelLength()), QPoint(1, 2));
    QCOMPARE(host->stack.actionCount(), 2);
    QCOMPARE(host->stack.actionAt(1)->menuText, QStringLiteral("Style"));
}

// The ways a failure is raised: the last four throw from the owner's handlers or the field's
// signals, the rest from the host while it records.
enum class Operation {
    Typing,
    Backspace,
    CutKey,
    PasteKey,
    CutFromMenu,
    UndoKey,
    DragWithin,
    DropFromOutside,
    KeyOwnerFails,
    PressOwnerFails,
    TextChangeFails,
    LostFocusFails
};
Q_DECLARE_METATYPE(Operation)

void TestUndoableEditField::traces_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("trace");

    // Trace entries are joined by carriage returns, innermost first.
    const QString cr(QChar(13));
    const QString record = cr + "UndoStack.Record";
    const QString fire = record + cr + "UndoableEditField.FireModifiedEvent";
    const QString keyDown = "UndoableEditField.KeyDown";
    // Typing records through Typed inside KeyDown, and KeyDown is the outermost handler, so it is
    // where the exception stops.
    QTest::newRow("typing") << Operation::Typing << keyDown
                            << record + cr + "UndoableEditField.Typed" + cr + keyDown;
    QTest::newRow("backspace") << Operation::Backspace << keyDown
                               << record + cr + "UndoableEditField.Deleted" + cr + keyDown;
    // Cut and paste reach the recording through FireModifiedEvent, called from the command inside
    // KeyDown.
    QTest::newRow("cut") << Operation::CutKey << keyDown
                         << fire + cr + "UndoableEditField.EditCut" + cr + keyDown;
    QTest::newRow("paste") << Operation::PasteKey << keyDown
                           << fire + cr + "UndoableEditField.EditPaste" + cr + keyDown;
    // Without a key around it the trace ends at EditCut, and the exception stops in the context
    // menu.
    QTest::newRow("cut from the context menu")
        << Operation::CutFromMenu << "StyledEditField.contextMenu"
        << fire + cr + "UndoableEditField.EditCut";
    // The undo key is handled by the host, whose EditUndo stops the exception raised when the
    // field's Undo fires its change.
    QTest::newRow("undo") << Operation::UndoKey << "EditFieldHost.EditUndo"
                          << fire + cr + "UndoableEditField.Undo" + cr + "UndoStack.Undo";
    // A drag within the field records through TextChange, and the exception stops in dropEvent.
    QTest::newRow("drag within the field") << Operation::DragWithin << "UndoableEditField.dropEvent"
                                           << fire + cr + "UndoableEditField.TextChange";
    // The outside drop is stopped in dropEvent, but its trace ends at DropTextTimer.Action rather
    // than at dropEvent.
    QTest::newRow("drop from outside")
        << Operation::DropFromOutside << "UndoableEditField.dropEvent"
        << fire + cr + "DropTextTimer.Action";
    // The owner's handler throws inside KeyDown itself, so the trace holds that one name.
    QTest::newRow("owner's key handler") << Operation::KeyOwnerFails << keyDown << cr + keyDown;
    QTest::newRow("owner's press handler")
        << Operation::PressOwnerFails << "UndoableEditField.MouseDown"
        << cr + "UndoableEditField.MouseDown";
    // Raised from inside Qt's own editing, so it is stopped there and then,
    // not in the key press around it; the trace still names that key press,
    // which was running around it.
    QTest::newRow("text change while typing")
        << Operation::TextChangeFails << "UndoableEditField.TextChange"
        << cr + "UndoableEditField.TextChange" + cr + keyDown;
    // Focus leaving raises the failure in LostFocus with no key or press around it.
    QTest::newRow("losing the focus") << Operation::LostFocusFails << "UndoableEditField.LostFocus"
                                      << cr + "UndoableEditField.LostFocus";
}

// An exception raised while a field handles the user's doing ends at the
// outermost handler, which hands it to the reporter with the names of the
// kit operations it passed through, innermost first; none goes on into Qt.
void TestUndoableEditField::traces()
{
    QFETCH(Operation, operation);
    QFETCH(QString, where);
    QFETCH(QString, trace);

    setClipboardText("pasted");
    auto *other = host->addField();
    UndoableEditField *field = showField("one two three", 4, 4);
    // The undo row needs an entry to undo, so one key is typed before recording is made to fail.
    if (operation == Operation::UndoKey)
        play(field, "x");
    UndoableEditField::setDragRunner([&](QDrag &drag) {
        deliverDrop(field, pointAt(field, 0), drag.mimeData(), drag.supportedActions());
    });
    // Every route throws the same message, so the report's message is checked alike for every row.
    const auto fail = [] { throw RuntimeException(QStringLiteral("window refused the change")); };
    switch (operation) {
    case Operation::KeyOwnerFails:
        field->setKeyDownHandler([&](const QString &) -> bool {
            fail();
            return true;
        });
        break;
    case Operation::PressOwnerFails:
        field->setMouseDownHandler([&](int, int) -> bool {
            fail();
            return true;
        });
        break;
    case Operation::TextChangeFails:
        connect(field, &UndoableEditField::TextChange, field, fail);
        break;
    case Operation::LostFocusFails:
        connect(field, &UndoableEditField::LostFocus, field, fail);
        break;
    default:
        // The remaining rows fail in the host while the stack records.
        host->failWhileRecording = true;
    }

    CaughtReports caught;
    switch (operation) {
    case Operation::Typing:
    case Operation::KeyOwnerFails:
    case Operation::TextChangeFails:
        play(field, "x");
        break;
    case Operation::Backspace:
        play(field, "{BS}");
        break;
    case Operation::CutKey:
        play(field, "{CX}");
        break;
    case Operation::PasteKey:
        play(field, "{CV}");
        break;
    case Operation::CutFromMenu:
        chooseFromContextMenu(field, "Cu&t");
        break;
    case Operation::UndoKey:
        play(field, "{CZ}");
        break;
    case Operation::PressOwnerFails:
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, pointAt(field, 2));
        break;
    case Operation::LostFocusFails:
        other->setFocus();
        break;
    case Operation::DragWithin: {
        const QPoint press = pointAt(field, 6);
        QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseMove(field, press + QPoint(QApplication::startDragDistance() + 4, 0));
        break;
    }
    case Operation::DropFromOutside: {
        QMimeData foreign;
        foreign.setText(QStringLiteral("text"));
        deliverDrop(field, pointAt(field, 0), &foreign, Qt::CopyAction);
        break;
    }
    }
    // Recording may succeed again before the release, which ends any press the drag and press rows
    // left down, so the release cannot add a second report.
    host->failWhileRecording = false;
    QTest::mouseRelease(field, Qt::LeftButton);

    // Exactly one report: the exception was stopped once and not reported again on its way out.
    QCOMPARE(caught.reports.size(), 1);
    QCOMPARE(caught.reports.first().where, where);
    QCOMPARE(caught.reports.first().message, QStringLiteral("window refused the change"));
    QCOMPARE(caught.reports.first().trace, trace);
}

QTEST_MAIN(TestUndoableEditField)
#include "tst_undoableeditfield.moc"
