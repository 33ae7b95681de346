/*
 * Keeps the interface language and the teacher's locale as function-local statics and chooses the
 * language from a stored choice or the desktop's languages. The language starts as "en", and the
 * teacher's locale falls back to the system's until one is set. setCurrent and setTeacherLocale
 * both reinstall NameTables from currentLocale, so the name tables follow whichever of the two
 * changed last.
 */
#include "core/l10n/uilanguage.h"

#include "core/l10n/nametables.h"
#include "core/model/appsettings.h"

#include <QLocale>

#include <optional>

namespace UiLanguage {

namespace {

QString &currentLanguage()
{
    static QString language = QStringLiteral("en");
    return language;
}

std::optional<QLocale> &chosenTeacherLocale()
{
    static std::optional<QLocale> locale;
    return locale;
}

// Where Spanish is spoken outside Spain, the Latin American words are the
// ones a teacher knows (es_MX, es_AR, es_US ... all take es_419).
bool speaksLatinAmericanSpanish(const QLocale &locale)
{
    const QLocale::Territory territory = locale.territory();
    // AnyTerritory is excluded, so a plain "es" locale gets no regional form.
    return territory != QLocale::Spain && territory != QLocale::AnyTerritory
        && territory != QLocale::EquatorialGuinea;
}

// "de-AT", "de_AT" and "de" all name German; "C" and "POSIX" name none.
QString codeOf(const QString &name)
{
    // "de-AT" parses to German and gives "de"; C or no language gives an empty code, which no
    // spoken language matches.
    const QLocale locale(name);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QString();
    return QLocale::languageToCode(locale.language());
}

} // namespace

QStringList spoken()
{
    return { QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
        QStringLiteral("es") };
}

QString resolve(const QString &choice, const QStringList &desktopLanguages)
{
    // A spoken choice wins; otherwise the first desktop language with a spoken code does. With no
    // choice and desktop languages it_IT then fr_CA, the result is "fr"; with none spoken it is
    // "en".
    if (spoken().contains(choice))
        return choice;
    for (const QString &name : desktopLanguages) {
        const QString code = codeOf(name);
        if (spoken().contains(code))
            return code;
    }
    return QStringLiteral("en");
}

QString storedChoice(const AppSettings &settings)
{
    // A stored value outside the spoken list reads as empty, which resolve takes as no choice.
    const QString choice = settings.value(AppSettings::Language);
    return spoken().contains(choice) ? choice : QString();
}

void storeChoice(AppSettings &settings, const QString &choice)
{
    settings.setValue(AppSettings::Language, choice);
}

QString current()
{
    return currentLanguage();
}

void setCurrent(const QString &language)
{
    currentLanguage() = language;
    NameTables::install(currentLocale());
}

QLocale teacherLocale()
{
    return chosenTeacherLocale().value_or(QLocale::system());
}

void setTeacherLocale(const QLocale &locale)
{
    chosenTeacherLocale() = locale;
    NameTables::install(currentLocale());
}

QString regionalForm(const QString &language, const QLocale &teacher)
{
    // With language "es", a teacher in es_MX gives "es_419" and one in es_ES gives nothing; a
    // teacher of another language never gets a regional form.
    if (teacher.language() != QLocale(language).language())
        return QString();
    if (language == QLatin1String("de")
        && (teacher.territory() == QLocale::Switzerland
            || teacher.territory() == QLocale::Liechtenstein))
        return QStringLiteral("de_CH");
    if (language == QLatin1String("es") && speaksLatinAmericanSpanish(teacher))
        return QStringLiteral("es_419");
    return QString();
}

QLocale currentLocale()
{
    const QString language = current();
    const QLocale teacher = teacherLocale();
    // For a non-English language the teacher's whole locale is used when it speaks that language
    // (de_AT for "de"); a teacher in fr_FR with "de" gets plain German, and English always gets
    // the plain English locale.
    if (language != QLatin1String("en") && teacher.language() == QLocale(language).language())
        return teacher;
    return QLocale(language);
}

} // namespace UiLanguage
