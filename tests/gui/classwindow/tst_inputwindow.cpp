/*
 * A Qt Test suite that works the class window through an AppFixture: QTest keys and clicks go into
 * its fields, list and buttons, and dialogs are answered by whenActive handlers or by
 * DialogService::queueButton. Each test function starts the fixture in init and stops it in
 * cleanup. After acting, the tests check list rows, the pupil count label, the document's record
 * and modified flag, the window's modified mark, the Undo item and the messages the fixture
 * recorded. Several tests set preferences on the app before triggering a menu item whose result
 * depends on them.
 */
#include "core/documents/documentstate.h"
#include "core/documents/preferences.h"
#include "core/model/appsettings.h"
#include "core/model/globals.h"
#include "core/undo/undostack.h"
#include "gui/windowkit/inputbox.h"
#include "support/appfixture.h"
#include "support/helprecorder.h"
#include "support/modaldriver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

// The class window driven as a teacher drives it: keys typed into its
// fields, clicks on its buttons, dialogs answered from the script.
class TestInputWindow : public QObject {
    Q_OBJECT

private:
    // The fixture every slot works through: it owns the app, the window and the document, and
    // records the dialogs shown.
    AppFixture f;

    // Undo and redo go through the Edit menu items, the same path a menu choice takes, not through
    // the stack directly.
    void undo() { f.app->menuItem(QStringLiteral("EditUndo"))->trigger(); }
    void redo() { f.app->menuItem(QStringLiteral("EditRedo"))->trigger(); }
    // Reports whether the Undo item would be enabled after a refresh.
    bool canUndo()
    {
        // Refreshes every menu item's enabled state first, so the Undo item is read as it stands
        // now and not as it was when the items were last refreshed.
        f.app->enableMenuItems();
        return f.app->menuItem(QStringLiteral("EditUndo"))->isEnabled();
    }
    // The pupil count comes from the label's text; toInt gives 0 for empty or non-numeric text.
    int count() { return f.window->numberOfStudentsinTheList->text().toInt(); }
    // Clicks once and then double-clicks at the centre of the row's first cell, so the row is
    // selected and current before the double click reaches the list.
    void clickRowTwice(int row)
    {
        HoverListbox *list = f.window->ListBox1;
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

private Q_SLOTS:
    // Runs before every test function, and before every row of a data-driven one, so each starts
    // with an empty list and a new document.
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    // Each _data slot fills the table that its same-named test reads with QFETCH; the test runs
    // once per row.
    void addsTypedNames_data();
    void addsTypedNames();
    void refusals_data();
    void refusals();
    void duplicateQuotesTheRowInTheList();
    void formClassStaysWhenLocked();
    void formClassKeptAsTyped_data();
    void formClassKeptAsTyped();
    void headingSortsBySurnameThenForenamesWithoutCase();
    void deleteKeyRemovesSelectedRowsAndUndoBringsThemBack();
    void doubleClickTakesRowBackForEditing();
    void doubleClickWithTextAsksFirst_data();
    void doubleClickWithTextAsksFirst();
    void clearAndUndoClear();
    void addAfterClearForgetsTheBuffer();
    void clearButtonDisabledWhenUndoEmptiesList();
    void lockingAsksForFormClassWhenEmpty();
    void lockingWithTextLocksWithoutPrompt();
    void contextMenuCutCopyPaste();
    void formYearUpAndDown_data();
    void formYearUpAndDown();
    void formYearShortcuts();
    void weekdayWritesRecordAndMarksModified();
    void classNameEditMarksDocumentChanged();
    void toolTipsFollowTheMenuItem();
    void helpKeyOpensPageOfTheField();
    void minimumSizeKeepsEveryControlVisible();
    void sizeWhenMadeAndOnlyHeightGrows();
    void hoverFollowsThePointer();
    void showGridTogglesGridLines();
    void editMenuActsOnTheFocusedField();
    void selectAllInTheList();
    void listMenuFromTheKeyboard();
};

// Shift+F10 opens the list's menu; its Edit Pupil and Sort items do what a
// double click on the row and a click on a heading do.
void TestInputWindow::listMenuFromTheKeyboard()
{
    for (const char *name : { "amy adams", "bob baker" })
        f.addPupil(QString::fromLatin1(name), QStringLiteral("2C"));
    HoverListbox *list = f.window->ListBox1;
    list->setFocus();
    // Makes Bob Baker's row current, so the menu's Edit Pupil item acts on that row.
    list->setCurrentIndex(list->model()->index(1, 0));
    QMenu *menu = f.window->ListBox1ContextMenu;
    // Registers a handler for the next QMenu to become active, then opens the menu with Shift+F10.
    // The handler checks that the list's own menu came up, moves down the given number of items
    // and presses Return. QTRY_VERIFY then waits for the menu to close before the caller checks
    // the outcome.
    auto choose = [&](int downs) {
        whenActive<QMenu>([menu, downs](QMenu *shown) {
            QCOMPARE(shown, menu);
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(!menu->isVisible());
    };
    // Three Downs reach Edit Pupil: Bob Baker leaves the list and his name and form class go back
    // into the fields, leaving only Adams.
    choose(3);
    QCOMPARE(f.window->nameEditField->text(), QStringLiteral("Bob Baker"));
    QCOMPARE(f.window->regClass->text(), QStringLiteral("2C"));
    QCOMPARE(f.surnames(), QStringList { QStringLiteral("Adams") });

    // Able goes in after Adams without sorting, and markWritten clears the modified flag, so the
    // later isModified check can pass only if the sort itself marks the document.
    list->addRow({ QStringLiteral("Zoe"), QStringLiteral("Able"), QString() });
    f.document().state().markWritten();
    list->setFocus();
    // Four Downs reach Sort, which puts Able before Adams.
    choose(4);
    QCOMPARE(f.surnames(), (QStringList { "Able", "Adams" }));
    QVERIFY(f.document().isModified());
}

void TestInputWindow::hoverFollowsThePointer()
{
    for (const char *name : { "amy adams", "bob baker", "cal cole" })
        f.addPupil(QString::fromLatin1(name));
    HoverListbox *list = f.window->ListBox1;
    // -1 means no row is under the pointer.
    QCOMPARE(list->HoverRow(), -1);
    const QRect second = list->visualRect(list->model()->index(1, 2));
    QTest::mouseMove(list->viewport(), second.center());
    QTRY_COMPARE(list->HoverRow(), 1);
    // A point just above the viewport's bottom edge, below the three rows, lies over no row, so
    // the hover row returns to -1.
    QTest::mouseMove(list->viewport(), QPoint(5, list->viewport()->height() - 3));
    QTRY_COMPARE(list->HoverRow(), -1);
    QTest::mouseMove(list->viewport(), second.center());
    QTRY_COMPARE(list->HoverRow(), 1);
    // A Leave event sent directly is handled at once, so the check needs no QTRY wait.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(list, &leave);
    QCOMPARE(list->HoverRow(), -1);
}

void TestInputWindow::showGridTogglesGridLines()
{
    QVERIFY(!f.window->ListBox1->gridLinesVisible());
    f.window->CheckBox1->setFocus();
    // Space on the focused box and then a mouse click each flip the grid lines. Neither changes
    // the document, because the grid is a view setting.
    QTest::keyClick(f.window->CheckBox1, Qt::Key_Space);
    QVERIFY(f.window->ListBox1->gridLinesVisible());
    QTest::mouseClick(f.window->CheckBox1, Qt::LeftButton);
    QVERIFY(!f.window->ListBox1->gridLinesVisible());
    QVERIFY(!f.document().isModified());
}

// The Edit items go to the field with the focus, as its own commands, so
// they are recorded for Undo like the keys.
void TestInputWindow::editMenuActsOnTheFocusedField()
{
    SelectAllField *field = f.window->nameEditField;
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("tom cole"));
    f.app->menuItem(QStringLiteral("EditSelectAll"))->trigger();
    QCOMPARE(field->selectedText(), QStringLiteral("tom cole"));
    f.app->menuItem(QStringLiteral("EditCut"))->trigger();
    QCOMPARE(field->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("tom cole"));
    f.window->className->setFocus();
    f.app->menuItem(QStringLiteral("EditPaste"))->trigger();
    QCOMPARE(f.window->className->text(), QStringLiteral("tom cole"));
    f.app->menuItem(QStringLiteral("EditSelectAll"))->trigger();
    f.app->menuItem(QStringLiteral("EditClear"))->trigger();
    QCOMPARE(f.window->className->text(), QString());

    // One stack serves both fields, and steps are undone latest first: the Clear, then the Paste,
    // then the Cut in the name field. Select All adds no step of its own, since the first Undo
    // already brings back the cleared text.
    undo();
    QCOMPARE(f.window->className->text(), QStringLiteral("tom cole"));
    undo();
    QCOMPARE(f.window->className->text(), QString());
    undo();
    QCOMPARE(field->text(), QStringLiteral("tom cole"));
}

void TestInputWindow::selectAllInTheList()
{
    for (const char *name : { "amy adams", "bob baker", "cal cole" })
        f.addPupil(QString::fromLatin1(name));
    HoverListbox *list = f.window->ListBox1;
    list->setFocus();
    // Ctrl+A in the list and the Edit menu's Select All each select all three rows.
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(list->selectionModel()->selectedRows().size(), 3);
    list->clearSelection();
    f.app->menuItem(QStringLiteral("EditSelectAll"))->trigger();
    QCOMPARE(list->selectionModel()->selectedRows().size(), 3);
    // Return in the list does nothing of its own.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(f.dialogs().size(), 0);
}

void TestInputWindow::addsTypedNames_data()
{
    // typed is the name as keyed in; option holds Alt while adding; twoSurnames sets the
    // preference. The last two columns are the row's expected first two cells.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("twoSurnames");
    QTest::addColumn<QString>("forenames");
    QTest::addColumn<QString>("surname");

    // Leading, trailing and inner runs of spaces go, each word is title-cased, and the letter
    // after an apostrophe is capitalised: "  mary  o'neill " becomes Mary / O'Neill.
    QTest::newRow("spaces around and inside") << "  mary  o'neill " << false << false << "Mary"
                                              << "O'Neill";
    QTest::newRow("two forenames, Mc") << "anne marie mcdonald" << false << false << "Anne Marie"
                                       << "McDonald";
    QTest::newRow("capitals, Mac") << "IAN MACDONALD" << false << false << "Ian"
                                   << "MacDonald";
    // With Alt held, the Mac prefix gets no capital after it, so "jo mackay" gives Mackay, not
    // MacKay. Title-casing still applies, as the next row shows.
    QTest::newRow("option keeps Mackay") << "jo mackay" << true << false << "Jo"
                                         << "Mackay";
    QTest::newRow("option still title-cases") << "ROB MACKAY" << true << false << "Rob"
                                              << "Mackay";
    // Every word but the last is a forename, so "de" goes to the forenames as "De".
    QTest::newRow("surname is the last word") << "mary ann de souza" << false << false << "Mary Ann De"
                                              << "Souza";
    QTest::newRow("one letter each") << "a b" << false << false << "A"
                                     << "B";
    // The Mc shaping applies only to the surname; as a forename "mcdonald" becomes plain Mcdonald.
    QTest::newRow("Mc only on the surname") << "mcdonald smith" << false << false << "Mcdonald"
                                            << "Smith";
    QTest::newRow("hyphen starts a word") << "ann smith-jones" << false << false << "Ann"
                                          << "Smith-Jones";
    // Under the two-surname rule the last two words are the surname, each
    // shaped as a surname is.
    QTest::newRow("two surnames") << "maria jose garcia lopez" << false << true << "Maria Jose"
                                  << "Garcia Lopez";
    QTest::newRow("two surnames, Mc on each") << "ana mcbain o'neill" << false << true << "Ana"
                                              << "McBain O'Neill";
    // Under the two-surname rule, a name of just two words still splits into one forename and one
    // surname.
    QTest::newRow("two words, one surname") << "ana lopez" << false << true << "Ana"
                                            << "Lopez";
}

void TestInputWindow::addsTypedNames()
{
    QFETCH(QString, typed);
    QFETCH(bool, option);
    QFETCH(bool, twoSurnames);
    QFETCH(QString, forenames);
    QFETCH(QString, surname);

    // The rule is kept in the settings, which outlive this test's window.
    f.app->preferences().setTwoSurnames(twoSurnames);
    // The guard resets the rule even when a QCOMPARE below fails and returns early, so a later row
    // or test does not inherit it.
    const auto ruleOff = qScopeGuard([this] { f.app->preferences().setTwoSurnames(false); });
    // Alt is passed only for the option rows; every row adds with form class 3B.
    f.addPupil(typed, QStringLiteral("3B"), option ? Qt::AltModifier : Qt::NoModifier);

    QCOMPARE(f.dialogs().size(), 0);
    QCOMPARE(f.window->ListBox1->rowCount(), 1);
    QCOMPARE(f.row(0), (QStringList { forenames, surname, QStringLiteral("3B") }));
    // A successful add empties both fields, ready for the next pupil.
    QCOMPARE(f.window->nameEditField->text(), QString());
    QCOMPARE(f.window->regClass->text(), QString());
    QCOMPARE(count(), 1);
    QVERIFY(f.document().isModified());
    QVERIFY(f.window->isWindowModified());
    QVERIFY(f.window->clearListBox->isEnabled());
    // Adding a pupil leaves nothing for Undo, while the document and the window mark still show
    // the change.
    QVERIFY(!canUndo());
    QVERIFY(f.window->nameEditField->hasFocus());
}

void TestInputWindow::refusals_data()
{
    // fieldAfter is what the name field holds once the refusal has been shown.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("fieldAfter");

    const QString noName = QStringLiteral("You must first have a name in the student name edit "
                                          "field before you can enter it into the list.");
    const QString oneName
        = QStringLiteral("Each pupil must have at least one forename and a surname");
    // An empty field gets its own title and message; all other refusals here are "Only one name".
    QTest::newRow("empty") << ""
                           << "No Student Name"
                           << "The student name edit field is empty" << noName << "";
    QTest::newRow("one name") << "smith"
                              << "Not enough data"
                              << "Only one name" << oneName << "smith";
    // Spaces alone count as one name rather than an empty field, and the field is left empty
    // afterwards.
    QTest::newRow("spaces only") << "   "
                                 << "Not enough data"
                                 << "Only one name" << oneName << "";
    // "  smith " is trimmed to "smith" in the field but not title-cased, so the field shows what
    // was typed, only stripped.
    QTest::newRow("one name, spaced") << "  smith "
                                      << "Not enough data"
                                      << "Only one name" << oneName << "smith";
}

void TestInputWindow::refusals()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, explanation);
    QFETCH(QString, fieldAfter);

