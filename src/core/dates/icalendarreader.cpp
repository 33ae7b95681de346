/*
 * Reads an iCalendar file into the holiday and event entries that fall within a class's session.
 * readFile opens the file and limits its size. read checks that the text looks like a calendar,
 * parses it with libical and refuses it on any parse error that matters, then passes the calendars
 * to a Reader. The Reader first gathers the RECURRENCE-ID overrides of all calendars by UID. For
 * each VEVENT, Expansion then produces its start times from DTSTART, RRULE, RDATE and EXDATE;
 * overridden starts are removed and occurrences that touch the session are kept. Problems met
 * while reading entries are thrown as Refusal and turned into an error result in read, so a file
 * yields either all its entries or none.
 */
#include "core/dates/icalendarreader.h"

#include "core/model/pstring.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <libical/ical.h>
#include <memory>
#include <optional>
#include <set>

namespace {

struct ComponentFree {
    // Deleter for ComponentPtr, so the parsed root is freed on every return path of read.
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentFree>;

struct IteratorFree {
    // Deleter for IteratorPtr, so a recurrence iterator is freed even when addRule throws.
    void operator()(icalrecur_iterator *i) const { icalrecur_iterator_free(i); }
};
using IteratorPtr = std::unique_ptr<icalrecur_iterator, IteratorFree>;

constexpr qint64 SecondsPerDay = 86400;
// No school entry lasts ten years: a longer one is a mistake in the file,
// and refusing it keeps date arithmetic far from its limits.
constexpr qint64 LongestSpan = 3660 * SecondsPerDay;
// Steps of all recurrence rules of one file, before and within the session.
constexpr int IterationBudget = 200000;

// Why reading stopped: a reason for the teacher.
struct Refusal {
    // Already translated; read places it after the file name in its "is damaged" message.
    QString reason;
};

// Wall-clock fields in the entry's own zone. QDateTime in UTC is only the
// arithmetic: no zone conversion ever happens on these values.
QDateTime wallClock(const icaltimetype &t)
{
    // A whole-day value becomes midnight, so date-only and timed values can be compared and
    // subtracted alike.
    const QDate day(t.year, t.month, t.day);
    if (t.is_date)
        return QDateTime(day, QTime(0, 0), Qt::UTC);
    // iCalendar allows a leap second written as 60, which QTime rejects, so seconds are capped at
    // 59.
    return QDateTime(day, QTime(t.hour, t.minute, std::min(t.second, 59)), Qt::UTC);
}

// A time given in another zone (a UTC EXDATE, a DTEND with its own TZID)
// as the wall clock of the entry's start.
icaltimetype inZoneOf(icaltimetype t, const icaltimetype &start)
{
    // Dates, floating times and times already in the start's zone are returned unchanged;
    // conversion happens only when both sides have different zones.
    if (t.is_date || start.is_date || !t.zone || !start.zone || t.zone == start.zone)
        return t;
    // The cast only meets libical's non-const parameter.
    return icaltime_convert_to_zone(t, const_cast<icaltimezone *>(start.zone));
}

qint64 durationSeconds(const icaldurationtype &d)
{
    // Weeks count as seven days: P1W2D gives 9 days, 777600 seconds before hours, minutes and
    // seconds are added.
    const qint64 days = qint64(d.weeks) * 7 + d.days;
    const qint64 seconds
        = days * SecondsPerDay + qint64(d.hours) * 3600 + qint64(d.minutes) * 60 + d.seconds;
    return d.is_neg ? -seconds : seconds;
}

// How long each occurrence lasts, in wall-clock seconds: DTEND, else
// DURATION, else one day for a whole-day entry and no time for the rest.
qint64 entryLength(icalcomponent *event, const icaltimetype &start)
{
    // Default when neither DTEND nor DURATION is given: one day for a date, an instant for a timed
    // entry.
    qint64 length = start.is_date ? SecondsPerDay : 0;
    if (icalproperty *end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        const icaltimetype t = icalproperty_get_datetime_with_component(end, event);
        // A DTEND in another zone is first read as the start's wall clock, so the length is in
        // wall-clock seconds.
        if (!icaltime_is_null_time(t))
            length = wallClock(start).secsTo(wallClock(inZoneOf(t, start)));
    } else if (icalproperty *d = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        length = durationSeconds(icalproperty_get_duration(d));
    }
    // A whole-day entry whose DTEND equals its DTSTART would last 0 seconds; it still covers its
    // one day.
    if (start.is_date && length < SecondsPerDay)
        length = SecondsPerDay;
    if (length > LongestSpan)
        throw Refusal { QCoreApplication::translate(
            "ICalendarReader", "an entry lasts longer than ten years") };
    // An end before the start gives a negative length, taken as 0, so the occurrence covers only
    // its first day.
    return std::max<qint64>(length, 0);
}

// The days an occurrence covers; an end at midnight ends the day before.
std::pair<QDate, QDate> daysOf(const QDateTime &start, qint64 length)
{
    const QDate first = start.date();
    // One second is subtracted so that an end exactly at midnight belongs to the day before:
    // Monday 00:00 lasting 86400 seconds ends at 23:59:59 on Monday.
    const QDate last = length > 0 ? start.addSecs(length - 1).date() : first;
    return { first, last };
}

QString propertyText(icalcomponent *event, icalproperty_kind kind)
{
    icalproperty *p = icalcomponent_get_first_property(event, kind);
    const char *text = p ? icalproperty_get_value_as_string(p) : nullptr;
    return text ? QString::fromUtf8(text) : QString();
}

// Entries that this program exported say which kind they were, so that a
// whole-day event comes back as an event.
std::optional<CalendarEntry::Kind> exportedKind(icalcomponent *event)
{
    // Names and values compare without regard to case; an unknown value does not stop the search,
    // and the first value recognised decides.
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_X_PROPERTY)) {
        const char *name = icalproperty_get_x_name(p);
        const char *value = icalproperty_get_x(p);
        if (!name || !value || qstricmp(name, "X-QUILLORY-KIND") != 0)
            continue;
        if (qstricmp(value, "EVENT") == 0)
            return CalendarEntry::Kind::Event;
        if (qstricmp(value, "HOLIDAY") == 0)
            return CalendarEntry::Kind::Holiday;
    }
    return std::nullopt;
}

