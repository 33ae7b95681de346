/*
 * Tests UndoStack through a Desk, in which two FakeEditors append words to one shared string and
 * record each edit on the stack. The FakeWindow owns the stack and mirrors its modified state and
 * undo and redo captions. On undo or redo the stack calls an editor's Undo, which restores the old
 * text and records the opposite change back on the stack. One Fault, held by reference everywhere,
 * lets a test throw at a chosen point. The tests then check the document, captions, modified mark,
 * entry count, limit, the ending of runs, and the stack's state after a failure.
 */
#include "core/undo/changeaction.h"
#include "core/undo/runtimeexceptionplus.h"
#include "core/undo/undoprovider.h"
#include "core/undo/undostack.h"
#include "core/undo/undostackowner.h"

#include <QTest>

#include <memory>

namespace {

// Where the fixture throws, so that a test can put a fault at any point of
// the conversation between the stack, its window and a provider.
enum class Fault { None, EndRun, UndoBeforeInverse, UndoAfterInverse, ChangeFlag, UndoCaption };

// Stands in for the undo window: shows HasChanged as its modified mark and
// re-runs its menu enabling when the stack asks.
class FakeWindow : public UndoStackOwner
{
public:
    // The fault is held by reference, so setting desk.fault takes effect without rebuilding the
    // window.
    explicit FakeWindow(const Fault &fault)
        : fault(fault)
    {
    }

    void SetAquaChangeFlag() override
    {
        if (fault == Fault::ChangeFlag)
            throw RuntimeException(QStringLiteral("mark"));
        // The mark is re-read from the stack each time, so it follows undo and redo as well as
        // saving.
        modified = stack->HasChanged();
    }
    void setUndoMenuItem(const QString &caption, bool enabled) override
    {
        if (fault == Fault::UndoCaption)
            throw RuntimeException(QStringLiteral("caption"));
        undoItem = caption;
        undoEnabled = enabled;
    }
    void setRedoMenuItem(const QString &caption, bool enabled) override
    {
        redoItem = caption;
        redoEnabled = enabled;
    }
    void refreshMenuItems() override
    {
        // Only HasUndo and HasRedo are called. The history rows expect them to push the captions
        // through setUndoMenuItem and setRedoMenuItem, and the caption fault's trace shows HasUndo
        // running inside Record.
        stack->HasUndo();
        stack->HasRedo();
    }

    // What the window's File > Save does before the document is written.
    void markSaved()
    {
        // Saving comes before the mark is updated, so the mark reads the new saved state.
        stack->SavedChanges();
        SetAquaChangeFlag();
    }

    const Fault &fault;
    // Set by Desk after construction, because the stack is built after the window.
    UndoStack *stack = nullptr;
    bool modified = false;
    QString undoItem;
    QString redoItem;
    bool undoEnabled = false;
    bool redoEnabled = false;
};

// An editor of a shared document text that can only append. It reverses
// its edits the way every provider must: it puts the old text back and
// reports the inverse change, which the window records on the stack.
class FakeEditor : public UndoProvider
{
public:
    FakeEditor(QString &document, UndoStack &stack, const Fault &fault)
        : document(document)
        , stack(stack)
        , fault(fault)
    {
    }

    void type(const QString &word)
    {
        const QString before = document;
        document += word;
        // The word becomes the menu text, which gives captions such as "Undo Ann".
        FireModifiedEvent(std::make_shared<ChangeAction>(this, 0, before, document), word);
    }

    void Undo(const std::shared_ptr<UndoableAction> &action) override
    {
        // Actions of any other type are ignored.
        const auto change = std::dynamic_pointer_cast<ChangeAction>(action);
        if (!change)
            return;
        if (fault == Fault::UndoBeforeInverse)
            throw RuntimeException(QStringLiteral("before"));
        document = change->oldContents.toText();
        // The inverse swaps old and new contents and has an empty menu text. Still, "Ann Bob < >
        // <" must show "Redo Bob", so the entry keeps its original word.
        FireModifiedEvent(std::make_shared<ChangeAction>(this, change->pos, change->newContents,
                                                         change->oldContents),
                          QString());
        if (fault == Fault::UndoAfterInverse)
            throw RuntimeException(QStringLiteral("after"));
    }
    void FireModifiedEvent(const std::shared_ptr<UndoableAction> &action,
                           const QString &menuText) override
    {
        action->menuText = menuText;
        stack.Record(action, QString());
    }
    void EndCurrentAction() override
    {
        if (fault == Fault::EndRun)
            throw RuntimeException(QStringLiteral("end"));
        // Counts how many times the stack ended this editor's run.
        ++runsEnded;
    }
    QString ClassName() const override { return QStringLiteral("FakeEditor"); }

