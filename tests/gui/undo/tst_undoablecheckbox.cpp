/*
 * Tests UndoableCheckBox, whose value changes are recorded on the stack of the window holding it
 * as ChangeActions captioned "Checkbox" that keep the old value. Each test gets a fresh HostWindow
 * with one box, shown and active so that clicks, the space bar and the undo shortcuts reach it;
 * cleanup deletes the window. Undo through the stack swaps the entry at the stack position for its
 * inverse, and Redo swaps it back. A box in a plain widget still toggles and still emits Action on
 * each click.
 */
#include "core/undo/changeaction.h"
#include "gui/undo/undoablecheckbox.h"
#include "undowindowhost.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

class TestUndoableCheckBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void clickUndoneAndRedone();
    void whatIsRecorded_data();
    void whatIsRecorded();
    void emptyOldValueReadsAsUnchecked();
    void plainWhereNothingRecords();

private:
    // Made in init and deleted in cleanup, so every test starts with an empty stack.
    HostWindow *window = nullptr;
    // Points into window and is not used after cleanup.
    UndoableCheckBox *box = nullptr;
};

void TestUndoableCheckBox::init()
{
    window = new HostWindow;
    box = window->add(new UndoableCheckBox(QStringLiteral("Show tips")));
    window->show();
    // The window must be active before a test runs, or the clicks and shortcuts would not reach
    // the box.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestUndoableCheckBox::cleanup()
{
    delete window;
}

// The entry at the stack position alternates between the click and its
// inverse; the owner's Action runs after each change, as after a click.
void TestUndoableCheckBox::clickUndoneAndRedone()
{
    QSignalSpy actions(box, &UndoableCheckBox::Action);
    clickIndicator(box);
    QVERIFY(box->isChecked());
    QCOMPARE(window->stack().actionCount(), 1);
    // After the click the single entry is the click itself, holding the old value false.
    const auto click = std::dynamic_pointer_cast<ChangeAction>(window->stack().actionAt(0));
    QVERIFY(click);
    QCOMPARE(click->menuText, QStringLiteral("Checkbox"));
    QCOMPARE(click->oldContents, Variant(false));
    QCOMPARE(window->EditUndo()->text(), QStringLiteral("Undo Checkbox"));

    // Ctrl+Z goes to the window, which undoes; the stack still holds one entry, now the inverse
    // holding true, so Redo can turn it back.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!box->isChecked());
    QCOMPARE(window->stack().actionCount(), 1);
    const auto inverse = std::dynamic_pointer_cast<ChangeAction>(window->stack().actionAt(0));
    QVERIFY(inverse && inverse != click);
    QCOMPARE(inverse->oldContents, Variant(true));
    QCOMPARE(window->EditRedo()->text(), QStringLiteral("Redo Checkbox"));

    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(box->isChecked());
    // Index 0 means the single entry is again the one an Undo would take back.
    QCOMPARE(window->stack().currentIndex(), 0);
    QCOMPARE(window->EditUndo()->text(), QStringLiteral("Undo Checkbox"));
    // Action was emitted for the click, the undo and the redo.
    QCOMPARE(actions.size(), 3);
}

// Every change of the value is recorded, whoever makes it; setting the
// value it already has is no change.
void TestUndoableCheckBox::whatIsRecorded_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("startChecked");
    QTest::addColumn<int>("recorded");

    QTest::newRow("mouse click") << "click" << false << 1;
    QTest::newRow("mouse click unchecks") << "click" << true << 1;
    QTest::newRow("space bar") << "space" << false << 1;
    QTest::newRow("program checks") << "check" << false << 1;
    QTest::newRow("program checks a checked box") << "check" << true << 0;
}

void TestUndoableCheckBox::whatIsRecorded()
{
    QFETCH(QString, how);
    QFETCH(bool, startChecked);
    QFETCH(int, recorded);

    // The box is checked first and the undo history reset, so the stack starts empty; otherwise
    // the setup's own check would be counted as a recorded change.
    if (startChecked) {
        box->setChecked(true);
        window->ResetUndo();
    }
    if (how == QLatin1String("click")) {
        clickIndicator(box);
    } else if (how == QLatin1String("space")) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    } else {
        // For the last row the box is already checked, so this is no change and nothing is
        // recorded.
        box->setChecked(true);
    }
    QCOMPARE(window->stack().actionCount(), recorded);
    if (recorded) {
        const auto change = std::dynamic_pointer_cast<ChangeAction>(window->stack().actionAt(0));
        // The old value is the starting state, and undoing the change returns the box to it.
        QCOMPARE(change->oldContents, Variant(startChecked));
        window->EditUndo_Action();
        QCOMPARE(box->isChecked(), startChecked);
    }
}

void TestUndoableCheckBox::emptyOldValueReadsAsUnchecked()
{
    box->setChecked(true);
    // A ChangeAction built from the box alone has an empty old value, which Undo reads as
    // unchecked.
    box->Undo(std::make_shared<ChangeAction>(box));
    QVERIFY(!box->isChecked());
}

void TestUndoableCheckBox::plainWhereNothingRecords()
{
    QWidget preferences;
    // The box's parent is a plain widget, not a HostWindow.
    auto *tips = new UndoableCheckBox(QStringLiteral("Show tips"), &preferences);
    QSignalSpy actions(tips, &UndoableCheckBox::Action);
    preferences.show();
    clickIndicator(tips);
    QVERIFY(tips->isChecked());
    clickIndicator(tips);
    QVERIFY(!tips->isChecked());
    QCOMPARE(actions.size(), 2);
}

QTEST_MAIN(TestUndoableCheckBox)
#include "tst_undoablecheckbox.moc"
