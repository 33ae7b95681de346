/*
 * Collects a file's date texts with their field names, and decide reads them together. If every
 * text is ISO, those dates are taken. Otherwise each candidate form reads every text, and
 * bestReadings keeps the readings that read the most dates, keep the session in order and avoid
 * last-resort forms, sorted by rank; the first is taken. Texts that form could not read become
 * today. When another kept reading disagrees, tellAmbiguity writes the message that notices passes
 * on.
 */
#include "core/documents/filedates.h"

#include <QCoreApplication>

#include <algorithm>

FileDates::FileDates(const QLocale &locale, QDate today)
    : m_locale(locale)
    , m_today(today)
{
}

int FileDates::add(const QString &text, const QString &field)
{
    m_texts << text;
    m_fields << field;
    return int(m_texts.size() - 1);
}

void FileDates::setSession(int start, int stop)
{
    m_sessionStart = start;
    m_sessionStop = stop;
}

QDate FileDates::date(int index) const
{
    // Before decide, or for an index out of range, this gives today.
    return index >= 0 && index < m_dates.size() ? m_dates.at(index) : m_today;
}

// The reader's own short form, the C locale's (the short date of machines
// with no regional settings, with English month names), and every numeric
// form in common use. A two-digit year first is rare (the locales that write
// it read it as their own form) and reads nearly every day-first date with a
// two-digit year, 02.09.26 as 2002-09-26: it would make each such file look
// ambiguous, so it is only a last resort.
QList<FileDates::Form> FileDates::forms() const
{
    using Order = DateText::Order;
    // Twenty forms in all: the locale's short date, the C locale's, and numeric forms in three
    // orders, two year lengths and three separators. Ranks are 0 for the locale's own short date;
    // 1 for the C locale's form when the locale writes day first, else 2; and 1 for numeric forms
    // in the locale's own order, else 2.
    const int thisYear = m_today.year();
    const Order own = DateText::orderOf(m_locale);
    const QLocale locale = m_locale;
    QList<Form> out;
    out << Form { own, 0, false, [locale, thisYear](const QString &text) {
                     return DateText::readShort(text, locale, thisYear);
                 } };
    out << Form { Order::DayMonthYear, own == Order::DayMonthYear ? 1 : 2, false,
        [thisYear](
            const QString &text) { return DateText::readShort(text, QLocale::c(), thisYear); } };
    for (const Order order : { Order::DayMonthYear, Order::MonthDayYear, Order::YearMonthDay }) {
        for (const int digits : { 4, 2 }) {
            const int rank = order == own ? 1 : 2;
            const bool lastResort = order == Order::YearMonthDay && digits == 2;
            for (const QChar separator : { u'/', u'.', u'-' }) {
                out << Form { order, rank, lastResort, [=](const QString &text) {
                                 return DateText::readNumeric(
                                     text, order, separator, digits, thisYear);
                             } };
            }
        }
    }
    return out;
}

FileDates::Reading FileDates::readAll(const Form &form) const
{
    Reading r;
    r.form = &form;
    for (const QString &text : m_texts) {
        const std::optional<QDate> date = form.read(text);
        r.dates << date;
        if (date)
            ++r.readCount;
    }
    if (m_sessionStart >= 0 && m_sessionStop >= 0) {
        const std::optional<QDate> start = r.dates.value(m_sessionStart);
        const std::optional<QDate> stop = r.dates.value(m_sessionStop);
        // A missing date counts as in order, because only two read dates can show the session
        // backwards; value gives nullopt for an index past the list.
        r.sessionInOrder = !start || !stop || *start <= *stop;
    }
    return r;
}

bool FileDates::allIso()
{
    QList<QDate> dates;
    for (const QString &text : m_texts) {
        const std::optional<QDate> date = DateText::readIso(text);
        if (!date)
            return false;
        dates << *date;
    }
    // m_dates is replaced only when every text reads. With no texts at all this succeeds with an
    // empty list, and decide stops there.
    m_dates = dates;
    return true;
}