    QString &document;
    UndoStack &stack;
    const Fault &fault;
    int runsEnded = 0;
};

// A window with its stack and two editors on one document.
struct Desk
{
    explicit Desk(int limit)
        : window(fault)
        , stack(&window, limit)
        , first(document, stack, fault)
        , second(document, stack, fault)
    {
        window.stack = &stack;
    }

    // Words are typed, by the first editor when capitalised and by the
    // second otherwise; "<" undoes, ">" redoes, "!" saves, "#n" sets the
    // limit to n.
    void run(const QString &script)
    {
        // Empty parts are skipped, so an empty script runs no steps.
        const QStringList steps = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &step : steps) {
            if (step == QLatin1String("<"))
                stack.Undo();
            else if (step == QLatin1String(">"))
                stack.Redo();
            else if (step == QLatin1String("!"))
                window.markSaved();
            else if (step.startsWith(QLatin1Char('#')))
                stack.SetUndoLimit(step.mid(1).toInt());
            else if (step.at(0).isUpper())
                first.type(step);
            else
                second.type(step);
        }
    }

    // Declared first because the window and editors keep references to fault and document, and
    // members are built in declaration order.
    Fault fault = Fault::None;
    QString document;
    FakeWindow window;
    UndoStack stack;
    FakeEditor first;
    FakeEditor second;
};

} // namespace

class TestUndoStack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void history_data();
    void history();
    void modifiedMarkFollowsEveryStep();
    void resetForgetsEverything();
    void endsTheRunOfTheSenderAtTheCursor_data();
    void endsTheRunOfTheSenderAtTheCursor();
    void faultsCarryTracesAndLeaveAUsableStack_data();
    void faultsCarryTracesAndLeaveAUsableStack();
    void anActionWhoseSenderIsGoneIsSkipped();
};

