/*
 * Tests recovery copies end to end through an AppFixture whose RecoveryScheduler has its timing
 * set per test. Copies live in RecoveryStore's default folder: either the app writes them after
 * changes, or putCopy() plants them directly as if an earlier run had left them, and then
 * offerRecoveryCopies() offers them. Answers come from the DialogService queue by button index, in
 * the order the questions appear; in the offer, 0 is Recover, 1 is Discard… and 2 is Not Now.
 * settle() must follow any change before the store is inspected, because copies are written and
 * removed in the background. Each test removes the folder in cleanup().
 */
#include "core/documents/recoveryscheduler.h"
#include "core/documents/recoverystore.h"
#include "core/model/appsettings.h"
#include "gui/shell/prefswindow.h"
#include "support/appfixture.h"
#include "support/filepermissions.h"
#include "support/modaldriver.h"
#include "support/testfiles.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

// Recovery copies as a teacher meets them: typed changes copied, the copy
// gone after Save, Revert, Don't Save or Quit, and offered back at the next
// start, with every question answered from the script.
class TestRecovery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void copyGoesWithTheChanges_data();
    void copyGoesWithTheChanges();
    void notNowKeepsTheCopy();
    void recoverGivesWindowMarkAndSave_data();
    void recoverGivesWindowMarkAndSave();
    void discardAsksFirst();
    void changedFileIsTold_data();
    void changedFileIsTold();
    void damagedCopyIsToldOnceAndMovedAside();
    void copyIsOfferedWhenItsFileOpens_data();
    void copyIsOfferedWhenItsFileOpens();
    void severalCopiesOneAfterAnother();
    void preferencesTurnCopiesOff();
    void unwritableFolderIsToldOnceAndSaveGoesOn();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    RecoveryStore store() const { return RecoveryStore(RecoveryStore::defaultFolder()); }
    // Lists the store's records fresh on each call; nothing is cached.
    QList<RecoveryCopy> copies() const { return store().list().copies; }
    // Waits up to five seconds for the scheduler to stop waiting, then finishes it and runs
    // pending events, so that any message it raised has been shown before the test looks.
    bool settle();
    void keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier);
    QString openClass(const QString &name);
    RecoveryCopy putCopy(const QString &id, const aClass &c, const QString &file);

    AppFixture f;
    QTemporaryDir m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Builds a class with the given name and one pupil per surname, each with the forename Kim.
aClass classOf(const QString &name, const QStringList &surnames)
{
    aClass c;
    c.setClassName(name);
    for (const QString &surname : surnames) {
        pupil p;
        p.setForename(QStringLiteral("Kim"));
        p.setSurname(surname);
        p.setFullname(QStringLiteral("Kim ") + surname);
        c.appendPupil(p);
    }
    return c;
}

QStringList surnamesIn(const InputWindow *window)
{
    QStringList names;
    // Column 1 of the list holds surnames, as the expected lists in the tests show.
    for (int i = 0; i < window->ListBox1->rowCount(); ++i)
        names.append(window->ListBox1->cell(i, 1));
    return names;
}

} // namespace

