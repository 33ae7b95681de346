/*
 * Tests the preferences dialog against a fresh Preferences record, PrintSetup and tool-tip switch
 * built before every test function, with the message and print dialogs scripted so nothing waits
 * for a user. Each test opens the window through openWindow, drives its controls by object name
 * with key and mouse events, then checks the in-memory record, the prefs file at PrefsStore::path,
 * the application settings or the class window's tips. restart() stands for a new run of the
 * program: it rebuilds the record from the file and reapplies its default print setup, while
 * m_appSettings lives on. cleanup deletes the prefs file, any file blocking its folder, two
 * settings keys and the language choice so the next test starts clean.
 */
#include "core/documents/classdocument.h"
#include "core/documents/preferences.h"
#include "core/documents/prefsstore.h"
#include "core/l10n/uilanguage.h"
#include "core/model/aclass.h"
#include "core/model/appsettings.h"
#include "gui/platform/dialogservice.h"
#include "gui/platform/printdialogs.h"
#include "gui/platform/printsetup.h"
#include "gui/printjob/pagesetuptext.h"
#include "gui/shell/prefswindow.h"
#include "gui/shell/printcommands.h"
#include "gui/windowkit/tooltipswitch.h"
#include "support/helprecorder.h"
#include "support/pdftools.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The small class the print tests hand to ClassDocument before printing: one pupil, seen on day 1,
// over a short session.
aClass printableClass()
{
    aClass c;
    c.setClassName(QStringLiteral("Form 2B"));
    c.setDaysClassIsSeen(1, true);
    c.setSessionStartDate(QDate(2006, 9, 4));
    c.setSessionStopDate(QDate(2006, 12, 8));
    pupil p;
    p.setFullname(QStringLiteral("Anna Smith"));
    c.appendPupil(p);
    return c;
}

// A4 in the given orientation, as a page setup dialog confirms it.
QByteArray setupText(QPageLayout::Orientation orientation)
{
    // The margins are 18 on each side in QPageLayout's default unit, points; the text is in the
    // form that PrintSetup::applyText takes and chosenText returns.
    return PageSetupText::toText(
        QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(18, 18, 18, 18)));
}

} // namespace

// Each test function gets a new record, print setup, class window and tip switch from init, and
// everything it stored is removed in cleanup.
class TestPrefsWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void everyControlIsNamedForUsers();
    void captionsAndTips_data();
    void captionsAndTips();
    void popUpItems();
    void opensShowingThePreferences();
    void outOfRangeValuesSelectTheNearestItem_data();
    void outOfRangeValuesSelectTheNearestItem();
    void controlsWriteAtOnce();
    void minimumAboveMaximumIsKept();
    void openingWithTipsWantedSwitchesTheClassWindowsTipsOn();
    void openingWithTipsUnwantedLeavesTheMenuAlone();
    void showToolTipsBoxSwitchesTipsAndCaption();
    void okKeepsChangesAcrossARestart();
    void fileCloseKeepsChangesForThisRunOnly();
    void confirmedPageSetupBecomesTheNextRunsPrint();
    void cancelledPageSetupChangesNoPreferenceButRefreshesTheText();
    void printDialogsChoiceIsNotTheDefaultSetup();
    void failedWriteShowsTheReasonAndKeepsTheValues();
    void helpKeyAsksForThePreferencesPage_data();
    void helpKeyAsksForThePreferencesPage();
    void recoverySwitchHoldsAtOnceAndAfter();
    void languageIsChosenForTheNextStart_data();
    void languageIsChosenForTheNextStart();
    void twoSurnamesAreOfferedInSpanish_data();
    void twoSurnamesAreOfferedInSpanish();
    void twoSurnamesLastFromOkAndLeaveThePrefsFileAlone();
    void sheetRowsLastFromOkAndLeaveThePrefsFileAlone();

private:
    prefsWindow *openWindow();
    // Aborts the whole run with qFatal when no child has the name, so callers dereference the
    // result without checking.
    template <typename T> T *control(const char *name)
    {
        T *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void restart();
    // The record the window writes into as controls change, which is not necessarily what the
    // prefs file holds.
    const prefs &stored() const { return m_preferences->record(); }
    void installToolTipSwitch(const QString &caption);
    // Tips count as on while the class window's control carries a non-empty tooltip.
    bool classWindowTips() const { return !m_classWindowTip->toolTip().isEmpty(); }

    // Kept across restart(), so anything the window puts here outlives a simulated new run.
    AppSettings m_appSettings;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<PrintSetup> m_setup;
    std::unique_ptr<QWidget> m_classWindow;
    // Owned by m_classWindow as its child; it points at the control made by the latest
    // installToolTipSwitch call.
    QWidget *m_classWindowTip = nullptr;
    std::unique_ptr<ToolTipSwitch> m_toolTips;
    std::unique_ptr<QAction> m_tipsItem;
    // A QPointer, so it becomes null if the window is destroyed with its parent and the deletes in
    // cleanup and restart are then harmless.
    QPointer<prefsWindow> m_window;
    // Counts ToolTipsShown changes only; installToolTipSwitch resets it to zero.
    int m_toggles = 0;
    // Holds the user-scope QSettings files, so settings written by the window stay out of the real
    // user's.
    QTemporaryDir m_settings;
};

