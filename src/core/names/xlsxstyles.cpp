/*
 * Decides how a numeric cell is shown, using the styles part. read maps each cellXfs entry, in
 * order, to whether its number format shows a number, a date and time, or an elapsed duration.
 * Custom numFmt codes are classified by showsFormat and all other ids by showsBuiltIn. A cell's s
 * attribute indexes that list, and cell turns the saved number into text of that kind, counting
 * days from the epoch the date system sets.
 */
#include "core/names/xlsxstyles.h"

#include "core/names/sheetbuilder.h"
#include "core/names/xmlattributes.h"

#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>

#include <cmath>

XlsxStyles::Shows XlsxStyles::showsBuiltIn(int id)
{
    // These built-in ids are taken as dates and times, and 46 as elapsed time; every other id
    // shows as a number.
    if ((id >= 14 && id <= 17) || id == 22)
        return Shows::DateTime;
    if ((id >= 18 && id <= 21) || id == 45 || id == 47)
        return Shows::DateTime;
    if (id == 46)
        return Shows::Duration;
    return Shows::Number;
}

XlsxStyles::Shows XlsxStyles::showsFormat(const QString &code)
{
    bool elapsed = false;
    bool date = false;
    bool quoted = false;
    // Only the first section, the one for positive numbers, is examined: "0;[Red]-0" reads just
    // "0".
    const QString first = code.section(u';', 0, 0);
    for (qsizetype i = 0; i < first.size(); ++i) {
        const QChar c = first.at(i);
        if (quoted) {
            quoted = c != u'"';
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i; // the next character is shown as it is, or is padding
        } else if (c == u'[') {
            // "[h]:mm" marks a duration. "[Red]" or a locale tag holds other characters and marks
            // nothing, and an unclosed "[" ends the scan.
            const qsizetype end = first.indexOf(u']', i);
            const QString inside = first.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
            // [h], [mm], [ss]: a span of time; anything else in brackets
            // (a colour, a condition, a locale) shows nothing of a date.
            if (!inside.isEmpty() && std::all_of(inside.begin(), inside.end(), [](QChar x) {
                    return x == u'h' || x == u'm' || x == u's';
                }))
                elapsed = true;
            if (end < 0)
                break;
            i = end;
        } else if (QStringLiteral("dmyhsDMYHS").contains(c)) {
            date = true;
        }
    }
    // Elapsed time wins over date, so "[h]:mm" is a duration even though it also holds m.
    if (elapsed)
        return Shows::Duration;
    return date ? Shows::DateTime : Shows::Number;
}

XlsxStyles XlsxStyles::read(const QByteArray &part)
{
    XlsxStyles styles;
    QHash<int, Shows> formats;
    QXmlStreamReader xml(part);
    bool inCellFormats = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("cellXfs"))
            inCellFormats = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("numFmt")) {
            // Custom formats are keyed by id; a repeated id keeps the last code.
            formats.insert(XmlAttributes::value(xml, QLatin1String("numFmtId")).toInt(),
                showsFormat(XmlAttributes::value(xml, QLatin1String("formatCode"))));
        } else if (xml.name() == QLatin1String("cellXfs")) {
            inCellFormats = true;
        } else if (inCellFormats && xml.name() == QLatin1String("xf")) {
            const int id = XmlAttributes::value(xml, QLatin1String("numFmtId")).toInt();
            // A custom format with this id overrides the built-in meaning.
            styles.m_shows.append(formats.value(id, showsBuiltIn(id)));
        }
    }
    return styles;
}

// Days since the start of the date system, as Excel counts them: a time of
// day alone below 1, and in the 1900 system a day too many from March 1900
// on (Excel keeps 29 February 1900, which never was).
WorkbookCell XlsxStyles::cell(double value, int style) const
{
    const Shows kind = shows(style);
    const WorkbookCell number { SheetBuilder::numberText(value), WorkbookCell::Kind::Number };
    // Number styles, non-finite or negative values and values past the bound all give plain number
    // text.
    if (kind == Shows::Number || !std::isfinite(value) || value < 0 || value > 2958466)
        return number;
    double day = std::floor(value);
    // The fraction of a day becomes whole seconds. A fraction that rounds up to 86400 carries into
    // the next day, so 1.9999999 becomes day 2 at 00:00.
    qint64 seconds = std::llround((value - day) * 86400.0);
    if (kind == Shows::Duration) {
        // A duration uses the whole value: 1.5 gives 129600 seconds, shown as "36:00:00" and
        // marked as a date.
        const qint64 all = std::llround(value * 86400.0);
        return { QStringLiteral("%1:%2:%3")
                     .arg(all / 3600, 2, 10, QLatin1Char('0'))
                     .arg(all / 60 % 60, 2, 10, QLatin1Char('0'))
                     .arg(all % 60, 2, 10, QLatin1Char('0')),
            WorkbookCell::Kind::Date };
    }
    if (seconds >= 86400) {
        day += 1;
        seconds -= 86400;
    }
    const QTime time = QTime(0, 0).addSecs(int(seconds));
    // A value below 1 is a time of day alone: 0.25 gives six o'clock through timeText.
    if (value < 1)
        return { SheetBuilder::timeText(time), WorkbookCell::Kind::Date };
    QDate epoch = m_from1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    // Below 60, the 1900 epoch moves one day later, so serials before the leap day Excel keeps
    // land on their real days; from 61 on, the plain epoch already accounts for it.
    if (!m_from1904 && value < 60)
        epoch = epoch.addDays(1);
    const QDate date = epoch.addDays(qint64(day));
    // A date that is invalid or beyond year 9999 falls back to number text.
    if (!date.isValid() || date.year() > 9999)
        return number;
    return { SheetBuilder::dateText(QDateTime(date, time)), WorkbookCell::Kind::Date };
}
