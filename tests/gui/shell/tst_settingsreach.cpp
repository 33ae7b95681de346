#include "core/documents/recoveryscheduler.h"
#include "core/model/appsettings.h"
#include "gui/dates/dateswindow.h"
#include "gui/shell/prefswindow.h"
#include "support/appfixture.h"
#include "support/modaldriver.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

// A setting changed in the preferences window reaches every open window at
// once, while the preferences window is still open: the class window's and
// the dates window's tool tips, the Options menu's item, the recovery copies.
class TestSettingsReach : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void preferencesReachEveryWindowAtOnce();
    void menuSwitchReachesEveryWindow();

private:
    // What the teacher sees: each window's tips and the menu item.
    void expectTips(bool on);
    void openPreferences(const std::function<void(prefsWindow *)> &answer);
    void press(prefsWindow *prefs, const char *name, int tab);

    AppFixture f;
    std::unique_ptr<DatesWindow> m_dates;
};

void TestSettingsReach::init()
{
    AppSettings().reset(AppSettings::KeepRecoveryCopies);
    f.start();
    // Open beside the class window, not over it, so that both are open
    // while the preferences window is.
    m_dates = std::make_unique<DatesWindow>(f.document(), f.app->preferences(), f.window);
    m_dates->setWindowModality(Qt::NonModal);
    m_dates->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dates.get()));
    expectTips(true);
}

void TestSettingsReach::cleanup()
{
    m_dates.reset();
    f.stop();
    AppSettings().reset(AppSettings::KeepRecoveryCopies);
}

void TestSettingsReach::expectTips(bool on)
{
    const QString nameTip = f.window->nameEditField->toolTip();
    const QString closeTip
        = m_dates->findChild<QPushButton *>(QStringLiteral("closeDatesWindow"))->toolTip();
    QCOMPARE(nameTip.isEmpty(), !on);
    QCOMPARE(closeTip.isEmpty(), !on);
    if (on)
        QCOMPARE(closeTip, QStringLiteral("Click here to close the window"));
    QCOMPARE(f.app->menuItem(QStringLiteral("OptionsTurnToolTipsOff"))->text(),
        on ? QStringLiteral("Turn Tool Tips Off") : QStringLiteral("Turn Tool Tips On"));
}

// Edit > Preferences from the keyboard, in the class window.
void TestSettingsReach::openPreferences(const std::function<void(prefsWindow *)> &answer)
{
    f.window->activateWindow();
    QTRY_VERIFY(f.window->isActiveWindow());
    f.window->nameEditField->setFocus();
    bool answered = false;
    whenActive<prefsWindow>([&](prefsWindow *prefs) {
        answered = true;
        answer(prefs);
    });
    QTest::keyClick(f.window->nameEditField, Qt::Key_Comma, Qt::ControlModifier);
    QVERIFY(answered);
}

void TestSettingsReach::press(prefsWindow *prefs, const char *name, int tab)
{
    prefs->findChild<QTabWidget *>(QStringLiteral("TabPanel1"))->setCurrentIndex(tab);
    auto *box = prefs->findChild<QCheckBox *>(QLatin1String(name));
    QVERIFY(box && box->isVisible());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
}

void TestSettingsReach::preferencesReachEveryWindowAtOnce()
{
    QVERIFY(f.app->recovery().isEnabled());
    openPreferences([this](prefsWindow *prefs) {
        press(prefs, "ShowToolTips", 2);
        expectTips(false);
        press(prefs, "keepRecoveryCopies", 3);
        QVERIFY(!f.app->recovery().isEnabled());

        press(prefs, "ShowToolTips", 2);
        expectTips(true);
        press(prefs, "keepRecoveryCopies", 3);
        QVERIFY(f.app->recovery().isEnabled());

        // File > Close keeps the changes for the run.
        press(prefs, "ShowToolTips", 2);
        press(prefs, "keepRecoveryCopies", 3);
        QTest::keyClick(prefs, Qt::Key_W, Qt::ControlModifier);
    });
    QVERIFY(!QTest::currentTestFailed());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    expectTips(false);
    QVERIFY(!f.app->recovery().isEnabled());
    QVERIFY(!f.settings->value(AppSettings::KeepRecoveryCopies));
    // The dates window opened now, and its tips, are as the switch says.
    DatesWindow later(f.document(), f.app->preferences(), f.window);
    QVERIFY(
        later.findChild<QPushButton *>(QStringLiteral("closeDatesWindow"))->toolTip().isEmpty());
}

// The menu item and the preferences window work the one switch. The window
// opens with the preferences' wish for tips, which holds at once over what
// the menu had made them, as it always has.
void TestSettingsReach::menuSwitchReachesEveryWindow()
{
    QAction *item = f.app->menuItem(QStringLiteral("OptionsTurnToolTipsOff"));
    item->trigger();
    expectTips(false);
    item->trigger();
    expectTips(true);
    item->trigger();
    expectTips(false);
    openPreferences([this](prefsWindow *prefs) {
        expectTips(true);
        press(prefs, "ShowToolTips", 2);
        expectTips(false);
        press(prefs, "ShowToolTips", 2);
        expectTips(true);
        QTest::keyClick(prefs, Qt::Key_W, Qt::ControlModifier);
    });
    QVERIFY(!QTest::currentTestFailed());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    expectTips(true);
}

QTEST_MAIN(TestSettingsReach)
#include "tst_settingsreach.moc"
