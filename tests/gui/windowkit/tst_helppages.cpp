/*
 * Tests how help is found and opened, and checks the shipped help sources. HelpPages takes the
 * first folder passed to setSearchFolders that holds mainPage. The tests expect a language
 * subfolder of it to be used only when that subfolder holds both a main page and the requested
 * page. The browser is given a file URL to the main page, with the requested page as the fragment.
 * init puts HelpBrowser and DialogService in scripted mode, so opened URLs and shown messages are
 * recorded and checked rather than shown. The later tests read the real help sources from a
 * build-given folder. They check that every page exists, that every link and anchor resolves, that
 * the main page's script lists exactly pageNames(), and that every menu bar command is named in
 * the text.
 */
#include "core/l10n/uilanguage.h"
#include "gui/platform/dialogservice.h"
#include "gui/platform/helpbrowser.h"
#include "gui/shell/commandrouter.h"
#include "gui/shell/menubar.h"
#include "gui/undo/undowindow.h"
#include "gui/windowkit/helppages.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestHelpPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void urlOpensThatFileAtThatPage_data();
    void urlOpensThatFileAtThatPage();
    void folderItemToUrlNamesTheFileItself_data();
    void folderItemToUrlNamesTheFileItself();
    void contentsAreAskedForWithAnEmptyFragment();
    void firstFolderHoldingTheMainPageWins();
    void missingHelpSaysWhereItWasLookedFor();
    void pagesOpenInTheLanguageWhereTranslated_data();
    void pagesOpenInTheLanguageWhereTranslated();
    void browserThatOpensNothingIsReported();
    void everyPageExists_data();
    void everyPageExists();
    void everyLinkResolves_data();
    void everyLinkResolves();
    void mainPageFollowsOnlyTheHelpsOwnPages();
    void everyMenuCommandIsExplained_data();
    void everyMenuCommandIsExplained();

private:
    QString makeHelpFolder(const QString &name);

    // Created once with the test object and shared by all test functions, so folders made by
    // earlier tests remain. Each test points setSearchFolders only at the folders it names itself.
    QTemporaryDir m_dir;
};

void TestHelpPages::init()
{
    QVERIFY(m_dir.isValid());
    // In scripted mode nothing is launched, and clear() drops the URLs recorded by the previous
    // test.
    HelpBrowser::setScripted(true);
    HelpBrowser::clear();
    DialogService::setScripted(true);
    DialogService::clearScript();
}

void TestHelpPages::cleanup()
{
    // Language and search folders are global state that the tests change, so they are restored
    // after every test.
    UiLanguage::setCurrent(QStringLiteral("en"));
    HelpPages::setSearchFolders({});
}

// A folder holding a main page, below the temporary folder.
QString TestHelpPages::makeHelpFolder(const QString &name)
{
    // Returns an empty string on failure, which callers catch with QVERIFY. mkpath also succeeds
    // on an existing folder, so a name can be reused.
    const QString folder = m_dir.filePath(name);
    if (!QDir().mkpath(folder))
        return QString();
    QFile page(QDir(folder).filePath(HelpPages::mainPage));
    if (!page.open(QIODevice::WriteOnly))
        return QString();
    page.write("<html></html>");
    return folder;
}

void TestHelpPages::urlOpensThatFileAtThatPage_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("page");
    // Each folder name holds characters with a meaning in URLs (space, '#', '%', '?', apostrophe)
    // or non-ASCII ones. Slashes in the names make nested folders.
    QTest::newRow("spaces") << "Class Tools/Web Help"
                            << "input_dialog_box.htm";
    QTest::newRow("hash") << "Year 7#2/help"
                          << "calendar.htm";
    QTest::newRow("percent") << "100% sure/%20 not a space"
                             << "preferences.htm";
    QTest::newRow("question mark") << "Why?/help"
                                   << "holiday_dates.htm";
    QTest::newRow("apostrophe") << "Mr O'Brien's files"
                                << "event_dates.htm";
    QTest::newRow("non-ASCII") << "Zoë/Ñandú/日本語"
                               << "export_names.htm";
    QTest::newRow("everything") << "a b#c%d?e'f ü"
                                << "start_and_stop_dates.htm";
}