// Occurrences of a repeating entry moved or cancelled by a separate
// component with the same UID and a RECURRENCE-ID, as that component gives
// them (perhaps in another zone than the repeating entry's).
using Overrides = QHash<QString, QList<icaltimetype>>;

// One Expansion serves a whole Reader, so m_steps counts the steps of every rule in the file
// against IterationBudget.
class Expansion {
public:
    Expansion(QDate sessionStart, QDate sessionStop)
        : m_sessionStart(sessionStart)
        , m_sessionStop(sessionStop)
    {
    }

    std::set<QDateTime> starts(icalcomponent *event, const icaltimetype &start, qint64 length)
    {
        // DTSTART is always an occurrence; the set orders the starts and merges a rule's repeat of
        // DTSTART with it.
        std::set<QDateTime> result { wallClock(start) };
        for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY))
            addRule(icalproperty_get_rrule(p), start, length, result);
        addDates(event, start, result);
        removeExceptions(event, start, result);
        return result;
    }

private:
    void addRule(const icalrecurrencetype &rule, const icaltimetype &start, qint64 length,
        std::set<QDateTime> &result)
    {
        // A rule without a frequency is refused rather than skipped, so the whole file fails.
        if (rule.freq == ICAL_NO_RECURRENCE)
            throw Refusal { QCoreApplication::translate(
                "ICalendarReader", "a repeat rule cannot be read") };
        IteratorPtr it(icalrecur_iterator_new(rule, start));
        if (!it)
            throw Refusal { QCoreApplication::translate(
                "ICalendarReader", "a repeat rule cannot be read") };
        // Must come before the first next call, since it moves where the iterator begins.
        skipToSession(it.get(), rule, start, length);
        for (;;) {
            const icaltimetype t = icalrecur_iterator_next(it.get());
            // A null time means the rule has run out; the budget check also counts steps spent on
            // earlier rules.
            if (icaltime_is_null_time(t) || ++m_steps > IterationBudget)
                break;
            const QDateTime at = wallClock(t);
            // The iterator yields starts in order, so the first one after the session ends all
            // later ones.
            if (!at.isValid() || at.date() > m_sessionStop)
                break;
            // An occurrence that starts before the session but runs into it is still kept.
            if (daysOf(at, length).second >= m_sessionStart)
                result.insert(at);
            if (int(result.size()) > ICalendarReader::MaximumOccurrences)
                break;
        }
        // The loop stops one past a limit so that this check can tell hitting a limit from
        // reaching the rule's own end.
        if (m_steps > IterationBudget || int(result.size()) > ICalendarReader::MaximumOccurrences)
            throw Refusal { QCoreApplication::translate(
                "ICalendarReader", "an entry repeats too often to be a school's calendar") };
    }

    // A rule without COUNT may start late: steps before the session are
    // only time spent.
    void skipToSession(
        icalrecur_iterator *it, const icalrecurrencetype &rule, icaltimetype start, qint64 length)
    {
        // Starts early enough for an occurrence to reach the session: a three-day entry and a
        // session starting 1 September give 28 August.
        const QDate from = m_sessionStart.addDays(-(length / SecondsPerDay) - 1);
        // With COUNT the rule must be counted from its real start, so no jump is made; nor is one
        // made when the start is already late enough.
        if (rule.count != 0 || from <= QDate(start.year, start.month, start.day))
            return;
        // A rule that ends before the jump date is left to run from its own start.
        if (!icaltime_is_null_time(rule.until)
            && from >= QDate(rule.until.year, rule.until.month, rule.until.day))
            return;
        // Only the date changes; the time of day and zone of DTSTART are kept.
        icaltimetype jump = start;
        jump.year = from.year();
        jump.month = from.month();
        jump.day = from.day();
        icalrecur_iterator_set_start(it, jump);
    }

    void addDates(icalcomponent *event, const icaltimetype &start, std::set<QDateTime> &result)
    {
        for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype r = icalproperty_get_rdate(p);
            // An RDATE may give a period; its start is the occurrence.
            const icaltimetype t = icaltime_is_null_time(r.time) ? r.period.start : r.time;
            const QDateTime at = wallClock(inZoneOf(t, start));
            // Unreadable dates are dropped without refusing the file.
            if (at.isValid())
                result.insert(at);
            // RDATE steps are not counted in the budget, so the size of the set is checked here
            // instead.
            if (int(result.size()) > ICalendarReader::MaximumOccurrences)
                throw Refusal { QCoreApplication::translate(
                    "ICalendarReader", "an entry repeats too often to be a school's calendar") };
        }
    }

    void removeExceptions(
        icalcomponent *event, const icaltimetype &start, std::set<QDateTime> &result)
    {
        for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
            const icaltimetype t
                = inZoneOf(icalproperty_get_datetime_with_component(p, event), start);
            // A date EXDATE removes every start on that day; a timed one removes only the start at
            // exactly that wall-clock time.
            if (t.is_date) {
                const QDate day(t.year, t.month, t.day);
                std::erase_if(result, [day](const QDateTime &at) { return at.date() == day; });
            } else {
                result.erase(wallClock(t));
            }
        }
    }

    QDate m_sessionStart;
    QDate m_sessionStop;
    int m_steps = 0;
};

