/*
 * Writes a class's register as an .xlsx workbook through libxlsxwriter, then checks it and hands
 * its bytes to a caller's device. Writer takes the session's days from Printing::sessionDays and
 * works out each day's shading and names when it is built. Its write() then opens the workbook,
 * adds one worksheet and fills it in a fixed order: document properties, headings, pupil rows with
 * count formulas, day totals, keys and print view, before closing the file.
 * RegisterWorkbook::write runs Writer in a temporary folder, reads the file back and checks it
 * with isWhole before copying it out. save wraps that in SafeSave::replace.
 */
#include "core/printing/registerworkbook.h"

#include "core/documents/safesave.h"
#include "core/l10n/nametables.h"
#include "core/model/aclass.h"
#include "core/model/dates.h"
#include "core/model/prefs.h"
#include "core/names/zipdirectory.h"
#include "core/printing/registersheet.h"
#include "core/printing/sheetgeometry.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdlib>
#include <xlsxwriter.h>

namespace {

// The entries of the holiday and event tables that the dates window shows,
// as the printed sheet shades them.
constexpr int shownEntries = 10;

// Rows and columns, counted from 0 as the library counts them.
constexpr lxw_row_t classNameRow = 0;
// Row 1 stays empty between the class name and the month headings, and pupils begin on row 5, the
// sixth row.
constexpr lxw_row_t monthRow = 2;
constexpr lxw_row_t weekdayRow = 3;
constexpr lxw_row_t dateRow = 4;
constexpr lxw_row_t firstPupilRow = 5;
// Columns 0 to 2 hold forename, surname and form class, so the first day falls in column D.
constexpr lxw_col_t firstDayColumn = 3;

// The enumerators' order matters: format() builds its cache key from their values, None 0, Holiday
// 1 and Event 2.
enum class Shade { None, Holiday, Event };

uint32_t rgb(SurfaceColour colour)
{
    // Packs the colour as 0xRRGGBB; holidayGrey's 204, 204, 204 gives 0xCCCCCC.
    return (uint32_t(colour.red) << 16) | (uint32_t(colour.green) << 8) | uint32_t(colour.blue);
}

// "A1"-style names of cells and ranges, for formulas.
QString cellName(lxw_row_t row, lxw_col_t column)
{
    QString letters;
    // Counts in bijective base 26, with no zero digit. Column 0 gives c = 1 and "A". Column 26
    // gives c = 27: first (26 % 26) is 'A', then c = 26 / 26 = 1 prepends another 'A', making
    // "AA". Row 4 of column 3 is "D5".
    for (int c = int(column) + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

QString rangeName(
    lxw_row_t firstRow, lxw_col_t firstColumn, lxw_row_t lastRow, lxw_col_t lastColumn)
{
    return cellName(firstRow, firstColumn) + QLatin1Char(':') + cellName(lastRow, lastColumn);
}

// The formula that counts the present marks in range.
QString countFormula(const QString &range)
{
    // Each mark gets its own COUNTIF and the counts are added. With "/" and "P" over D6:W6, this
    // gives =COUNTIF(D6:W6,"/")+COUNTIF(D6:W6,"P").
    QStringList counts;
    for (const QString &mark : RegisterWorkbook::presentMarks())
        counts << QStringLiteral("COUNTIF(%1,\"%2\")").arg(range, mark);
    return QLatin1Char('=') + counts.join(QLatin1Char('+'));
}

// A sheet name a spreadsheet program takes: at most 31 characters, none
// of the few it reserves, and never empty.
QString sheetName(const QString &className)
{
    QString name;
    for (const QChar c : className.trimmed()) {
        // Reserved and non-printing characters are dropped rather than replaced.
        if (!QStringLiteral("[]:*?/\\'").contains(c) && c.isPrint())
            name.append(c);
    }
    // Trimmed again after the cut, because the 31st character may leave a space at the end.
    name = name.left(31).trimmed();
    return name.isEmpty() ? QCoreApplication::translate("RegisterWorkbook", "Register") : name;
}

class Writer {
public:
    Writer(const aClass &theClass, const QString &title)
        : m_class(theClass)
        , m_title(title)
    {
        // Days and marks are built together, so m_marks.at(i) always describes m_days.at(i);
        // shadeOf relies on that.
        const SheetInputs inputs = SheetInputs::forClass(theClass, prefs());
        m_days = Printing::sessionDays(inputs);
        for (const QDate &date : m_days)
            m_marks.append(marksOn(date));
    }

    lxw_error write(const QString &path)
    {
        m_book = workbook_new(path.toUtf8().constData());
        // workbook_new gives null when it cannot start the file, and nothing else has been made
        // yet.
        if (!m_book)
            return LXW_ERROR_CREATING_XLSX_FILE;
        m_sheet = workbook_add_worksheet(m_book, utf8(sheetName(m_class.className())));
        if (!m_sheet) {
            // The book is closed so the library frees it; this error code only reports that the
            // worksheet could not be added.
            workbook_close(m_book);
            return LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
        }
        setProperties();
        writeHeadings();
        writePupils();
        writeTotals();
        writeKeys();
        setUpView();
        // workbook_close is what writes the file, so its result is the result of the whole write.
        return workbook_close(m_book);
    }

private:
    // The library copies every string it is given, so one buffer a call
    // serves.
    const char *utf8(const QString &s)
    {
        // Each call overwrites the one buffer, so a returned pointer must be used before the next
        // call to utf8.
        m_buffer = s.toUtf8();
        return m_buffer.constData();
    }

    // The total column sits just after the last day: with 20 days, the days take columns 3 to 22
    // (D to W) and the total takes 23 (X).
    lxw_col_t dayColumn(int day) const { return lxw_col_t(firstDayColumn + day); }
    lxw_col_t totalColumn() const { return dayColumn(int(m_days.size())); }
    lxw_row_t lastPupilRow() const { return firstPupilRow + lxw_row_t(m_class.pupilCount()) - 1; }
    // With no pupils, totalRow is firstPupilRow itself, and lastPupilRow is one above it;
    // writeTotals returns before using that.
    lxw_row_t totalRow() const { return firstPupilRow + lxw_row_t(m_class.pupilCount()); }

    // How a day is shaded and what falls on it, as the sheet shades it: an
    // event inside a holiday shows as the event.
    struct DayMarks {
        Shade shade = Shade::None;
        QStringList names;
    };

    DayMarks marksOn(QDate date) const
    {
        DayMarks marks;
        // Holidays are checked first and events second, so an event overrides the holiday shade,
        // while both names are kept.
        for (int i = 0; i < shownEntries; ++i) {
            if (m_class.holidayDateEnabled(i)
                && Printing::theDateIsWithin(
                    date, m_class.HolidayStopDate(i), m_class.HolidayStartDate(i))) {
                marks.shade = Shade::Holiday;
                marks.names << m_class.holidayName(i);
            }
        }
        for (int i = 0; i < shownEntries; ++i) {
            if (m_class.eventDateEnabled(i) && m_class.eventDate(i) == date) {
                marks.shade = Shade::Event;
                marks.names << m_class.eventName(i);
            }
        }
        // Unnamed entries still shade the day but add no empty line to the cell comment.
        marks.names.removeAll(QString());
        return marks;
    }

    Shade shadeOf(int day) const { return m_marks.at(day).shade; }

    bool startsAWeek(int day) const
    {
        // A week starts at the first day, or when the weekday number goes down (Friday 5 to Monday
        // 1), or when seven or more days pass. The last test covers a register kept on one weekday
        // only, where Monday to the next Monday has equal weekday numbers but daysTo is 7.
        return day == 0 || m_days.at(day).dayOfWeek() < m_days.at(day - 1).dayOfWeek()
            || m_days.at(day - 1).daysTo(m_days.at(day)) >= 7;
    }

    enum class Kind { Plain, Heading, Date, Total, Month };

    // One format for each look a cell of the grid takes, made once.
    lxw_format *format(Kind kind, Shade shade = Shade::None, bool weekStart = false)
    {
        // One key for each combination: a Date cell shaded as Holiday that starts a week gives
        // 2*100 + 1*10 + 1 = 211.
        const int key = int(kind) * 100 + int(shade) * 10 + (weekStart ? 1 : 0);
        // QHash::value gives nullptr for a missing key, so a miss falls through and makes the
        // format.
        if (lxw_format *made = m_formats.value(key))
            return made;
        lxw_format *f = workbook_add_format(m_book);
        format_set_border(f, LXW_BORDER_THIN);
        // The medium left border replaces the thin one only on that side, and draws the rule
        // between weeks.
        if (weekStart)
            format_set_left(f, LXW_BORDER_MEDIUM);
        if (shade != Shade::None) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(
                f, rgb(shade == Shade::Holiday ? Printing::holidayGrey : Printing::eventGrey));
        }
        switch (kind) {
        case Kind::Heading:
        case Kind::Month:
            format_set_bold(f);
            format_set_align(f, LXW_ALIGN_CENTER);
            break;
        case Kind::Date:
            format_set_num_format(f, "d");
            format_set_align(f, LXW_ALIGN_CENTER);
            break;
        case Kind::Total:
            format_set_bold(f);
            format_set_align(f, LXW_ALIGN_CENTER);
            break;
        case Kind::Plain:
            break;
        }
        m_formats.insert(key, f);
        return f;
    }

    void setProperties()
    {
        // strdup gives copies that stay alive until the destructor, which runs after
        // workbook_close inside write().
        m_properties.title = strdup(m_title.toUtf8().constData());
        m_properties.subject = strdup(m_class.className().toUtf8().constData());
        m_properties.comments
            = strdup(QCoreApplication::translate("RegisterWorkbook", "Register written by Quillory")
                         .toUtf8()
                         .constData());
        m_properties.keywords = strdup("Quillory");
        workbook_set_properties(m_book, &m_properties);
    }

    void writeHeadings()
    {
        // The class-name format is made here rather than cached, because only this one cell uses
        // it.
        lxw_format *name = workbook_add_format(m_book);
        format_set_bold(name);
        format_set_font_size(name, 14);
        worksheet_write_string(m_sheet, classNameRow, 0, utf8(m_class.className()), name);
        lxw_format *heading = format(Kind::Heading);
        // These labels use the InputWindow context, so they take the same translations as the
        // input window's own labels.
        worksheet_write_string(m_sheet, dateRow, 0,
            utf8(QCoreApplication::translate("InputWindow", "Forenames")), heading);
        worksheet_write_string(m_sheet, dateRow, 1,
            utf8(QCoreApplication::translate("InputWindow", "Surname")), heading);
        worksheet_write_string(m_sheet, dateRow, 2,
            utf8(QCoreApplication::translate("InputWindow", "Form class")), heading);
        writeMonths();
        for (int day = 0; day < m_days.size(); ++day)
            writeDayHeading(day);
        worksheet_write_string(m_sheet, dateRow, totalColumn(),
            utf8(QCoreApplication::translate(
                "RegisterWorkbook", "Total", "present marks of a pupil or a day")),
            heading);
        worksheet_write_comment(m_sheet, dateRow, totalColumn(),
            utf8(QCoreApplication::translate("RegisterWorkbook",
                "Counts the present marks, “/” or “P”, in the pupil's row; the last row "
                "counts them in each day's column.")));
    }

    // One heading over each run of days in the same month, as on the sheet.
    void writeMonths()
    {
        int first = 0;
        for (int day = 1; day <= m_days.size(); ++day) {
            // The loop goes one past the end (day == size), so the last run of months is closed
            // too. A run ends when the month changes from the run's first day. With days 0–9 in
            // January and 10–19 in February, D:M and N:W are merged.
            if (day < m_days.size() && m_days.at(day).month() == m_days.at(first).month())
                continue;
            const QString name = NameTables::current().longMonth(m_days.at(first).month());
            lxw_format *f = format(Kind::Month, Shade::None, startsAWeek(first));
            // A month with a single day gets a plain cell, since a merge needs at least two cells.
            if (day - 1 > first)
                worksheet_merge_range(m_sheet, monthRow, dayColumn(first), monthRow,
                    dayColumn(day - 1), utf8(name), f);
            else
                worksheet_write_string(m_sheet, monthRow, dayColumn(first), utf8(name), f);
            first = day;
        }
    }

    void writeDayHeading(int day)
    {
        const QDate date = m_days.at(day);
        const Shade shade = shadeOf(day);
        const bool weekStart = startsAWeek(day);
        const lxw_col_t column = dayColumn(day);
        // The first three letters of the translated weekday name.
        const QString weekday = NameTables::current().weekday(Dates::weekday(date)).left(3);
        worksheet_write_string(
            m_sheet, weekdayRow, column, utf8(weekday), format(Kind::Heading, shade, weekStart));
        // The time is left at midnight; the "d" number format shows only the day of the month.
        lxw_datetime when { date.year(), date.month(), date.day(), 0, 0, 0 };
        worksheet_write_datetime(
            m_sheet, dateRow, column, &when, format(Kind::Date, shade, weekStart));
        const QStringList &names = m_marks.at(day).names;
        if (!names.isEmpty())
            worksheet_write_comment(m_sheet, dateRow, column, utf8(names.join(QLatin1Char('\n'))));
        // Empty cells of the column take its look: the shading and the rule
        // between weeks run down through every pupil's row.
        worksheet_set_column(m_sheet, column, column, 3.6, format(Kind::Plain, shade, weekStart));
    }

    void writePupils()
    {
        lxw_format *plain = format(Kind::Plain);
        lxw_format *total = format(Kind::Total);
        for (int i = 0; i < m_class.pupilCount(); ++i) {
            const pupil &p = m_class.pupils().at(i);
            const lxw_row_t row = firstPupilRow + lxw_row_t(i);
            worksheet_write_string(m_sheet, row, 0, utf8(p.forename()), plain);
            worksheet_write_string(m_sheet, row, 1, utf8(p.surname()), plain);
            worksheet_write_string(m_sheet, row, 2, utf8(p.regClass()), plain);
            // With no days there is no range to count, so the total cell is left empty.
            if (!m_days.isEmpty()) {
                const QString range
                    = rangeName(row, dayColumn(0), row, dayColumn(int(m_days.size()) - 1));
                // The cached result 0 is shown until the spreadsheet program recalculates.
                worksheet_write_formula_num(
                    m_sheet, row, totalColumn(), utf8(countFormula(range)), total, 0);
            }
        }
    }

    void writeTotals()
    {
        const lxw_row_t row = totalRow();
        worksheet_write_string(m_sheet, row, 1,
            utf8(QCoreApplication::translate(
                "RegisterWorkbook", "Total", "present marks of a pupil or a day")),
            format(Kind::Heading));
        // The label is written even for an empty class; the day formulas need at least one pupil
        // row to form a range.
        if (m_class.pupilCount() == 0)
            return;
        for (int day = 0; day < m_days.size(); ++day) {
            const QString range
                = rangeName(firstPupilRow, dayColumn(day), lastPupilRow(), dayColumn(day));
            worksheet_write_formula_num(m_sheet, row, dayColumn(day), utf8(countFormula(range)),
                format(Kind::Total, shadeOf(day), startsAWeek(day)), 0);
        }
    }

    // The pupil count under the list, and the keys of the shadings that
    // occur, as the printed sheet has them.
    void writeKeys()
    {
        // Leaves one blank row between the totals and the count.
        lxw_row_t row = totalRow() + 2;
        worksheet_write_string(m_sheet, row, 0,
            utf8(QCoreApplication::translate("RegisterSheet", "Number of pupils = %1")
                     .arg(m_class.pupilCount())),
            nullptr);
        bool holiday = false;
        bool event = false;
        // A key appears only for a shade some day ends up with: a holiday whose days all carry
        // events gets no holiday key.
        for (const DayMarks &marks : m_marks) {
            holiday = holiday || marks.shade == Shade::Holiday;
            event = event || marks.shade == Shade::Event;
        }
        if (holiday) {
            ++row;
            worksheet_write_blank(m_sheet, row, 0, format(Kind::Plain, Shade::Holiday));
            worksheet_write_string(m_sheet, row, 1,
                utf8(QCoreApplication::translate("RegisterSheet", "= Holiday")), nullptr);
        }
        if (event) {
            ++row;
            worksheet_write_blank(m_sheet, row, 0, format(Kind::Plain, Shade::Event));
            worksheet_write_string(m_sheet, row, 1,
                utf8(QCoreApplication::translate("RegisterSheet", "= an Event")), nullptr);
        }
    }

    void setUpView()
    {
        worksheet_set_column(m_sheet, 0, 1, 16, nullptr);
        worksheet_set_column(m_sheet, 2, 2, 8, nullptr);
        worksheet_set_column(m_sheet, totalColumn(), totalColumn(), 7, nullptr);
        // Freezing at row 5, column 3 keeps the headings and the name columns in view while
        // scrolling.
        worksheet_freeze_panes(m_sheet, firstPupilRow, firstDayColumn);
        worksheet_set_landscape(m_sheet);
        // Fits the sheet to one page across; 0 leaves the number of pages down free.
        worksheet_fit_to_pages(m_sheet, 1, 0);
        // Printed pages repeat the month, weekday and date rows and the three name columns.
        worksheet_repeat_rows(m_sheet, monthRow, dateRow);
        worksheet_repeat_columns(m_sheet, 0, 2);
        // "&&" keeps an ampersand in the footer from being read as a code.
        QString footer = Printing::creditLine();
        footer.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // "&C" centres the footer text.
        worksheet_set_footer(m_sheet, utf8(QStringLiteral("&C") + footer));
    }

public:
    ~Writer()
    {
        // free(nullptr) does nothing, so this also holds when write() failed before setProperties
        // ran.
        free(m_properties.title);
        free(m_properties.subject);
        free(m_properties.comments);
        free(m_properties.keywords);
    }

private:
    const aClass &m_class;
    QString m_title;
    QList<QDate> m_days;
    QList<DayMarks> m_marks;
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_doc_properties m_properties {};
    QHash<int, lxw_format *> m_formats;
    QByteArray m_buffer;
};

// The library packs whatever its own files came to hold, and does not notice
// when a write to them failed (a full disk, a size limit): the workbook it
// then makes is a whole archive of cut-off parts. So it is read back before
// it is handed on: every part must unpack and be whole XML.
bool isWhole(const QByteArray &workbook)
{
    // A scan that fails or finds no entries counts as a broken workbook.
    const ZipDirectory directory = ZipDirectory::scan(workbook);
    if (!directory.ok() || directory.entries.isEmpty())
        return false;
    for (const ZipDirectory::Entry &entry : directory.entries) {
        const std::optional<QByteArray> part = ZipDirectory::unpack(workbook, entry);
        if (!part)
            return false;
        QXmlStreamReader xml(*part);
        // The reader is run to the end only so that any malformation shows up in hasError.
        while (!xml.atEnd())
            xml.readNext();
        if (xml.hasError())
            return false;
    }
    return true;
}

} // namespace

QStringList RegisterWorkbook::presentMarks()
{
    // The same marks drive the count formulas; the heading comment names them in its own text.
    return { QStringLiteral("/"), QStringLiteral("P") };
}

// The library writes to a file of its own; the bytes then go to device, so
// that the caller's safe save decides where and how they land.
bool RegisterWorkbook::write(
    const aClass &theClass, const QString &title, QIODevice *device, QString *error)
{
    // The folder and its file are removed when folder goes out of scope, whether the write
    // succeeds or fails.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        *error = QCoreApplication::translate(
            "RegisterWorkbook", "No temporary folder could be made: %1")
                     .arg(folder.errorString());
        return false;
    }
    const QString path = folder.filePath(QStringLiteral("register.xlsx"));
    // The Writer is a temporary, so its destructor frees the property strings right after the
    // workbook is closed.
    const lxw_error result = Writer(theClass, title).write(path);
    if (result != LXW_NO_ERROR) {
        *error
            = QCoreApplication::translate("RegisterWorkbook", "The workbook could not be made: %1")
                  .arg(QString::fromUtf8(lxw_strerror(result)));
        return false;
    }
    QFile made(path);
    if (!made.open(QIODevice::ReadOnly)) {
        *error = made.errorString();
        return false;
    }
    const QByteArray bytes = made.readAll();
    // The library keeps the system's reason to itself.
    if (!isWhole(bytes)) {
        *error = QCoreApplication::translate("RegisterWorkbook",
            "The workbook came out incomplete: the disk may be full, or a file too large");
        return false;
    }
    // A short write counts as a failure, and the device's own error text is reported.
    if (device->write(bytes) != bytes.size()) {
        *error = device->errorString();
        return false;
    }
    return true;
}

bool RegisterWorkbook::save(
    const aClass &theClass, const QString &title, const QString &path, QString *error)
{
    // Holds the workbook's own error. It stays empty when write() failed only on the device, and
    // then SafeSave's error stands.
    QString made;
    const bool written = SafeSave::replace(
        path, [&](QIODevice *device) { return write(theClass, title, device, &made); }, error,
        QCoreApplication::translate("RegisterWorkbook", "the workbook could not be made"));
    // The device did not fail, the workbook did: its own reason is the better one.
    if (!written && !made.isEmpty())
        *error = made;
    return written;
}
