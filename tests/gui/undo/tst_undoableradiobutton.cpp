/*
 * A Qt Test suite that drives UndoableRadioButton instances inside a HostWindow and checks what
 * the window's undo stack records. init builds a fresh window for each test, and cleanup deletes
 * it. run turns short step strings into clicks, selections by the program, or Ctrl+Z and
 * Ctrl+Shift+Z key presses. selected reports which named buttons are checked. The data-driven
 * selections test compares the action count, the current index and the checked names after each
 * list of steps. The other tests inspect one recorded ChangeAction, count Open signals, and check
 * the failure reports gathered by CaughtReports.
 */
#include "caughtreports.h"
#include "core/undo/changeaction.h"
#include "gui/undo/undoableradiobutton.h"
#include "undowindowhost.h"

#include <QGroupBox>
#include <QSignalSpy>
#include <QTest>

class TestUndoableRadioButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void selections_data();
    void selections();
    void undoneSelectionNamesTheButtonBefore();
    void opensOnce();
    void failuresEndAtTheButton_data();
    void failuresEndAtTheButton();

private:
    QString selected() const;
    void run(const QString &step);

    HostWindow *window = nullptr;
    // Keys are single letters, and QMap iterates them in sorted order, so selected() gives a
    // stable string: with A and C checked it returns "AC".
    QMap<QString, UndoableRadioButton *> buttons;
};

// A and B sit on the window, A shown selected by the layout; C sits in a
// group box, which records nothing.
void TestUndoableRadioButton::init()
{
    window = new HostWindow;
    auto *a = new UndoableRadioButton(QStringLiteral("Portrait"));
    a->setChecked(true);
    buttons[QStringLiteral("A")] = window->add(a);
    buttons[QStringLiteral("B")] = window->add(new UndoableRadioButton(QStringLiteral("Landscape")));
    auto *box = new QGroupBox(QStringLiteral("Paper"));
    auto *c = new UndoableRadioButton(QStringLiteral("A4"), box);
    // The box has no layout, so C needs an explicit geometry to get a clickable area, and the
    // minimum size keeps the window's layout from shrinking the box below it.
    c->setGeometry(10, 20, 80, 20);
    box->setMinimumSize(100, 50);
    buttons[QStringLiteral("C")] = c;
    window->centralWidget()->layout()->addWidget(box);
    window->show();
    // Key presses in run only reach the window once it is active.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestUndoableRadioButton::cleanup()
{
    delete window;
    buttons.clear();
}

QString TestUndoableRadioButton::selected() const
{
    QString names;
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it) {
        if (it.value()->isChecked())
            names += it.key();
    }
    return names;
}

// "click X", "set X" (by the program), "undo", "redo".
void TestUndoableRadioButton::run(const QString &step)
{
    // Only "click" and "set" read a second word, and any first word other than click, set or undo
    // is handled as redo.
    const QStringList words = step.split(QLatin1Char(' '));
    if (words.at(0) == QLatin1String("click"))
        clickIndicator(buttons.value(words.at(1)));
    else if (words.at(0) == QLatin1String("set"))
        buttons.value(words.at(1))->setChecked(true);
    else if (words.at(0) == QLatin1String("undo"))
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    else
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

void TestUndoableRadioButton::selections_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("actions");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("selected");

    // An index of -1 means no action is current, as after undoing the only recorded action.
    QTest::newRow("a change of selection is recorded")
        << QStringList{"click B"} << 1 << 0 << "B";
    QTest::newRow("clicking the selected button changes nothing")
        << QStringList{"click A"} << 0 << -1 << "A";
    // The second click and the set land on the button that is already selected, so only the first
    // click is recorded.
    QTest::newRow("selecting the last seen selection records nothing")
        << QStringList{"click B", "click B", "set B"} << 1 << 0 << "B";
    QTest::newRow("a selection by the program is recorded")
        << QStringList{"set B", "set A"} << 2 << 1 << "A";
    QTest::newRow("undoing the first selection deselects")
        << QStringList{"click B", "undo"} << 1 << -1 << "";
    QTest::newRow("undo selects the button before")
        << QStringList{"click B", "click A", "undo"} << 2 << 0 << "B";
    QTest::newRow("redo selects again")
        << QStringList{"click B", "click A", "undo", "undo", "redo", "redo"} << 2 << 1 << "A";
    QTest::newRow("undo and redo of the first selection")
        << QStringList{"click B", "undo", "redo", "undo", "redo"} << 1 << 0 << "B";
    QTest::newRow("a selection after undo cuts the redo")
        << QStringList{"click B", "click A", "undo", "click A"} << 2 << 1 << "A";
    // C is not in the window's exclusive group, so A stays checked beside it, giving "AC".
    QTest::newRow("inside a group box nothing is recorded")
        << QStringList{"click C"} << 0 << -1 << "AC";
}

