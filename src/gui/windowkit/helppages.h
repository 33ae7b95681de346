#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

// The help is a folder of HTML pages shown in the user's web browser. The
// main page, quilloryhelp.htm, shows the page named in the URL's fragment,
// so every window opens the main page with its own page as the fragment.
// Translated pages live in a subfolder named after the language ("de/"),
// under the same file names; a page not translated is shown in English.
class HelpPages {
public:
    static inline const QString mainPage = QStringLiteral("quilloryhelp.htm");
    // The folder beside the executable, as the build tree has it.
    static inline const QString besideExecutable = QStringLiteral("WebHelp");
    // Below a data folder (…/share), as an installation has it.
    static inline const QString inDataFolder = QStringLiteral("quillory/help");

    // The pages the windows open, in the order of the help's contents.
    static QStringList pageNames();

    // Where the help is looked for, first match wins: beside the
    // executable, then the data folder of the executable's own prefix, then
    // the desktop's data folders.
    static QStringList searchFolders();
    // For tests: search only these folders; an empty list restores the
    // usual ones.
    static void setSearchFolders(const QStringList &folders);
    // The first search folder that holds the main page, or empty.
    static QString helpFolder();
    // The folder to open page (a file name, perhaps with "#anchor"; empty
    // for the contents) from in language ("de"): the language's subfolder
    // of the help folder where it holds the main page and that page, else
    // the English help itself.
    static QString pageFolder(const QString &page, const QString &language);

    // The file's URL. Every character that a URL reserves ("#", "%", "?",
    // spaces, letters beyond ASCII) is escaped, so the browser opens this
    // very file whatever its folders are called.
    static QString folderItemToURL(const QString &filePath);
    // The main page at mainPagePath, showing page.
    static QUrl pageUrl(const QString &mainPagePath, const QString &page);

    // Opens the help at page (the contents for an empty page) in the web
    // browser. When the help cannot be found or the browser cannot be
    // started, says so in a dialog over parent and returns false.
    static bool showHelpPage(QWidget *parent, const QString &page);

private:
    static void reportMissingHelp(QWidget *parent);
    static void reportNoBrowser(QWidget *parent, const QUrl &url);
};