void TestPrefsWindow::initTestCase()
{
    // Moves QStandardPaths locations to test folders for the whole run.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    // The language is kept in the application's settings, here the test's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    // From here on, tests queue the answers the dialogs give and read back which dialogs and
    // messages were shown.
    DialogService::setScripted(true);
    PrintDialogs::setScripted(true);
    // The counter lets the tip tests check how many times opening or clicking switched tips, not
    // just the final state.
    connect(&m_appSettings, &AppSettings::changed, this, [this](const QString &key) {
        if (key == AppSettings::ToolTipsShown.key)
            ++m_toggles;
    });
}

void TestPrefsWindow::init()
{
    // English texts are compared throughout, so each test starts in a UK English locale whatever
    // an earlier test selected.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The record below is made without load(), so every test begins from defaults rather than from
    // a file left behind.
    QFile::remove(PrefsStore::path());
    m_preferences = std::make_unique<Preferences>(m_appSettings);
    m_setup = std::make_unique<PrintSetup>();
    // The print setup starts from the record, as restart() does, so both paths agree.
    m_setup->applyDefault(stored());
    DialogService::clearScript();
    PrintDialogs::clearScript();
    m_classWindow = std::make_unique<QWidget>();
    // OffCaption means tips are shown and the menu item offers to turn them off.
    installToolTipSwitch(ToolTipSwitch::OffCaption());
}

void TestPrefsWindow::cleanup()
{
    // The window goes first, before the settings keys and the tip switch are taken away.
    delete m_window;
    UiLanguage::setCurrent(QStringLiteral("en"));
    // These keys are written on OK by the two-surnames and sheet-rows tests; removing them keeps
    // later tests at their defaults.
    QSettings(QStringLiteral("Quillory"), QStringLiteral("Quillory"))
        .remove(QStringLiteral("twoSurnames"));
    QSettings(QStringLiteral("Quillory"), QStringLiteral("Quillory")).remove(QStringLiteral("sheet"));
    m_toolTips.reset();
    QFile::remove(PrefsStore::path());
    // failedWriteShowsTheReasonAndKeepsTheValues leaves a plain file where the folder should be;
    // it must go or later saves would fail.
    QFileInfo folder(PrefsStore::folder());
    if (folder.isFile())
        QFile::remove(folder.filePath());
}

// The application's switch over the run's settings, its menu item showing
// caption, and a control of the class window with a tip that follows it.
void TestPrefsWindow::installToolTipSwitch(const QString &caption)
{
    // For example OffCaption stores true, so tips start shown; any other caption stores false.
    m_appSettings.setValue(AppSettings::ToolTipsShown, caption == ToolTipSwitch::OffCaption());
    // Built after the value is set, so the switch starts from the wanted state.
    m_toolTips = std::make_unique<ToolTipSwitch>(m_appSettings);
    m_tipsItem = std::make_unique<QAction>();
    m_toolTips->showOn(m_tipsItem.get());
    // A new child each call; controls from earlier calls stay under the class window but are no
    // longer checked.
    m_classWindowTip = new QWidget(m_classWindow.get());
    ToolTipSwitch::setTip(m_classWindowTip, QStringLiteral("A tip of the class window"));
    // Discards any change counted by the setValue above, so tests count only what the window does.
    m_toggles = 0;
}

prefsWindow *TestPrefsWindow::openWindow()
{
    // Parented to the class window, as the dialog is when the program shows it.
    m_window = new prefsWindow(*m_preferences, *m_setup, m_appSettings, m_classWindow.get());
    m_window->show();
    // qFatal rather than a failed check, since every test needs the window exposed before it sends
    // events.
    if (!QTest::qWaitForWindowExposed(m_window))
        qFatal("the preferences window did not show");
    return m_window;
}

// Only what reached the prefs file or the settings survives: the window and record go, and the
// record is reloaded from disk.
void TestPrefsWindow::restart()
{
    delete m_window;
    m_preferences = std::make_unique<Preferences>(m_appSettings);
    m_preferences->load();
    m_setup = std::make_unique<PrintSetup>();
    // The new run's printing starts from the stored default, as at program start.
    m_setup->applyDefault(stored());
}