void TestHelpPages::urlOpensThatFileAtThatPage()
{
    QFETCH(QString, folder);
    QFETCH(QString, page);
    const QString helpFolder = makeHelpFolder(folder);
    QVERIFY(!helpFolder.isEmpty());
    HelpPages::setSearchFolders({ helpFolder });

    QVERIFY(HelpPages::showHelpPage(nullptr, page));

    QCOMPARE(HelpBrowser::openedUrls().size(), 1);
    const QUrl opened = HelpBrowser::openedUrls().first();
    QVERIFY(opened.isLocalFile());
    // The URL names the main page, not the requested page; the page travels as the fragment, with
    // no query.
    QCOMPARE(opened.toLocalFile(), QDir(helpFolder).filePath(HelpPages::mainPage));
    QVERIFY(!opened.hasQuery());
    QCOMPARE(opened.fragment(), page);
    // What the browser receives is the encoded text; it must read back the same.
    const QUrl reread(opened.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    QVERIFY(reread.isValid());
    QCOMPARE(reread.toLocalFile(), opened.toLocalFile());
    QCOMPARE(reread.fragment(), page);
    QVERIFY(DialogService::shownMessages().isEmpty());
}

void TestHelpPages::folderItemToUrlNamesTheFileItself_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "/home/teacher/help/quilloryhelp.htm";
    QTest::newRow("spaces") << "/home/teacher/Class Tools/WebHelp/quilloryhelp.htm";
    QTest::newRow("hash") << "/srv/Room #4/quilloryhelp.htm";
    QTest::newRow("percent") << "/srv/50%/a%2Fb/quilloryhelp.htm";
    QTest::newRow("question mark") << "/srv/why?/quilloryhelp.htm";
    QTest::newRow("apostrophe") << "/home/o'neill/quilloryhelp.htm";
    QTest::newRow("non-ASCII") << "/home/zoë/Ärger/日本語.htm";
}

void TestHelpPages::folderItemToUrlNamesTheFileItself()
{
    QFETCH(QString, path);
    // folderItemToURL returns the URL as text, which is what the browser receives.
    const QString text = HelpPages::folderItemToURL(path);
    QVERIFY(text.startsWith(QLatin1String("file:///")));
    // Plain ASCII only: nothing the browser could read two ways.
    for (const QChar c : text)
        QVERIFY2(c.unicode() > 32 && c.unicode() < 127, qPrintable(text));
    const QUrl url(text, QUrl::StrictMode);
    QVERIFY(url.isValid());
    QVERIFY(!url.hasFragment());
    QVERIFY(!url.hasQuery());
    // The path must round-trip unchanged: for example the literal "a%2Fb" must come back as a
    // folder name, not be read as a slash.
    QCOMPARE(url.toLocalFile(), path);
}

void TestHelpPages::contentsAreAskedForWithAnEmptyFragment()
{
    HelpPages::setSearchFolders({ makeHelpFolder(QStringLiteral("help")) });
    // An empty page name asks for the contents. The URL still ends in '#', and hasFragment tells
    // that case apart from a URL with no fragment at all.
    QVERIFY(HelpPages::showHelpPage(nullptr, QString()));
    QCOMPARE(HelpBrowser::openedUrls().size(), 1);
    const QUrl opened = HelpBrowser::openedUrls().first();
    QVERIFY(opened.hasFragment());
    QVERIFY(opened.fragment().isEmpty());
    QVERIFY(opened.toString().endsWith(HelpPages::mainPage + u'#'));
}