// The copies of this process go to a folder of its own, and the switch
// to settings of its own: neither is the user's, nor another test's.
void TestRecovery::initTestCase()
{
    QCoreApplication::setApplicationName(
        QStringLiteral("tst_recovery-%1").arg(QCoreApplication::applicationPid()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    // Both formats are redirected, whichever one the app's settings use.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void TestRecovery::cleanupTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The app data folder is taken in test mode and removed with everything in it.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
}

void TestRecovery::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Turned off by a test before: on again for the next run.
    AppSettings().reset(AppSettings::KeepRecoveryCopies);
    f.start();
    // Set after start(), because recovery() belongs to the app that start() creates.
    f.app->recovery().setTiming({ 20, 40, 200 });
}

void TestRecovery::cleanup()
{
    f.stop();
    QDir(RecoveryStore::defaultFolder()).removeRecursively();
    m_dir.reset();
}

bool TestRecovery::settle()
{
    RecoveryScheduler &recovery = f.app->recovery();
    if (!QTest::qWaitFor([&] { return !recovery.isWaiting(); }, 5000))
        return false;
    // finish() runs once nothing is waiting any more; processEvents then delivers any queued
    // results.
    recovery.finish();
    QCoreApplication::processEvents();
    return true;
}

void TestRecovery::keys(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The focus goes to a field in the window first, so that the shortcut reaches the window's
    // actions.
    f.window->nameEditField->setFocus();
    QTest::keyClick(f.window->nameEditField, key, modifiers);
}

QString TestRecovery::openClass(const QString &name)
{
    const QString file = path(name + QStringLiteral(".qld"));
    putFile(
        file, documentBytes(classOf(name, { QStringLiteral("Able"), QStringLiteral("Baker") })));
    DialogService::queueFileName(file);
    keys(Qt::Key_O);
    return file;
}

RecoveryCopy TestRecovery::putCopy(const QString &id, const aClass &c, const QString &file)
{
    RecoveryCopy copy;
    copy.id = id;
    copy.file = file;
    // Dated ten minutes back, so the copy is plainly older than anything done in the test.
    copy.madeAt = QDateTime::currentDateTimeUtc().addSecs(-600);
    copy.document = documentBytes(c);
    // The file's size and time are recorded as they are now; a later rewrite or deletion of the
    // file then differs from the record.
    if (!file.isEmpty()) {
        copy.fileSize = QFileInfo(file).size();
        copy.fileModified = QFileInfo(file).lastModified().toUTC();
    }
    QString error;
    if (!store().write(copy, &error))
        qFatal("%s", qPrintable(error));
    return copy;
}

void TestRecovery::copyGoesWithTheChanges_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("windowStays");

    // Save asks nothing, so no answer is queued for it.
    QTest::newRow("Save") << Qt::Key_S << -1 << true;
    QTest::newRow("Revert") << Qt::Key_R << 0 << true;
    QTest::newRow("Don't Save, then New") << Qt::Key_N << 1 << true;
    QTest::newRow("Quit, Don't Save") << Qt::Key_Q << 1 << false;
    QTest::newRow("Quit, Save") << Qt::Key_Q << 0 << false;
}

// The copy holds what the window shows, typed pupil and class name alike,
// and goes the moment those changes are saved or let go.
void TestRecovery::copyGoesWithTheChanges()
{
    QFETCH(Qt::Key, key);
    QFETCH(int, answer);
    QFETCH(bool, windowStays);
    const QString file = openClass(QStringLiteral("Physics"));
    f.addPupil(QStringLiteral("Cleo Carter"));
    f.window->className->setFocus();
    // " 5" is typed after "Physics", so the copy must hold "Physics 5".
    QTest::keyClicks(f.window->className, QStringLiteral(" 5"));
    QVERIFY(settle());

    const QList<RecoveryCopy> before = copies();
    QCOMPARE(before.size(), 1);
    QCOMPARE(before.first().file, file);
    aClass copied;
    QVERIFY(RegisterDocument::readFile(
        QDir(store().folder()).filePath(QDir(store().folder()).entryList({ "*.qld" }).value(0)),
        copied)
                .ok);
    QCOMPARE(copied.className(), QStringLiteral("Physics 5"));
    // Three pupils: Able and Baker from the file, and Carter as typed.
    QCOMPARE(copied.pupilCount(), 3);
    QCOMPARE(copied.thePupil(2).surname(), QStringLiteral("Carter"));

    if (answer >= 0)
        DialogService::queueButton(answer);
    keys(key);
    // Only the Quit rows close the window.
    QCOMPARE(f.window->isVisible(), windowStays);
    QVERIFY(settle());
    QVERIFY(copies().isEmpty());
    // Not just the list: no file at all may be left behind in the folder.
    QCOMPARE(QDir(store().folder()).entryList(QDir::Files), QStringList());
}