void TestPrefsWindow::everyControlIsNamedForUsers()
{
    openWindow();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Preferences"));
    QVERIFY(m_window->isModal());
    const QStringList names { "TabPanel1", "PushButton1", "StaticText4", "freeLeftCB",
        "StaticText5", "freeBottomCB", "BevelButton1", "printSettingsLabel", "StaticText6",
        "StaticText1", "digitPopUp", "StaticText2", "regClassMinValue", "StaticText3",
        "regClassMaxValue", "ShowToolTips", "recoveryExplanation", "keepRecoveryCopies",
        "languageLabel", "languagePopUp", "languageNote" };
    for (const QString &name : names) {
        QWidget *w = m_window->findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        // Every listed control must have a non-empty accessible name for screen readers.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(), qPrintable(name));
    }
    auto *tabs = control<QTabWidget>("TabPanel1");
    QCOMPARE(tabs->count(), 5);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Printing"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Form/Reg Class"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Tool Tips"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("Recovery"));
    QCOMPARE(tabs->tabText(4), QStringLiteral("Language"));
    // As the default button, PushButton1 takes Return from controls that do not use it, which
    // okKeepsChangesAcrossARestart relies on.
    QVERIFY(control<QPushButton>("PushButton1")->isDefault());
    QVERIFY(control<QCheckBox>("freeLeftCB")
                ->toolTip()
                .startsWith(QStringLiteral(
                    "Select this to leave a blank area, for teacher\nuse, at the right")));
}

// An empty tip means the control must carry no tooltip at all.
void TestPrefsWindow::captionsAndTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    QTest::newRow("right explanation")
        << "StaticText4"
        << "Selecting the checkbox below will leave an area at the right hand side of the "
           "printed sheet free of date columns thus giving you space to use as you see fit."
        << "";
    QTest::newRow("right box") << "freeLeftCB"
                               << "Working area at right of printed page"
                               << "Select this to leave a blank area, for teacher\nuse, at the "
                                  "right hand side of the printed page.";
    QTest::newRow("bottom explanation")
        << "StaticText5"
        << "Selecting the checkbox below will leave an area at the bottom of the printed sheet "
           "free of rows thus giving you space to use as you see fit."
        << "";
    QTest::newRow("bottom box") << "freeBottomCB"
                                << "Working area at bottom of printed page"
                                << "Select this to leave a blank area, for teacher\nuse, at the "
                                   "bottom of the printed page.";
    QTest::newRow("orientation") << "BevelButton1"
                                 << "Set the page orientation"
                                 << "";
    QTest::newRow("form explanation")
        << "StaticText6"
        << "The program allows a single digit within the form/registration class to be "
           "increased or decreased. This is particularly useful where a class contains a year "
           "group. e.g 2.X where the initial character is a digit that denotes that the class "
           "is a second year class. If you have the same class the following year when it is "
           "known as 3.X then a simple menu choice enables you to update the whole class to "
           "this new value.\n\nThe popup menus below allow you to choose which character will "
           "be updated and its minimum and maximum allowed value."
        << "";
    QTest::newRow("character") << "StaticText1"
                               << "Character"
                               << "";
    QTest::newRow("minimum") << "StaticText2"
                             << "Min. Value"
                             << "";
    QTest::newRow("maximum") << "StaticText3"
                             << "Max. Value"
                             << "";
    QTest::newRow("tips at startup") << "ShowToolTips"
                                     << "Show Tool Tips at Startup"
                                     << "";
    QTest::newRow("OK") << "PushButton1"
                        << "OK"
                        << "";
}

// The window's own tips are given whether or not tips are switched on.
void TestPrefsWindow::captionsAndTips()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    // Tips are switched off for the class window here, so the check below shows the dialog sets
    // its own tips regardless.
    installToolTipSwitch(ToolTipSwitch::OnCaption());
    openWindow();
    const QWidget *w = m_window->findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    // Labels and buttons keep their caption in text(); any other widget type fails the row.
    if (const auto *label = qobject_cast<const QLabel *>(w))
        QCOMPARE(label->text(), caption);
    else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        QCOMPARE(button->text(), caption);
    else
        QFAIL("neither a label nor a button");
    QCOMPARE(w->toolTip(), tip);
}

void TestPrefsWindow::popUpItems()
{
    openWindow();
    // Collects every item text of the named pop-up in order.
    const auto items = [this](const char *name) {
        const auto *popUp = control<QComboBox>(name);
        QStringList texts;
        for (int i = 0; i < popUp->count(); ++i)
            texts << popUp->itemText(i);
        return texts;
    };
    QCOMPARE(items("digitPopUp"),
        QStringList({ "First", "Second", "Third", "Fourth", "Fifth", "Sixth" }));
    const QStringList digits { "1", "2", "3", "4", "5", "6", "7", "8", "9" };
    QCOMPARE(items("regClassMinValue"), digits);
    QCOMPARE(items("regClassMaxValue"), digits);
}

