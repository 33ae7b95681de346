#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class AppSettings;

// The language Quillory speaks. It follows the desktop (LANGUAGE,
// LC_MESSAGES, LANG, as QLocale::uiLanguages() reads them) unless the
// teacher chose one in the preferences; the choice is kept in the
// application's settings and applies from the next start. Languages are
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
QString storedChoice(const AppSettings &settings);
void storeChoice(AppSettings &settings, const QString &choice);

// The language this process speaks, set when its translations are
// installed; English until then. Setting it, or the teacher's locale,
// makes the name tables (NameTables) of the locale that results.
QString current();
void setCurrent(const QString &language);

// The teacher's own locale: the desktop's (QLocale::system()) unless one
// was set, as a test does.
QLocale teacherLocale();
void setTeacherLocale(const QLocale &locale);

// The regional form of a language that the teacher's locale asks for, as
// the suffix of its translation ("de_CH", "es_419"), or "" where the
// language's own texts serve: Swiss German writes "ss" for "ß", Latin
// American Spanish has words of its own. Only where the teacher's locale
// speaks the language itself.
QString regionalForm(const QString &language, const QLocale &teacher);

// The locale whose month and day names the program shows: the teacher's
// whole locale where it speaks the interface's language (an Austrian
// desktop gives "Jänner" in German), else the language's own. English keeps
// its own names on every desktop.
QLocale currentLocale();

} // namespace UiLanguage
