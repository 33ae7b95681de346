#pragma once

#include <QString>
#include <QStringList>

class AppSettings;
class QCoreApplication;
class QLocale;
class QObject;

// Loads the program's translation and Qt's own (for the file, print and
// message dialogs) into the running application, and makes the language's
// locale the default where the desktop's locale speaks another language, so
// that dates, month and day names follow the texts.
namespace Translations {

// Where the compiled translations (quillory_de.qm ...) are looked for:
// beside the executable (the build tree), the data folder of the
// executable's own prefix, then the desktop's data folders.
QStringList searchFolders();

// Installs the translations of language ("en" needs none) into app, which
// owns them from then on, and records the language as UiLanguage's
// current one; the regional form of the desktop's locale goes over it.
// Returns false when Quillory's own translation of a language
// other than English cannot be found; the texts then stay English.
bool install(QCoreApplication *app, const QString &language);

// Installs Quillory's own translation of language from the first of
// folders that holds it and, over it, the regional form the teacher's
// locale asks for (quillory_de_CH over quillory_de), if there is one.
// owner owns the translators; deleting it uninstalls them. False when the
// language's own translation is missing.
bool installOwn(
    QObject *owner, const QString &language, const QLocale &teacher, const QStringList &folders);

// The language the stored choice and the desktop's languages ask for,
// installed as install() does.
bool installChosen(QCoreApplication *app, const AppSettings &settings);

} // namespace Translations