void TestPrefsWindow::opensShowingThePreferences()
{
    m_preferences->setFreeWorkingAreaAtLeft(true);
    // Positions count from 1, so 3 selects the third item, "Third".
    m_preferences->setFormUpdatePosition(3);
    m_preferences->setRegClassMinValue(2);
    m_preferences->setRegClassMaxValue(9);
    m_preferences->setToolTipsWanted(false);
    // Sets the confirmed setup to portrait so the label's text is known before opening.
    QVERIFY(m_setup->applyText(setupText(QPageLayout::Portrait)));
    openWindow();
    QVERIFY(control<QCheckBox>("freeLeftCB")->isChecked());
    QVERIFY(!control<QCheckBox>("freeBottomCB")->isChecked());
    QCOMPARE(control<QComboBox>("digitPopUp")->currentText(), QStringLiteral("Third"));
    QCOMPARE(control<QComboBox>("regClassMinValue")->currentText(), QStringLiteral("2"));
    QCOMPARE(control<QComboBox>("regClassMaxValue")->currentText(), QStringLiteral("9"));
    QVERIFY(!control<QCheckBox>("ShowToolTips")->isChecked());
    QCOMPARE(control<QLabel>("printSettingsLabel")->text(),
        QStringLiteral("Orientation is set to Portrait"));
    // Showing the values writes nothing new.
    QCOMPARE(stored().pFormUpdatePosition, 3);
    QVERIFY(stored().freeWorkingAreaAtLeft);
}

// Each stored value is clamped to the nearest item: 0 and -40 give "First" and "1", 10 gives
// "Sixth" and "9".
void TestPrefsWindow::outOfRangeValuesSelectTheNearestItem_data()
{
    QTest::addColumn<int>("storedValue");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("digit");
    QTest::newRow("below") << 0 << "First"
                           << "1";
    QTest::newRow("above") << 10 << "Sixth"
                           << "9";
    QTest::newRow("far below") << -40 << "First"
                               << "1";
}

void TestPrefsWindow::outOfRangeValuesSelectTheNearestItem()
{
    QFETCH(int, storedValue);
    QFETCH(QString, position);
    QFETCH(QString, digit);
    m_preferences->setFormUpdatePosition(storedValue);
    m_preferences->setRegClassMinValue(storedValue);
    m_preferences->setRegClassMaxValue(storedValue);
    openWindow();
    QCOMPARE(control<QComboBox>("digitPopUp")->currentText(), position);
    QCOMPARE(control<QComboBox>("regClassMinValue")->currentText(), digit);
    QCOMPARE(control<QComboBox>("regClassMaxValue")->currentText(), digit);
    // The record now says what the window shows.
    QCOMPARE(stored().pFormUpdatePosition, control<QComboBox>("digitPopUp")->currentIndex() + 1);
    QCOMPARE(QString::number(stored().pRegClassMaxValue), digit);
}

void TestPrefsWindow::controlsWriteAtOnce()
{
    openWindow();
    auto *left = control<QCheckBox>("freeLeftCB");
    // Each change reaches the record at once, with no OK needed.
    QTest::mouseClick(left, Qt::LeftButton, {}, left->rect().center());
    QVERIFY(stored().freeWorkingAreaAtLeft);

    auto *bottom = control<QCheckBox>("freeBottomCB");
    bottom->setFocus();
    QTest::keyClick(bottom, Qt::Key_Space);
    QVERIFY(stored().freeWorkingAreaAtBottom);
    QTest::keyClick(bottom, Qt::Key_Space);
    QVERIFY(!stored().freeWorkingAreaAtBottom);

    // The pop-up lives on the second tab, which must be current before it can take keyboard focus.
    control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
    auto *digit = control<QComboBox>("digitPopUp");
    digit->setFocus();
    QTest::keyClick(digit, Qt::Key_Down);
    QTest::keyClick(digit, Qt::Key_Down);
    // Two Downs from "First" land on "Third", stored as 3.
    QCOMPARE(stored().pFormUpdatePosition, 3);
    // Changes reach the file only on OK; until then nothing is written.
    QVERIFY(!QFile::exists(PrefsStore::path()));
}

void TestPrefsWindow::minimumAboveMaximumIsKept()
{
    openWindow();
    control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
    auto *min = control<QComboBox>("regClassMinValue");
    auto *max = control<QComboBox>("regClassMaxValue");
    min->setFocus();
    // Six Downs from "1" reach "7", and three Ups from "6" reach "3", leaving the minimum above
    // the maximum.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(min, Qt::Key_Down);
    max->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(max, Qt::Key_Up);
    QCOMPARE(stored().pRegClassMinValue, 7);
    QCOMPARE(stored().pRegClassMaxValue, 3);
    // OK writes the file without swapping or correcting the pair.
    QTest::mouseClick(control<QPushButton>("PushButton1"), Qt::LeftButton);
    QVERIFY(QFile::exists(PrefsStore::path()));
    QCOMPARE(stored().pRegClassMinValue, 7);
    QCOMPARE(stored().pRegClassMaxValue, 3);
}

void TestPrefsWindow::openingWithTipsWantedSwitchesTheClassWindowsTipsOn()
{
    // OnCaption stores tips as switched off, as if done from the menu.
    installToolTipSwitch(ToolTipSwitch::OnCaption()); // switched off from the menu
    m_preferences->setToolTipsWanted(true);
    openWindow();
    QVERIFY(control<QCheckBox>("ShowToolTips")->isChecked());
    // Opening with tips wanted switches them on exactly once, and the menu item then offers to
    // turn them off.
    QCOMPARE(m_toggles, 1);
    QVERIFY(classWindowTips());
    QCOMPARE(m_tipsItem->text(), ToolTipSwitch::OffCaption());
}

