/*
 * Checks end to end that a holiday picked in the dates window reaches the printed register. The
 * test opens a DatesWindow on a ClassDocument, chooses the session and one holiday through
 * calendar popups from the keyboard, and writes the document to a temporary file. It then runs the
 * application executable as a child process with --print-pdf and reads pages of the PDF back as
 * text. initTestCase stops the run early when pdftotext or the executable is missing.
 */
#include "core/documents/classdocument.h"
#include "core/documents/preferences.h"
#include "core/documents/registerdocument.h"
#include "core/model/appsettings.h"
#include "gui/dates/calendarpu.h"
#include "gui/dates/dateswindow.h"
#include "gui/platform/dialogservice.h"
#include "support/childprocess.h"
#include "support/modaldriver.h"
#include "support/pdftools.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Monday, Wednesday and Friday from 4 September to 8 December 2006, three
// pupils, every holiday and event switched off.
aClass startClass()
{
    aClass c;
    c.setClassName(QStringLiteral("Maths 3X"));
    c.setDaysClassIsSeen(0, true);
    c.setDaysClassIsSeen(2, true);
    c.setDaysClassIsSeen(4, true);
    for (const char *name : { "Anna Smith", "Ben Jones", "Cara Brown" }) {
        pupil p;
        p.setFullname(QString::fromLatin1(name));
        c.appendPupil(p);
    }
    // All flags go off first, so only the holiday the test turns on can shade any column.
    for (int i = 0; i < aClass::TableSize; ++i) {
        c.setHolidayDateEnabled(i, false);
        c.setEventDateEnabled(i, false);
    }
    c.setSessionStartDate(QDate(2006, 9, 1));
    c.setSessionStopDate(QDate(2006, 12, 1));
    // Every row shares 1 October. Only row 0 later gets new dates and has its flag turned on by
    // the test.
    for (int i = 0; i < aClass::TableSize; ++i) {
        c.setHolidayStopDate(i, QDate(2006, 10, 1));
        c.setHolidayStartDate(i, QDate(2006, 10, 1));
    }
    return c;
}

} // namespace

// From the dates window to the printed sheet: dates chosen in the window,
// the document saved and printed by the command-line printer, and the
// holiday's columns shaded on the page where it falls.
class TestDatesPrint : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void holidaySetInTheWindowIsShadedOnTheSheet();

private:
    void pick(DatesWindow &window, const QString &field, QDate date);
};

void TestDatesPrint::initTestCase()
{
    // A failing check in initTestCase stops the whole test case before any window is made.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
        "pdftotext (poppler-utils) is needed");
    QVERIFY(QFile::exists(QStringLiteral(QUILLORY_EXECUTABLE)));
}

// Opens the field's calendar from the keyboard with Space, walks to the
// date with the arrow and page keys and confirms with Return.
void TestDatesPrint::pick(DatesWindow &window, const QString &field, QDate date)
{
    // The handler is set up before the Space press that opens the calendar, so it is ready when
    // the calendar becomes active.
    whenActive<calendarPU>([date](calendarPU *cal) {
        QWidget *grid = cal->findChild<QWidget *>(QStringLiteral("dayGrid"));
        // PageDown or PageUp steps a month at a time until the month matches. Only the month is
        // compared, so the target must lie in the year the calendar opens on.
        while (cal->shownDate().month() != date.month())
            QTest::keyClick(grid, cal->shownDate() < date ? Qt::Key_PageDown : Qt::Key_PageUp);
        // Right or Left then steps a day at a time. For example, a calendar opening on 1 September
        // with 4 September as the target takes three Right presses.
        while (cal->shownDate() != date)
            QTest::keyClick(grid, cal->shownDate() < date ? Qt::Key_Right : Qt::Key_Left);
        QTest::keyClick(grid, Qt::Key_Return);
    });
    auto *edit = window.findChild<QLineEdit *>(field);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Space);
}

void TestDatesPrint::holidaySetInTheWindowIsShadedOnTheSheet()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    DialogService::setScripted(true);
    ClassDocument doc;
    doc.open(startClass(), QString());

    AppSettings appSettings;

    Preferences preferences(appSettings);
    DatesWindow window(doc, preferences);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Session start goes from 1 to 4 September 2006 (a Monday), and the stop from 1 to 8 December.
    pick(window, QStringLiteral("sessionStartDate"), QDate(2006, 9, 4));
    pick(window, QStringLiteral("sessionStopDate"), QDate(2006, 12, 8));
    // Index 1 is the holidays tab, where row 0's check box and date fields live.
    window.findChild<QTabWidget *>(QStringLiteral("TabPanel1"))->setCurrentIndex(1);
    // Space on the check box turns holiday row 0 on, which lets its date fields open a calendar.
    QTest::keyClick(
        window.findChild<QCheckBox *>(QStringLiteral("holidayDateEnabled0")), Qt::Key_Space);
    // Classes stop on Friday 20 October and start again on Monday 30 October, so the holiday
    // covers the class days from 23 to 27 October.
    pick(window, QStringLiteral("HolStopDate0"), QDate(2006, 10, 20));
    pick(window, QStringLiteral("HolStartDate0"), QDate(2006, 10, 30));
    QTest::mouseClick(
        window.findChild<QPushButton *>(QStringLiteral("closeDatesWindow")), Qt::LeftButton);
    // Closing the window leaves the picked dates in the document.
    QCOMPARE(doc.theClass().HolidayStartDate(0), QDate(2006, 10, 30));

    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("class.qld"));
    QFile f(document);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(RegisterDocument::write(doc.theClass(), &f));
    f.close();

    // The child runs without a display and with its own config folder inside the temporary
    // directory, so no user settings are read. The British locale keeps the printed date labels
    // predictable.
    QProcessEnvironment env = environmentWithoutDisplay();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_GB.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8"));
    const QString pdf = dir.filePath(QStringLiteral("sheets.pdf"));
    // --print-pdf writes the document's sheets to pdf. A non-zero exit fails the test and prints
    // the child's stderr.
    const ChildRun run = runChild(
        QStringLiteral(QUILLORY_EXECUTABLE), { QStringLiteral("--print-pdf"), pdf, document }, env);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));

    // The holiday (23 to 27 October) falls on the second date page only.
    const QString first = pdfPageText(pdf, 1);
    const QString second = pdfPageText(pdf, 2);
    // "= Holiday" appears only on the page where the holiday's columns fall. The first page still
    // carries the pupil rows, checked through Anna Smith.
    QVERIFY2(!first.contains(QStringLiteral("= Holiday")), qPrintable(first));
    QVERIFY2(second.contains(QStringLiteral("= Holiday")), qPrintable(second));
    QVERIFY2(first.contains(QStringLiteral("Anna Smith")), qPrintable(first));
}

QTEST_MAIN(TestDatesPrint)
#include "tst_datesprint.moc"