void TestUndoStack::history_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("undoCaption");
    QTest::addColumn<QString>("redoCaption");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("count");

    const QString cantUndo = QStringLiteral("Can't Undo");
    const QString cantRedo = QStringLiteral("Can't Redo");

    // A limit of 0 caps nothing in these rows: "A B C D #2" still holds 4 entries.
    QTest::newRow("fresh") << 0 << "" << "" << cantUndo << cantRedo << false << 0;
    QTest::newRow("undo with nothing to undo") << 0 << "< <" << "" << cantUndo << cantRedo
                                               << false << 0;
    QTest::newRow("two records, one undo") << 0 << "Ann Bob <" << "Ann" << "Undo Ann"
                                           << "Redo Bob" << true << 2;
    // The empty start counts as saved, so undoing the only edit clears the mark.
    QTest::newRow("undo back to the saved start") << 0 << "Ann <" << "" << cantUndo
                                                  << "Redo Ann" << false << 1;
    QTest::newRow("redo past the end") << 0 << "Ann < > >" << "Ann" << "Undo Ann" << cantRedo
                                       << true << 1;
    QTest::newRow("undo, redo, undo keeps the entry's name")
        << 0 << "Ann Bob < > <" << "Ann" << "Undo Ann" << "Redo Bob" << true << 2;
    // After "<" the text is "Ann". Recording Cy drops Bob's redo entry, giving "AnnCy" with 2
    // entries.
    QTest::newRow("a record drops the redo entries")
        << 0 << "Ann Bob < Cy" << "AnnCy" << "Undo Cy" << cantRedo << true << 2;
    QTest::newRow("undo to the saved position") << 0 << "Ann Bob ! <" << "Ann" << "Undo Ann"
                                                << "Redo Bob" << true << 2;
    QTest::newRow("redo back to the saved position")
        << 0 << "Ann Bob ! < >" << "AnnBob" << "Undo Bob" << cantRedo << false << 2;
    // Saved after Bob, at the second entry. Cy replaces both undone entries, so the saved entry is
    // gone and the stack stays changed.
    QTest::newRow("fork below the saved position")
        << 0 << "Ann Bob ! < < Cy" << "Cy" << "Undo Cy" << cantRedo << true << 1;
    QTest::newRow("fork, then back to the empty start")
        << 0 << "Ann Bob ! < < Cy <" << "" << cantUndo << "Redo Cy" << true << 1;
    // The saved text was AnnBob; reaching the saved index again through the
    // fork is not reaching the saved text.
    QTest::newRow("fork, then edits up to the saved index")
        << 0 << "Ann Bob ! < < Cy Di Ed <" << "CyDi" << "Undo Di" << "Redo Ed" << true << 3;
    QTest::newRow("saving after a fork") << 0 << "Ann Bob ! < < Cy !" << "Cy" << "Undo Cy"
                                         << cantRedo << false << 1;
    // Limit 3 with five records drops A and B from the history, though the text keeps all five.
    QTest::newRow("limit keeps the newest") << 3 << "A B C D E" << "ABCDE" << "Undo E"
                                            << cantRedo << true << 3;
    // Undoing the three kept entries leaves "AB". That is not the saved empty start, so the stack
    // is still changed.
    QTest::newRow("limit: undoing all kept is still changed")
        << 3 << "A B C D E < < < <" << "AB" << cantUndo << "Redo C" << true << 3;
    // The text "A" matches what was saved, but C pushed A's entry out, so reaching this point
    // still counts as changed.
    QTest::newRow("limit: pushed past the saved position")
        << 2 << "A ! B C < <" << "A" << cantUndo << "Redo B" << true << 2;
    // Saving after the trim makes the position after D the saved one again, so "< >" returns to
    // unchanged.
    QTest::newRow("limit: saving after pushing out") << 3 << "A B C D ! < >" << "ABCD"
                                                     << "Undo D" << cantRedo << false << 3;
    // With limit 2, D replaces C above B. Undoing D returns to "AB", which is not the saved text.
    QTest::newRow("limit: a later edit above the saved index")
        << 2 << "A ! B C < D <" << "AB" << "Undo B" << "Redo D" << true << 2;
    // Lowering the limit trims nothing at once: four entries stay until the next record.
    QTest::newRow("lower limit waits for the next record")
        << 0 << "A B C D #2" << "ABCD" << "Undo D" << cantRedo << true << 4;
    // The inverse that undo records is itself a record, so it trims the history down to 2.
    QTest::newRow("lower limit applied by an undo's inverse")
        << 0 << "A B C D #2 <" << "ABC" << "Undo C" << "Redo D" << true << 2;
    QTest::newRow("lower limit applied by the next record")
        << 0 << "A B C D #2 E" << "ABCDE" << "Undo E" << cantRedo << true << 2;
    // With two entries above the cursor, the inverse recorded under limit 1 is expected to leave 3
    // entries, not 1.
    QTest::newRow("limit lowered while there is redo")
        << 0 << "A B C D < < #1 < >" << "AB" << "Undo B" << "Redo C" << true << 3;
    QTest::newRow("no limit") << -1 << "A B C D E < < < < <" << "" << cantUndo << "Redo A"
                              << false << 5;
}

void TestUndoStack::history()
{
    QFETCH(int, limit);
    QFETCH(QString, script);
    Desk desk(limit);

    desk.run(script);

    QTEST(desk.document, "document");
    QTEST(desk.stack.HasChanged(), "changed");
    QTEST(desk.stack.actionCount(), "count");
    QFETCH(QString, undoCaption);
    QFETCH(QString, redoCaption);
    // HasUndo and HasRedo must agree with the captions: a caption starting "Can't" means false.
    QCOMPARE(desk.stack.HasUndo(), !undoCaption.startsWith(QLatin1String("Can't")));
    QCOMPARE(desk.stack.HasRedo(), !redoCaption.startsWith(QLatin1String("Can't")));
    QCOMPARE(desk.stack.undoCaption(), undoCaption);
    QCOMPARE(desk.stack.redoCaption(), redoCaption);
    // The window's menu items must hold the same captions as the stack after every script.
    QCOMPARE(desk.window.undoItem, undoCaption);
    QCOMPARE(desk.window.redoItem, redoCaption);
}