void TestPrefsWindow::openingWithTipsUnwantedLeavesTheMenuAlone()
{
    // Tips start shown from init; an unwanted setting does not turn them off on opening.
    m_preferences->setToolTipsWanted(false);
    openWindow();
    QCOMPARE(m_toggles, 0);
    QCOMPARE(m_tipsItem->text(), ToolTipSwitch::OffCaption());
    QVERIFY(classWindowTips());
}

void TestPrefsWindow::showToolTipsBoxSwitchesTipsAndCaption()
{
    openWindow();
    // The wish on opening is what the tips already are: nothing changes.
    QCOMPARE(m_toggles, 0);
    QVERIFY(classWindowTips());
    QCOMPARE(m_tipsItem->text(), ToolTipSwitch::OffCaption());
    control<QTabWidget>("TabPanel1")->setCurrentIndex(2);
    auto *box = control<QCheckBox>("ShowToolTips");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    // Clearing the box writes the record, hides the class window's tips and changes the menu
    // caption together; ticking it undoes all three.
    QVERIFY(!stored().toolTipsWanted);
    QVERIFY(!classWindowTips());
    QCOMPARE(m_tipsItem->text(), ToolTipSwitch::OnCaption());
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(stored().toolTipsWanted);
    QVERIFY(classWindowTips());
    QCOMPARE(m_tipsItem->text(), ToolTipSwitch::OffCaption());
}

void TestPrefsWindow::okKeepsChangesAcrossARestart()
{
    openWindow();
    auto *bottom = control<QCheckBox>("freeBottomCB");
    QTest::mouseClick(bottom, Qt::LeftButton, {}, bottom->rect().center());
    control<QTabWidget>("TabPanel1")->setCurrentIndex(2);
    auto *tips = control<QCheckBox>("ShowToolTips");
    tips->setFocus();
    QTest::keyClick(tips, Qt::Key_Space);
    control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
    auto *digit = control<QComboBox>("digitPopUp");
    digit->setFocus();
    QTest::keyClick(digit, Qt::Key_Down);
    // The pop-up is closed, so Return goes to the default OK button and accepts the dialog.
    QTest::keyClick(digit, Qt::Key_Return);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->result(), int(QDialog::Accepted));

    restart();
    QVERIFY(stored().freeWorkingAreaAtBottom);
    QVERIFY(!stored().toolTipsWanted);
    // The form-year position is not kept from run to run.
    QCOMPARE(stored().pFormUpdatePosition, 1);
}

void TestPrefsWindow::fileCloseKeepsChangesForThisRunOnly()
{
    openWindow();
    auto *left = control<QCheckBox>("freeLeftCB");
    QTest::mouseClick(left, Qt::LeftButton, {}, left->rect().center());
    // Ctrl+W closes the window without the OK path, so the change stays in the record but no file
    // is written.
    QTest::keyClick(m_window, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!m_window->isVisible());
    QVERIFY(stored().freeWorkingAreaAtLeft);
    QVERIFY(!QFile::exists(PrefsStore::path()));

    restart();
    // The new run reads no file, so the change made in the last run is gone.
    QVERIFY(!stored().freeWorkingAreaAtLeft);
}

void TestPrefsWindow::confirmedPageSetupBecomesTheNextRunsPrint()
{
    openWindow();
    QCOMPARE(control<QLabel>("printSettingsLabel")->text(),
        QStringLiteral("Orientation is set to Portrait"));
    // A confirmed A4 landscape answer for the Page Setup dialog the button opens.
    PrintDialogs::queuePageSetup({ true, QPageSize(QPageSize::A4), QPageLayout::Landscape });
    auto *button = control<QPushButton>("BevelButton1");
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(PrintDialogs::shown(), QStringList { QStringLiteral("Page Setup") });
    QCOMPARE(control<QLabel>("printSettingsLabel")->text(),
        QStringLiteral("Orientation is set to Landscape"));
    QVERIFY(stored().pDefaultOrientationSet);
    // The confirmed setup is stored in the record as the text the print setup now holds.
    QCOMPARE(stored().pPrintSettings, m_setup->chosenText());
    QCOMPARE(PageSetupText::fromText(m_setup->chosenText())->orientation(), QPageLayout::Landscape);
    // OK writes the file, so restart below reads the landscape setup back.
    QTest::mouseClick(control<QPushButton>("PushButton1"), Qt::LeftButton);

    restart();
    QVERIFY(stored().pDefaultOrientationSet);
    QVERIFY(!m_setup->chosenText().isEmpty());
    // Print straight away, with no Page Setup in this run.
    ClassDocument document;
    document.open(printableClass(), QString());
    QTemporaryDir dir;
    QPrinter *printer = m_setup->printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
    // Drops the Page Setup entry so shown() lists only what the print command opens.
    PrintDialogs::clearScript();
    // An answer with every field left at its default.
    PrintDialogs::queuePrint({});
    PrintCommands(document, *m_preferences, *m_setup, m_classWindow.get()).FilePrint_Action();
    QCOMPARE(PrintDialogs::shown(), QStringList { QStringLiteral("Print") });
    // 842 by 595 points is A4 laid landscape, taken from the stored setup with no Page Setup in
    // this run.
    QCOMPARE(pdfPageSize(printer->outputFileName()), QSize(842, 595));
}

