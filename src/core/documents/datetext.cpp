#include "core/documents/datetext.h"

namespace {

// Rewrites the date format's field runs outside quoted literals: every run
// of 'y' becomes year; with lenient set, "dd" and "MM" become "d" and "M",
// which read one or two digits.
QString rewriteFormat(const QString &format, const QString &year, bool lenient)
{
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
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (!quoted && c == QLatin1Char('y'))
            out += year;
        else if (!quoted && lenient && run == 2 && (c == QLatin1Char('d') || c == QLatin1Char('M')))
            out += c;
        else
            out += format.mid(i, run);
        i += run;
    }
    return out;
}

} // namespace

QString DateText::fourDigitYearFormat(const QLocale &locale)
{
    return rewriteFormat(locale.dateFormat(QLocale::ShortFormat), QStringLiteral("yyyy"), false);
}

QString DateText::write(QDate date, const QLocale &locale)
{
    return locale.toString(date, fourDigitYearFormat(locale));
}

QString DateText::withYearAndLenientFields(const QString &format, const QString &year)
{
    return rewriteFormat(format, year, true);
}

int DateText::fullYear(int twoDigitYear, int thisYear)
{
    const int windowEnd = thisYear + 20;
    const int yearsBeforeEnd = ((windowEnd - twoDigitYear) % 100 + 100) % 100;
    return windowEnd - yearsBeforeEnd;
}

QDate DateText::fromTwoDigitYear(QDate parsed)
{
    const int year = fullYear(parsed.year() % 100, QDate::currentDate().year());
    return QDate(year, parsed.month(), parsed.day());
}

std::optional<QDate> DateText::read(const QString &rawText, const QLocale &locale)
{
    const QString text = rawText.trimmed();
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);

    // The two-digit form goes first: the four-digit pattern would take
    // "26" as the year 26.
    QDate d = locale.toDate(text, withYearAndLenientFields(shortFormat, QStringLiteral("yy")));
    if (d.isValid())
        return fromTwoDigitYear(d);
    d = locale.toDate(text, withYearAndLenientFields(shortFormat, QStringLiteral("yyyy")));
    if (d.isValid())
        return d;
    d = QDate::fromString(text, Qt::ISODate);
    if (d.isValid())
        return d;
    return std::nullopt;
}