// Builds the entry list in two passes over the calendars, overrides first and events second, then
// sorts it by days.
class Reader {
public:
    Reader(QDate sessionStart, QDate sessionStop)
        : m_sessionStart(sessionStart)
        , m_sessionStop(sessionStop)
        , m_expansion(sessionStart, sessionStop)
    {
    }

    QList<CalendarEntry> entries(const QList<icalcomponent *> &calendars)
    {
        // Overrides of every calendar are collected before any entry is read, so one that appears
        // after its repeating entry, or in another calendar, still takes effect.
        for (icalcomponent *calendar : calendars)
            collectOverrides(calendar);
        for (icalcomponent *calendar : calendars) {
            for (icalcomponent *e
                 = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
                 e; e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
                addEvent(e);
        }
        // Stable, so entries covering the same days keep their order in the file.
        std::stable_sort(
            m_entries.begin(), m_entries.end(), [](const CalendarEntry &a, const CalendarEntry &b) {
                return std::pair(a.firstDay, a.lastDay) < std::pair(b.firstDay, b.lastDay);
            });
        return m_entries;
    }

private:
    static bool isOverride(icalcomponent *event)
    {
        return icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr;
    }

    static bool isCancelled(icalcomponent *event)
    {
        // The status is read only when a STATUS property is present.
        return icalcomponent_get_first_property(event, ICAL_STATUS_PROPERTY)
            && icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
    }

    // Cancelled overrides are recorded too: addEvent skips them, so their occurrence is removed
    // from the repeating entry and nothing takes its place.
    void collectOverrides(icalcomponent *calendar)
    {
        for (icalcomponent *e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             e; e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            if (!isOverride(e))
                continue;
            icalproperty *id = icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY);
            const icaltimetype t = icalproperty_get_datetime_with_component(id, e);
            m_overrides[propertyText(e, ICAL_UID_PROPERTY)].append(t);
        }
    }