void TestPrefsWindow::cancelledPageSetupChangesNoPreferenceButRefreshesTheText()
{
    // Confirmed in File > Page Setup in this run, not stored.
    const QByteArray confirmed = setupText(QPageLayout::Landscape);
    // Applied to the print setup only, so the record holds no print settings from it.
    QVERIFY(m_setup->applyText(confirmed));
    openWindow();
    const prefs before = stored();
    QCOMPARE(control<QLabel>("printSettingsLabel")->text(),
        QStringLiteral("Orientation is set to Landscape"));
    // A first field of false, with A5 portrait offered, is the cancelled answer: the checks below
    // expect the record and chosen text to be unchanged.
    PrintDialogs::queuePageSetup({ false, QPageSize(QPageSize::A5), QPageLayout::Portrait });
    QTest::mouseClick(control<QPushButton>("BevelButton1"), Qt::LeftButton);
    QCOMPARE(PrintDialogs::shown().size(), 1);
    QVERIFY(stored() == before);
    QCOMPARE(m_setup->chosenText(), confirmed);
    // The label is rewritten from the still-confirmed setup and keeps saying Landscape.
    QCOMPARE(control<QLabel>("printSettingsLabel")->text(),
        QStringLiteral("Orientation is set to Landscape"));
}

// The print dialog's paper and orientation were for its job: the printing
// tab shows, and its page setup starts from, the setup last confirmed.
void TestPrefsWindow::printDialogsChoiceIsNotTheDefaultSetup()
{
    const QPageLayout confirmed = m_setup->pageLayout();
    QVERIFY(confirmed.orientation() == QPageLayout::Portrait);
    ClassDocument document;
    document.open(printableClass(), QString());
    QTemporaryDir dir;
    QPrinter *printer = m_setup->printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
    // The print dialog asks for A5 landscape for this one job.
    PrintDialogs::queuePrint({ true, 0, 0, 1, QPageSize(QPageSize::A5), QPageLayout::Landscape });
    PrintCommands(document, *m_preferences, *m_setup, m_classWindow.get()).FilePrint_Action();
    // The job itself was printed as the dialog said.
    QCOMPARE(pdfPageSize(printer->outputFileName()), QSize(595, 420));

    openWindow();
    // The job's paper and orientation did not replace the confirmed portrait setup.
    QCOMPARE(control<QLabel>("printSettingsLabel")->text(),
        QStringLiteral("Orientation is set to Portrait"));
    // OK with nothing changed stores the confirmed setup as the default.
    PrintDialogs::queuePageSetup({ true, std::nullopt, std::nullopt });
    QTest::mouseClick(control<QPushButton>("BevelButton1"), Qt::LeftButton);
    QVERIFY(stored().pDefaultOrientationSet);
    const auto kept = PageSetupText::fromText(stored().pPrintSettings);
    QVERIFY(kept);
    QCOMPARE(kept->orientation(), QPageLayout::Portrait);
    // The stored setup has the confirmed page size, not the A5 the print job used.
    QCOMPARE(kept->pageSize().id(), confirmed.pageSize().id());
    QCOMPARE(control<QLabel>("printSettingsLabel")->text(),
        QStringLiteral("Orientation is set to Portrait"));
}