void TestUndoStack::modifiedMarkFollowsEveryStep()
{
    Desk desk(0);
    const QList<QPair<QString, bool>> steps = {
        { "Ann", true }, { "!", false }, { "Bob", true }, { "<", false },
        { "<", true },   { ">", false }, { ">", true },
    };
    for (const auto &[step, modified] : steps) {
        desk.run(step);
        QVERIFY2(desk.window.modified == modified, qPrintable(step));
        // An empty undo side is shown as currentIndex -1, and redo is enabled only while the
        // cursor is below the last entry.
        QCOMPARE(desk.window.undoEnabled, desk.stack.currentIndex() >= 0);
        QCOMPARE(desk.window.redoEnabled,
                 desk.stack.currentIndex() < desk.stack.actionCount() - 1);
    }
}

void TestUndoStack::resetForgetsEverything()
{
    Desk desk(0);
    desk.run("Ann Bob ! Cy <");

    // Before the reset the text is "AnnBob", and "Cy" sits as a redo entry.
    desk.stack.Reset();

    QCOMPARE(desk.stack.actionCount(), 0);
    QCOMPARE(desk.window.undoItem, QStringLiteral("Can't Undo"));
    QCOMPARE(desk.window.redoItem, QStringLiteral("Can't Redo"));
    QVERIFY(!desk.window.undoEnabled);
    QVERIFY(!desk.stack.HasChanged());
    // After Reset the empty history counts as saved, so undoing Di returns to unchanged.
    desk.run("Di <");
    QCOMPARE(desk.document, QStringLiteral("AnnBob"));
    QVERIFY(!desk.stack.HasChanged());
}

void TestUndoStack::endsTheRunOfTheSenderAtTheCursor_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("firstEnded");
    QTest::addColumn<int>("secondEnded");

    // The stack ends the run of the sender at the cursor when a record comes from a different
    // sender.
    QTest::newRow("same sender twice") << "Ann Bob" << 0 << 0;
    QTest::newRow("another sender") << "Ann bob" << 1 << 0;
    // Cy ends the second editor's run after bob ended the first's, so each count is 1.
    QTest::newRow("back and forth") << "Ann bob Cy" << 1 << 1;
    // After undoing Ann the cursor holds no entry, so bob ends nobody's run.
    QTest::newRow("nothing at the cursor") << "Ann < bob" << 0 << 0;
    // The inverses come from the second editor, the same sender as bob's entry, so they end no
    // extra run.
    QTest::newRow("undoing records from the same sender") << "Ann bob < >" << 1 << 0;
    // After "<" the cursor is on Ann, from the first editor. Cy comes from the same editor, so
    // nothing more ends even though the second editor recorded last.
    QTest::newRow("the sender at the cursor, not the last one") << "Ann bob < Cy" << 1 << 0;
}

void TestUndoStack::endsTheRunOfTheSenderAtTheCursor()
{
    QFETCH(QString, script);
    Desk desk(0);

    desk.run(script);

    QTEST(desk.first.runsEnded, "firstEnded");
    QTEST(desk.second.runsEnded, "secondEnded");
}

