/*
 * Drives ClassListPreview dialogs in two ways. Some tests build the dialog directly from fixture
 * bytes and read its widgets by object name and its model cells through statusOf. The others use
 * an AppFixture: they write the fixture into a temporary directory, queue its path with
 * DialogService, and register a whenActive script that acts in the preview before the import
 * command or a drop starts it. init makes a fresh directory for each test, and cleanup stops the
 * fixture and removes it, so no test sees another's files or pupils.
 */
#include "core/names/xmlworkbookreader.h"
#include "gui/classwindow/classlistpreview.h"
#include "support/appfixture.h"
#include "support/classlistfixtures.h"
#include "support/modaldriver.h"
#include "support/sheetsreader.h"
#include "support/testfiles.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// The preview of a class list, driven as a teacher drives it: what it
// finds in each kind of file, choices changed from the keyboard, and the
// two ways in (the list's Import and a file dropped on the list).
class TestClassListPreview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsWhatItFound_data();
    void showsWhatItFound();
    void changedColumnChoiceTakesEffect();
    void otherSheetAndHeadingRow();
    void opensOnShownSheetAndSaysWhySheetsGiveNothing();
    void separatorAndCharacterSetChoices();
    void controlsAreNamedAndReachable();
    void importAddsChosenPupilsAsOneStep();
    void cancelChangesNothing();
    void droppedFileGoesThroughThePreview();
    void refusedWorkbookChangesNothing();

private:
    // Builds the file as if read from name, using XmlWorkbookReader for the workbook formats.
    ClassListFile fileOf(const QByteArray &bytes, const QString &name) const
    {
        return ClassListFile::fromBytes(bytes, name, XmlWorkbookReader());
    }
    // Writes bytes into this test's temporary directory and returns the full path, which the tests
    // queue as the file the user picks.
    QString written(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir->filePath(name);
        putFile(path, bytes);
        return path;
    }

    // Only the tests that reach the app call start on it; cleanup calls stop after every test.
    AppFixture f;
    // Recreated by init before each test and dropped by cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Lists the current text of each column choice in the order columnChoices gives them, so the
// result lines up with the expected per-column lists.
QStringList choiceTexts(const ClassListPreview &preview)
{
    QStringList texts;
    for (const QComboBox *choice : preview.columnChoices())
        texts.append(choice->currentText());
    return texts;
}

// The last model column holds each row's status, such as Adds Ann Lee, 3B or a Not imported
// reason.
QString statusOf(const ClassListPreview &preview, int row)
{
    const ClassListPreviewModel *model = preview.model();
    return model->data(model->index(row, model->columnCount() - 1)).toString();
}

} // namespace

void TestClassListPreview::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

// Runs after every test, including those that never started the fixture.
void TestClassListPreview::cleanup()
{
    f.stop();
    m_dir.reset();
}

// Each setting cell holds objectName=expected-text pairs joined by semicolons; headingRow is the
// expected spin box value and choices the expected text of each column choice.
void TestClassListPreview::showsWhatItFound_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("headingRow");
    QTest::addColumn<QStringList>("choices");

    const QStringList sevenA { "Surname", "Forename(s)", "Form class", "Ignore", "Ignore" };
    QTest::newRow("xlsx") << ClassListFixtures::xlsxTwoClasses() << "roll.xlsx"
                          << "sheet=7A" << 3 << sevenA;
    QTest::newRow("ods") << ClassListFixtures::odsTwoClasses() << "roll.ods"
                         << "sheet=7A" << 3 << sevenA;
    // Eighteen columns, all Ignore except the ninth (forenames) and tenth (surname).
    QStringList roster(18, QStringLiteral("Ignore"));
    roster[8] = QStringLiteral("Forename(s)");
    roster[9] = QStringLiteral("Surname");
    QTest::newRow("OneRoster") << ClassListFixtures::oneRosterUsers() << "users.csv"
                               << "separator=Comma" << 1 << roster;
    QTest::newRow("semicolons, Windows-1252")
        << ClassListFixtures::semicolonWindows1252() << "klasse.csv"
        << "separator=Semicolon;characterSet=Windows-1252" << 1
        << QStringList { "Surname", "Forename(s)", "Form class" };
    QTest::newRow("UTF-16 with its mark") << ClassListFixtures::utf16WithMark() << "unicode.txt"
                                          << "separator=Tab;characterSet=UTF-16" << 1
                                          << QStringList { "Forename(s)", "Surname", "Form class" };
}