void TestRecovery::notNowKeepsTheCopy()
{
    const RecoveryCopy copy
        = putCopy(QStringLiteral("earlier"), classOf(QStringLiteral("Art"), { "Zed" }), QString());
    // 2 is Not Now, which is also the offer's cancel button.
    DialogService::queueButton(2);
    f.app->offerRecoveryCopies();

    QCOMPARE(f.dialogs().size(), 1);
    const DialogService::Message offer = f.dialogs().first();
    QCOMPARE(offer.title, QStringLiteral("Recover Unsaved Changes"));
    QVERIFY2(offer.message.startsWith(
                 QStringLiteral("Quillory has a recovery copy of an untitled document, made ")),
        qPrintable(offer.message));
    QCOMPARE(offer.buttons,
        QStringList({ QStringLiteral("&Recover"), QStringLiteral("&Discard…"),
            QStringLiteral("&Not Now") }));
    QCOMPARE(offer.cancelButton, 2);
    QVERIFY(!f.window->isWindowModified());
    // Not Now leaves the window empty and unmarked.
    QCOMPARE(f.window->ListBox1->rowCount(), 0);
    QVERIFY(settle());
    QCOMPARE(copies().size(), 1);
    // The kept copy is byte for byte the one that was planted.
    QCOMPARE(copies().first().document, copy.document);
}

void TestRecovery::recoverGivesWindowMarkAndSave_data()
{
    QTest::addColumn<bool>("hasFile");
    QTest::newRow("of a file") << true;
    QTest::newRow("untitled") << false;
}

// The recovered class is in the window, marked as changed; Save writes
// exactly the copy to the file it belongs to, or asks for one.
void TestRecovery::recoverGivesWindowMarkAndSave()
{
    QFETCH(bool, hasFile);
    const QString file = path(QStringLiteral("Maths.qld"));
    putFile(file, documentBytes(classOf(QStringLiteral("Maths"), { "Able" })));
    const aClass changed = classOf(QStringLiteral("Maths 2"), { "Able", "Baker", "Carter" });
    // The untitled row plants the copy with no file at all.
    const RecoveryCopy copy
        = putCopy(QStringLiteral("earlier"), changed, hasFile ? file : QString());
    DialogService::queueButton(0);
    f.app->offerRecoveryCopies();

    QCOMPARE(f.dialogs().size(), 1);
    QCOMPARE(surnamesIn(f.window), QStringList({ "Able", "Baker", "Carter" }));
    QCOMPARE(f.window->className->text(), QStringLiteral("Maths 2"));
    QVERIFY(f.window->isWindowModified());
    // The title keeps the "[*]" placeholder, which shows the document as changed.
    QCOMPARE(f.window->windowTitle(),
        (hasFile ? QStringLiteral("Maths.qld") : QStringLiteral("Untitled")) + "[*]");
    QVERIFY(f.app->menuItem(QStringLiteral("FileSave"))->isEnabled());
    QVERIFY(settle());
    // The copy stays until the recovered changes are saved.
    QCOMPARE(copies().size(), 1);

    const QString savedTo = hasFile ? file : path(QStringLiteral("Recovered.qld"));
    if (!hasFile)
        DialogService::queueFileName(savedTo);
    keys(Qt::Key_S);
    // The saved file holds exactly the copy's bytes.
    QCOMPARE(contents(savedTo), copy.document);
    QVERIFY(!f.window->isWindowModified());
    QCOMPARE(f.document().file(), savedTo);
    QVERIFY(settle());
    QVERIFY(copies().isEmpty());
}

void TestRecovery::discardAsksFirst()
{
    putCopy(QStringLiteral("earlier"), classOf(QStringLiteral("Art"), { "Zed" }), QString());
    // Four answers: Discard… opens the confirmation, where 1, its default, leads back to the
    // offer; a second Discard… followed by 0 discards. That makes four messages: offer,
    // confirmation, offer, confirmation.
    for (int answer : { 1, 1, 1, 0 })
        DialogService::queueButton(answer);
    f.app->offerRecoveryCopies();

    const QList<DialogService::Message> shown = f.dialogs();
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown.at(1).message,
        QStringLiteral("Really discard the recovery copy of an untitled document?"));
    QCOMPARE(shown.at(1).defaultButton, 1);
    QCOMPARE(shown.at(2).title, QStringLiteral("Recover Unsaved Changes"));
    QVERIFY(settle());
    QVERIFY(copies().isEmpty());
    QVERIFY(!f.window->isWindowModified());
}

