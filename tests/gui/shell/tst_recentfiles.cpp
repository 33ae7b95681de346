/*
 * Tests the File > Open Recent submenu from the outside, through an AppFixture. Each test starts
 * the app with an emptied list, writes small class documents into its own temporary folder, and
 * opens them through FileOpen with the file dialog answered from the DialogService script. The
 * submenu is read as a person would read it: recentItems() emits aboutToShow so that the menu is
 * filled, and recentCaptions() keeps only the entries that carry a path. The tests cover order and
 * the limit, saving, choosing an entry, missing files, Clear Menu, persistence across runs, and
 * documents handed over by a second instance.
 */
#include "core/model/aclass.h"
#include "core/model/pupil.h"
#include "gui/shell/menubar.h"
#include "gui/shell/recentfiles.h"
#include "gui/shell/singleinstance.h"
#include "support/appfixture.h"
#include "support/testfiles.h"

#include <QAction>
#include <QLocalSocket>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

// File > Open Recent, driven through the menu with every dialog answered
// from the script.
class TestRecentFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void newestFirstAndNoMoreThanTen();
    void savedDocumentsJoin();
    void choosingOneOpensItAfterTheQuestion_data();
    void choosingOneOpensItAfterTheQuestion();
    void missingDocumentIsTakenOff();
    void clearMenuEmptiesIt();
    void keptFromOneRunToTheNext();
    void handedOverDocumentJoins();

private:
    QString writeClass(const QString &name);
    void open(const QString &path);
    // The submenu as the teacher sees it on opening it: captions of the
    // documents, then Clear Menu.
    QList<QAction *> recentItems();
    QStringList recentCaptions();
    QString title() const { return f.window->windowTitle().remove(QStringLiteral("[*]")); }

    AppFixture f;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRecentFiles::init()
{
    // Each test gets a fresh folder; the list is cleared after start() because it is kept between
    // runs.
    m_dir = std::make_unique<QTemporaryDir>();
    f.start();
    f.app->recentFiles().clear();
}

void TestRecentFiles::cleanup()
{
    f.stop();
    m_dir.reset();
}

QString TestRecentFiles::writeClass(const QString &name)
{
    aClass c;
    c.setClassName(name);
    // Each document holds one pupil whose surname is the class name.
    c.redimPupils(1);
    pupil p;
    p.setForename(QStringLiteral("Kim"));
    p.setSurname(name);
    p.setFullname(QStringLiteral("Kim ") + name);
    c.setThePupil(0, p);
    const QString path = m_dir->filePath(name + QStringLiteral(".qld"));
    putFile(path, documentBytes(c));
    return path;
}

void TestRecentFiles::open(const QString &path)
{
    // The queued name answers the open dialog that FileOpen shows.
    DialogService::queueFileName(path);
    f.app->menuItem(QStringLiteral("FileOpen"))->trigger();
}

QList<QAction *> TestRecentFiles::recentItems()
{
    QMenu *menu = f.app->menuBar()->submenu(QStringLiteral("FileOpenRecent"));
    // The submenu is filled when it is about to show, so reading it without this signal would give
    // stale entries.
    Q_EMIT menu->aboutToShow();
    return menu->actions();
}

QStringList TestRecentFiles::recentCaptions()
{
    QStringList captions;
    for (QAction *item : recentItems()) {
        // Document entries carry their path as data; the None entry, the separator and Clear Menu
        // do not.
        if (!item->data().toString().isEmpty())
            captions << item->text();
    }
    return captions;
}

void TestRecentFiles::newestFirstAndNoMoreThanTen()
{
    QStringList paths;
    // Twelve documents, two more than the list keeps.
    for (int i = 1; i <= 12; ++i)
        paths << writeClass(QStringLiteral("Class%1").arg(i));
    for (const QString &path : paths)
        open(path);
    // Opening one again brings it to the top, once.
    open(paths.at(4));

    QStringList expected { QStringLiteral("&1 Class5.qld") };
    // Class5 is first, then the others from newest to oldest with Class5 skipped: 12, 11, 10, 9,
    // 8, 7, 6, 4 and 3 take positions 2 to 10, so Class1 and Class2 drop off. The tenth caption's
    // accelerator sits on the zero, as "1&0".
    for (int i = 12, n = 2; n <= 10; --i) {
        if (i == 5)
            continue;
        expected << QStringLiteral("%1 Class%2.qld")
                        .arg(n < 10 ? QStringLiteral("&%1").arg(n) : QStringLiteral("1&0"))
                        .arg(i);
        ++n;
    }
    QCOMPARE(recentCaptions(), expected);
    QCOMPARE(f.app->recentFiles().files().size(), RecentFiles::Limit);
    QCOMPARE(f.app->recentFiles().files().first(), paths.at(4));
}

void TestRecentFiles::savedDocumentsJoin()
{
    const QString first = writeClass(QStringLiteral("First"));
    open(first);
    f.addPupil(QStringLiteral("amy adams"));
    const QString copy = m_dir->filePath(QStringLiteral("Copy.qld"));
    DialogService::queueFileName(copy);
    f.app->menuItem(QStringLiteral("FileSaveAs"))->trigger();
    // Save As puts the new file at the top, above the one it was opened from.
    QCOMPARE(f.app->recentFiles().files(), (QStringList { copy, first }));

    // Two documents of one name are told apart by their folders.
    const QString sub = m_dir->filePath(QStringLiteral("sub/First.qld"));
    // Same file name, different folder: both captions must then show folders.
    putFile(sub, contents(first));
    open(sub);
    const QStringList captions = recentCaptions();
    QCOMPARE(captions.size(), 3);
    // The newest entry is the sub-folder copy, and the third is the original in the temporary
    // folder itself.
    QVERIFY2(captions.at(0).contains(QStringLiteral("sub")), qPrintable(captions.at(0)));
    QVERIFY2(captions.at(2).contains(QDir::toNativeSeparators(m_dir->path())),
        qPrintable(captions.at(2)));
}