void TestClassListPreview::showsWhatItFound()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, setting);
    QFETCH(int, headingRow);
    QFETCH(QStringList, choices);
    ClassListPreview preview(fileOf(bytes, name), {}, false);
    preview.show();
    QCOMPARE(preview.findChild<QLabel *>(QStringLiteral("fileName"))->text(), name);
    // For example characterSet=Windows-1252 needs a box named characterSet showing Windows-1252;
    // QVERIFY2 prints the pair when no such box exists.
    for (const QString &pair : setting.split(u';')) {
        const auto *box = preview.findChild<QComboBox *>(pair.section(u'=', 0, 0));
        QVERIFY2(box, qPrintable(pair));
        QCOMPARE(box->currentText(), pair.section(u'=', 1));
    }
    QCOMPARE(preview.findChild<QSpinBox *>(QStringLiteral("headingRow"))->value(), headingRow);
    QCOMPARE(choiceTexts(preview), choices);
    // No row of any fixture may be refused, and OK must be enabled.
    QCOMPARE(preview.model()->refusedCount(), 0);
    QVERIFY(preview.findChild<QPushButton *>(QStringLiteral("okButton"))->isEnabled());
    // When QUILLORY_SCREENSHOTS names a directory, saves one image per row with spaces in the tag
    // turned to hyphens, such as classlistpreview-UTF-16-with-its-mark.png.
    if (const QByteArray dir = qgetenv("QUILLORY_SCREENSHOTS"); !dir.isEmpty())
        preview.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/classlistpreview-")
            + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')
            + QStringLiteral(".png"));
}