    f.addPupil(typed, QStringLiteral("3B"));

    // Each refusal shows exactly one dialog: a beep, a Note icon and a single OK button.
    QCOMPARE(f.dialogs().size(), 1);
    const DialogService::Message shown = f.dialogs().first();
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.message, message);
    QCOMPARE(shown.explanation, explanation);
    QVERIFY(shown.beep);
    QCOMPARE(shown.buttons, QStringList { QStringLiteral("&OK") });
    QCOMPARE(shown.icon, DialogService::Icon::Note);
    QCOMPARE(f.window->ListBox1->rowCount(), 0);
    QCOMPARE(f.window->nameEditField->text(), fieldAfter);
    // The form class is untouched by a refused name.
    QCOMPARE(f.window->regClass->text(), QStringLiteral("3B"));
    // What was typed stays in the fields to be put right; it is no part of
    // the document yet, so the mark does not show it.
    QVERIFY(!f.document().isModified());
    QVERIFY(!f.window->isWindowModified());
    QVERIFY(f.window->nameEditField->hasFocus());
}

void TestInputWindow::duplicateQuotesTheRowInTheList()
{
    f.addPupil(QStringLiteral("john smith"), QStringLiteral("1A"));
    // After shaping, "JOHN  smith" becomes John Smith, which matches the first row even though the
    // form class differs (1A against 2B). The names alone decide a duplicate.
    f.addPupil(QStringLiteral("JOHN  smith"), QStringLiteral("2B"));

    QCOMPARE(f.window->ListBox1->rowCount(), 1);
    QCOMPARE(f.dialogs().size(), 1);
    const DialogService::Message shown = f.dialogs().first();
    QCOMPARE(shown.title, QStringLiteral("Name already in list"));
    QCOMPARE(shown.message, QStringLiteral("Names must be unique"));
    // The message quotes the name in its shaped form, with a blank line (Globals::CR2) before the
    // advice.
    QCOMPARE(shown.explanation,
        QStringLiteral("The name 'John Smith' already exists in the list.") + Globals::CR2()
            + QStringLiteral("Add a prefix, or suffix, to make the name unique and then "
                             "enter it again."));
    // The field keeps the typed text with the inner run of spaces collapsed but its case
    // unchanged, so it can be edited and entered again.
    QCOMPARE(f.window->nameEditField->text(), QStringLiteral("JOHN smith"));
    QCOMPARE(f.window->regClass->text(), QStringLiteral("2B"));
}

