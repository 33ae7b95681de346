/*
 * Tests the Export Names command, which ExportNames::FileExportNames_Action runs on a three-pupil
 * ClassDocument. The command opens an exportWindow whose check boxes choose the fields. A scripted
 * DialogService supplies the save name, records the file dialogs and messages shown, and answers
 * replace prompts with queued buttons. runExport installs a whenActive script to act in the
 * window, rejects the window if the script left it open, runs the command and checks the window
 * appeared. init gives each test a fresh document, an empty script and an empty temporary
 * directory, so the files written and the dialogs counted belong to that test alone.
 */
#include "core/documents/classdocument.h"
#include "core/model/aclass.h"
#include "core/model/appsettings.h"
#include "gui/classwindow/exportnames.h"
#include "gui/classwindow/exportwindow.h"
#include "gui/platform/dialogservice.h"
#include "gui/windowkit/tooltipswitch.h"
#include "support/helprecorder.h"
#include "support/modaldriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The full name is the forenames, a space and the surname, as the full-name column of the expected
// output shows.
pupil makePupil(const QString &forenames, const QString &surname, const QString &formClass)
{
    pupil p;
    p.setForename(forenames);
    p.setSurname(surname);
    p.setFullname(forenames + QLatin1Char(' ') + surname);
    p.setRegClass(formClass);
    return p;
}

// In list order, which is not alphabetical: the export keeps the list's.
aClass threePupils()
{
    aClass c;
    c.appendPupil(
        makePupil(QStringLiteral("Mary Ann"), QStringLiteral("O'Neill"), QStringLiteral("3B")));
    // This pupil has no form class, which the export writes as an empty field.
    c.appendPupil(makePupil(QStringLiteral("Seán"), QStringLiteral("Ó Briain"), QString()));
    c.appendPupil(makePupil(QStringLiteral("Ben"), QStringLiteral("Adams"), QStringLiteral("4C")));
    return c;
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    // An unreadable file yields <missing>, so a comparison fails showing that text, and the Cancel
    // row expects exactly it.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

using WindowScript = std::function<void(exportWindow *)>;

} // namespace

class TestExportNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void exportsTheCheckedFields_data();
    void exportsTheCheckedFields();
    void nextExportStartsWithNoBoxChecked();
    void exportButtonFollowsTheBoxes();
    void exportWithNoBoxCheckedKeepsTheWindowOpen();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void textExtension_data();
    void textExtension();
    void addedExtensionDoesNotReplaceAFileUnasked();
    void failureNamesTheFileAndTheReason();
    void helpKeyAsksForTheExportPage_data();
    void helpKeyAsksForTheExportPage();
    void toolTipsFollowTheSwitch_data();
    void toolTipsFollowTheSwitch();
    void captionsAndTips_data();
    void captionsAndTips();
    void returnExportsTheCancelButtonDoesNot_data();
    void returnExportsTheCancelButtonDoesNot();

private:
    // Runs the command; script acts in the options window while it is up.
    void runExport(const WindowScript &script);
    // Focuses the named box and presses Space, which toggles it; a second call on the same box
    // clears it again.
    static void check(exportWindow *window, const char *box);
    // PushButton1 is the Export button.
    static void pressExport(exportWindow *window);
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ClassDocument> m_document;
    // Parent for the options windows; a new one is made for each test.
    std::unique_ptr<QWidget> m_classWindow;
    AppSettings m_settings;
    // A switch made by one test is destroyed in cleanup, so the next test starts without one.
    std::unique_ptr<ToolTipSwitch> m_toolTips;
    // Set by runExport's script, so a test fails if the options window never appeared.
    bool m_windowWasShown = false;
};

void TestExportNames::initTestCase()
{
    // Made scripted once for the whole run; init then clears the queued answers and records before
    // each test.
    DialogService::setScripted(true);
}

void TestExportNames::init()
{
    m_document = std::make_unique<ClassDocument>();
    m_document->open(threePupils(), QString());
    DialogService::clearScript();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_classWindow = std::make_unique<QWidget>();
    m_windowWasShown = false;
}

void TestExportNames::cleanup()
{
    m_toolTips.reset();
}

void TestExportNames::runExport(const WindowScript &script)
{
    whenActive<exportWindow>([this, script](exportWindow *window) {
        m_windowWasShown = true;
        script(window);
        // Whatever the script did, the command must not wait for ever.
        if (window->isVisible())
            window->reject();
    });
    // The command returns false in every test here, whether or not a file was written.
    QVERIFY(!ExportNames::FileExportNames_Action(m_classWindow.get(), *m_document));
    QVERIFY(m_windowWasShown);
}