    void addEvent(icalcomponent *event)
    {
        // Skipped before any check, so a cancelled entry with bad dates does not refuse the file.
        if (isCancelled(event))
            return;
        if (!icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY))
            throw Refusal { QCoreApplication::translate(
                "ICalendarReader", "an entry has no start date") };
        const icaltimetype start = icalcomponent_get_dtstart(event);
        if (icaltime_is_null_time(start) || !wallClock(start).isValid())
            throw Refusal { QCoreApplication::translate(
                "ICalendarReader", "an entry has a start date that cannot be read") };
        const qint64 length = entryLength(event, start);
        // An override stands for a single moved occurrence and is never expanded, even when it
        // carries a rule.
        std::set<QDateTime> starts = isOverride(event) ? std::set<QDateTime> { wallClock(start) }
                                                       : m_expansion.starts(event, start, length);
        removeOverridden(event, start, starts);

        // Whole-day entries default to holidays and timed ones to events; an exported
        // X-QUILLORY-KIND marker takes precedence.
        CalendarEntry::Kind kind
            = start.is_date ? CalendarEntry::Kind::Holiday : CalendarEntry::Kind::Event;
        kind = exportedKind(event).value_or(kind);
        // An empty or missing summary becomes the kind's word, which the preview model later
        // recognises as an unnamed entry.
        const QString name
            = ICalendarReader::nameFrom(QString::fromUtf8(icalcomponent_get_summary(event)), kind);
        for (const QDateTime &at : starts)
            addOccurrence(at, length, kind, name);
    }

    void removeOverridden(
        icalcomponent *event, const icaltimetype &start, std::set<QDateTime> &starts)
    {
        // An override does not remove occurrences from itself.
        if (isOverride(event))
            return;
        const auto moved = m_overrides.constFind(propertyText(event, ICAL_UID_PROPERTY));
        if (moved == m_overrides.cend())
            return;
        for (const icaltimetype &id : *moved) {
            const QDateTime at = wallClock(inZoneOf(id, start));
            // When either side is a whole date, every start on that day is removed; otherwise only
            // an exact wall-clock match is.
            if (start.is_date || id.is_date)
                std::erase_if(starts, [&at](const QDateTime &s) { return s.date() == at.date(); });
            else
                starts.erase(at);
        }
    }

    void addOccurrence(
        const QDateTime &at, qint64 length, CalendarEntry::Kind kind, const QString &name)
    {
        const auto [first, last] = daysOf(at, length);
        // Keeps an occurrence that overlaps the session by at least one day at either end.
        if (last < m_sessionStart || first > m_sessionStop)
            return;
        m_entries.append(CalendarEntry { kind, first, last, name });
    }

    QDate m_sessionStart;
    QDate m_sessionStop;
    Expansion m_expansion;
    Overrides m_overrides;
    QList<CalendarEntry> m_entries;
};

// A property libical cannot even name is an extension that no entry here
// needs, and an empty one (SUMMARY: of an untitled entry) reads as absent;
// every other error leaves a value or a component unread.
bool matters(icalproperty *error)
{
    // A property libical cannot name is flagged with this error type.
    icalparameter *type = icalproperty_get_first_parameter(error, ICAL_XLICERRORTYPE_PARAMETER);
    if (type && icalparameter_get_xlicerrortype(type) == ICAL_XLICERRORTYPE_PROPERTYPARSEERROR)
        return false;
    const char *text = icalproperty_get_xlicerror(error);
    // A missing error text still counts as a problem.
    return !text || qstrncmp(text, "No value for ", 13) != 0;
}

QString firstError(icalcomponent *component)
{
    // Depth first: a component's own errors come before those of its children.
    for (icalproperty *p = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY)) {
        if (!matters(p))
            continue;
        const char *text = icalproperty_get_xlicerror(p);
        // "?" keeps the result non-null, so the caller still sees an error when libical gave no
        // text.
        return text ? QString::fromUtf8(text) : QStringLiteral("?");
    }
    for (icalcomponent *c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
        const QString error = firstError(c);
        if (!error.isNull())
            return error;
    }
    return QString();
}

// The text libical is given: a calendar file starts with BEGIN:VCALENDAR,
// perhaps after a byte order mark; a NUL would end libical's reading early.
bool looksLikeCalendar(QByteArray &bytes)
{
    // The byte order mark is removed from the copy that libical parses, not only from the check.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (bytes.contains('\0'))
        return false;
    // Leading whitespace and letter case are allowed: "begin:vcalendar" passes.
    return bytes.trimmed().left(15).toUpper() == "BEGIN:VCALENDAR";
}

QList<icalcomponent *> calendarsIn(icalcomponent *root)
{
    if (!root)
        return {};
    // Otherwise only the VCALENDAR components directly inside the root are taken; any other root
    // yields none.
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT)
        return { root };
    QList<icalcomponent *> calendars;
    for (icalcomponent *c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
        calendars << c;
    return calendars;
}