void TestUndoableRadioButton::selections()
{
    QFETCH(QStringList, steps);
    QFETCH(int, actions);
    QFETCH(int, index);
    QFETCH(QString, selected);

    for (const QString &step : steps)
        run(step);
    QCOMPARE(window->stack().actionCount(), actions);
    QCOMPARE(window->stack().currentIndex(), index);
    QCOMPARE(this->selected(), selected);
}

// The window's action holds the button selected before it, so the entry
// at one stack position alternates between the two selections.
void TestUndoableRadioButton::undoneSelectionNamesTheButtonBefore()
{
    // After B then A, the entry at position 1 holds B as its old contents. Undoing it restores B
    // and stores A in its place, so a redo can bring A back.
    run(QStringLiteral("click B"));
    run(QStringLiteral("click A"));
    QCOMPARE(window->stack().actionCount(), 2);
    const auto change = std::dynamic_pointer_cast<ChangeAction>(window->stack().actionAt(1));
    QVERIFY(change);
    QCOMPARE(change->menuText, QStringLiteral("Selection"));
    QCOMPARE(change->sender.get(), static_cast<UndoProvider *>(window));
    QCOMPARE(change->oldContents.toControl(), buttons.value(QStringLiteral("B")));

    run(QStringLiteral("undo"));
    const auto inverse = std::dynamic_pointer_cast<ChangeAction>(window->stack().actionAt(1));
    QCOMPARE(inverse->oldContents.toControl(), buttons.value(QStringLiteral("A")));
    QCOMPARE(inverse->menuText, QStringLiteral("Selection"));
    QCOMPARE(window->EditRedo()->text(), QStringLiteral("Redo Selection"));
}

void TestUndoableRadioButton::opensOnce()
{
    auto *late = new UndoableRadioButton(QStringLiteral("Late"));
    QSignalSpy opened(late, &UndoableRadioButton::Open);
    window->add(late);
    // The first showing is delivered through the event loop, so the count is polled rather than
    // read once.
    QTRY_COMPARE(opened.size(), 1);
    // Hiding and showing again must not emit a second Open.
    late->hide();
    late->show();
    QCOMPARE(opened.size(), 1);
}

void TestUndoableRadioButton::failuresEndAtTheButton_data()
{
    QTest::addColumn<bool>("opening");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("trace");
    QTest::newRow("selected by a click")
        << false << "UndoableRadioButton.Action"
        << "\rUndoWindow.FireModifiedEvent\rUndoableRadioButton.Action";
    QTest::newRow("shown") << true << "UndoableRadioButton.Open"
                           << "\rUndoableRadioButton.Open";
}

// Qt raises the selection and the first showing; a failure in handling
// them ends at the button, in the reporter.
void TestUndoableRadioButton::failuresEndAtTheButton()
{
    QFETCH(bool, opening);
    QFETCH(QString, where);
    QFETCH(QString, trace);

    CaughtReports caught;
    const auto fail = [] { throw RuntimeException(QStringLiteral("refused")); };
    if (opening) {
        auto *late = new UndoableRadioButton(QStringLiteral("Late"));
        connect(late, &UndoableRadioButton::Open, late, fail);
        window->add(late);
        QTRY_VERIFY(late->isVisible());
    } else {
        // The window calls this hook while it handles the modification, so the failure is thrown
        // from inside the click path, as the first row's trace shows.
        window->modifiedFault = fail;
        clickIndicator(buttons[QStringLiteral("B")]);
        // The hook is cleared straight after the click, so no later modification in this test
        // throws.
        window->modifiedFault = nullptr;
    }

    // Each case must produce exactly one report, which ends at the button that raised the event.
    QCOMPARE(caught.reports.size(), 1);
    QCOMPARE(caught.reports.first().where, where);
    QCOMPARE(caught.reports.first().trace, trace);
}

QTEST_MAIN(TestUndoableRadioButton)
#include "tst_undoableradiobutton.moc"
