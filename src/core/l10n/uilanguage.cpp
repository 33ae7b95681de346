#include "core/l10n/uilanguage.h"

#include "core/model/appsettings.h"

#include <QLocale>

namespace UiLanguage {

namespace {

const char *const settingsKey = "language";

QString &currentLanguage()
{
    static QString language = QStringLiteral("en");
    return language;
}

// "de-AT", "de_AT" and "de" all name German; "C" and "POSIX" name none.
QString codeOf(const QString &name)
{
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
    if (spoken().contains(choice))
        return choice;
    for (const QString &name : desktopLanguages) {
        const QString code = codeOf(name);
        if (spoken().contains(code))
            return code;
    }
    return QStringLiteral("en");
}

QString storedChoice()
{
    const QString choice = AppSettings::open().value(QLatin1String(settingsKey)).toString();
    return spoken().contains(choice) ? choice : QString();
}

void storeChoice(const QString &choice)
{
    QSettings settings = AppSettings::open();
    if (choice.isEmpty())
        settings.remove(QLatin1String(settingsKey));
    else
        settings.setValue(QLatin1String(settingsKey), choice);
}

QString current()
{
    return currentLanguage();
}

void setCurrent(const QString &language)
{
    currentLanguage() = language;
}

} // namespace UiLanguage
