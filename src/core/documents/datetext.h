#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

// The text form in which the files store a date: the short date of the
// user's locale, but always with a four-digit year, since several locales'
// short formats have two-digit years that would read back a century early.
class DateText
{
public:
    static QString write(QDate date, const QLocale &locale = QLocale());

    // Accepts the locale's short form with a four- or two-digit year and
    // ISO yyyy-MM-dd. Two-digit years, written by older programs, fall in
    // the century window that ends twenty years after today.
    static std::optional<QDate> read(const QString &text, const QLocale &locale = QLocale());

    static QString fourDigitYearFormat(const QLocale &locale);

    // The year ending in twoDigitYear within the hundred years that end
    // twenty years after thisYear, whatever the century.
    static int fullYear(int twoDigitYear, int thisYear);

private:
    static QString withYearAndLenientFields(const QString &format, const QString &year);
    static QDate fromTwoDigitYear(QDate parsed);
};