void TestPrefsWindow::failedWriteShowsTheReasonAndKeepsTheValues()
{
    // A file where the preferences folder should be: nothing can be saved.
    QDir().mkpath(QFileInfo(PrefsStore::folder()).absolutePath());
    QDir(PrefsStore::folder()).removeRecursively();
    {
        QFile blocker(PrefsStore::folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    openWindow();
    auto *left = control<QCheckBox>("freeLeftCB");
    QTest::mouseClick(left, Qt::LeftButton, {}, left->rect().center());
    QTest::mouseClick(control<QPushButton>("PushButton1"), Qt::LeftButton);

    // A failed write shows exactly one message, whose explanation names the folder.
    QCOMPARE(DialogService::shownMessages().size(), 1);
    const DialogService::Message m = DialogService::shownMessages().first();
    QVERIFY2(m.explanation.contains(PrefsStore::folder()), qPrintable(m.explanation));
    // The window still closes, and the record keeps the change in memory for this run.
    QVERIFY(!m_window->isVisible());
    QVERIFY(stored().freeWorkingAreaAtLeft);
}

void TestPrefsWindow::helpKeyAsksForThePreferencesPage_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("F1") << int(Qt::Key_F1);
    QTest::newRow("Help") << int(Qt::Key_Help);
}

void TestPrefsWindow::helpKeyAsksForThePreferencesPage()
{
    QFETCH(int, key);
    openWindow();
    // Records every help page asked for while it lives.
    HelpRecorder help;
    auto *digit = control<QComboBox>("digitPopUp");
    control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
    digit->setFocus();
    // Both F1 and the Help key ask for the same page from a control deep in the window, which
    // stays open.
    QTest::keyClick(digit, Qt::Key(key));
    QCOMPARE(help.pages, QStringList { QStringLiteral("preferences.htm") });
    QVERIFY(m_window->isVisible());
}

// The switch is kept in the settings from the moment it is clicked, as
// every preference takes effect at once, and shows so when the window
// opens again.
void TestPrefsWindow::recoverySwitchHoldsAtOnceAndAfter()
{
    // Recovery copies are on by default.
    QVERIFY(m_appSettings.value(AppSettings::KeepRecoveryCopies));
    openWindow();
    control<QTabWidget>("TabPanel1")->setCurrentIndex(3);
    auto *keep = control<QCheckBox>("keepRecoveryCopies");
    QVERIFY(keep->isChecked());
    // Saves a picture of the Recovery tab only when the environment variable names a folder.
    if (const QByteArray dir = qgetenv("QUILLORY_SCREENSHOTS"); !dir.isEmpty())
        m_window->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/prefs-recovery.png"));
    keep->setFocus();
    QTest::keyClick(keep, Qt::Key_Space);
    // The change is in the settings as soon as the box is toggled, before any OK.
    QVERIFY(!m_appSettings.value(AppSettings::KeepRecoveryCopies));

    delete m_window;
    openWindow();
    keep = control<QCheckBox>("keepRecoveryCopies");
    QVERIFY(!keep->isChecked());
    // Clicks near the left edge, over the indicator, which counts as a hit however wide the box is
    // laid out.
    QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(8, keep->height() / 2));
    QVERIFY(m_appSettings.value(AppSettings::KeepRecoveryCopies));
}

void TestPrefsWindow::languageIsChosenForTheNextStart_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    QTest::newRow("English") << "English"
                             << "en";
    QTest::newRow("German") << "Deutsch"
                            << "de";
    QTest::newRow("French") << "Français"
                            << "fr";
    QTest::newRow("Spanish") << "Español"
                             << "es";
    // The System item stores an empty choice.
    QTest::newRow("the desktop's") << "System"
                                   << "";
}

// Chosen from the keyboard on the Language tab, kept at once, shown again
// when the window next opens, and applied at the next start: the tab says
// so, and the texts shown now stay as they are.
void TestPrefsWindow::languageIsChosenForTheNextStart()
{
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    // French is stored first, so the pop-up is seen to show the stored choice on opening.
    UiLanguage::storeChoice(m_appSettings, QStringLiteral("fr"));
    openWindow();
    auto *tabs = control<QTabWidget>("TabPanel1");
    tabs->setCurrentIndex(4);
    auto *popUp = control<QComboBox>("languagePopUp");
    QCOMPARE(popUp->currentText(), QStringLiteral("Français"));
    QVERIFY(control<QLabel>("languageNote")->text().contains(QStringLiteral("next time")));
    // The label's buddy is the pop-up, so the label's shortcut moves focus to it.
    QCOMPARE(control<QLabel>("languageLabel")->buddy(), popUp);

    popUp->setFocus();
    QTest::keyClick(popUp, Qt::Key_Home);
    // From the first item, steps down until the wanted text is current, never more times than
    // there are items.
    for (int i = 0; i < popUp->count() && popUp->currentText() != shown; ++i)
        QTest::keyClick(popUp, Qt::Key_Down);
    QCOMPARE(popUp->currentText(), shown);
    // The choice is stored at once, without OK.
    QCOMPARE(UiLanguage::storedChoice(m_appSettings), stored);
    // The tab texts stay in English, since the choice only applies at the next start.
    QCOMPARE(tabs->tabText(0), QStringLiteral("Printing"));

    restart();
    openWindow();
    QCOMPARE(control<QComboBox>("languagePopUp")->currentText(), shown);
    // Clears the stored choice so later tests do not start with it, since m_appSettings survives
    // cleanup.
    UiLanguage::storeChoice(m_appSettings, QString());
}

void TestPrefsWindow::twoSurnamesAreOfferedInSpanish_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("offered");
    // Each row gives the window's language, whether the rule starts on, and whether the box and
    // its note should show.
    QTest::newRow("Spanish") << "es" << false << true;
    QTest::newRow("English") << "en" << false << false;
    QTest::newRow("German") << "de" << false << false;
    // Once on, it stays in view in every language, to be turned off.
    QTest::newRow("English, switched on") << "en" << true << true;
}