void TestHelpPages::firstFolderHoldingTheMainPageWins()
{
    // "absent" does not exist and "empty" lacks a main page, so both are skipped. "second" wins
    // over "third" only because it comes first in the list.
    const QString empty = m_dir.filePath(QStringLiteral("empty"));
    QVERIFY(QDir().mkpath(empty));
    const QString second = makeHelpFolder(QStringLiteral("second"));
    const QString third = makeHelpFolder(QStringLiteral("third"));
    HelpPages::setSearchFolders({ m_dir.filePath(QStringLiteral("absent")), empty, second, third });

    QCOMPARE(HelpPages::helpFolder(), second);
    QVERIFY(HelpPages::showHelpPage(nullptr, QStringLiteral("calendar.htm")));
    QCOMPARE(HelpBrowser::openedUrls().first().toLocalFile(),
        QDir(second).filePath(HelpPages::mainPage));
}

// German help holds its main page and the calendar's page only; French
// holds a page but no main page to show it. Each page opens in the
// language where it can, in English where it cannot.
void TestHelpPages::pagesOpenInTheLanguageWhereTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("folder");

    // Columns: the language set, the page asked for, and the folder, relative to the temporary
    // folder, whose main page must open.
    QTest::newRow("German page") << "de"
                                 << "calendar.htm"
                                 << "help/de";
    QTest::newRow("German page at an anchor") << "de"
                                              << "calendar.htm#today"
                                              << "help/de";
    QTest::newRow("German contents") << "de" << QString() << "help/de";
    QTest::newRow("page not translated") << "de"
                                         << "preferences.htm"
                                         << "help";
    QTest::newRow("no translated main page") << "fr"
                                             << "calendar.htm"
                                             << "help";
    QTest::newRow("language without help") << "es"
                                           << "calendar.htm"
                                           << "help";
    QTest::newRow("English") << "en"
                             << "calendar.htm"
                             << "help";
}

void TestHelpPages::pagesOpenInTheLanguageWhereTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QString, folder);
    // The language folders are subfolders of the English one, and only the English folder is
    // searched, so translations must be found relative to it.
    const QString english = makeHelpFolder(QStringLiteral("help"));
    const QString german = makeHelpFolder(QStringLiteral("help/de"));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("help/fr"))));
    // Empty page files: de gets calendar beside its main page, while fr gets calendar without a
    // main page, so fr falls back to English.
    for (const QString &file :
        { QStringLiteral("help/calendar.htm"), QStringLiteral("help/preferences.htm"),
            QStringLiteral("help/de/calendar.htm"), QStringLiteral("help/fr/calendar.htm") }) {
        QFile f(m_dir.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(!german.isEmpty());
    HelpPages::setSearchFolders({ english });
    UiLanguage::setCurrent(language);

    QVERIFY(HelpPages::showHelpPage(nullptr, page));
    QCOMPARE(HelpBrowser::openedUrls().size(), 1);
    const QUrl opened = HelpBrowser::openedUrls().first();
    QCOMPARE(opened.toLocalFile(), QDir(m_dir.filePath(folder)).filePath(HelpPages::mainPage));
    // The fragment is the requested text unchanged, "calendar.htm#today" included, and the anchor
    // does not change which folder is chosen.
    QCOMPARE(opened.fragment(), page);
}

void TestHelpPages::missingHelpSaysWhereItWasLookedFor()
{
    const QString first = m_dir.filePath(QStringLiteral("nowhere"));
    const QString second = m_dir.filePath(QStringLiteral("nor here"));
    HelpPages::setSearchFolders({ first, second });

    // A failed search returns false, hands the browser nothing, and shows one note instead.
    QVERIFY(!HelpPages::showHelpPage(nullptr, QStringLiteral("calendar.htm")));

    QVERIFY(HelpBrowser::openedUrls().isEmpty());
    QCOMPARE(DialogService::shownMessages().size(), 1);
    const DialogService::Message shown = DialogService::shownMessages().first();
    QCOMPARE(shown.title, QStringLiteral("Help Not Found"));
    QCOMPARE(shown.icon, DialogService::Icon::Note);
    // The message names the file that was looked for and every folder that was searched, in this
    // case both of them.
    QVERIFY(shown.explanation.contains(HelpPages::mainPage));
    QVERIFY(shown.explanation.contains(first));
    QVERIFY(shown.explanation.contains(second));
}

void TestHelpPages::browserThatOpensNothingIsReported()
{
    HelpPages::setSearchFolders({ makeHelpFolder(QStringLiteral("help")) });
    // The scripted browser now reports that it opened nothing.
    HelpBrowser::setScriptedAnswer(false);

    QVERIFY(!HelpPages::showHelpPage(nullptr, QStringLiteral("preferences.htm")));

    // The URL was still handed over once before the failure was reported.
    QCOMPARE(HelpBrowser::openedUrls().size(), 1);
    QCOMPARE(DialogService::shownMessages().size(), 1);
    const DialogService::Message shown = DialogService::shownMessages().first();
    QCOMPARE(shown.title, QStringLiteral("No Web Browser"));
    // The teacher can still open the page by hand.
    QVERIFY(
        shown.explanation.contains(HelpBrowser::openedUrls().first().toString(QUrl::FullyEncoded)));
}

namespace {

// Folder of the help's source pages, given at compile time by the build, so these tests read the
// real pages rather than temporary ones.
const QString helpSource = QStringLiteral(QUILLORY_HELP_SOURCE);

// A missing or unreadable file reads as an empty string, so callers cannot tell it from an empty
// file.
QString readHelpFile(const QString &name)
{
    QFile f(QDir(helpSource).filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Collects the quoted value of each id attribute, which is what a link's fragment must match.
QStringList ids(const QString &html)
{
    static const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]+)\""));
    QStringList found;
    for (const QRegularExpressionMatch &m : id.globalMatch(html))
        found << m.captured(1);
    return found;
}

} // namespace

