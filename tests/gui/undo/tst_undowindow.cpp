/*
 * Drives a HostWindow, an UndoWindow subclass holding two undoable check boxes, through real key
 * clicks and direct calls. The tests check that the Undo and Redo items follow the stack, that
 * Save is passed on through commandPassedOn without moving the saved point, that ResetUndo empties
 * the history, and that closing follows the host's onCancelClose answer. init builds a fresh
 * window for every test function and data row, and cleanup deletes it, so no stack state carries
 * over. FailingProvider and the host's hooks (enabling, modifiedFault, closeFault) throw at chosen
 * points. Called directly, the exception's trace is checked; reached through Qt, it must end as a
 * single CaughtReports entry that names the handler Qt called.
 */
#include "caughtreports.h"
#include "core/undo/changeaction.h"
#include "core/undo/runtimeexceptionplus.h"
#include "gui/undo/undoablecheckbox.h"
#include "undowindowhost.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

namespace {

// Reverses its edit by recording the inverse until told to fail, to see
// which window operations an exception passes on its way out.
class FailingProvider : public UndoProvider
{
public:
    // Holds the stack by reference, so the stack must stay alive for as long as Undo can be called
    // on this provider.
    explicit FailingProvider(UndoStack &stack)
        : stack(stack)
    {
    }

    // On success the reversal records a new ChangeAction on this same provider with an empty
    // caption, which gives the stack an entry for the other direction. With fail set it throws
    // before recording, so the exception leaves from inside the stack's own call.
    void Undo(const std::shared_ptr<UndoableAction> &) override
    {
        if (fail)
            throw RuntimeException(QStringLiteral("cannot reverse"));
        stack.Record(std::make_shared<ChangeAction>(this), QString());
    }
    void FireModifiedEvent(const std::shared_ptr<UndoableAction> &, const QString &) override { }
    void EndCurrentAction() override { }
    QString ClassName() const override { return QStringLiteral("FailingProvider"); }

    UndoStack &stack;
    // Tests set this between steps: in the redo case it is set only after the undo has succeeded,
    // so only the redo fails.
    bool fail = false;
};

// Expected caption and enabled state of the Undo and Redo items, checked in that order by
// compareItems.
struct Items
{
    QString undo;
    bool undoEnabled;
    QString redo;
    bool redoEnabled;
};

} // namespace

class TestUndoWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void freshWindow();
    void itemsFollowTheStack();
    void saveIsPassedOnWithTheSavedPointWhereItWas();
    void resetEmptiesTheHistory();
    void closeFollowsTheSubclassesAnswer_data();
    void closeFollowsTheSubclassesAnswer();
    void traces_data();
    void traces();
    void failuresEndAtTheHandlerQtCalls_data();
    void failuresEndAtTheHandlerQtCalls();

private:
    // Sends the combination as one key click to the window, so the menu actions are reached
    // through their shortcuts, as a user reaches them, rather than through their slots.
    void press(QKeyCombination key) { QTest::keyClick(window, key.key(), key.keyboardModifiers()); }
    void compareItems(const Items &expected);

    HostWindow *window = nullptr;
    UndoableCheckBox *homework = nullptr;
    UndoableCheckBox *register_ = nullptr;
};