// Spanish names have two surnames: the Language tab offers the rule where
// the window speaks Spanish, off until the teacher ticks it.
void TestPrefsWindow::twoSurnamesAreOfferedInSpanish()
{
    QFETCH(QString, language);
    QFETCH(bool, on);
    QFETCH(bool, offered);
    UiLanguage::setCurrent(language);
    m_preferences->setTwoSurnames(on);
    openWindow();
    control<QTabWidget>("TabPanel1")->setCurrentIndex(4);
    auto *box = control<QCheckBox>("twoSurnamesCB");
    // Hidden rows end here, after checking that the box still holds the stored value.
    QCOMPARE(box->isVisible(), offered);
    QCOMPARE(control<QLabel>("twoSurnamesNote")->isVisible(), offered);
    QCOMPARE(box->isChecked(), on);
    if (!offered)
        return;
    // From the keyboard: Tab from the language pop-up, then Space.
    control<QComboBox>("languagePopUp")->setFocus();
    // The box comes next after the language pop-up in tab order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Space);
    // The toggle reaches the preferences at once, in both the rule flag and the name rules built
    // from it.
    QCOMPARE(m_preferences->twoSurnames(), !on);
    QCOMPARE(m_preferences->nameRules(false).twoSurnames, !on);
    QVERIFY(m_preferences->nameRules(true).keepSurnameAsCased);
}

// OK keeps the rule for the next start, beside the preferences file: the
// file is written exactly as before, so an older Quillory still reads it,
// and a file from before the rule reads with the rule off.
void TestPrefsWindow::twoSurnamesLastFromOkAndLeaveThePrefsFileAlone()
{
    // Writes the file from defaults, and its bytes are kept to compare after OK.
    QVERIFY(m_preferences->save(nullptr));
    QFile before(PrefsStore::path());
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray withoutTheRule = before.readAll();
    before.close();
    restart();
    // A file written with the rule off reads back with the rule off.
    QVERIFY(!m_preferences->twoSurnames());

    // The box is only shown in Spanish unless the rule is already on, so the window must speak
    // Spanish.
    UiLanguage::setCurrent(QStringLiteral("es"));
    openWindow();
    control<QTabWidget>("TabPanel1")->setCurrentIndex(4);
    auto *box = control<QCheckBox>("twoSurnamesCB");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(box->isChecked());
    QTest::mouseClick(control<QPushButton>("PushButton1"), Qt::LeftButton);
    QCOMPARE(m_window->result(), int(QDialog::Accepted));

    QFile after(PrefsStore::path());
    QVERIFY(after.open(QIODevice::ReadOnly));
    // The file is byte for byte as before, yet the rule is on after restart, so the rule is kept
    // outside it.
    QCOMPARE(after.readAll(), withoutTheRule);
    restart();
    QVERIFY(m_preferences->twoSurnames());
}

// Blank rows and numbered rows: none and off with preferences written
// before them; typed on the Printing tab, they last from OK in the
// settings beside the preferences file, which an older Quillory still
// reads as it is.
void TestPrefsWindow::sheetRowsLastFromOkAndLeaveThePrefsFileAlone()
{
    // Writes the file from defaults, and its bytes are kept to compare after OK.
    QVERIFY(m_preferences->save(nullptr));
    QFile before(PrefsStore::path());
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray withoutTheOptions = before.readAll();
    before.close();
    restart();
    // No blank rows and no numbering after reading a file that holds neither.
    QCOMPARE(m_preferences->record().blankRows, 0);
    QVERIFY(!m_preferences->record().numberRows);

    openWindow();
    control<QTabWidget>("TabPanel1")->setCurrentIndex(0);
    auto *rows = control<QSpinBox>("blankRowsField");
    QCOMPARE(rows->value(), 0);
    rows->setFocus();
    // Selects the field's text so typing replaces the 0.
    QTest::keyClick(rows, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(rows, QStringLiteral("25"));
    // Only "2" is taken from "25", so 25 lies outside the field's range; Up then makes 3.
    QCOMPARE(rows->value(), 2);
    QTest::keyClick(rows, Qt::Key_Up);
    auto *numbers = control<QCheckBox>("numberRowsCB");
    numbers->setFocus();
    QTest::keyClick(numbers, Qt::Key_Space);
    QVERIFY(numbers->isChecked());
    QTest::mouseClick(control<QPushButton>("PushButton1"), Qt::LeftButton);
    QCOMPARE(m_window->result(), int(QDialog::Accepted));

    QFile after(PrefsStore::path());
    QVERIFY(after.open(QIODevice::ReadOnly));
    // The file is unchanged, yet both options return after restart from the settings beside it.
    QCOMPARE(after.readAll(), withoutTheOptions);
    restart();
    QCOMPARE(m_preferences->record().blankRows, 3);
    QVERIFY(m_preferences->record().numberRows);
}

QTEST_MAIN(TestPrefsWindow)
#include "tst_prefswindow.moc"