void TestHelpPages::everyPageExists_data()
{
    QTest::addColumn<QString>("page");
    // The main page comes first, then each name from pageNames(); every row is named after its
    // file.
    QTest::newRow("main") << HelpPages::mainPage;
    for (const QString &page : HelpPages::pageNames())
        QTest::newRow(qPrintable(page)) << page;
}

void TestHelpPages::everyPageExists()
{
    QFETCH(QString, page);
    const QString html = readHelpFile(page);
    QVERIFY2(!html.isEmpty(), qPrintable(page));
    QVERIFY(html.contains(QLatin1String("<title>")));
    QVERIFY(html.contains(QLatin1String("href=\"help.css\"")));
    // Every page leads back to the contents, and the contents lead to it,
    // with no script needed.
    if (page != HelpPages::mainPage) {
        // Each page other than the main page must link back to the main page by its plain file
        // name, and the main page must link to it.
        QVERIFY(html.contains(QLatin1String("href=\"quilloryhelp.htm\"")));
        QVERIFY(
            readHelpFile(HelpPages::mainPage).contains(QStringLiteral("href=\"%1\"").arg(page)));
    }
}

void TestHelpPages::everyLinkResolves_data()
{
    QTest::addColumn<QString>("page");
    // Takes every .htm file in the source folder, not only those in pageNames(), so pages outside
    // that list are checked too.
    const QStringList pages = QDir(helpSource).entryList({ QStringLiteral("*.htm") }, QDir::Files);
    for (const QString &page : pages)
        QTest::newRow(qPrintable(page)) << page;
}

void TestHelpPages::everyLinkResolves()
{
    QFETCH(QString, page);
    const QString html = readHelpFile(page);
    // Captures href and src values, including empty ones.
    static const QRegularExpression link(QStringLiteral("\\b(?:href|src)=\"([^\"]*)\""));
    int checked = 0;
    for (const QRegularExpressionMatch &m : link.globalMatch(html)) {
        const QUrl target(m.captured(1));
        // A link with a scheme, such as http:, is not relative and fails here.
        QVERIFY2(target.isRelative(), qPrintable(m.captured(1)));
        // A bare fragment such as "#today" has an empty path and is looked up in the page itself.
        const QString file = target.path().isEmpty() ? page : target.path();
        const QString targetHtml = readHelpFile(file);
        // Existence is checked separately because readHelpFile cannot tell a missing file from an
        // empty one.
        QVERIFY2(QFileInfo(QDir(helpSource).filePath(file)).isFile(),
            qPrintable(page + u' ' + m.captured(1)));
        // A link such as "calendar.htm#today" passes only if calendar.htm holds id="today".
        if (target.hasFragment())
            QVERIFY2(ids(targetHtml).contains(target.fragment()),
                qPrintable(page + u' ' + m.captured(1)));
        ++checked;
    }
    // A page with no links at all fails.
    QVERIFY(checked > 0);
}

