#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

// The text forms of a date in the files. They are written as ISO 8601,
// yyyy-MM-dd, which reads the same on every machine; files written before
// that hold the short date of the writer's locale, whose forms are read here
// one at a time (FileDates decides which one a file holds).
class DateText {
public:
    // The order of day, month and year in a numeric date.
    enum class Order { DayMonthYear, MonthDayYear, YearMonthDay };

    static QString write(QDate date);

    // yyyy-MM-dd exactly, as write gives it.
    static std::optional<QDate> readIso(const QString &text);

    // The locale's short form with a four- or two-digit year; day and month
    // may have one digit or two. Two-digit years fall in the century window
    // that ends twenty years after thisYear.
    static std::optional<QDate> readShort(const QString &text, const QLocale &locale, int thisYear);

    // Three numbers in order, joined by separator: day and month of one or
    // two digits, the year of exactly yearDigits (2 or 4) digits.
    static std::optional<QDate> readNumeric(
        const QString &text, Order order, QChar separator, int yearDigits, int thisYear);

    // The order of the fields in the locale's short date.
    static Order orderOf(const QLocale &locale);
    // "day/month/year" and so on, for telling the user.
    static QString describe(Order order);

    // The year ending in twoDigitYear within the hundred years that end
    // twenty years after thisYear, whatever the century.
    static int fullYear(int twoDigitYear, int thisYear);
};
