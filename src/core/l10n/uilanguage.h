#pragma once

#include <QString>
#include <QStringList>

// The language Quillory speaks. It follows the desktop (LANGUAGE,
// LC_MESSAGES, LANG, as QLocale::uiLanguages() reads them) unless the
// teacher chose one in the preferences; the choice is kept in the
// application's QSettings and applies from the next start. Languages are
// named by their ISO 639 codes: "en", "de", "fr", "es".
namespace UiLanguage {

// English first: the language of the program's own texts.
QStringList spoken();

// The language for a stored choice ("" follows the desktop) and the
// desktop's languages in order of preference ("de-AT", "fr_CA", "de"):
// the choice if Quillory speaks it, else the first desktop language it
// speaks, else English.
QString resolve(const QString &choice, const QStringList &desktopLanguages);

// The stored choice, "" for the desktop's language.
QString storedChoice();
void storeChoice(const QString &choice);

// The language this process speaks, set when its translations are
// installed; English until then.
QString current();
void setCurrent(const QString &language);

} // namespace UiLanguage