CalendarRead refusedCalendar(const QString &error)
{
    // ok is false by default, so the result reads as failed with only error set.
    CalendarRead r;
    r.error = error;
    return r;
}

QString longDate(QDate d)
{
    return QLocale().toString(d, QLocale::LongFormat);
}

} // namespace

QString ICalendarReader::nameFrom(const QString &summary, CalendarEntry::Kind kind)
{
    QString name = summary;
    // Control characters and line or paragraph separators become spaces, so a name stays on one
    // line.
    for (QChar &c : name) {
        const QChar::Category cat = c.category();
        if (cat == QChar::Other_Control || cat == QChar::Separator_Line
            || cat == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    // Passed through PString::bytes and decoded back as UTF-8, then trimmed again; a summary of
    // only spaces or controls ends up empty.
    name = QString::fromUtf8(PString::bytes(name.trimmed())).trimmed();
    // The empty-summary words are the ones CalendarPreviewModel compares names against to find
    // unnamed rows.
    if (name.isEmpty())
        return kind == CalendarEntry::Kind::Holiday
            ? QCoreApplication::translate("ICalendarReader", "Holiday")
            : QCoreApplication::translate("ICalendarReader", "Event");
    return name;
}

CalendarRead ICalendarReader::read(
    const QByteArray &bytes, const QString &fileName, QDate sessionStart, QDate sessionStop)
{
    QByteArray text = bytes;
    if (!looksLikeCalendar(text))
        return refusedCalendar(
            QCoreApplication::translate("ICalendarReader", "“%1” is not an iCalendar file.")
                .arg(fileName));
    // libical errors then leave error properties in the parsed tree instead of stopping the
    // program; firstError looks for them.
    icalerror_set_errors_are_fatal(0);
    // The calendars below point into this root and stay valid only until read returns.
    const ComponentPtr root(icalparser_parse_string(text.constData()));
    const QList<icalcomponent *> calendars = calendarsIn(root.get());
    // libical gives nothing at all for a calendar cut short.
    if (calendars.isEmpty())
        return refusedCalendar(QCoreApplication::translate(
            "ICalendarReader", "“%1” is damaged: it ends before its calendar does.")
                                   .arg(fileName));
    // Parse errors anywhere, even in components that would be skipped, refuse the whole file.
    const QString error = firstError(root.get());
    if (!error.isNull())
        return refusedCalendar(
            QCoreApplication::translate("ICalendarReader", "“%1” is damaged: %2.")
                .arg(fileName, error));
    CalendarRead result;
    try {
        // A Refusal from any entry discards every entry already read.
        result.entries = Reader(sessionStart, sessionStop).entries(calendars);
    } catch (const Refusal &r) {
        return refusedCalendar(
            QCoreApplication::translate("ICalendarReader", "“%1” is damaged: %2.")
                .arg(fileName, r.reason));
    }
    // A file that parses but has nothing in the session is still refused, with the session's dates
    // in the message.
    if (result.entries.isEmpty())
        return refusedCalendar(QCoreApplication::translate(
            "ICalendarReader", "“%1” has no entry between %2 and %3, the session of this class.")
                                   .arg(fileName, longDate(sessionStart), longDate(sessionStop)));
    result.ok = true;
    return result;
}

CalendarRead ICalendarReader::readFile(const QString &path, QDate sessionStart, QDate sessionStop)
{
    // Messages name only the file, not its folder.
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refusedCalendar(
            QCoreApplication::translate("ICalendarReader", "“%1” could not be opened: %2.")
                .arg(fileName, file.errorString()));
    // Checked before reading, so an oversized file is never loaded.
    if (file.size() > MaximumBytes)
        return refusedCalendar(QCoreApplication::translate(
            "ICalendarReader", "“%1” is larger than %2 MB, too large for a calendar of term dates.")
                                   .arg(fileName)
                                   .arg(MaximumBytes / (1024 * 1024)));
    // Reads at most one byte past the limit, so a file whose reported size was too small is still
    // caught below.
    const QByteArray bytes = file.read(MaximumBytes + 1);
    if (bytes.size() > MaximumBytes)
        return refusedCalendar(QCoreApplication::translate(
            "ICalendarReader", "“%1” is larger than %2 MB, too large for a calendar of term dates.")
                                   .arg(fileName)
                                   .arg(MaximumBytes / (1024 * 1024)));
    // Checked after the size test, so a file that is both too large and unreadable is reported as
    // too large.
    if (file.error() != QFileDevice::NoError)
        return refusedCalendar(
            QCoreApplication::translate("ICalendarReader", "“%1” could not be read: %2.")
                .arg(fileName, file.errorString()));
    return read(bytes, fileName, sessionStart, sessionStop);
}