void TestUndoWindow::init()
{
    window = new HostWindow;
    // The menu text given to add() is what the items show after "Undo " or "Redo ", since add
    // records each Modified action with it, e.g. "Undo Register".
    homework = window->add(new UndoableCheckBox(QStringLiteral("Homework")),
                           QStringLiteral("Homework"));
    register_ = window->add(new UndoableCheckBox(QStringLiteral("Register")),
                            QStringLiteral("Register"));
    window->show();
    // Shortcuts only fire in an active window, so the key clicks in the tests depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestUndoWindow::cleanup()
{
    delete window;
}

void TestUndoWindow::compareItems(const Items &expected)
{
    QCOMPARE(window->EditUndo()->text(), expected.undo);
    QCOMPARE(window->EditUndo()->isEnabled(), expected.undoEnabled);
    QCOMPARE(window->EditRedo()->text(), expected.redo);
    QCOMPARE(window->EditRedo()->isEnabled(), expected.redoEnabled);
}

void TestUndoWindow::freshWindow()
{
    // A fresh stack has nothing in either direction. The four actions must also be found under
    // their object names, which other code uses to look them up.
    compareItems({ "Can't Undo", false, "Can't Redo", false });
    QCOMPARE(window->findChild<QAction *>(QStringLiteral("EditUndo")), window->EditUndo());
    QCOMPARE(window->findChild<QAction *>(QStringLiteral("EditRedo")), window->EditRedo());
    QCOMPARE(window->findChild<QAction *>(QStringLiteral("FileSave")), window->FileSave());
    QCOMPARE(window->findChild<QAction *>(QStringLiteral("FileClose")), window->FileClose());
    QCOMPARE(window->FileClose()->text(), QStringLiteral("&Close"));
    QVERIFY(window->FileClose()->isEnabled());
}

// Undo and Redo from their real shortcuts, the items following every step.
// Whether the document has changed is not the history's to show.
void TestUndoWindow::itemsFollowTheStack()
{
    // Clicks land on the indicator, because a wide check box ignores clicks beside its caption.
    clickIndicator(homework);
    clickIndicator(register_);
    compareItems({ "Undo Register", true, "Can't Redo", false });
    QVERIFY(!window->isWindowModified());

    // Undo takes the last recording first, so after Register is undone the Undo item names
    // Homework and the Redo item names Register.
    press(Qt::ControlModifier | Qt::Key_Z);
    QVERIFY(!register_->isChecked());
    compareItems({ "Undo Homework", true, "Redo Register", true });

    press(Qt::ControlModifier | Qt::Key_Z);
    QVERIFY(!homework->isChecked());
    compareItems({ "Can't Undo", false, "Redo Homework", true });

    press(Qt::ControlModifier | Qt::Key_Z); // disabled: nothing happens
    compareItems({ "Can't Undo", false, "Redo Homework", true });

    // Redo replays in the reverse order of undoing: Homework first, while Register stays
    // unchecked.
    press(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z);
    QVERIFY(homework->isChecked());
    QVERIFY(!register_->isChecked());
    compareItems({ "Undo Homework", true, "Redo Register", true });

    press(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z);
    QVERIFY(register_->isChecked());
    compareItems({ "Undo Register", true, "Can't Redo", false });
    QVERIFY(!window->isWindowModified());
}

// Save goes on to the application, which moves the saved point once the
// file is written; the window leaves it where it was.
void TestUndoWindow::saveIsPassedOnWithTheSavedPointWhereItWas()
{
    clickIndicator(homework);
    QStringList passedOn;
    bool changedWhenPassedOn = false;
    // Captures HasChanged at the moment the signal fires, which is before the window could do
    // anything after passing the command on.
    connect(window, &UndoWindow::commandPassedOn, this, [&](const QString &item) {
        passedOn << item;
        changedWhenPassedOn = window->stack().HasChanged();
    });

    press(Qt::ControlModifier | Qt::Key_S);
    QCOMPARE(passedOn, QStringList { QStringLiteral("FileSave") });
    QVERIFY(changedWhenPassedOn);
    QVERIFY(window->stack().HasChanged());
    // After the save the saved point is still -1; moving it is left to whoever writes the file.
    QCOMPARE(window->stack().savedIndex(), -1);
}

void TestUndoWindow::resetEmptiesTheHistory()
{
    clickIndicator(homework);
    clickIndicator(register_);
    press(Qt::ControlModifier | Qt::Key_Z);

    // At this point the history holds one undo and one redo entry, and ResetUndo must clear both
    // directions.
    window->ResetUndo();
    compareItems({ "Can't Undo", false, "Can't Redo", false });
    QCOMPARE(window->stack().actionCount(), 0);
    clickIndicator(register_);
    compareItems({ "Undo Register", true, "Can't Redo", false });
}

void TestUndoWindow::closeFollowsTheSubclassesAnswer_data()
{
    QTest::addColumn<bool>("refuse");
    QTest::newRow("refused") << true;
    QTest::newRow("allowed") << false;
}

// The window asks nothing itself: the document's owner answers the close.
void TestUndoWindow::closeFollowsTheSubclassesAnswer()
{
    QFETCH(bool, refuse);
    clickIndicator(homework);
    // HostWindow::onCancelClose returns this flag, so refusing is the host's answer rather than
    // the window's.
    window->refuseClose = refuse;
    press(Qt::ControlModifier | Qt::Key_W);

    // Refused: the window stays visible, onClose is never counted and the history is kept.
    // Allowed: the window hides, closes becomes 1 and the history is emptied.
    QCOMPARE(window->isVisible(), refuse);
    QCOMPARE(window->closes, refuse ? 0 : 1);
    if (refuse)
        compareItems({ "Undo Homework", true, "Can't Redo", false });
    else
        compareItems({ "Can't Undo", false, "Can't Redo", false });
}

void TestUndoWindow::traces_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("trace");

    // Each frame is preceded by a carriage return, listed from the innermost operation out to the
    // one the test called.
    QTest::newRow("undo") << "undo" << "\rUndoStack.Undo\rUndoWindow.EditUndo";
    QTest::newRow("redo") << "redo" << "\rUndoStack.Redo\rUndoWindow.EditRedo";
    QTest::newRow("menu enabling")
        << "enabling" << "\rUndoWindow.EnableMenuItems\rUndoWindow.ResetUndo";
    QTest::newRow("selection report")
        << "selection" << "\rUndoWindow.FireModifiedEvent";
}