void TestRecovery::changedFileIsTold_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("told");

    QTest::newRow("as saved") << "none" << QString();
    QTest::newRow("saved elsewhere") << "rewrite"
                                     << "has changed on disk";
    QTest::newRow("deleted") << "delete"
                             << "is no longer there";
}

void TestRecovery::changedFileIsTold()
{
    QFETCH(QString, change);
    QFETCH(QString, told);
    const QString file = path(QStringLiteral("Maths.qld"));
    putFile(file, documentBytes(classOf(QStringLiteral("Maths"), { "Able" })));
    // The copy records the file as it is at this moment, so the "none" row sees no difference.
    putCopy(QStringLiteral("earlier"), classOf(QStringLiteral("Maths"), { "Able", "Baker" }), file);
    if (change == QLatin1String("rewrite"))
        putFile(file, documentBytes(classOf(QStringLiteral("Maths"), { "Able", "Other" })));
    else if (change == QLatin1String("delete"))
        QFile::remove(file);
    // Not Now ends the offer; only its text is checked.
    DialogService::queueButton(2);
    f.app->offerRecoveryCopies();

    QCOMPARE(f.dialogs().size(), 1);
    const DialogService::Message offer = f.dialogs().first();
    QVERIFY(offer.message.contains(QStringLiteral("of “Maths.qld”, made ")));
    // The explanation quotes the file's path only when the file has changed or gone.
    QCOMPARE(offer.explanation.contains(QStringLiteral("“") + file), !told.isEmpty());
    if (!told.isEmpty())
        QVERIFY2(offer.explanation.contains(told), qPrintable(offer.explanation));
}

// Told once, kept under a new name, and not offered again; a good copy
// beside it is still offered.
void TestRecovery::damagedCopyIsToldOnceAndMovedAside()
{
    putCopy(QStringLiteral("good"), classOf(QStringLiteral("Art"), { "Zed" }), QString());
    // A file in the folder that is not a record sits beside the good copy.
    const QString bad = QDir(store().folder()).filePath(QStringLiteral("bad.record"));
    putFile(bad, "not a record");
    DialogService::queueButton(0); // the message's OK
    // The damaged copy is reported before the good copy is offered, so its OK is queued first.
    DialogService::queueButton(2);
    f.app->offerRecoveryCopies();

    QCOMPARE(f.dialogs().size(), 2);
    const DialogService::Message told = f.dialogs().first();
    QCOMPARE(told.title, QStringLiteral("Recovery copy not read"));
    QCOMPARE(told.message, QStringLiteral("A recovery copy could not be read."));
    QVERIFY2(
        told.explanation.contains(bad + QStringLiteral(".damaged")), qPrintable(told.explanation));
    QCOMPARE(f.dialogs().at(1).title, QStringLiteral("Recover Unsaved Changes"));
    // The bad file keeps its bytes under the .damaged name, and its old name is left empty.
    QCOMPARE(contents(bad + QStringLiteral(".damaged")), QByteArray("not a record"));
    QVERIFY(!QFileInfo::exists(bad));

    // After the script is cleared, a second offer shows only the good copy; the damaged one does
    // not come back.
    DialogService::clearScript();
    DialogService::queueButton(2);
    f.app->offerRecoveryCopies();
    QCOMPARE(f.dialogs().size(), 1);
    QCOMPARE(f.dialogs().first().title, QStringLiteral("Recover Unsaved Changes"));
}

void TestRecovery::copyIsOfferedWhenItsFileOpens_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("copiesLeft");

    QTest::newRow("Recover") << 0 << QStringList({ "Able", "Baker" }) << true << 1;
    // Not Now opens the file as it is on disk and leaves the copy.
    QTest::newRow("Not Now") << 2 << QStringList({ "Able" }) << false << 1;
}

