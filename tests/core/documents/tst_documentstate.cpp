#include "core/documents/documentstate.h"
#include "core/undo/changeaction.h"
#include "core/undo/undoprovider.h"
#include "core/undo/undostack.h"
#include "core/undo/undostackowner.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A control whose edits are undone by recording their inverse, as the real
// controls do.
class Control : public UndoProvider {
public:
    Control(UndoStack &stack, bool counts)
        : m_stack(stack)
        , m_counts(counts)
    {
    }

    void edit()
    {
        auto action = std::make_shared<ChangeAction>(this);
        action->countsAsChange = m_counts;
        m_stack.Record(action, QString());
    }

    void Undo(const std::shared_ptr<UndoableAction> &) override { edit(); }
    void FireModifiedEvent(const std::shared_ptr<UndoableAction> &, const QString &) override { }
    void EndCurrentAction() override { }
    QString ClassName() const override { return QStringLiteral("Control"); }

private:
    UndoStack &m_stack;
    bool m_counts;
};

// A window that shows the history's captions.
class View : public UndoStackOwner {
public:
    void SetAquaChangeFlag() override { ++flags; }
    void setUndoMenuItem(const QString &caption, bool) override { undoCaption = caption; }
    void setRedoMenuItem(const QString &, bool) override { }
    void refreshMenuItems() override { ++refreshes; }

    QString undoCaption;
    int flags = 0;
    int refreshes = 0;
};

// A document with one field whose edits are the document's ("D") and one
// whose edits only prepare an entry ("n").
struct Desk {

    // One letter a step: D and n edit, < undoes, > redoes, S saves, X
    // empties the history without a save, M is a change the stack does not
    // hold, R reads a file, N makes a new document.
    void run(const QString &steps)
    {
        for (const QChar step : steps) {
            switch (step.unicode()) {
            case 'D':
                document.edit();
                break;
            case 'n':
                note.edit();
                break;
            case '<':
                stack.Undo();
                break;
            case '>':
                stack.Redo();
                break;
            case 'S':
                state.markWritten();
                break;
            case 'X':
                state.discardHistory();
                break;
            case 'M':
                state.markModified();
                break;
            case 'R':
                state.markRead();
                break;
            case 'N':
                state.markNew();
                break;
            default:
                qFatal("unknown step");
            }
        }
    }

    DocumentState state;
    UndoStack &stack = state.undoStack();
    Control document { stack, true };
    Control note { stack, false };
};

} // namespace

class TestDocumentState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void freshStateIsUnchangedAndNeverSaved();
    void modifiedFollowsTheSteps_data();
    void modifiedFollowsTheSteps();
    void discardingTheHistoryKeepsItsChange_data();
    void discardingTheHistoryKeepsItsChange();
    void savedPointMovesOnlyThroughTheState();
    void readAndNewEmptyTheHistory_data();
    void readAndNewEmptyTheHistory();
    void signalReportsChangesOnly();
    void historyCaptionsReachItsViewOnly();
};

void TestDocumentState::freshStateIsUnchangedAndNeverSaved()
{
    Desk desk;
    QVERIFY(!desk.state.isModified());
    QVERIFY(desk.state.isNeverSaved());
    QCOMPARE(desk.stack.actionCount(), 0);
}

void TestDocumentState::modifiedFollowsTheSteps_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("modified");

    QTest::newRow("nothing") << "" << false;
    QTest::newRow("a note is no change") << "n" << false;
    QTest::newRow("notes only") << "nnn<n" << false;
    QTest::newRow("a document edit") << "D" << true;
    QTest::newRow("a document edit among notes") << "nDn" << true;
    QTest::newRow("undone") << "D<" << false;
    QTest::newRow("redone") << "D<>" << true;
    QTest::newRow("saved") << "DS" << false;
    QTest::newRow("undone past the save") << "DS<" << true;
    QTest::newRow("note undone past the save") << "nS<" << false;
    QTest::newRow("note, then the edit undone past the save") << "DnS<<" << true;
    QTest::newRow("back to the save through a note") << "DnS<" << false;
    QTest::newRow("a note forks the history above notes only") << "DnS<n" << false;
    QTest::newRow("and Undo then keeps it unchanged") << "DnS<n<" << false;
    QTest::newRow("a note forks the history below an edit") << "DS<n" << true;
    QTest::newRow("the lost saved point stays lost") << "DS<n<" << true;
    QTest::newRow("an edit forks the history above notes") << "DnS<D" << true;
    QTest::newRow("notes forked below the save") << "nS<n<" << false;
    QTest::newRow("a change the stack does not hold") << "M" << true;
    QTest::newRow("saved after it") << "MS" << false;
    QTest::newRow("undo does not take it back") << "DM<" << true;
    QTest::newRow("the next save clears a lost saved point") << "DS<nS" << false;
}