void TestExportNames::check(exportWindow *window, const char *box)
{
    auto *b = window->findChild<QCheckBox *>(QLatin1String(box));
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
}

void TestExportNames::pressExport(exportWindow *window)
{
    QTest::mouseClick(
        window->findChild<QPushButton *>(QStringLiteral("PushButton1")), Qt::LeftButton);
}

void TestExportNames::exportsTheCheckedFields_data()
{
    // Box names: CheckBox1 is forenames, CheckBox2 surname, CheckBox3 full name and CheckBox4 form
    // class, as captionsAndTips shows.
    QTest::addColumn<QStringList>("boxes");
    // One line per pupil in list order, fields in the order forenames, surname, full name, form
    // class whatever order the boxes were checked in, joined by tabs; a missing form class leaves
    // an empty field, or an empty line when it is the only field.
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("surname only") << QStringList { "CheckBox2" }
                                  << QByteArray("O'Neill\n\xc3\x93 Briain\nAdams\n");
    QTest::newRow("forenames and form class, one without") << QStringList { "CheckBox1",
        "CheckBox4" } << QByteArray("Mary Ann\t3B\nSe\xc3\xa1n\t\nBen\t4C\n");
    QTest::newRow("full name and form class")
        << QStringList { "CheckBox3", "CheckBox4" }
        << QByteArray("Mary Ann O'Neill\t3B\nSe\xc3\xa1n \xc3\x93 Briain\t\nBen Adams\t4C\n");
    QTest::newRow("all four") << QStringList { "CheckBox4", "CheckBox3", "CheckBox2", "CheckBox1" }
                              << QByteArray("Mary Ann\tO'Neill\tMary Ann O'Neill\t3B\n"
                                            "Se\xc3\xa1n\t\xc3\x93 Briain\tSe\xc3\xa1n \xc3\x93 "
                                            "Briain\t\n"
                                            "Ben\tAdams\tBen Adams\t4C\n");
    QTest::newRow("form class only") << QStringList { "CheckBox4" } << QByteArray("3B\n\n4C\n");
}

void TestExportNames::exportsTheCheckedFields()
{
    QFETCH(QStringList, boxes);
    QFETCH(QByteArray, expected);
    DialogService::queueFileName(path(QStringLiteral("names.txt")));
    runExport([&](exportWindow *w) {
        for (const QString &box : boxes)
            check(w, qPrintable(box));
        pressExport(w);
    });
    // Exactly one save dialog titled Export Names, no messages, and exporting does not mark the
    // document modified.
    QCOMPARE(DialogService::shownFileDialogs(), QStringList { QStringLiteral("Export Names") });
    QVERIFY(DialogService::shownMessages().isEmpty());
    QCOMPARE(contents(path(QStringLiteral("names.txt"))), expected);
    QVERIFY(!m_document->isModified());
}

void TestExportNames::nextExportStartsWithNoBoxChecked()
{
    DialogService::queueFileName(path(QStringLiteral("first.txt")));
    runExport([](exportWindow *w) {
        check(w, "CheckBox2");
        pressExport(w);
    });
    bool anyCheckedAtOpen = true;
    DialogService::queueFileName(path(QStringLiteral("second.txt")));
    runExport([&](exportWindow *w) {
        // Both the check boxes and fields() are read as the second window opens, to show nothing
        // is carried over from the first export.
        anyCheckedAtOpen = w->theresACheckBoxOn() || w->fields().any();
        check(w, "CheckBox4");
        pressExport(w);
    });
    QVERIFY(!anyCheckedAtOpen);
    QCOMPARE(contents(path(QStringLiteral("second.txt"))), QByteArray("3B\n\n4C\n"));
}

void TestExportNames::exportButtonFollowsTheBoxes()
{
    QList<bool> enabled;
    runExport([&](exportWindow *w) {
        auto *button = w->findChild<QPushButton *>(QStringLiteral("PushButton1"));
        enabled << button->isEnabled();
        check(w, "CheckBox1");
        enabled << button->isEnabled();
        check(w, "CheckBox3");
        check(w, "CheckBox1");
        enabled << button->isEnabled() << w->fields().fullName << w->fields().forenames;
        check(w, "CheckBox3");
        enabled << button->isEnabled();
    });
    // In order: enabled at open, enabled with forenames, enabled with full name alone (fullName
    // true, forenames false), then disabled once the last box is cleared.
    QCOMPARE(enabled, (QList<bool> { true, true, true, true, false, false }));
}