// The keyboard moves a column's choice; the rows show the change at once,
// and OK takes it.
void TestClassListPreview::changedColumnChoiceTakesEffect()
{
    // Three columns are guessed as Full name, Form class and Ignore; the Note column's x1 and y1
    // only matter once a choice changes.
    ClassListPreview preview(
        fileOf("Name,Class,Note\nAnn Lee,3B,x1\nBo Ray,4C,y1\n", QStringLiteral("l.csv")), {},
        false);
    preview.show();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    QCOMPARE(choiceTexts(preview), (QStringList { "Full name", "Form class", "Ignore" }));
    QCOMPARE(statusOf(preview, 0), QStringLiteral("Adds Ann Lee, 3B"));

    // column3 is the Note column; Up moves it to Form class, and the Class column falls back to
    // Ignore, so only one column keeps that role and the status now shows x1.
    QComboBox *note = preview.findChild<QComboBox *>(QStringLiteral("column3"));
    note->setFocus();
    QTest::keyClick(note, Qt::Key_Up);
    QCOMPARE(choiceTexts(preview), (QStringList { "Full name", "Ignore", "Form class" }));
    QCOMPARE(statusOf(preview, 0), QStringLiteral("Adds Ann Lee, x1"));

    QComboBox *name = preview.findChild<QComboBox *>(QStringLiteral("column1"));
    name->setFocus();
    // End selects the last item, Ignore; with no names column every row is refused, OK is disabled
    // and the summary counts 0 added and 2 not imported.
    QTest::keyClick(name, Qt::Key_End);
    QCOMPARE(name->currentText(), QStringLiteral("Ignore"));
    QCOMPARE(
        statusOf(preview, 1), QStringLiteral("Not imported: No column is chosen for the names"));
    QVERIFY(!preview.findChild<QPushButton *>(QStringLiteral("okButton"))->isEnabled());
    QCOMPARE(preview.findChild<QLabel *>(QStringLiteral("summary"))->text(),
        QStringLiteral("0 pupils will be added. 2 rows will not be imported."));

    // From the first item, two steps down is Full name; Return on the focused combo box then
    // accepts the dialog.
    QTest::keyClick(name, Qt::Key_Home);
    QTest::keyClick(name, Qt::Key_Down);
    QTest::keyClick(name, Qt::Key_Down);
    QCOMPARE(name->currentText(), QStringLiteral("Full name"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(preview.result(), int(QDialog::Accepted));
    // Row 1 is Bo Ray, whose form class now comes from the Note column, so the choice changed from
    // the keyboard is the one that OK applies.
    QCOMPARE(preview.chosen().value(1).regClass(), QStringLiteral("y1"));
}

// The second sheet, 7B, is guessed afresh: three column choices, headings on row 2 and two pupil
// rows.
void TestClassListPreview::otherSheetAndHeadingRow()
{
    ClassListPreview preview(
        fileOf(ClassListFixtures::xlsxTwoClasses(), QStringLiteral("r.xlsx")), {}, false);
    preview.show();
    auto *sheet = preview.findChild<QComboBox *>(QStringLiteral("sheet"));
    QVERIFY(sheet->isEnabled());
    sheet->setFocus();
    QTest::keyClick(sheet, Qt::Key_Down);
    QCOMPARE(sheet->currentText(), QStringLiteral("7B"));
    QCOMPARE(choiceTexts(preview), (QStringList { "Surname", "Forename(s)", "Form class" }));
    auto *heading = preview.findChild<QSpinBox *>(QStringLiteral("headingRow"));
    QCOMPARE(heading->value(), 2);
    QCOMPARE(preview.model()->rowCount(), 2);

    // Headings one row higher: the title row names no column, so the
    // choices stay and the headings row is read as a pupil, and refused.
    heading->setFocus();
    QTest::keyClick(heading, Qt::Key_Down);
    QCOMPARE(preview.model()->headingRow(), 1);
    // Three rows now, the first being the former headings row.
    QCOMPARE(preview.model()->rowCount(), 3);
    QCOMPARE(
        statusOf(preview, 0), QStringLiteral("Not imported: Form class longer than 6 characters"));
}

// The preview opens on the sheet the workbook shows first, names a hidden
// sheet as hidden, and a sheet past the limits or empty says so when
// chosen; OK then adds nobody.
void TestClassListPreview::opensOnShownSheetAndSaysWhySheetsGiveNothing()
{
    // The refusal text set here is what the summary must show when this sheet is chosen.
    WorkbookSheet school = sheetOf(QStringLiteral("School"), {});
    school.refusal = QStringLiteral("The sheet “School” has more than 10,000 rows, more than any "
                                    "class list.");
    // The combo box lists the sheets in this order: Lists (hidden, the true argument), 7A, School,
    // Notes.
    const QList<WorkbookSheet> sheets { sheetOf(QStringLiteral("Lists"), { { "7A", "7B" } }, true),
        sheetOf(QStringLiteral("7A"), { { "Surname", "Forename" }, { "Lee", "Ann" } }), school,
        sheetOf(QStringLiteral("Notes"), {}) };
    ClassListPreview preview(
        ClassListFile::fromBytes("PK", QStringLiteral("r.xlsx"), SheetsReader(sheets)), {}, false);
    preview.show();
    auto *sheet = preview.findChild<QComboBox *>(QStringLiteral("sheet"));
    auto *summary = preview.findChild<QLabel *>(QStringLiteral("summary"));
    auto *ok = preview.findChild<QPushButton *>(QStringLiteral("okButton"));
    // The preview opens on 7A although Lists comes first, because Lists is hidden; 7A's one row
    // under its headings gives one pupil.
    QCOMPARE(sheet->currentText(), QStringLiteral("7A"));
    QCOMPARE(sheet->itemText(0), QStringLiteral("Lists (hidden)"));
    QCOMPARE(summary->text(), QStringLiteral("1 pupil will be added."));
    QVERIFY(ok->isEnabled());

    sheet->setFocus();
    QTest::keyClick(sheet, Qt::Key_Down);
    QCOMPARE(sheet->currentText(), QStringLiteral("School"));
    // A refused sheet shows its own reason followed by Choose another sheet, and OK is disabled.
    QCOMPARE(summary->text(), school.refusal + QStringLiteral(" Choose another sheet."));
    QVERIFY(!ok->isEnabled());
    QTest::keyClick(sheet, Qt::Key_Down);
    QCOMPARE(summary->text(), QStringLiteral("The sheet “Notes” is empty. Choose another sheet."));
    QVERIFY(!ok->isEnabled());
    // Two steps up from Notes returns to 7A, and OK is enabled again, so a refused sheet leaves
    // nothing behind once another is chosen.
    QTest::keyClick(sheet, Qt::Key_Up);
    QTest::keyClick(sheet, Qt::Key_Up);
    QCOMPARE(sheet->currentText(), QStringLiteral("7A"));
    QVERIFY(ok->isEnabled());
}

void TestClassListPreview::separatorAndCharacterSetChoices()
{
    ClassListPreview preview(
        fileOf(ClassListFixtures::semicolonWindows1252(), QStringLiteral("k.csv")), {}, false);
    preview.show();
    // The guessed Windows-1252 set reads the accented names as expected.
    QCOMPARE(statusOf(preview, 0), QStringLiteral("Adds Jürgen Müller, 5A"));
    auto *characterSet = preview.findChild<QComboBox *>(QStringLiteral("characterSet"));
    characterSet->setFocus();
    // Home selects UTF-8, the first set, which reads these bytes with replacement characters; End
    // returns to a set that reads them as before.
    QTest::keyClick(characterSet, Qt::Key_Home);
    QCOMPARE(characterSet->currentText(), QStringLiteral("UTF-8"));
    QVERIFY(statusOf(preview, 0).contains(QChar::ReplacementCharacter));
    QTest::keyClick(characterSet, Qt::Key_End);
    QCOMPARE(statusOf(preview, 0), QStringLiteral("Adds Jürgen Müller, 5A"));

    auto *separator = preview.findChild<QComboBox *>(QStringLiteral("separator"));
    separator->setFocus();
    // Comma is the first separator; the file has no commas, so each line becomes one column,
    // guessed as Full name.
    QTest::keyClick(separator, Qt::Key_Home);
    QCOMPARE(separator->currentText(), QStringLiteral("Comma"));
    QCOMPARE(preview.columnChoices().size(), 1);
    QCOMPARE(choiceTexts(preview), QStringList { "Full name" });
}

void TestClassListPreview::controlsAreNamedAndReachable()
{
    ClassListPreview preview(
        fileOf(ClassListFixtures::semicolonWindows1252(), QStringLiteral("k.csv")), {}, false);
    preview.show();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    // Every listed control must exist, have an accessible name and take focus from Tab.
    for (const char *name : { "separator", "characterSet", "headingRow", "column1", "rows",
             "okButton", "cancelButton", "helpButton" }) {
        auto *w = preview.findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(w, name);
        QVERIFY2(!w->accessibleName().isEmpty(), name);
        QVERIFY2(w->focusPolicy() & Qt::TabFocus, name);
    }
    // Alt and the access key reach the settings.
    QTest::keyClick(&preview, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("headingRow"));
    QTest::keyClick(&preview, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("separator"));
    QTest::keyClick(&preview, Qt::Key_E, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("characterSet"));
    // Tab goes on from the headings to the column choices.
    preview.findChild<QWidget *>(QStringLiteral("headingRow"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("column1"));
    // Escape rejects the preview.
    QTest::keyClick(&preview, Qt::Key_Escape);
    QCOMPARE(preview.result(), int(QDialog::Rejected));
}

void TestClassListPreview::importAddsChosenPupilsAsOneStep()
{
    f.start();
    // An existing pupil must stay through the import, and must be the only one left after the
    // undo.
    f.addPupil(QStringLiteral("amy adams"), QStringLiteral("1A"));
    DialogService::queueFileName(
        written(QStringLiteral("roll.ods"), ClassListFixtures::odsTwoClasses()));
    // The script is registered before importPupils, which does not return until the preview has
    // closed.
    whenActive<ClassListPreview>([](ClassListPreview *preview) {
        auto *sheet = preview->findChild<QComboBox *>(QStringLiteral("sheet"));
        sheet->setFocus();
        // Down moves to the second sheet and Return accepts, so only that sheet's pupils are
        // imported.
        QTest::keyClick(sheet, Qt::Key_Down);
        QTest::keyClick(sheet, Qt::Key_Return);
    });
    f.app->importPupils();
    QCOMPARE(f.surnames(), (QStringList { "Adams", "Lind", "MacKay" }));
    QCOMPARE(f.row(1), (QStringList { QStringLiteral("Åsa"), "Lind", "7B" }));
    // No message dialog was shown; the whole import is one Undo Import step that marks the window
    // modified, and a single undo removes both added pupils.
    QVERIFY(f.dialogs().isEmpty());
    QAction *undo = f.app->menuItem(QStringLiteral("EditUndo"));
    QCOMPARE(undo->text(), QStringLiteral("Undo Import"));
    QVERIFY(f.window->isWindowModified());
    undo->trigger();
    QCOMPARE(f.surnames(), QStringList { "Adams" });
}

void TestClassListPreview::cancelChangesNothing()
{
    f.start();
    f.addPupil(QStringLiteral("amy adams"), QStringLiteral("1A"));
    const QStringList before = f.surnames();
    // The window's modified flag and the pupils list are taken before the import, so Escape in the
    // preview must leave both unchanged and add no undo step.
    const bool modified = f.window->isWindowModified();
    DialogService::queueFileName(
        written(QStringLiteral("roll.xlsx"), ClassListFixtures::xlsxTwoClasses()));
    whenActive<ClassListPreview>(
        [](ClassListPreview *preview) { QTest::keyClick(preview, Qt::Key_Escape); });
    f.app->importPupils();
    QCOMPARE(f.surnames(), before);
    QCOMPARE(f.window->isWindowModified(), modified);
    QCOMPARE(f.app->menuItem(QStringLiteral("EditUndo"))->text(), QStringLiteral("Can't Undo"));
}

void TestClassListPreview::droppedFileGoesThroughThePreview()
{
    f.start();
    const QString path = written(QStringLiteral("users.csv"), ClassListFixtures::oneRosterUsers());
    bool shown = false;
    whenActive<ClassListPreview>([&shown](ClassListPreview *preview) {
        shown = true;
        preview->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    // The drag enter and drop events go straight to the list's viewport, and each must be
    // accepted.
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(path) });
    QWidget *viewport = f.window->ListBox1->viewport();
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    QVERIFY(drop.isAccepted());
    // The QTRY macros keep processing events until the script has run and the two pupils from the
    // file appear.
    QTRY_VERIFY(shown);
    QTRY_COMPARE(f.surnames(), (QStringList { "Morgan", "Okafor" }));
}

// Refused before any preview, with the reason, in under a second.
void TestClassListPreview::refusedWorkbookChangesNothing()
{
    f.start();
    f.addPupil(QStringLiteral("amy adams"), QStringLiteral("1A"));
    // A 100,000-row sheet is more than a class list can hold, so the workbook is refused.
    QList<QStringList> many;
    for (int i = 0; i < 100'000; ++i)
        many.append({ QStringLiteral("Pupil %1").arg(i), QStringLiteral("Name") });
    DialogService::queueFileName(
        written(QStringLiteral("roll.xlsx"), WorkbookFiles::xlsx({ { "Roll", many, {} } })));
    QElapsedTimer clock;
    clock.start();
    f.app->importPupils();
    // One message names the file and gives the reason, within a second, and the existing pupil is
    // all that remains.
    QVERIFY(clock.elapsed() < 1000);
    QCOMPARE(f.dialogs().size(), 1);
    QCOMPARE(
        f.dialogs().first().message, QStringLiteral("No pupils were imported from “roll.xlsx”."));
    QVERIFY(f.dialogs().first().explanation.contains(QStringLiteral("than any class list")));
    QCOMPARE(f.surnames(), QStringList { "Adams" });
}

QTEST_MAIN(TestClassListPreview)
#include "tst_classlistpreview.moc"
