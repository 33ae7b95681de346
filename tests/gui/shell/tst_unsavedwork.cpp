/*
 * Drives the main window through AppFixture with real key presses, menu actions and accessibility
 * actions. It checks that every edit to the document sets the window's modified mark and makes
 * Quit ask to save, and that typing which is not yet in the document does neither. Dialogs are
 * answered from a script: DialogService::queueFileName and queueButton feed the next dialog, and
 * f.dialogs() records the dialogs that were shown. whenActive hands a modal window to a callback
 * while that window is up. Each test gets a fresh fixture and temporary folder; classes are
 * written with writeClass, opened with Ctrl+O through openClass, and read back from disk with
 * readBack.
 */
#include "core/documents/documentstate.h"
#include "core/documents/registerdocument.h"
#include "core/undo/undostack.h"
#include "gui/dates/dateswindow.h"
#include "support/appfixture.h"
#include "support/modaldriver.h"
#include "support/testfiles.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Each way a teacher's change used to be lost without a word, tried as the
// teacher tries it: keys and clicks on the real window, with the save
// question answered from the script.
class TestUnsavedWork : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void deleteInTheListIsAskedAbout();
    void undoPastTheSaveIsAskedAbout();
    void typingAfterASaveIsAskedAbout();
    void typingAnEntryIsNotAskedAbout_data();
    void typingAnEntryIsNotAskedAbout();
    void undoBackToTheSaveClearsTheMark();
    void weekdayMovedByAssistiveTechnology();
    void openRequestWaitsForTheDatesWindow();
    void openRequestsAreServedOneAtATime();
    void failedSaveKeepsTheHistoryUnsaved();
    void importedDatesAreAskedAbout();

private:
    // Paths point into this test's own temporary folder.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Writes a class with one pupil named "Kim <surname>" for each surname and returns the path of
    // "<name>.qld".
    QString writeClass(const QString &name, const QStringList &surnames);
    void openClass(const QString &file);
    // Gives the widget focus first, so the key goes where a typed key would go.
    void keys(QWidget *to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Presses Ctrl+Q and answers Cancel: true when Quit asked to save. When it
// did not ask, the window has closed.
    bool quitAsks();
    // Reads the file on disk rather than the open document, so it shows only what was saved; on
    // failure it warns and returns an empty class.
    aClass readBack(const QString &file) const;

    AppFixture f;
    // A pointer so that each test gets a new folder, and cleanup can remove the folder after the
    // fixture has stopped.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestUnsavedWork::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    f.start();
}

void TestUnsavedWork::cleanup()
{
    // The fixture stops first, while the files its document refers to still exist.
    f.stop();
    m_dir.reset();
}

QString TestUnsavedWork::writeClass(const QString &name, const QStringList &surnames)
{
    aClass c;
    for (const QString &surname : surnames) {
        pupil p;
        p.setForename(QStringLiteral("Kim"));
        p.setSurname(surname);
        p.setFullname(QStringLiteral("Kim ") + surname);
        c.appendPupil(p);
    }
    c.setClassName(name);
    const QString file = path(name + QStringLiteral(".qld"));
    putFile(file, documentBytes(c));
    return file;
}

void TestUnsavedWork::openClass(const QString &file)
{
    // The next Open dialog returns this file instead of asking.
    DialogService::queueFileName(file);
    keys(f.window->nameEditField, Qt::Key_O, Qt::ControlModifier);
    // The document keeps the absolute path, whatever form the path was given in.
    QCOMPARE(f.document().file(), QFileInfo(file).absoluteFilePath());
    QVERIFY(!f.window->isWindowModified());
    // The items that follow the list are brought up to date with it.
    QCOMPARE(f.app->menuItem(QStringLiteral("FileExportNames"))->isEnabled(),
        f.window->ListBox1->rowCount() > 0);
}

void TestUnsavedWork::keys(QWidget *to, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    to->setFocus();
    QTest::keyClick(to, key, modifiers);
}