void TestExportNames::exportWithNoBoxCheckedKeepsTheWindowOpen()
{
    bool openAfterRefusal = false;
    DialogService::queueFileName(path(QStringLiteral("names.txt")));
    runExport([&](exportWindow *w) {
        // Export with no box checked shows the message and leaves the window open; the second
        // press then writes the surnames, so one message in all.
        pressExport(w);
        openAfterRefusal = w->isVisible();
        check(w, "CheckBox2");
        pressExport(w);
    });
    QVERIFY(openAfterRefusal);
    QCOMPARE(DialogService::shownMessages().size(), 1);
    QCOMPARE(DialogService::shownMessages().first().message,
        QStringLiteral("No items have been selected to export"));
    QCOMPARE(contents(path(QStringLiteral("names.txt"))),
        QByteArray("O'Neill\n\xc3\x93 Briain\nAdams\n"));
}

void TestExportNames::cancelWritesNothing_data()
{
    QTest::addColumn<bool>("inWindow");
    QTest::addColumn<int>("fileDialogs");
    // Escape in the options window ends the command before any save dialog. With no file name
    // queued, pressing Export shows the save dialog once and nothing is written.
    QTest::newRow("options window") << true << 0;
    QTest::newRow("save dialog") << false << 1;
}

void TestExportNames::cancelWritesNothing()
{
    QFETCH(bool, inWindow);
    QFETCH(int, fileDialogs);
    runExport([&](exportWindow *w) {
        check(w, "CheckBox2");
        if (inWindow)
            QTest::keyClick(w, Qt::Key_Escape);
        else
            pressExport(w);
    });
    QCOMPARE(DialogService::shownFileDialogs().size(), fileDialogs);
    QVERIFY(DialogService::shownMessages().isEmpty());
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestExportNames::textExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // .txt is added unless the name already ends in it in any letter case, so pupils.csv becomes
    // pupils.csv.txt.
    QTest::newRow("no extension") << "pupils"
                                  << "pupils.txt";
    QTest::newRow("upper case") << "pupils.TXT"
                                << "pupils.TXT";
    QTest::newRow("other extension") << "pupils.csv"
                                     << "pupils.csv.txt";
}

void TestExportNames::textExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    DialogService::queueFileName(path(typed));
    runExport([](exportWindow *w) {
        check(w, "CheckBox2");
        pressExport(w);
    });
    // Hidden files are listed too, to prove this is the only file written.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList { written });
    QCOMPARE(contents(path(written)), QByteArray("O'Neill\n\xc3\x93 Briain\nAdams\n"));
}

void TestExportNames::addedExtensionDoesNotReplaceAFileUnasked()
{
    const QString existing = path(QStringLiteral("pupils.txt"));
    {
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("last year\n") == 10);
    }
    const auto exportAs = [this](const QString &typed) {
        DialogService::queueFileName(path(typed));
        runExport([](exportWindow *w) {
            check(w, "CheckBox2");
            pressExport(w);
        });
    };
    // The answer is queued before the command runs, because the replace prompt comes up inside it.
    DialogService::queueButton(1); // Cancel
    // pupils gains .txt and so names the existing file; the command asks before replacing it, and
    // Cancel keeps last year's contents.
    exportAs(QStringLiteral("pupils"));
    QCOMPARE(DialogService::shownMessages().size(), 1);
    QCOMPARE(contents(existing), QByteArray("last year\n"));

    DialogService::queueButton(0); // Replace
    exportAs(QStringLiteral("pupils"));
    QCOMPARE(contents(existing), QByteArray("O'Neill\n\xc3\x93 Briain\nAdams\n"));

    // The save dialog itself confirmed a name it was given whole.
    exportAs(QStringLiteral("pupils.txt"));
    QCOMPARE(DialogService::shownMessages().size(), 2);
}

void TestExportNames::failureNamesTheFileAndTheReason()
{
    // The directory gone does not exist, so the write must fail.
    const QString target = path(QStringLiteral("gone/pupils.txt"));
    DialogService::queueFileName(target);
    runExport([](exportWindow *w) {
        check(w, "CheckBox2");
        pressExport(w);
    });
    QCOMPARE(DialogService::shownMessages().size(), 1);
    const DialogService::Message m = DialogService::shownMessages().first();
    // The message must give the path in native separators and the system's reason, and no file may
    // be left behind.
    QVERIFY2(m.explanation.contains(QDir::toNativeSeparators(target)), qPrintable(m.explanation));
    QVERIFY2(
        m.explanation.contains(QStringLiteral("No such file or directory"), Qt::CaseInsensitive),
        qPrintable(m.explanation));
    QVERIFY(!QFile::exists(target));
}

void TestExportNames::helpKeyAsksForTheExportPage_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("F1") << int(Qt::Key_F1);
    QTest::newRow("Help") << int(Qt::Key_Help);
}

