#include "core/l10n/translations.h"

#include "core/l10n/uilanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace Translations {

namespace {

void addFolder(QStringList &folders, const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    if (!folders.contains(clean))
        folders << clean;
}

bool loadInto(QCoreApplication *app, const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        auto *translator = new QTranslator(app);
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

// The desktop's own locale stays where it speaks the language (de_AT
// keeps its dates for German, and the plain "C" locale of a script stays
// for English); otherwise the language's own locale takes its place.
void followWithLocale(const QString &language)
{
    const QLocale system = QLocale::system();
    const QLocale wanted(language);
    const bool systemSpeaksIt = system.language() == wanted.language()
        || (system.language() == QLocale::C && wanted.language() == QLocale::English);
    QLocale::setDefault(systemSpeaksIt ? system : wanted);
}

} // namespace

QStringList searchFolders()
{
    QStringList folders;
    const QString appDir = QCoreApplication::applicationDirPath();
    addFolder(folders, appDir + QStringLiteral("/translations"));
    addFolder(folders, appDir + QStringLiteral("/../share/quillory/translations"));
    for (const QString &data :
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        addFolder(folders, data + QStringLiteral("/quillory/translations"));
    return folders;
}

bool install(QCoreApplication *app, const QString &language)
{
    UiLanguage::setCurrent(language);
    followWithLocale(language);
    if (language == QLatin1String("en"))
        return true;
    // Qt's dialogs: Debian's qt6-translations-l10n puts them here.
    loadInto(app, QStringLiteral("qtbase_") + language,
        { QLibraryInfo::path(QLibraryInfo::TranslationsPath) });
    return loadInto(app, QStringLiteral("quillory_") + language, searchFolders());
}

bool installChosen(QCoreApplication *app)
{
    return install(
        app, UiLanguage::resolve(UiLanguage::storedChoice(), QLocale::system().uiLanguages()));
}

} // namespace Translations