void TestDocumentState::modifiedFollowsTheSteps()
{
    QFETCH(QString, steps);
    QFETCH(bool, modified);
    Desk desk;
    desk.run(steps);
    QCOMPARE(desk.state.isModified(), modified);
}

void TestDocumentState::discardingTheHistoryKeepsItsChange_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("modified");

    QTest::newRow("an edit") << "DX" << true;
    QTest::newRow("an edit, saved") << "DSX" << false;
    QTest::newRow("an undone edit") << "D<X" << false;
    QTest::newRow("an edit undone past the save") << "DS<X" << true;
    QTest::newRow("a note") << "nX" << false;
    QTest::newRow("a note after an edit") << "DnX" << true;
    QTest::newRow("edits after discarding") << "DXn" << true;
    QTest::newRow("saved after discarding") << "DXS" << false;
}

// Emptying the history must not lose what it held: nothing else remembers
// it, so the state keeps it until the next save.
void TestDocumentState::discardingTheHistoryKeepsItsChange()
{
    QFETCH(QString, steps);
    QFETCH(bool, modified);
    Desk desk;
    desk.run(steps);
    QCOMPARE(desk.stack.actionCount(), steps.endsWith(QLatin1Char('n')) ? 1 : 0);
    QCOMPARE(desk.state.isModified(), modified);
}

// Writing the file moves the stack's saved point to where the history
// stands, and closes the open run, so the next keystroke counts.
void TestDocumentState::savedPointMovesOnlyThroughTheState()
{
    Desk desk;
    desk.run(QStringLiteral("DDn"));
    QCOMPARE(desk.stack.savedIndex(), -1);
    desk.stack.Undo();
    desk.stack.Undo();
    QCOMPARE(desk.stack.savedIndex(), -1);
    desk.state.markWritten();
    QCOMPARE(desk.stack.savedIndex(), 0);
    QVERIFY(!desk.state.isNeverSaved());
    QVERIFY(!desk.state.isModified());
    desk.stack.Redo();
    QVERIFY(desk.state.isModified());
}

void TestDocumentState::readAndNewEmptyTheHistory_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("neverSaved");
    QTest::newRow("read") << "DMnR" << false;
    QTest::newRow("new") << "DSMnN" << true;
}

void TestDocumentState::readAndNewEmptyTheHistory()
{
    QFETCH(QString, steps);
    QFETCH(bool, neverSaved);
    Desk desk;
    desk.run(steps);
    QCOMPARE(desk.stack.actionCount(), 0);
    QVERIFY(!desk.stack.HasUndo());
    QVERIFY(!desk.state.isModified());
    QCOMPARE(desk.state.isNeverSaved(), neverSaved);
    desk.run(QStringLiteral("n"));
    QVERIFY(!desk.state.isModified());
    desk.run(QStringLiteral("<D"));
    QVERIFY(desk.state.isModified());
}

// Listeners do real work on the signal, so it comes once per change of
// the answer and never repeats it.
void TestDocumentState::signalReportsChangesOnly()
{
    Desk desk;
    QSignalSpy spy(&desk.state, &DocumentState::modifiedChanged);
    QList<bool> expected;
    const auto step = [&](const char *steps, bool modified) {
        const bool before = desk.state.isModified();
        desk.run(QString::fromLatin1(steps));
        QCOMPARE(desk.state.isModified(), modified);
        if (modified != before)
            expected.append(modified);
    };
    step("n", false);
    step("D", true);
    step("D", true);
    step("M", true);
    step("S", false);
    step("n", false);
    step("<", false);
    step("<", true);
    step(">", false);
    step("X", false);
    step("DX", true);
    step("R", false);
    QCOMPARE(spy.size(), expected.size());
    for (int i = 0; i < spy.size(); ++i)
        QCOMPARE(spy.at(i).at(0).toBool(), expected.at(i));
}

// The history is the document's; a window shows its captions while it is
// attached, and the state keeps counting its changes without one.
void TestDocumentState::historyCaptionsReachItsViewOnly()
{
    Desk desk;
    View view;
    desk.state.setUndoView(&view);
    desk.run(QStringLiteral("D"));
    QVERIFY(view.refreshes > 0);
    desk.run(QStringLiteral("X"));
    QCOMPARE(view.undoCaption, QStringLiteral("Can't Undo"));
    QCOMPARE(view.flags, 0);
    desk.run(QStringLiteral("SD"));
    desk.state.setUndoView(nullptr);
    const int refreshes = view.refreshes;
    desk.run(QStringLiteral("<"));
    QCOMPARE(view.refreshes, refreshes);
    QVERIFY(!desk.state.isModified());
    desk.run(QStringLiteral(">"));
    QVERIFY(desk.state.isModified());
}

QTEST_GUILESS_MAIN(TestDocumentState)
#include "tst_documentstate.moc"
