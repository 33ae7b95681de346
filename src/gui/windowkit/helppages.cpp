/*
 * Finds the help folder by trying candidate folders in order, and chooses a language subfolder
 * only when it holds both the main page and the page asked for. It then opens the main page in the
 * browser with that page as the URL fragment. searchFolders feeds helpFolder, helpFolder feeds
 * pageFolder, and showHelpPage joins pageFolder to pageUrl and the browser. When the help is
 * missing or no browser takes the URL, a note dialog over the parent says so. A process-wide
 * override list, set for tests, replaces the usual folders whenever it is non-empty.
 */
#include "gui/windowkit/helppages.h"

#include "core/l10n/uilanguage.h"
#include "core/model/globals.h"
#include "gui/platform/dialogservice.h"
#include "gui/platform/helpbrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A function-local static gives the process one override list, made on first use; an empty list
// means no override.
QStringList &searchOverride()
{
    static QStringList folders;
    return folders;
}

// Cleaning makes two spellings of one folder compare equal, so the list and the missing-help
// message name each place once. For example, "/opt/app/bin/../share/x" cleans to
// "/opt/app/share/x" and is skipped if a data location already gave that folder.
void addFolder(QStringList &folders, const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    if (!folders.contains(clean))
        folders << clean;
}

} // namespace

QStringList HelpPages::pageNames()
{
    return {
        QStringLiteral("input_dialog_box.htm"),
        QStringLiteral("start_and_stop_dates.htm"),
        QStringLiteral("holiday_dates.htm"),
        QStringLiteral("event_dates.htm"),
        QStringLiteral("calendar.htm"),
        QStringLiteral("preferences.htm"),
        QStringLiteral("export_names.htm"),
        QStringLiteral("school_calendar.htm"),
    };
}

QStringList HelpPages::searchFolders()
{
    // An override is returned as given, neither cleaned nor stripped of duplicates.
    if (!searchOverride().isEmpty())
        return searchOverride();
    QStringList folders;
    const QString appDir = QCoreApplication::applicationDirPath();
    // With the executable in /usr/bin, this gives /usr/bin/WebHelp, and the next line gives
    // /usr/share/ followed by inDataFolder.
    addFolder(folders, appDir + u'/' + besideExecutable);
    // An installation moved to another prefix still finds its own help.
    addFolder(folders, appDir + QStringLiteral("/../share/") + inDataFolder);
    for (const QString &data :
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        addFolder(folders, data + u'/' + inDataFolder);
    return folders;
}

void HelpPages::setSearchFolders(const QStringList &folders)
{
    searchOverride() = folders;
}

QString HelpPages::helpFolder()
{
    for (const QString &folder : searchFolders()) {
        // A folder counts only if the main page itself is a regular file there; a folder holding
        // other pages but no main page is passed over.
        if (QFileInfo(QDir(folder).filePath(mainPage)).isFile())
            return folder;
    }
    // The null result makes showHelpPage report the help as missing instead of building a URL.
    return QString();
}

QString HelpPages::folderItemToURL(const QString &filePath)
{
    return QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath()).toString(QUrl::FullyEncoded);
}

QUrl HelpPages::pageUrl(const QString &mainPagePath, const QString &page)
{
    // absoluteFilePath resolves a relative path against the current directory, since a file URL
    // needs a full path.
    QUrl url = QUrl::fromLocalFile(QFileInfo(mainPagePath).absoluteFilePath());
    // The contents are asked for with an empty fragment, not with none, so
    // that the main page is told which page to show in every case.
    url.setFragment(page.isNull() ? QLatin1String("") : page, QUrl::DecodedMode);
    return url;
}

QString HelpPages::pageFolder(const QString &page, const QString &language)
{
    const QString english = helpFolder();
    // Falls back to the English folder when no help was found, no language is given, or English is
    // asked for.
    if (english.isEmpty() || language.isEmpty() || language == QLatin1String("en"))
        return english;
    const QDir translated(QDir(english).filePath(language));
    // Only the file part is checked, since the anchor is no file: "calendar.htm#dates" gives
    // "calendar.htm". An empty page (the contents) needs only the main page.
    const QString file = page.section(QLatin1Char('#'), 0, 0);
    if (QFileInfo(translated.filePath(mainPage)).isFile()
        && (file.isEmpty() || QFileInfo(translated.filePath(file)).isFile()))
        return translated.path();
    return english;
}

bool HelpPages::showHelpPage(QWidget *parent, const QString &page)
{
    // The current interface language picks the folder, so each call follows a language change.
    const QString folder = pageFolder(page, UiLanguage::current());
    if (folder.isEmpty()) {
        reportMissingHelp(parent);
        return false;
    }
    const QUrl url = pageUrl(QDir(folder).filePath(mainPage), page);
    if (HelpBrowser::openUrl(url))
        return true;
    // The dialog shows the URL so the user can open it by hand.
    reportNoBrowser(parent, url);
    return false;
}

void HelpPages::reportMissingHelp(QWidget *parent)
{
    QStringList places;
    // Native separators show the folders as the user's file manager writes them.
    for (const QString &folder : searchFolders())
        places << QDir::toNativeSeparators(folder);
    DialogService::tell(parent, DialogService::Icon::Note,
        QCoreApplication::translate("HelpPages", "Help Not Found"),
        QCoreApplication::translate("HelpPages", "The help pages of Quillory cannot be found"),
        QCoreApplication::translate("HelpPages", "Quillory looked for “%1” in these folders:")
                .arg(mainPage)
            + Globals::CR() + places.join(Globals::CR()) + Globals::CR2()
            + QCoreApplication::translate(
                "HelpPages", "Installing Quillory again puts the help back in place."));
}

void HelpPages::reportNoBrowser(QWidget *parent, const QUrl &url)
{
    DialogService::tell(parent, DialogService::Icon::Note,
        QCoreApplication::translate("HelpPages", "No Web Browser"),
        QCoreApplication::translate("HelpPages", "The help could not be shown in a web browser"),
        QCoreApplication::translate("HelpPages",
            "Quillory asked the desktop to open the help, but no web browser took "
            "it. You can open this page in a browser yourself:")
            + Globals::CR() + url.toString(QUrl::FullyEncoded));
}