void TestInputWindow::formClassStaysWhenLocked()
{
    f.window->regClass->setFocus();
    QTest::keyClicks(f.window->regClass, QStringLiteral("4C"));
    // With text already in the form field, the lock button locks it straight away, with no prompt,
    // and disables the field.
    QTest::mouseClick(f.window->formAllSameBtn, Qt::LeftButton);
    QVERIFY(f.window->entry().formClassTheSame);
    QVERIFY(!f.window->regClass->isEnabled());

    f.addPupil(QStringLiteral("amy baker"));
    f.addPupil(QStringLiteral("tom cole"));

    // Each add takes the locked 4C, and the field keeps it instead of being emptied as an unlocked
    // add leaves it.
    QCOMPARE(f.row(0).at(2), QStringLiteral("4C"));
    QCOMPARE(f.row(1).at(2), QStringLiteral("4C"));
    QCOMPARE(f.window->regClass->text(), QStringLiteral("4C"));
}

void TestInputWindow::formClassKeptAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("locked");
    // position is the 1-based character that holds the year digit; raised is the form class after
    // Increase Form Year.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("raised");

    // "S  1" at position 4 is the '1', which becomes '2'. If the run of spaces were collapsed to
    // "S 1", position 4 would be past the end and nothing would change.
    QTest::newRow("inner run of spaces") << "S  1" << false << 4 << "S  2";
    // " 3B" at position 2 is the '3'. Trimmed to "3B", position 2 would be the 'B' and the year
    // would stay.
    QTest::newRow("leading space") << " 3B" << false << 2 << " 4B";
    QTest::newRow("trailing spaces") << "2.X  " << false << 1 << "3.X  ";
    QTest::newRow("lower case") << "3b" << false << 1 << "4b";
    QTest::newRow("locked, inner run of spaces") << "S  1" << true << 4 << "S  2";
}