void TestRecovery::copyIsOfferedWhenItsFileOpens()
{
    QFETCH(int, answer);
    QFETCH(QStringList, shown);
    QFETCH(bool, modified);
    QFETCH(int, copiesLeft);
    const QString file = path(QStringLiteral("Maths.qld"));
    putFile(file, documentBytes(classOf(QStringLiteral("Maths"), { "Able" })));
    putCopy(QStringLiteral("earlier"), classOf(QStringLiteral("Maths"), { "Able", "Baker" }), file);
    putCopy(QStringLiteral("other"), classOf(QStringLiteral("Art"), { "Zed" }), QString());
    DialogService::queueFileName(file);
    DialogService::queueButton(answer);
    // Opening the file offers only its own copy; the untitled "other" copy is not mentioned, so
    // exactly one message appears.
    keys(Qt::Key_O);

    QCOMPARE(f.dialogs().size(), 1);
    QVERIFY(f.dialogs().first().message.contains(QStringLiteral("“Maths.qld”")));
    QCOMPARE(surnamesIn(f.window), shown);
    QCOMPARE(f.window->isWindowModified(), modified);
    QCOMPARE(f.document().file(), file);
    QVERIFY(settle());
    // Both rows keep the matching copy, plus the untitled one that was never offered.
    QCOMPARE(copies().size(), copiesLeft + 1);
}

// The second Recover replaces the first recovered class, so its save
// question comes first; Don't Save lets the first copy go.
void TestRecovery::severalCopiesOneAfterAnother()
{
    const QString file = path(QStringLiteral("Maths.qld"));
    putFile(file, documentBytes(classOf(QStringLiteral("Maths"), { "Able" })));
    RecoveryCopy first
        = putCopy(QStringLiteral("first"), classOf(QStringLiteral("Art"), { "Zed" }), QString());
    Q_UNUSED(first);
    putCopy(QStringLiteral("second"), classOf(QStringLiteral("Maths"), { "Able", "Baker" }), file);
    // 0 recovers the untitled Art copy and 0 recovers the Maths copy; replacing the Art class then
    // asks the save question, and 1 answers Don't Save.
    for (int answer : { 0, 0, 1 })
        DialogService::queueButton(answer);
    f.app->offerRecoveryCopies();

    const QList<DialogService::Message> shown = f.dialogs();
    QCOMPARE(shown.size(), 3);
    QVERIFY(shown.at(0).message.contains(QStringLiteral("an untitled document")));
    QVERIFY(shown.at(1).message.contains(QStringLiteral("“Maths.qld”")));
    QVERIFY(shown.at(2).message.contains(QStringLiteral("before opening another one")));
    QCOMPARE(surnamesIn(f.window), QStringList({ "Able", "Baker" }));
    QVERIFY(f.window->isWindowModified());
    QVERIFY(settle());
    const QList<RecoveryCopy> left = copies();
    QCOMPARE(left.size(), 1);
    // The Art copy is gone, and the Maths changes still shown in the window keep their copy.
    QCOMPARE(left.first().id, QStringLiteral("second"));
}

// The switch, clicked in the preferences window, holds at once: the copy
// goes and no other is written.
void TestRecovery::preferencesTurnCopiesOff()
{
    f.addPupil(QStringLiteral("Cleo Carter"));
    QVERIFY(settle());
    QCOMPARE(copies().size(), 1);

    // Runs once the preferences window is active: it turns to the tab holding the switch, clears
    // the switch and clicks PushButton1.
    whenActive<prefsWindow>([](prefsWindow *prefs) {
        auto *tabs = prefs->findChild<QTabWidget *>(QStringLiteral("TabPanel1"));
        auto *keep = prefs->findChild<QCheckBox *>(QStringLiteral("keepRecoveryCopies"));
        tabs->setCurrentIndex(tabs->indexOf(keep->parentWidget()));
        QVERIFY(keep->isChecked());
        // The click lands eight pixels from the checkbox's left edge, halfway down.
        QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(8, keep->height() / 2));
        QTest::mouseClick(
            prefs->findChild<QPushButton *>(QStringLiteral("PushButton1")), Qt::LeftButton);
    });
    // Ctrl+comma opens the preferences.
    keys(Qt::Key_Comma);

    QVERIFY(!f.settings->value(AppSettings::KeepRecoveryCopies));
    QVERIFY(settle());
    QVERIFY(copies().isEmpty());
    f.addPupil(QStringLiteral("Dana Dent"));
    // With copies off, a change leaves nothing waiting to be written.
    QVERIFY(!f.app->recovery().isWaiting());
    QVERIFY(settle());
    QVERIFY(copies().isEmpty());
}