void TestExportNames::helpKeyAsksForTheExportPage()
{
    QFETCH(int, key);
    HelpRecorder help;
    bool stillOpen = false;
    runExport([&](exportWindow *w) {
        auto *box = w->findChild<QCheckBox *>(QStringLiteral("CheckBox3"));
        box->setFocus();
        // F1 and Help both ask for export_names.htm once, and the window stays open.
        QTest::keyClick(box, Qt::Key(key));
        stillOpen = w->isVisible();
    });
    QVERIFY(stillOpen);
    QCOMPARE(help.pages, QStringList { QStringLiteral("export_names.htm") });
}

void TestExportNames::toolTipsFollowTheSwitch_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("tips");
    // The caption is what the switch offers, so when it offers Off, tips are on.
    QTest::newRow("on") << ToolTipSwitch::OffCaption() << true;
    QTest::newRow("off") << ToolTipSwitch::OnCaption() << false;
}

void TestExportNames::toolTipsFollowTheSwitch()
{
    QFETCH(QString, caption);
    QFETCH(bool, tips);
    m_settings.setValue(AppSettings::ToolTipsShown, caption == ToolTipSwitch::OffCaption());
    // The switch is made from the setting just written, before the window is built.
    m_toolTips = std::make_unique<ToolTipSwitch>(m_settings);
    exportWindow window(m_classWindow.get());
    const QStringList names { "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "PushButton1",
        "PushButton2" };
    for (const QString &name : names) {
        const QWidget *w = window.findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(name));
        // Every named control has an accessible name, and its tooltip is empty exactly when tips
        // are off.
        QCOMPARE(w->toolTip().isEmpty(), !tips);
    }
    if (tips)
        QCOMPARE(window.findChild<QWidget *>(QStringLiteral("CheckBox4"))->toolTip(),
            QStringLiteral("When checked, the form class will\nbe included in the exported "
                           "file"));
}

void TestExportNames::captionsAndTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    QTest::newRow("forenames")
        << "CheckBox1"
        << "Include Forename(s)"
        << "When checked, the forenames of the list of names will be included in the exported "
           "file";
    QTest::newRow("surname")
        << "CheckBox2"
        << "Include Surname"
        << "When checked, the surname of the list of names will be included in the exported file";
    QTest::newRow("full name")
        << "CheckBox3"
        << "Include Full Name"
        << "When checked, the full name of the list of names will be included in the exported "
           "file";
    QTest::newRow("form class") << "CheckBox4"
                                << "Include Form Class"
                                << "When checked, the form class will\nbe included in the "
                                   "exported file";
    QTest::newRow("export") << "PushButton1"
                            << "Export"
                            << "Click here to export the selected items";
    QTest::newRow("cancel") << "PushButton2"
                            << "Cancel"
                            << "Click here to close the window\nwithout exporting";
}

// Each row checks one button's caption and tooltip in a window titled Export Names.
void TestExportNames::captionsAndTips()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    exportWindow window(m_classWindow.get());
    QCOMPARE(window.windowTitle(), QStringLiteral("Export Names"));
    const auto *button = window.findChild<QAbstractButton *>(name);
    QVERIFY2(button, qPrintable(name));
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), tip);
}

// Export is the default button and Cancel the cancel button: Return exports
// whichever control has the focus, a click on Cancel closes without.
void TestExportNames::returnExportsTheCancelButtonDoesNot_data()
{
    QTest::addColumn<bool>("pressReturn");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("Return") << true << QByteArray("O'Neill\n\xc3\x93 Briain\nAdams\n");
    QTest::newRow("Cancel clicked") << false << QByteArray("<missing>");
}

void TestExportNames::returnExportsTheCancelButtonDoesNot()
{
    QFETCH(bool, pressReturn);
    QFETCH(QByteArray, written);
    DialogService::queueFileName(path(QStringLiteral("names.txt")));
    bool closed = false;
    runExport([&](exportWindow *w) {
        check(w, "CheckBox2");
        auto *box = w->findChild<QCheckBox *>(QStringLiteral("CheckBox2"));
        // Return goes to the focused check box, and it is the default Export button that acts on
        // it.
        if (pressReturn)
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::mouseClick(
                w->findChild<QPushButton *>(QStringLiteral("PushButton2")), Qt::LeftButton);
        // Read inside the script, before runExport rejects a window still open, so this reflects
        // only what the key or click did.
        closed = !w->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(DialogService::shownFileDialogs().size(), pressReturn ? 1 : 0);
    QCOMPARE(contents(path(QStringLiteral("names.txt"))), written);
}

QTEST_MAIN(TestExportNames)
#include "tst_exportnames.moc"