void TestUndoStack::faultsCarryTracesAndLeaveAUsableStack_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<QString>("undoCaption");
    QTest::addColumn<QString>("redoCaption");

    // EndCurrentAction throws inside Record, and bob is expected to be left unrecorded.
    QTest::newRow("ending another's run") << "Ann" << Fault::EndRun << "bob"
                                          << "\rUndoStack.Record" << "Undo Ann" << "Can't Redo";
    // The failure comes in HasUndo during Record's refresh, after Bob is already on the stack.
    QTest::newRow("caption in the refresh after a record")
        << "Ann" << Fault::UndoCaption << "Bob" << "\rUndoStack.HasUndo\rUndoStack.Record"
        << "Undo Bob" << "Can't Redo";
    // The editor throws before changing anything, so Bob stays at the cursor.
    QTest::newRow("sender fails before reversing")
        << "Ann Bob" << Fault::UndoBeforeInverse << "<" << "\rUndoStack.Undo" << "Undo Bob"
        << "Can't Redo";
    // The inverse was already recorded, so the undo counts as done and Bob moves to the redo side.
    QTest::newRow("sender fails after recording the inverse")
        << "Ann Bob" << Fault::UndoAfterInverse << "<" << "\rUndoStack.Undo" << "Undo Ann"
        << "Redo Bob";
    // The mark update throws while the inverse is being recorded, so both Record and Undo add
    // their names.
    QTest::newRow("recording the inverse fails")
        << "Ann Bob" << Fault::ChangeFlag << "<" << "\rUndoStack.Record\rUndoStack.Undo"
        << "Undo Ann" << "Redo Bob";
    QTest::newRow("redo fails before reversing")
        << "Ann Bob <" << Fault::UndoBeforeInverse << ">" << "\rUndoStack.Redo" << "Undo Ann"
        << "Redo Bob";
    QTest::newRow("redo fails after recording the inverse")
        << "Ann Bob <" << Fault::UndoAfterInverse << ">" << "\rUndoStack.Redo" << "Undo Bob"
        << "Can't Redo";
}

void TestUndoStack::faultsCarryTracesAndLeaveAUsableStack()
{
    QFETCH(QString, script);
    QFETCH(Fault, fault);
    QFETCH(QString, step);
    Desk desk(0);
    desk.run(script);

    desk.fault = fault;
    try {
        desk.run(step);
        QFAIL("the fault did not reach the caller");
    } catch (const RuntimeException &e) {
        QTEST(RuntimeExceptionPlus::stackTrace(e), "trace");
    }
    desk.fault = Fault::None;

    // A failure must not leave the stack in its undoing state.
    QVERIFY(!desk.stack.isUndoing());
    QFETCH(QString, undoCaption);
    QTEST(desk.stack.HasUndo() ? desk.stack.undoCaption() : QStringLiteral("Can't Undo"),
          "undoCaption");
    // HasRedo is called before the caption is read, as the window's refresh does.
    desk.stack.HasRedo();
    QTEST(desk.stack.redoCaption(), "redoCaption");
    // A stack left undoing would swap this edit into place instead.
    const int count = desk.stack.actionCount();
    const int index = desk.stack.currentIndex();
    desk.run("Zed");
    // Zed must land just above the cursor and drop any redo entries, so the count is the cursor
    // plus two.
    QCOMPARE(desk.stack.currentIndex(), index + 1);
    QCOMPARE(desk.stack.actionCount(), index + 2);
    QVERIFY(desk.stack.actionCount() <= count + 1);
}

void TestUndoStack::anActionWhoseSenderIsGoneIsSkipped()
{
    Desk desk(0);
    QString scratch;
    // This editor shares the stack and the fault but writes to its own scratch string, so its edit
    // leaves desk.document alone.
    auto gone = std::make_unique<FakeEditor>(scratch, desk.stack, desk.fault);
    desk.run("Ann");
    gone->type(QStringLiteral("x"));
    gone.reset();

    desk.run("Bob <");
    // Undoing Bob leaves x at the cursor, even though its sender is gone.
    QCOMPARE(desk.stack.undoCaption(), QStringLiteral("Undo x"));
    desk.run("<");
    // One undo moves past x to Ann, without reversing x through its destroyed sender.
    QCOMPARE(desk.stack.undoCaption(), QStringLiteral("Undo Ann"));
    desk.run("<");
    // Undoing Ann empties the text and reaches the saved empty start.
    QCOMPARE(desk.document, QString());
    QVERIFY(!desk.stack.HasChanged());
}

QTEST_GUILESS_MAIN(TestUndoStack)
#include "tst_undostack.moc"