// The recovery folder made read-only while the window runs: the teacher is
// told once with the reason, however many changes follow, the document's
// own Save works as ever, and once copies work again a new failure is told
// anew.
void TestRecovery::unwritableFolderIsToldOnceAndSaveGoesOn()
{
    // Before the copies' own thread starts, so that it is held as well.
    const HeldToPermissions held;
    const QString file = openClass(QStringLiteral("Drama"));
    f.addPupil(QStringLiteral("Cleo Carter"));
    QVERIFY(settle());
    QCOMPARE(copies().size(), 1);
    QVERIFY(f.dialogs().isEmpty());

    const QString folder = store().folder();
    // Toggles only the owner's write bit; reading and listing the folder stay possible.
    const auto writable = [&folder](bool on) {
        return QFile::setPermissions(folder,
            QFile::ReadOwner | QFile::ExeOwner | (on ? QFile::WriteOwner : QFile::Permissions()));
    };
    // Restores write permission on every way out, including a failed check or the skip, so that
    // cleanup can remove the folder.
    const auto restore = qScopeGuard([&] { writable(true); });
    QVERIFY(writable(false));
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    // If a file can still be created here, the test cannot make a failure happen, so it is
    // skipped.
    if (probe.open(QIODevice::WriteOnly))
        QSKIP("this account writes into read-only folders even when held to the permission bits");

    f.addPupil(QStringLiteral("Dan Dyer"));
    QVERIFY(settle());
    f.window->className->setFocus();
    QTest::keyClicks(f.window->className, QStringLiteral(" 4"));
    QVERIFY(settle());
    f.addPupil(QStringLiteral("Eve Ellis"));
    QVERIFY(settle());

    // Three failed changes, but only one message.
    QCOMPARE(f.dialogs().size(), 1);
    const DialogService::Message told = f.dialogs().first();
    QCOMPARE(told.title, QStringLiteral("Recovery copies"));
    QCOMPARE(told.icon, DialogService::Icon::Caution);
    QCOMPARE(told.buttons, QStringList { QStringLiteral("&OK") });
    QVERIFY2(told.explanation.contains(folder), qPrintable(told.explanation));
    QVERIFY2(told.explanation.contains(QStringLiteral("Permission denied")),
        qPrintable(told.explanation));
    // Every change since was typed in as usual.
    QCOMPARE(surnamesIn(f.window), (QStringList { "Able", "Baker", "Carter", "Dyer", "Ellis" }));
    QCOMPARE(f.window->className->text(), QStringLiteral("Drama 4"));

    // Save goes to the document's own file, which is not affected, and adds no message.
    keys(Qt::Key_S);
    QCOMPARE(f.dialogs().size(), 1);
    QVERIFY(!f.window->isWindowModified());
    aClass saved;
    QVERIFY(RegisterDocument::readFile(file, saved).ok);
    // Five pupils: Able, Baker, Carter, Dyer and Ellis.
    QCOMPARE(saved.pupilCount(), 5);
    QCOMPARE(saved.className(), QStringLiteral("Drama 4"));

    // Copies work again: nothing to tell.
    QVERIFY(writable(true));
    f.addPupil(QStringLiteral("Fay Ford"));
    QVERIFY(settle());
    QCOMPARE(f.dialogs().size(), 1);
    const QList<RecoveryCopy> working = copies();
    QCOMPARE(working.size(), 1);
    // The copy's bytes are read back through a buffer to check that they hold a whole class.
    QBuffer bytes;
    bytes.setData(working.first().document);
    QVERIFY(bytes.open(QIODevice::ReadOnly));
    aClass copied;
    QVERIFY(RegisterDocument::read(&bytes, QStringLiteral("the copy"), copied).ok);
    // Six pupils, now including Ford: the working copy has caught up with every change.
    QCOMPARE(copied.pupilCount(), 6);

    // And fail anew: told again.
    QVERIFY(writable(false));
    f.addPupil(QStringLiteral("Gus Grant"));
    QVERIFY(settle());
    // After a successful copy, a new failure is reported again as a second message.
    QCOMPARE(f.dialogs().size(), 2);
    QCOMPARE(f.dialogs().at(1).title, QStringLiteral("Recovery copies"));
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