// The script of the main page is the help's only way from a fragment to a
// page; it must know exactly the pages the windows ask for.
void TestHelpPages::mainPageFollowsOnlyTheHelpsOwnPages()
{
    const QString html = readHelpFile(HelpPages::mainPage);
    // Finds the first "var pages = [...]" literal; the capture stops at the first ']', so the list
    // must not contain one.
    static const QRegularExpression list(QStringLiteral("var pages = \\[([^\\]]*)\\]"));
    const QRegularExpressionMatch m = list.match(html);
    QVERIFY(m.hasMatch());
    QStringList listed;
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    for (const QRegularExpressionMatch &q : quoted.globalMatch(m.captured(1)))
        listed << q.captured(1);
    // Lists are compared element by element, so the script's order must match pageNames() as well
    // as its contents.
    QCOMPARE(listed, HelpPages::pageNames());
}

void TestHelpPages::everyMenuCommandIsExplained_data()
{
    QTest::addColumn<QString>("command");
    // The clipboard commands work as in every program on the desktop.
    const QStringList everywhere = { QStringLiteral("EditCut"), QStringLiteral("EditCopy"),
        QStringLiteral("EditPaste"), QStringLiteral("EditClear"), QStringLiteral("EditSelectAll") };
    // Builds the real menu bar on a bare UndoWindow, so the rows follow the menus that are
    // actually built.
    UndoWindow window;
    CommandRouter router;
    MenuBar bar(&window, router);
    for (QAction *menuAction : bar.actions()) {
        QMenu *menu = menuAction->menu();
        if (!menu)
            continue;
        // Mnemonic markers are removed, so "&File" becomes "File", as the teacher reads it.
        const QString menuName = menu->title().remove(u'&');
        for (QAction *item : menu->actions()) {
            if (item->isSeparator() || everywhere.contains(item->objectName()))
                continue;
            // Undo and Redo carry the last edit in their captions.
            QString caption = item->objectName() == QLatin1String("EditUndo")
                ? QStringLiteral("Undo")
                : item->objectName() == QLatin1String("EditRedo") ? QStringLiteral("Redo")
                                                                  : item->text().remove(u'&');
            // A caption ending in "..." is named in the help without the ellipsis.
            if (caption.endsWith(QLatin1String("...")))
                caption.chop(3);
            // Rows read like "Edit > Undo", the form the help text must contain.
            const QString command = menuName + QStringLiteral(" > ") + caption;
            QTest::newRow(qPrintable(command)) << command;
        }
    }
}

// Each command of the menu bar is named in the help by its menu and its
// caption, as the teacher finds it.
void TestHelpPages::everyMenuCommandIsExplained()
{
    QFETCH(QString, command);
    QString text;
    // Joins all pages with a space between them, so words at the end and start of two files do not
    // run together.
    for (const QString &page : QDir(helpSource).entryList({ QStringLiteral("*.htm") }))
        text += readHelpFile(page) + u' ';
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Tags are removed before the entities are decoded, so a decoded '<' is not taken for a tag.
    // "&gt;" becomes '>', which lets help written as "Edit &gt; Undo" match.
    text.remove(tag);
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    // Runs of whitespace, line breaks included, collapse to one space, so a command split across
    // lines in the source still matches.
    text.replace(space, QStringLiteral(" "));
    QVERIFY2(text.contains(command), qPrintable(command));
}

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