void TestUndoWindow::traces()
{
    QFETCH(QString, operation);
    QFETCH(QString, trace);

    // The failing action is recorded directly on the stack under the caption "Fail", without going
    // through the check boxes.
    FailingProvider failing(window->stack());
    window->stack().Record(std::make_shared<ChangeAction>(&failing), QStringLiteral("Fail"));
    try {
        if (operation == QLatin1String("undo")) {
            failing.fail = true;
            // The slot is called directly, so no Qt handler stands between the throw and the catch
            // below.
            window->EditUndo_Action();
        } else if (operation == QLatin1String("redo")) {
            window->EditUndo_Action();
            failing.fail = true;
            window->EditRedo_Action();
        } else if (operation == QLatin1String("enabling")) {
            // ResetUndo refreshes the items, so the enabling hook throws inside EnableMenuItems,
            // which runs within ResetUndo.
            window->enabling = [] { throw RuntimeException(QStringLiteral("enabling")); };
            window->ResetUndo();
        } else {
            window->modifiedFault = [] { throw RuntimeException(QStringLiteral("modified")); };
            // The hook throws in onModified before anything is recorded, so the trace names only
            // FireModifiedEvent.
            window->FireModifiedEvent(std::make_shared<UndoableAction>(&failing), QString());
        }
        QFAIL("the exception was lost");
    } catch (const RuntimeException &e) {
        // stackTrace reads the frames that were added as the exception left each named operation.
        QCOMPARE(RuntimeExceptionPlus::stackTrace(e), trace);
    }
}

void TestUndoWindow::failuresEndAtTheHandlerQtCalls_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("trace");

    QTest::newRow("Undo item") << "undo"
                               << "UndoWindow.EditUndo"
                               << "\rUndoStack.Undo\rUndoWindow.EditUndo";
    QTest::newRow("Redo item") << "redo"
                               << "UndoWindow.EditRedo"
                               << "\rUndoStack.Redo\rUndoWindow.EditRedo";
    // Qt's close event is stopped in its handler, inside the Close item's
    // own operation, which the trace names too.
    QTest::newRow("closing") << "close"
                             << "UndoWindow.closeEvent"
                             << "\rUndoWindow.CancelClose\rUndoWindow.FileClose";
    // A click runs the check box's Action, which fires Modified. Through add's lambda this reaches
    // UndoStack.Record, and the refresh there calls the throwing enabling hook; the trace lists
    // these frames innermost first.
    QTest::newRow("check box toggled")
        << "check"
        << "UndoableCheckBox.Action"
        << "\rUndoWindow.EnableMenuItems\rUndoStack.Record"
           "\rUndoableCheckBox.FireModifiedEvent\rUndoableCheckBox.Action";
}

// What the user does reaches the window through Qt: a menu item's shortcut,
// the close button, a click. A failure ends at the handler Qt called, in
// the reporter, and the window stays usable.
void TestUndoWindow::failuresEndAtTheHandlerQtCalls()
{
    QFETCH(QString, operation);
    QFETCH(QString, where);
    QFETCH(QString, trace);

    FailingProvider failing(window->stack());
    window->stack().Record(std::make_shared<ChangeAction>(&failing), QStringLiteral("Fail"));
    // Created before the operation so that the report from the handler lands in it.
    CaughtReports caught;
    if (operation == QLatin1String("undo")) {
        failing.fail = true;
        press(Qt::ControlModifier | Qt::Key_Z);
    } else if (operation == QLatin1String("redo")) {
        press(Qt::ControlModifier | Qt::Key_Z);
        failing.fail = true;
        press(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z);
    } else if (operation == QLatin1String("close")) {
        window->closeFault = [] { throw RuntimeException(QStringLiteral("close check")); };
        press(Qt::ControlModifier | Qt::Key_W);
    } else {
        window->enabling = [] { throw RuntimeException(QStringLiteral("enabling")); };
        clickIndicator(homework);
    }
    // The hooks are cleared before the checks, so nothing that runs later, cleanup included,
    // throws again.
    window->enabling = nullptr;
    window->closeFault = nullptr;

    // Exactly one report means the failure was caught once, at the handler Qt called, and went no
    // further.
    QCOMPARE(caught.reports.size(), 1);
    QCOMPARE(caught.reports.first().where, where);
    QCOMPARE(caught.reports.first().trace, trace);
    // A failed close check keeps the document open.
    QVERIFY(window->isVisible());
    // No row completes a close, so onClose never runs; in the close row the failed check counts as
    // a refusal.
    QCOMPARE(window->closes, 0);
}

QTEST_MAIN(TestUndoWindow)
#include "tst_undowindow.moc"