void TestRecentFiles::choosingOneOpensItAfterTheQuestion_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    // -1 means no button is queued, because no question is expected.
    QTest::newRow("no changes: no question") << false << -1 << true;
    QTest::newRow("changes, Don't Save") << true << 1 << true;
    QTest::newRow("changes, Cancel") << true << 2 << false;
}

void TestRecentFiles::choosingOneOpensItAfterTheQuestion()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, opens);
    const QString history = writeClass(QStringLiteral("History"));
    const QString maths = writeClass(QStringLiteral("Maths"));
    open(history);
    open(maths);
    if (modified)
        f.addPupil(QStringLiteral("amy adams"));
    if (answer >= 0)
        DialogService::queueButton(answer);

    // Maths was opened last, so the second entry is History.
    QAction *second = recentItems().at(1);
    QCOMPARE(second->objectName(), QStringLiteral("FileOpenRecent2"));
    second->trigger();

    QCOMPARE(f.dialogs().size(), modified ? 1 : 0);
    if (modified)
        QVERIFY(f.dialogs().first().message.contains(QStringLiteral("before opening another")));
    QCOMPARE(title(), opens ? QStringLiteral("History.qld") : QStringLiteral("Maths.qld"));
    // On Cancel, Maths stays open with its added pupil unsaved, and the list keeps Maths first.
    QCOMPARE(f.document().isModified(), !opens);
    QCOMPARE(f.app->recentFiles().files().first(), opens ? history : maths);
}

void TestRecentFiles::missingDocumentIsTakenOff()
{
    const QString gone = writeClass(QStringLiteral("Gone"));
    const QString kept = writeClass(QStringLiteral("Kept"));
    open(gone);
    open(kept);
    f.addPupil(QStringLiteral("amy adams"));
    // The file goes missing after it has already entered the list.
    QVERIFY(QFile::remove(gone));

    recentItems().at(1)->trigger();
    // Told at once, with no save question first.
    QCOMPARE(f.dialogs().size(), 1);
    QCOMPARE(f.dialogs().first().message, QStringLiteral("“Gone.qld” is no longer there."));
    // The missing entry is removed from the list and the open document is left as it was.
    QCOMPARE(f.app->recentFiles().files(), QStringList { kept });
    QCOMPARE(recentCaptions(), QStringList { QStringLiteral("&1 Kept.qld") });
    QCOMPARE(title(), QStringLiteral("Kept.qld"));
    QVERIFY(f.document().isModified());
}

void TestRecentFiles::clearMenuEmptiesIt()
{
    open(writeClass(QStringLiteral("One")));
    QList<QAction *> items = recentItems();
    // Clear Menu is always the last item, after the documents.
    QAction *clear = items.last();
    QCOMPARE(clear->objectName(), QStringLiteral("FileOpenRecentClear"));
    QVERIFY(clear->isEnabled());
    clear->trigger();

    QVERIFY(f.app->recentFiles().files().isEmpty());
    items = recentItems();
    QStringList names;
    for (QAction *item : items)
        names << (item->isSeparator() ? QStringLiteral("-") : item->objectName());
    QCOMPARE(names, (QStringList { "FileOpenRecentNone", "-", "FileOpenRecentClear" }));
    // With nothing listed, both the placeholder and Clear Menu are disabled.
    QVERIFY(!items.first()->isEnabled());
    QVERIFY(!items.last()->isEnabled());
    // The open document stays.
    QCOMPARE(title(), QStringLiteral("One.qld"));
}

void TestRecentFiles::keptFromOneRunToTheNext()
{
    const QString one = writeClass(QStringLiteral("One"));
    open(one);
    // A stop and a start stand for quitting and launching again; the list has to survive through
    // the settings.
    f.stop();
    f.start();
    QCOMPARE(recentCaptions(), QStringList { QStringLiteral("&1 One.qld") });
}

// A document handed over by a second Quillory, through the socket as the
// second one sends it.
void TestRecentFiles::handedOverDocumentJoins()
{
    const QString handed = writeClass(QStringLiteral("Handed"));
    // The server name is inside the test's folder, so it cannot meet a real running instance.
    SingleInstance::setServerName(m_dir->filePath(QStringLiteral("test.socket")));
    SingleInstance instance;
    QVERIFY(instance.listen());
    // The test makes the connection from openRequested to OpenDocument itself.
    connect(&instance, &SingleInstance::openRequested, f.app.get(),
        [this](const QString &path) { f.app->OpenDocument(path); });

    QLocalSocket client;
    client.connectToServer(SingleInstance::serverName());
    QVERIFY(client.waitForConnected(5000));
    // The path is sent as one newline-terminated line of UTF-8.
    client.write(handed.toUtf8() + '\n');
    // Waits in the event loop, because the socket data arrives asynchronously.
    QTRY_COMPARE(title(), QStringLiteral("Handed.qld"));
    QCOMPARE(f.app->recentFiles().files(), QStringList { handed });
    // The server name is reset so that later tests use the default.
    SingleInstance::setServerName(QString());
}

QTEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
