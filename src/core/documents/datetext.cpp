/*
 * Converts dates between QDate and the text forms the files hold. write gives ISO text and readIso
 * takes it back; readShort and readNumeric try the older locale-style forms. Each reader ends in
 * valid, so a date comes back only with a year from 1 to 9999, and two-digit years are placed by
 * fullYear. orderOf and describe find a locale's field order and name it for the user.
 */
#include "core/documents/datetext.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace {

// Rewrites the date format's field runs outside quoted literals: every run
// of 'y' becomes year, and "dd" and "MM" become "d" and "M", which read one
// or two digits.
QString lenientFormat(const QString &format, const QString &year)
{
    // With year "yy", the format "dd/MM/yyyy" becomes "d/M/yy". Text between single quotes is
    // copied unchanged, so a literal 'y' or "dd" there is kept.
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
            ++i;
            continue;
        }
        // A run is the longest stretch of one repeated character, so "yyyy" is replaced by year as
        // a whole, not letter by letter.
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (!quoted && c == QLatin1Char('y'))
            out += year;
        else if (!quoted && run == 2 && (c == QLatin1Char('d') || c == QLatin1Char('M')))
            out += c;
        else
            out += format.mid(i, run);
        i += run;
    }
    return out;
}

// The value of text made of 1 to maxDigits ASCII digits, or -1.
int number(const QString &text, int minDigits, int maxDigits)
{
    if (text.size() < minDigits || text.size() > maxDigits)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// Only the years that write gives four digits to: anything else would not
// read back as itself.
std::optional<QDate> valid(QDate date)
{
    // QDate's own validity check would also accept years below 1 and above 9999.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return std::nullopt;
    return date;
}

} // namespace

QString DateText::write(QDate date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<QDate> DateText::readIso(const QString &text)
{
    // A sign cannot get through, because "-2026-09-02" splits into four parts and is refused.
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 3 || parts.at(1).size() != 2 || parts.at(2).size() != 2)
        return std::nullopt;
    const int year = number(parts.at(0), 4, 4);
    const int month = number(parts.at(1), 2, 2);
    const int day = number(parts.at(2), 2, 2);
    // A year of "0000" is refused here. A month or day of "00" passes, but it makes an invalid
    // QDate, which valid then refuses.
    if (year <= 0 || month < 0 || day < 0)
        return std::nullopt;
    return valid(QDate(year, month, day));
}

std::optional<QDate> DateText::readShort(
    const QString &rawText, const QLocale &locale, int thisYear)
{
    const QString text = rawText.trimmed();
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);

    // The two-digit form goes first: the four-digit pattern would take
    // "26" as the year 26.
    QDate d = locale.toDate(text, lenientFormat(shortFormat, QStringLiteral("yy")));
    if (d.isValid())
        return valid(QDate(fullYear(d.year() % 100, thisYear), d.month(), d.day()));
    return valid(locale.toDate(text, lenientFormat(shortFormat, QStringLiteral("yyyy"))));
}

std::optional<QDate> DateText::readNumeric(
    const QString &text, Order order, QChar separator, int yearDigits, int thisYear)
{
    const QStringList parts = text.trimmed().split(separator);
    if (parts.size() != 3)
        return std::nullopt;
    // Where each field stands: day, month, year.
    std::array<int, 3> at { 0, 1, 2 };
    if (order == Order::MonthDayYear)
        at = { 1, 0, 2 };
    else if (order == Order::YearMonthDay)
        at = { 2, 1, 0 };
    const int day = number(parts.at(at[0]), 1, 2);
    const int month = number(parts.at(at[1]), 1, 2);
    // The year must have exactly yearDigits digits: with 4, "26" is refused, and with 2, "2026"
    // is.
    int year = number(parts.at(at[2]), yearDigits, yearDigits);
    if (day < 0 || month < 0 || year < 0)
        return std::nullopt;
    if (yearDigits == 2)
        year = fullYear(year, thisYear);
    return valid(QDate(year, month, day));
}

DateText::Order DateText::orderOf(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype day = format.indexOf(QLatin1Char('d'));
    const qsizetype month = format.indexOf(QLatin1Char('M'));
    const qsizetype year = format.indexOf(QLatin1Char('y'));
    if (day < 0 || month < 0 || year < 0)
        return Order::DayMonthYear;
    if (year < month && year < day)
        return Order::YearMonthDay;
    // A year written first wins whatever the other two do. For "M/d/yy", month is at 0 and day at
    // 2, so the order is MonthDayYear.
    return month < day ? Order::MonthDayYear : Order::DayMonthYear;
}

QString DateText::describe(Order order)
{
    switch (order) {
    case Order::MonthDayYear:
        return QCoreApplication::translate("DateText", "month/day/year");
    case Order::YearMonthDay:
        return QCoreApplication::translate("DateText", "year/month/day");
    case Order::DayMonthYear:
        break;
    }
    return QCoreApplication::translate("DateText", "day/month/year");
}

int DateText::fullYear(int twoDigitYear, int thisYear)
{
    const int windowEnd = thisYear + 20;
    // The double modulo keeps the remainder in 0..99 even when twoDigitYear exceeds windowEnd.
    // With thisYear 2026, windowEnd is 2046: 26 gives 2046 - 20 = 2026, 50 gives 2046 - 96 = 1950
    // and 46 gives 2046, so the years run from 1947 to 2046.
    const int yearsBeforeEnd = ((windowEnd - twoDigitYear) % 100 + 100) % 100;
    return windowEnd - yearsBeforeEnd;
}