bool TestUnsavedWork::quitAsks()
{
    // Quit counts as having asked only if exactly one new dialog appeared and it mentions
    // quitting.
    const qsizetype before = f.dialogs().size();
    DialogService::queueButton(2);
    keys(f.window->nameEditField, Qt::Key_Q, Qt::ControlModifier);
    const bool asked = f.dialogs().size() == before + 1
        && f.dialogs().last().message.contains(QStringLiteral("before quitting"));
    // Drops any answer left unused, for example when Quit did not ask, so that it cannot answer a
    // later dialog.
    DialogService::clearScript();
    // Cancel keeps the window open; if the window has gone, Quit went ahead.
    return asked && f.window->isVisible();
}

aClass TestUnsavedWork::readBack(const QString &file) const
{
    aClass back;
    if (!RegisterDocument::readFile(file, back).ok)
        qWarning("could not read back %s", qPrintable(file));
    return back;
}

void TestUnsavedWork::deleteInTheListIsAskedAbout()
{
    const QString file = writeClass(QStringLiteral("Art"), { "Ames", "Bell", "Cole" });
    openClass(file);
    // Selects row 1 ("Bell"), so Delete takes the list from 3 rows to 2.
    f.window->ListBox1->setCurrentIndex(f.window->ListBox1->model()->index(1, 0));
    keys(f.window->ListBox1, Qt::Key_Delete);
    QCOMPARE(f.window->ListBox1->rowCount(), 2);
    QVERIFY(f.window->isWindowModified());
    QVERIFY(quitAsks());
    QVERIFY(f.app->menuItem(QStringLiteral("FileSave"))->isEnabled());
    QVERIFY(f.app->menuItem(QStringLiteral("FileRevert"))->isEnabled());
    // Nothing was saved, so the file still holds all three pupils.
    QCOMPARE(readBack(file).pupilCount(), 3);
}