// The year digit is looked for at its place in the text as typed, so the
// add must neither trim nor collapse the form class.
void TestInputWindow::formClassKeptAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(bool, locked);
    QFETCH(int, position);
    QFETCH(QString, raised);

    if (locked) {
        f.window->regClass->setFocus();
        QTest::keyClicks(f.window->regClass, typed);
        QTest::mouseClick(f.window->formAllSameBtn, Qt::LeftButton);
        QVERIFY(f.window->entry().formClassTheSame);
        f.addPupil(QStringLiteral("amy baker"));
    } else {
        f.addPupil(QStringLiteral("amy baker"), typed);
    }
    QCOMPARE(f.dialogs().size(), 0);
    // The stored row keeps the form class exactly as typed, spaces and case included.
    QCOMPARE(f.row(0), (QStringList { QStringLiteral("Amy"), QStringLiteral("Baker"), typed }));

    Preferences &preferences = f.app->preferences();
    // The position and the 1 to 6 range must be set before the menu item fires, since the raise
    // reads them.
    preferences.setFormUpdatePosition(position);
    preferences.setRegClassMinValue(1);
    preferences.setRegClassMaxValue(6);
    f.app->menuItem(QStringLiteral("OptionsIncreaseFormyear"))->trigger();
    QCOMPARE(f.row(0).at(2), raised);
    // The raise reaches the pupil record in the document as well as the list's cell.
    QCOMPARE(f.document().theClass().thePupil(0).regClass(), raised);
}

void TestInputWindow::headingSortsBySurnameThenForenamesWithoutCase()
{
    // Rows put in unsorted, as a document written elsewhere may hold them.
    f.window->ListBox1->addRow({ QStringLiteral("Ann"), QStringLiteral("baker"), QString() });
    f.window->ListBox1->addRow({ QStringLiteral("Zoe"), QStringLiteral("adams"), QString() });
    f.window->ListBox1->addRow({ QStringLiteral("Amy"), QStringLiteral("Baker"), QString() });
    f.window->ListBox1->addRow({ QStringLiteral("Bob"), QStringLiteral("Baker"), QString() });
    f.window->ListBox1->addRow(
        { QStringLiteral("ann"), QStringLiteral("Baker"), QStringLiteral("x") });

    QHeaderView *header = f.window->ListBox1->header();
    // The click lands 5 px inside the third heading, the form class column, yet the sort below is
    // by surname.
    const int x = header->sectionViewportPosition(2) + 5;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));

    // The surname comparison ignores case: adams comes first, and the four Baker rows keep their
    // relative order whatever their case.
    QCOMPARE(f.surnames(), (QStringList { "adams", "Baker", "baker", "Baker", "Baker" }));
    QStringList forenames;
    for (int i = 0; i < 5; ++i)
        forenames << f.row(i).at(0);
    // Equal in both keys keeps the order they had.
    QCOMPARE(forenames, (QStringList { "Zoe", "Amy", "Ann", "ann", "Bob" }));
    // The sort is done once on the click; the heading shows no sort indicator afterwards.
    QVERIFY(!header->isSortIndicatorShown());
    QVERIFY(f.document().isModified());
}