// The readings that read the most dates, those with the session in order
// if there are any and those not of a last-resort form if there are any,
// the preferred first.
QList<FileDates::Reading> FileDates::bestReadings(const QList<Form> &forms) const
{
    QList<Reading> readings;
    for (const Form &form : forms)
        readings << readAll(form);
    const int most = std::max_element(
        readings.cbegin(), readings.cend(), [](const Reading &a, const Reading &b) {
            return a.readCount < b.readCount;
        })->readCount;
    // For a session start "02/09/2026" and stop "30/09/2026", a month-first form reads only the
    // start while a day-first form reads both, so only the day-first readings stay.
    readings.removeIf([most](const Reading &r) { return r.readCount < most; });
    const bool anyInOrder = std::any_of(
        readings.cbegin(), readings.cend(), [](const Reading &r) { return r.sessionInOrder; });
    if (anyInOrder)
        readings.removeIf([](const Reading &r) { return !r.sessionInOrder; });
    const bool anyCommon = std::any_of(
        readings.cbegin(), readings.cend(), [](const Reading &r) { return !r.form->lastResort; });
    if (anyCommon)
        readings.removeIf([](const Reading &r) { return r.form->lastResort; });
    // The sort is stable, so among equal ranks the order of forms() decides: the locale's own
    // short date, then the C locale's, then the numeric forms.
    std::stable_sort(readings.begin(), readings.end(),
        [](const Reading &a, const Reading &b) { return a.form->rank < b.form->rank; });
    return readings;
}

void FileDates::decide()
{
    m_unreadable = 0;
    m_ambiguity.clear();
    if (allIso())
        return;
    const QList<Form> candidates = forms();
    const QList<Reading> best = bestReadings(candidates);
    // forms() always yields forms and the count filter keeps the maximum, so best is never empty.
    // taken.form points into candidates, which lives until decide returns.
    const Reading &taken = best.first();
    m_dates.clear();
    for (const std::optional<QDate> &date : taken.dates)
        m_dates << date.value_or(m_today);
    m_unreadable = int(m_texts.size()) - taken.readCount;
    // When nothing read, every date is today and no ambiguity is reported.
    if (taken.readCount == 0)
        return;
    for (const Reading &other : best) {
        // best still holds taken itself, so only a reading with different dates is reported, and
        // only the first such one.
        if (other.dates != taken.dates) {
            tellAmbiguity(taken, other);
            break;
        }
    }
}

QString FileDates::spelled(QDate date) const
{
    // Uses English month names whatever the locale, as in "2 September 2026", so day and month
    // cannot be confused.
    return QLocale(QLocale::English).toString(date, QStringLiteral("d MMMM yyyy"));
}

// Shows the session start when the readings differ there, which they
// nearly always do: it is the date a teacher knows best.
void FileDates::tellAmbiguity(const Reading &taken, const Reading &other)
{
    int shown = -1;
    const auto differs = [&](int i) {
        return i >= 0 && taken.dates.at(i) && other.dates.at(i)
            && *taken.dates.at(i) != *other.dates.at(i);
    };
    if (differs(m_sessionStart))
        shown = m_sessionStart;
    for (int i = 0; shown < 0 && i < taken.dates.size(); ++i) {
        if (differs(i))
            shown = i;
    }
    if (shown < 0)
        shown = m_sessionStart >= 0 ? m_sessionStart : 0;
    // Rank 0 or 1 means the locale's own short date, a numeric form in its own order, or the C
    // locale's form for a day-first locale; all of them are called this computer's way.
    const QString way = taken.form->rank <= 1
        ? QCoreApplication::translate("FileDates", "%1, the way this computer writes dates")
              .arg(DateText::describe(taken.form->order))
        : DateText::describe(taken.form->order);
    QString text = QCoreApplication::translate("FileDates",
        "The dates in this file could be read in more than one way. "
        "They were read as %1, so %2 is %3")
                       .arg(way, m_fields.at(shown), spelled(m_dates.at(shown)));
    // The other reading's value is added only if that reading read this date.
    if (other.dates.at(shown)) {
        text += QCoreApplication::translate("FileDates", "; read as %1, it would be %2")
                    .arg(DateText::describe(other.form->order), spelled(*other.dates.at(shown)));
    }
    m_ambiguity = text + QLatin1Char('.');
}

QStringList FileDates::notices() const
{
    QStringList out;
    if (!m_ambiguity.isEmpty())
        out << m_ambiguity;
    if (m_unreadable > 0) {
        out << QCoreApplication::translate("FileDates",
            "%1 date(s) in this file could not be read in any form and were "
            "set to today, %2.")
                   .arg(m_unreadable)
                   .arg(spelled(m_today));
    }
    // The pointer to Set Dates is added only when there is some other notice, and it comes last.
    if (!out.isEmpty()) {
        out << QCoreApplication::translate("FileDates",
            "Check the session, holiday and event dates with "
            "Options > Set Dates.");
    }
    return out;
}