void TestUnsavedWork::undoPastTheSaveIsAskedAbout()
{
    const QString file = writeClass(QStringLiteral("Art"), { "Ames", "Bell" });
    openClass(file);
    f.window->ListBox1->setCurrentIndex(f.window->ListBox1->model()->index(0, 0));
    keys(f.window->ListBox1, Qt::Key_Delete);
    keys(f.window->nameEditField, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(readBack(file).pupilCount(), 1);
    QVERIFY(!f.window->isWindowModified());
    // Saving clears the mark both on the window and in the document.
    QVERIFY(!f.document().isModified());

    // Undo reaches back past the save and brings back the deleted pupil, so the document differs
    // from the file again.
    keys(f.window->nameEditField, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.window->ListBox1->rowCount(), 2);
    QVERIFY(f.window->isWindowModified());
    QVERIFY(quitAsks());

    // Redo comes back to the saved point.
    keys(f.window->nameEditField, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.window->ListBox1->rowCount(), 1);
    QVERIFY(!f.window->isWindowModified());
    // Back at the saved point Quit does not ask, and the window closes.
    QVERIFY(!quitAsks());
    QVERIFY(!f.window->isVisible());
}

// The typing run that was open at the save must not swallow what follows.
void TestUnsavedWork::typingAfterASaveIsAskedAbout()
{
    const QString file = writeClass(QStringLiteral("Untitled"), {});
    openClass(file);
    // Selecting everything first makes the typing replace "Untitled" with "Maths".
    f.window->className->selectAll();
    QTest::keyClicks(f.window->className, QStringLiteral("Maths"));
    keys(f.window->className, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(readBack(file).className(), QStringLiteral("Maths"));
    QVERIFY(!f.window->isWindowModified());

    f.window->className->setFocus();
    // end(false) moves the cursor to the end without selecting, so " 3" is appended: "Maths"
    // becomes "Maths 3".
    f.window->className->end(false);
    QTest::keyClicks(f.window->className, QStringLiteral(" 3"));
    QVERIFY(f.window->isWindowModified());
    QVERIFY(quitAsks());

    // Button 0 answers the question, and the file read back shows that it saved before quitting.
    DialogService::queueButton(0);
    keys(f.window->nameEditField, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(readBack(file).className(), QStringLiteral("Maths 3"));
    QVERIFY(!f.window->isVisible());
}

void TestUnsavedWork::typingAnEntryIsNotAskedAbout_data()
{
    QTest::addColumn<QString>("field");
    // Object names of the two entry fields, looked up with findChild.
    QTest::newRow("student name") << QStringLiteral("nameEditField");
    QTest::newRow("form class") << QStringLiteral("regClass");
}

// A name or form class typed but not yet added is not in the file, so it
// is no unsaved work: no mark, no Save, no question. It is still an edit
// that Undo takes back.
void TestUnsavedWork::typingAnEntryIsNotAskedAbout()
{
    QFETCH(QString, field);
    openClass(writeClass(QStringLiteral("Art"), { "Ames" }));
    auto *entry = f.window->findChild<SelectAllField *>(field);
    QVERIFY(entry);
    entry->setFocus();
    QTest::keyClicks(entry, QStringLiteral("Zoe"));
    QVERIFY(!f.window->isWindowModified());
    QVERIFY(!f.document().isModified());
    // Brings the menu state up to date before Save is checked.
    f.app->enableMenuItems();
    QVERIFY(!f.app->menuItem(QStringLiteral("FileSave"))->isEnabled());
    keys(entry, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entry->text(), QString());
    keys(entry, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(entry->text(), QStringLiteral("Zoe"));
    QVERIFY(!f.window->isWindowModified());

    // The class name is the document's: typing there marks it.
    f.window->className->setFocus();
    f.window->className->end(false);
    QTest::keyClicks(f.window->className, QStringLiteral("s"));
    QVERIFY(f.window->isWindowModified());
    // Undoing the one letter returns to the text on disk, so the mark goes.
    keys(f.window->className, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!f.window->isWindowModified());
    QVERIFY(!quitAsks());
    QVERIFY(!f.window->isVisible());
}

void TestUnsavedWork::undoBackToTheSaveClearsTheMark()
{
    const QString file = writeClass(QStringLiteral("Art"), { "Ames" });
    openClass(file);
    f.window->className->setFocus();
    f.window->className->end(false);
    QTest::keyClicks(f.window->className, QStringLiteral("s"));
    QVERIFY(f.window->isWindowModified());
    keys(f.window->className, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.window->className->text(), QStringLiteral("Art"));
    QVERIFY(!f.window->isWindowModified());
    QVERIFY(!f.app->menuItem(QStringLiteral("FileSave"))->isEnabled());
    QVERIFY(!quitAsks());
    QVERIFY(!f.window->isVisible());
}

// A screen reader's toggle action moves the box without a click; the
// document must follow whatever moved it.
void TestUnsavedWork::weekdayMovedByAssistiveTechnology()
{
    QCheckBox *tuesday = f.window->daySeen[1];
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(tuesday);
    QVERIFY(box && box->actionInterface());
    QAccessibleActionInterface *actions = box->actionInterface();
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // Toggles the box through the accessibility layer, with no mouse or key event.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(tuesday->isChecked());
    QVERIFY(f.document().theClass().daysClassIsSeen(1));
    QVERIFY(f.window->isWindowModified());

    // Opening a document sets the boxes without marking anything.
    const QString file = writeClass(QStringLiteral("Art"), { "Ames" });
    // Answers the save question raised by the unsaved Tuesday change, so that the open goes ahead.
    DialogService::queueButton(1);
    openClass(file);
    QVERIFY(!tuesday->isChecked());
    QVERIFY(!f.document().theClass().daysClassIsSeen(1));
    // Space on the focused box toggles it, just as a click would.
    QTest::keyClick(tuesday, Qt::Key_Space);
    QVERIFY(f.document().theClass().daysClassIsSeen(1));
    QVERIFY(f.window->isWindowModified());
}

// A document handed over by the desktop while the dates window is open
// waits until the window has closed, then opens.
void TestUnsavedWork::openRequestWaitsForTheDatesWindow()
{
    const QString a = writeClass(QStringLiteral("Alpha"), { "Ames" });
    const QString b = writeClass(QStringLiteral("Beta"), { "Bell", "Cole" });
    openClass(a);
    bool waited = false;
    whenActive<DatesWindow>([&](DatesWindow *dates) {
        // Runs while the dates window is up: the request is queued rather than served, and the 50
        // ms wait lets the event loop try.
        f.app->OpenDocument(b);
        QTest::qWait(50);
        waited = f.app->pendingOpenRequests() == 1
            && f.document().theClass().className() == QLatin1String("Alpha")
            && dates->isActiveWindow();
        // Closing the dates window lets the queued request go through.
        dates->reject();
    });
    keys(f.window->nameEditField, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(waited);
    // The queued open happens after the window has closed, so the check is retried.
    QTRY_COMPARE(f.document().theClass().className(), QStringLiteral("Beta"));
    QCOMPARE(f.window->ListBox1->rowCount(), 2);
    QCOMPARE(f.app->pendingOpenRequests(), 0);
}

// A request that arrives while the save question of another is up waits
// for the answer, then opens in its turn.
void TestUnsavedWork::openRequestsAreServedOneAtATime()
{
    const QString a = writeClass(QStringLiteral("Alpha"), { "Ames" });
    const QString b = writeClass(QStringLiteral("Beta"), { "Bell" });
    const QString c = writeClass(QStringLiteral("Gamma"), { "Cole", "Dunn" });
    openClass(a);
    f.window->className->setFocus();
    // Makes the class "Alphax" and unsaved, so opening another document asks first.
    QTest::keyClicks(f.window->className, QStringLiteral("x"));
    // Real dialogs are shown, so that whenActive can catch the question box and click its buttons.
    DialogService::setScripted(false);
    QString classDuringQuestion;
    whenActive<QMessageBox>([&](QMessageBox *question) {
        // Gamma is requested while Beta's save question is still up.
        f.app->OpenDocument(c);
        QTest::qWait(50);
        classDuringQuestion = f.document().theClass().className();
        for (QAbstractButton *button : question->buttons()) {
            if (button->text() == QLatin1String("&Don't Save"))
                button->click();
        }
    });
    // Beta's request raises the save question, and the callback above runs while that question is
    // up.
    f.app->OpenDocument(b);
    DialogService::setScripted(true);
    QCOMPARE(classDuringQuestion, QStringLiteral("Alphax"));
    // Beta is served first, then Gamma in turn; Gamma's two pupils are the last thing shown.
    QTRY_COMPARE(f.document().theClass().className(), QStringLiteral("Gamma"));
    QCOMPARE(f.window->ListBox1->rowCount(), 2);
    // "Don't Save" left the file on disk with the name it had before the "x".
    QCOMPARE(readBack(a).className(), QStringLiteral("Alpha"));
}

// The history's saved point moves only once the file is really written.
void TestUnsavedWork::failedSaveKeepsTheHistoryUnsaved()
{
    const QString file = writeClass(QStringLiteral("Art"), { "Ames" });
    openClass(file);
    // The document's file now lies in a folder that is not there.
    f.document().setCurrentFile(path(QStringLiteral("no such folder/Art.qld")));
    f.window->className->setFocus();
    f.window->className->end(false);
    QTest::keyClicks(f.window->className, QStringLiteral("s"));
    // The save fails because the folder does not exist.
    keys(f.window->nameEditField, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.dialogs().size(), 1);
    // The failure is reported in exactly one dialog titled "Not saved".
    QCOMPARE(f.dialogs().first().title, QStringLiteral("Not saved"));
    // The mark stays, because the saved point has not moved.
    QVERIFY(f.window->isWindowModified());
    QVERIFY(quitAsks());
}

void TestUnsavedWork::importedDatesAreAskedAbout()
{
    aClass other;
    other.setHolidayName(2, QStringLiteral("Half term"));
    // A named and enabled holiday at index 2 that the open class does not have.
    other.setHolidayDateEnabled(2, true);
    const QString from = path(QStringLiteral("other.qld"));
    putFile(from, documentBytes(other));
    openClass(writeClass(QStringLiteral("Art"), { "Ames" }));
    DialogService::queueFileName(from);
    // Import dates reads the file queued above.
    f.app->menuItem(QStringLiteral("FileImportdates"))->trigger();
    // The holiday was copied into the open class, which changes the document.
    QCOMPARE(f.document().theClass().holidayName(2), QStringLiteral("Half term"));
    QVERIFY(f.window->isWindowModified());
    QVERIFY(quitAsks());
}

QTEST_MAIN(TestUnsavedWork)
#include "tst_unsavedwork.moc"