void TestInputWindow::deleteKeyRemovesSelectedRowsAndUndoBringsThemBack()
{
    for (const char *name : { "amy adams", "bob baker", "cal cole", "dan dore" })
        f.addPupil(QString::fromLatin1(name));
    HoverListbox *list = f.window->ListBox1;
    list->setFocus();
    list->clearSelection();
    // Baker (row 1) and Dore (row 3) are selected; both stay selected because Select is combined
    // with Rows.
    list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->selectionModel()->select(list->model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    QTest::keyClick(list, Qt::Key_Delete);

    QCOMPARE(f.surnames(), (QStringList { "Adams", "Cole" }));
    QCOMPARE(count(), 2);
    QVERIFY(canUndo());
    // The Undo item names the step as a list box delete.
    QCOMPARE(f.app->menuItem(QStringLiteral("EditUndo"))->text(),
        QStringLiteral("Undo List Box Delete"));

    // A single Undo brings back only one row, taking the count from 2 to 3, so each deleted row is
    // its own step; the second Undo restores the original order.
    undo();
    QCOMPARE(count(), 3);
    undo();
    QCOMPARE(f.surnames(), (QStringList { "Adams", "Baker", "Cole", "Dore" }));
    QCOMPARE(count(), 4);
    // Redo removes one row again and the next Undo puts it back, leaving all four rows.
    redo();
    QCOMPARE(count(), 3);
    undo();

    // The remaining rows sort cleanly afterwards, with no empty rows.
    list->clearSelection();
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Backspace deletes the selected row too, here Adams.
    QTest::keyClick(list, Qt::Key_Backspace);
    f.window->listCommands().sortTheList();
    QCOMPARE(f.surnames(), (QStringList { "Baker", "Cole", "Dore" }));
}

void TestInputWindow::doubleClickTakesRowBackForEditing()
{
    f.addPupil(QStringLiteral("amy adams"), QStringLiteral("2X"));
    f.addPupil(QStringLiteral("bob baker"), QStringLiteral("3Y"));

    clickRowTwice(1);

    QCOMPARE(f.dialogs().size(), 0);
    QCOMPARE(f.window->nameEditField->text(), QStringLiteral("Bob Baker"));
    QCOMPARE(f.window->regClass->text(), QStringLiteral("3Y"));
    QCOMPARE(f.surnames(), QStringList { QStringLiteral("Adams") });
    QCOMPARE(count(), 1);
    QVERIFY(f.window->nameEditField->hasFocus());
    // 9 is the length of "Bob Baker", so the cursor sits at the end of the returned name.
    QCOMPARE(f.window->nameEditField->cursorPosition(), 9);

    // The last row taken back leaves nothing to clear.
    QTest::keyClick(f.window->nameEditField, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.window->nameEditField, Qt::Key_Delete);
    clickRowTwice(0);
    // Taking back the only row leaves the list empty, and Clear is disabled.
    QCOMPARE(f.window->ListBox1->rowCount(), 0);
    QVERIFY(!f.window->clearListBox->isEnabled());
}

void TestInputWindow::doubleClickWithTextAsksFirst_data()
{
    QTest::addColumn<bool>("locked");
    // answer is the index of the queued button: 0 is Replace it, 1 is Don't do it.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<QString>("formAfter");
    QTest::addColumn<int>("rowsAfter");

    QTest::newRow("replace") << false << 0 << "Bob Baker"
                             << "3Y" << 1;
    // Declining leaves the typed name and both rows; the form field stays empty because nothing
    // was typed there.
    QTest::newRow("don't") << false << 1 << "someone"
                           << "" << 2;
    // Replacing overwrites even a locked form class: 9Z gives way to the row's 3Y.
    QTest::newRow("replace, locked") << true << 0 << "Bob Baker"
                                     << "3Y" << 1;
    // Declining while locked keeps the locked 9Z.
    QTest::newRow("don't, locked") << true << 1 << "someone"
                                   << "9Z" << 2;
}

void TestInputWindow::doubleClickWithTextAsksFirst()
{
    QFETCH(bool, locked);
    QFETCH(int, answer);
    QFETCH(QString, nameAfter);
    QFETCH(QString, formAfter);
    QFETCH(int, rowsAfter);

    f.addPupil(QStringLiteral("amy adams"), QStringLiteral("2X"));
    f.addPupil(QStringLiteral("bob baker"), QStringLiteral("3Y"));
    if (locked) {
        f.window->regClass->setFocus();
        QTest::keyClicks(f.window->regClass, QStringLiteral("9Z"));
        QTest::mouseClick(f.window->formAllSameBtn, Qt::LeftButton);
    }
    f.window->nameEditField->setFocus();
    QTest::keyClicks(f.window->nameEditField, QStringLiteral("someone"));

    // The answer is queued before the click, so the dialog the double click raises is answered
    // from the queue.
    DialogService::queueButton(answer);
    clickRowTwice(1);

    QCOMPARE(f.dialogs().size(), 1);
    const DialogService::Message shown = f.dialogs().first();
    QCOMPARE(shown.title, QStringLiteral("Replace text?"));
    QCOMPARE(shown.message, QStringLiteral("There is text in the student name edit field."));
    QCOMPARE(shown.explanation,
        QStringLiteral("The text in the student name edit field will be replaced by the name "
                       "you have just double clicked on.")
            + Globals::CR2()
            + QStringLiteral("This action cannot be undone. Do you wish to continue?"));
    QCOMPARE(shown.icon, DialogService::Icon::Caution);
    QCOMPARE(shown.buttons, (QStringList { "&Replace it", "&Don't do it" }));
    // Cancel and the default button are both Don't do it, so Escape or Return keeps the typed
    // text.
    QCOMPARE(shown.buttons.at(shown.cancelButton), QStringLiteral("&Don't do it"));
    QCOMPARE(shown.buttons.at(shown.defaultButton), QStringLiteral("&Don't do it"));
    QCOMPARE(f.window->nameEditField->text(), nameAfter);
    QCOMPARE(f.window->regClass->text(), formAfter);
    QCOMPARE(f.window->ListBox1->rowCount(), rowsAfter);
}

void TestInputWindow::clearAndUndoClear()
{
    f.addPupil(QStringLiteral("ann baker"), QStringLiteral("3B"));
    f.addPupil(QStringLiteral("tom cole"));
    // The row texts are saved so the restore can be compared row by row.
    const QStringList before = f.window->listCommands().rowTexts();
    QPushButton *clear = f.window->clearListBox;

    // Clear empties the list and turns the same button into Undo Clear, which stays enabled while
    // the list is empty.
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(f.window->ListBox1->rowCount(), 0);
    QCOMPARE(clear->text(), QStringLiteral("Undo Clear"));
    QVERIFY(clear->isEnabled());
    QCOMPARE(count(), 0);
    // The cleared pupils are kept in the document in list order, form class included, for the
    // button to restore.
    const QList<pupil> cleared = f.document().clearedPupils();
    QCOMPARE(cleared.size(), 2);
    QCOMPARE(cleared.at(0).surname(), QStringLiteral("Baker"));
    QCOMPARE(cleared.at(0).regClass(), QStringLiteral("3B"));
    QCOMPARE(cleared.at(1).surname(), QStringLiteral("Cole"));
    // Clearing is kept apart from the undo stack: nothing appears on Edit Undo.
    QVERIFY(!canUndo());

    clear->setFocus();
    // Pressing the button again with Space restores the same rows and changes the label back.
    QTest::keyClick(clear, Qt::Key_Space);
    QCOMPARE(f.window->listCommands().rowTexts(), before);
    QCOMPARE(clear->text(), QStringLiteral("Clear List"));
    QCOMPARE(count(), 2);
    QVERIFY(!canUndo());
}

void TestInputWindow::addAfterClearForgetsTheBuffer()
{
    f.addPupil(QStringLiteral("ann baker"));
    QTest::mouseClick(f.window->clearListBox, Qt::LeftButton);
    // Adding a pupil after a clear turns the button back to Clear List, and the held Baker row is
    // dropped.
    f.addPupil(QStringLiteral("tom cole"));
    QCOMPARE(f.window->clearListBox->text(), QStringLiteral("Clear List"));
    // The first click clears Cole and the second restores only Cole, so the earlier buffer is
    // gone.
    QTest::mouseClick(f.window->clearListBox, Qt::LeftButton);
    QTest::mouseClick(f.window->clearListBox, Qt::LeftButton);
    QCOMPARE(f.surnames(), QStringList { QStringLiteral("Cole") });
}

void TestInputWindow::clearButtonDisabledWhenUndoEmptiesList()
{
    f.addPupil(QStringLiteral("ann baker"));
    HoverListbox *list = f.window->ListBox1;
    list->setFocus();
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(list, Qt::Key_Delete);
    // Deleting the last row disables Clear, since there is nothing left to clear.
    QVERIFY(!f.window->clearListBox->isEnabled());

    undo();
    QCOMPARE(list->rowCount(), 1);
    QVERIFY(f.window->clearListBox->isEnabled());
    redo();
    QCOMPARE(list->rowCount(), 0);
    // After Redo the disabled state is awaited for up to a second instead of being read at once.
    QTRY_VERIFY_WITH_TIMEOUT(!f.window->clearListBox->isEnabled(), 1000);
}

void TestInputWindow::lockingAsksForFormClassWhenEmpty()
{
    // The prompt opens empty, with nothing of a name asked for before.
    QString offered;
    // The handler must be registered before the click, because the form class prompt opens from
    // within it and waits for an answer.
    whenActive<inputBox>([&](inputBox *box) {
        auto *edit = box->findChild<QLineEdit *>(QStringLiteral("EditField1"));
        offered = edit->text();
        QTest::keyClicks(edit, QStringLiteral("5D"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::mouseClick(f.window->formAllSameBtn, Qt::LeftButton);
    // The prompt's edit field starts empty.
    QCOMPARE(offered, QString());
    QCOMPARE(f.window->regClass->text(), QStringLiteral("5D"));
    QVERIFY(!f.window->regClass->isEnabled());
    QVERIFY(f.window->entry().formClassTheSame);

    // Unlocking empties and frees the field.
    QTest::mouseClick(f.window->formAllSameBtn, Qt::LeftButton);
    QCOMPARE(f.window->regClass->text(), QString());
    QVERIFY(f.window->regClass->isEnabled());
    QVERIFY(!f.window->entry().formClassTheSame);

    // A cancelled prompt leaves the box unchecked.
    whenActive<inputBox>([](inputBox *box) {
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::mouseClick(f.window->formAllSameBtn, Qt::LeftButton);
    QVERIFY(!f.window->formAllSameBtn->isChecked());
    QVERIFY(f.window->regClass->isEnabled());
    QVERIFY(!f.window->entry().formClassTheSame);
}

void TestInputWindow::lockingWithTextLocksWithoutPrompt()
{
    f.window->regClass->setFocus();
    QTest::keyClicks(f.window->regClass, QStringLiteral("2.X"));
    f.window->formAllSameBtn->setFocus();
    // Space on the focused box locks the typed 2.X with no prompt; no handler is registered, so a
    // prompt would not be answered.
    QTest::keyClick(f.window->formAllSameBtn, Qt::Key_Space);
    QVERIFY(f.window->formAllSameBtn->isChecked());
    QVERIFY(!f.window->regClass->isEnabled());
    QCOMPARE(f.window->regClass->text(), QStringLiteral("2.X"));
}

void TestInputWindow::contextMenuCutCopyPaste()
{
    SelectAllField *field = f.window->regClass;
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("3B"));
    // The stack's count is taken once "3B" is typed, so the later check shows the menu actions add
    // no steps.
    const int recorded = f.window->undoStack().actionCount();
    QMenu *menu = f.window->FormClassEditFieldContextMenu;
    QStringList rows;
    // Separators are listed as "-" so the whole layout of the menu can be compared in one go.
    for (QAction *action : menu->actions())
        rows << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(rows, (QStringList { "Undo", "-", "Cut", "Copy", "Paste" }));

    // The handler finds the action by object name, which here is its text, triggers it and closes
    // the menu. The right click opens the menu, and QTRY_VERIFY waits for it to close.
    auto choose = [&](const char *row) {
        whenActive<QMenu>([menu, row](QMenu *shown) {
            QCOMPARE(shown, menu);
            menu->findChild<QAction *>(QLatin1String(row))->trigger();
            menu->close();
        });
        QTest::mouseClick(field, Qt::RightButton);
        QTRY_VERIFY(!menu->isVisible());
    };
    // With the selection emptied beforehand, Cut still takes the whole "3B" to the clipboard.
    field->select(0, 0);
    choose("Cut");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3B"));
    QCOMPARE(field->text(), QString());

    QGuiApplication::clipboard()->setText(QStringLiteral("ABCDEFGHIJ"));
    choose("Paste");
    // The ten pasted characters are cut to six, so the form field holds at most six.
    QCOMPARE(field->text(), QStringLiteral("ABCDEF"));

    choose("Copy");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ABCDEF"));
    // Cut, Paste and Copy from this menu leave the undo stack as it was.
    QCOMPARE(f.window->undoStack().actionCount(), recorded);
    // The window's modified mark matches the document's flag after the menu actions.
    QCOMPARE(f.window->isWindowModified(), f.document().isModified());
}

void TestInputWindow::formYearUpAndDown_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("raised");
    QTest::addColumn<QString>("lowered");

    // Position 1 of "2.X" is the '2', which goes up to '3' and down to '1'.
    QTest::newRow("year digit first") << 1 << 1 << 6 << "2.X"
                                      << "3.X"
                                      << "1.X";
    // The maximum is 6, so "6B" does not rise, but it does fall to "5B".
    QTest::newRow("at the maximum") << 1 << 1 << 6 << "6B"
                                    << "6B"
                                    << "5B";
    // The minimum is 1, so "1A" does not fall below it.
    QTest::newRow("at the minimum") << 1 << 1 << 6 << "1A"
                                    << "2A"
                                    << "1A";
    // Position 1 of "X2" is 'X', not a digit, so nothing changes.
    QTest::newRow("no digit there") << 1 << 1 << 6 << "X2"
                                    << "X2"
                                    << "X2";
    QTest::newRow("empty") << 1 << 1 << 6 << ""
                           << ""
                           << "";
    QTest::newRow("second character") << 2 << 1 << 6 << "S1"
                                      << "S2"
                                      << "S1";
    // "S" has no second character, so position 2 finds nothing to change.
    QTest::newRow("too short") << 2 << 1 << 6 << "S"
                               << "S"
                               << "S";
    QTest::newRow("nine stays nine") << 1 << 1 << 9 << "9Z"
                                     << "9Z"
                                     << "8Z";
    // Position 6 is the last character of "ABCDE4".
    QTest::newRow("last character") << 6 << 1 << 9 << "ABCDE4"
                                    << "ABCDE5"
                                    << "ABCDE3";
}

void TestInputWindow::formYearUpAndDown()
{
    QFETCH(int, position);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, before);
    QFETCH(QString, raised);
    QFETCH(QString, lowered);

    Preferences &preferences = f.app->preferences();
    preferences.setFormUpdatePosition(position);
    preferences.setRegClassMinValue(minimum);
    preferences.setRegClassMaxValue(maximum);
    f.window->ListBox1->addRow({ QStringLiteral("Ann"), QStringLiteral("Baker"), before });

    f.app->menuItem(QStringLiteral("OptionsIncreaseFormyear"))->trigger();
    QCOMPARE(f.row(0).at(2), raised);
    // A digit at the position counts as a change even when it stayed.
    const bool hasDigit
        = raised != before || (before.size() >= position && before.at(position - 1).isDigit());
    QCOMPARE(f.document().isModified(), hasDigit);

    // The cell is set back to the starting text, so lowering starts from before and not from
    // raised.
    f.window->ListBox1->setCell(0, 2, before);
    f.app->menuItem(QStringLiteral("OptionsDecreaseFormYear"))->trigger();
    QCOMPARE(f.row(0).at(2), lowered);
    // Neither change to the year is recorded for Undo.
    QVERIFY(!canUndo());
}

void TestInputWindow::formYearShortcuts()
{
    f.window->ListBox1->addRow(
        { QStringLiteral("Ann"), QStringLiteral("Baker"), QStringLiteral("3B") });
    f.window->nameEditField->setFocus();
    // The keys go to the window while the name field has focus. Ctrl+Shift+Plus and Ctrl+= each
    // raise the year; Ctrl+- lowers it.
    QTest::keyClick(f.window, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.row(0).at(2), QStringLiteral("4B"));
    QTest::keyClick(f.window, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(f.row(0).at(2), QStringLiteral("5B"));
    QTest::keyClick(f.window, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(f.row(0).at(2), QStringLiteral("4B"));
}

void TestInputWindow::weekdayWritesRecordAndMarksModified()
{
    // Index 2 of the day buttons matches day 2 of the class record.
    QTest::mouseClick(f.window->daySeen[2], Qt::LeftButton);
    QVERIFY(f.document().theClass().daysClassIsSeen(2));
    QVERIFY(f.document().isModified());
    QVERIFY(f.window->isWindowModified());
    // A day choice marks the document but leaves nothing for Undo.
    QVERIFY(!canUndo());
    f.window->daySeen[2]->setFocus();
    // Space on the focused button clears the day again.
    QTest::keyClick(f.window->daySeen[2], Qt::Key_Space);
    QVERIFY(!f.document().theClass().daysClassIsSeen(2));
}

void TestInputWindow::classNameEditMarksDocumentChanged()
{
    f.window->className->setFocus();
    QTest::keyClicks(f.window->className, QStringLiteral("Maths 3"));
    // Typing the class name marks the document and is recorded for Undo under the name shown, and
    // the class record takes the new name.
    QVERIFY(f.document().isModified());
    QVERIFY(canUndo());
    QCOMPARE(f.app->menuItem(QStringLiteral("EditUndo"))->text(),
        QStringLiteral("Undo Class Name Field Text"));
    QCOMPARE(f.document().theClass().className(), QStringLiteral("Maths 3"));
}

void TestInputWindow::toolTipsFollowTheMenuItem()
{
    QAction *item = f.app->menuItem(QStringLiteral("OptionsTurnToolTipsOff"));
    QCOMPARE(item->text(), QStringLiteral("Turn Tool Tips Off"));
    QCOMPARE(f.window->nameEditField->toolTip(), QStringLiteral("Type in the student's full name"));
    QCOMPARE(f.window->daySeen[3]->toolTip(),
        QStringLiteral("Click here to select Thursday as\na day that you see this class."));

    // Turning tips off changes the item's label and empties the tip of every control listed; a
    // second trigger brings the tips and the old label back.
    item->trigger();
    QCOMPARE(item->text(), QStringLiteral("Turn Tool Tips On"));
    const QList<QWidget *> tipped = { f.window->ListBox1, f.window->className,
        f.window->nameEditField, f.window->regClass, f.window->formAllSameBtn,
        f.window->StaticText4, f.window->numberOfStudentsinTheList, f.window->clearListBox,
        f.window->CheckBox1, f.window->daySeen[0], f.window->daySeen[4] };
    for (QWidget *w : tipped)
        QVERIFY2(w->toolTip().isEmpty(), qPrintable(w->objectName()));

    item->trigger();
    QCOMPARE(item->text(), QStringLiteral("Turn Tool Tips Off"));
    QVERIFY(!f.window->CheckBox1->toolTip().isEmpty());
}

void TestInputWindow::helpKeyOpensPageOfTheField()
{
    // The recorder collects the help page opened by each help request.
    HelpRecorder help;
    f.window->nameEditField->setFocus();
    // F1 and the Help key both open the page for the focused field; the name and form fields share
    // one page.
    QTest::keyClick(f.window->nameEditField, Qt::Key_F1);
    f.window->regClass->setFocus();
    QTest::keyClick(f.window->regClass, Qt::Key_Help);
    QCOMPARE(help.pages, (QStringList { "input_dialog_box.htm", "input_dialog_box.htm" }));
    // The F1 press puts no text into the field.
    QCOMPARE(f.window->nameEditField->text(), QString());
}

void TestInputWindow::minimumSizeKeepsEveryControlVisible()
{
    f.window->resize(f.window->minimumSize());
    // The short wait lets the layout respond to the resize before positions are read.
    QTest::qWait(20);
    const QRect area = f.window->rect();
    const QList<QWidget *> controls = f.window->centralWidget()->findChildren<QWidget *>();
    for (QWidget *w : controls) {
        // Unnamed widgets and hidden ones are skipped; each of the others must lie inside the
        // window and be no narrower than its minimumSizeHint.
        if (w->objectName().isEmpty() || !w->isVisibleTo(f.window))
            continue;
        const QRect r(w->mapTo(f.window, QPoint(0, 0)), w->size());
        QVERIFY2(area.contains(r), qPrintable(w->objectName()));
        QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(w->objectName()));
    }
    // The screenshot is taken only when the environment variable names a folder; a sample pupil is
    // added first, and the window is grown to at least 640 by 480.
    if (const QByteArray dir = qgetenv("QUILLORY_SCREENSHOTS"); !dir.isEmpty()) {
        f.addPupil(QStringLiteral("mary o'neill"), QStringLiteral("3B"));
        f.window->resize(f.window->minimumSize().expandedTo(QSize(640, 480)));
        f.window->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/inputwindow.png"));
    }
}

void TestInputWindow::sizeWhenMadeAndOnlyHeightGrows()
{
    // A window is built straight from a new document and settings, without the fixture, to check
    // the size it starts at.
    ClassDocument document;
    AppSettings appSettings;
    const Preferences preferences(appSettings);
    InputWindow made(document, preferences);
    // The starting size is 635 by 485, or the minimum size hint where that is larger.
    const int width = std::max(635, made.minimumSizeHint().width());
    QCOMPARE(made.width(), width);
    QCOMPARE(made.height(), std::max(485, made.minimumSizeHint().height()));
    // Asking for 300 px more width leaves the width as it was while the height follows, so only
    // the height can grow.
    made.resize(width + 300, 700);
    QCOMPARE(made.width(), width);
    QCOMPARE(made.height(), 700);
    // Height is capped: asking for 40000 gives 32000.
    made.resize(width, 40000);
    QCOMPARE(made.height(), 32000);
}

// QTEST_MAIN supplies main with a QApplication and runs each private slot as a test; the moc
// include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestInputWindow)
#include "tst_inputwindow.moc"
