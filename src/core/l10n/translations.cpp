#include "core/l10n/translations.h"

#include "core/l10n/uilanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

QTranslator *loadInto(QObject *owner, const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        // QTranslator would fall back from quillory_de_CH to quillory_de by
        // itself; only the file named is wanted.
        if (!QFileInfo::exists(folder + QLatin1Char('/') + name + QStringLiteral(".qm")))
            continue;
        auto *translator = new QTranslator(owner);
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            return translator;
        }
        delete translator;
    }
    return nullptr;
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

bool installOwn(
    QObject *owner, const QString &language, const QLocale &teacher, const QStringList &folders)
{
    if (language == QLatin1String("en"))
        return true;
    if (!loadInto(owner, QStringLiteral("quillory_") + language, folders))
        return false;
    // Installed last, the regional translation is asked first; it holds only
    // the texts that differ, and the language's own answer for the rest.
    const QString region = UiLanguage::regionalForm(language, teacher);
    if (!region.isEmpty())
        loadInto(owner, QStringLiteral("quillory_") + region, folders);
    return true;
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
    return installOwn(app, language, UiLanguage::teacherLocale(), searchFolders());
}

bool installChosen(QCoreApplication *app, const AppSettings &settings)
{
    return install(app,
        UiLanguage::resolve(UiLanguage::storedChoice(settings), QLocale::system().uiLanguages()));
}

} // namespace Translations
