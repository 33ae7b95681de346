#include "core/isolation/readerprotocol.h"

#include <QBuffer>
#include <QDataStream>

#include <functional>

// The helpers live inside the protocol's namespace: the library compiles
// in batches, where one file's unnamed namespace meets another's.
namespace ReaderProtocol {
namespace {

// One mark for each kind of message, and the version of their layout.
constexpr quint32 WorkbookRequestMark = 0x51525752; // "QRWR"
constexpr quint32 CalendarRequestMark = 0x51524352; // "QRCR"
constexpr quint32 WorkbookAnswerMark = 0x51525741; // "QRWA"
constexpr quint32 CalendarAnswerMark = 0x51524341; // "QRCA"
constexpr quint32 ProtocolVersion = 2;

QByteArray written(quint32 mark, const std::function<void(QDataStream &)> &body)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << mark << ProtocolVersion;
    body(out);
    return bytes;
}

// True when the whole message had the mark, was read by body to its end
// and left nothing over.
bool readWhole(
    const QByteArray &bytes, quint32 mark, const std::function<bool(QDataStream &)> &body)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 foundMark = 0;
    quint32 version = 0;
    in >> foundMark >> version;
    if (in.status() != QDataStream::Ok || foundMark != mark || version != ProtocolVersion)
        return false;
    return body(in) && in.status() == QDataStream::Ok && in.atEnd();
}

// A count that the bytes left could hold, each item taking at least
// itemBytes: a broken count is caught before anything is reserved for it.
bool readCount(QDataStream &in, qint64 itemBytes, quint32 &count)
{
    in >> count;
    return in.status() == QDataStream::Ok
        && qint64(count) * itemBytes <= in.device()->bytesAvailable();
}

// Structured bindings name every field, so that a field added to one of
// these records stops the build here until it travels too.
void writeCell(QDataStream &out, const WorkbookCell &cell)
{
    const auto &[text, kind] = cell;
    out << text << quint8(kind);
}

bool readCell(QDataStream &in, WorkbookCell &cell)
{
    auto &[text, kind] = cell;
    quint8 k = 0;
    in >> text >> k;
    if (k > quint8(WorkbookCell::Kind::Boolean))
        return false;
    kind = WorkbookCell::Kind(k);
    return in.status() == QDataStream::Ok;
}

void writeSheet(QDataStream &out, const WorkbookSheet &sheet)
{
    const auto &[name, rows, hidden, chart, refusal] = sheet;
    out << name << hidden << chart << refusal << quint32(rows.size());
    for (const WorkbookRow &row : rows) {
        out << quint32(row.size());
        for (const WorkbookCell &cell : row)
            writeCell(out, cell);
    }
}

bool readRow(QDataStream &in, WorkbookRow &row)
{
    // A cell is at least a string's length and a kind.
    quint32 cells = 0;
    if (!readCount(in, 5, cells))
        return false;
    row.reserve(cells);
    for (quint32 i = 0; i < cells; ++i) {
        WorkbookCell cell;
        if (!readCell(in, cell))
            return false;
        row.append(std::move(cell));
    }
    return true;
}

bool readSheet(QDataStream &in, WorkbookSheet &sheet)
{
    auto &[name, rows, hidden, chart, refusal] = sheet;
    in >> name >> hidden >> chart >> refusal;
    quint32 count = 0;
    if (!readCount(in, 4, count))
        return false;
    rows.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        WorkbookRow row;
        if (!readRow(in, row))
            return false;
        rows.append(std::move(row));
    }
    return true;
}

void writeEntry(QDataStream &out, const CalendarEntry &entry)
{
    const auto &[kind, firstDay, lastDay, name] = entry;
    out << quint8(kind) << firstDay << lastDay << name;
}

bool readEntry(QDataStream &in, CalendarEntry &entry)
{
    auto &[kind, firstDay, lastDay, name] = entry;
    quint8 k = 0;
    in >> k >> firstDay >> lastDay >> name;
    if (k > quint8(CalendarEntry::Kind::Event))
        return false;
    kind = CalendarEntry::Kind(k);
    return in.status() == QDataStream::Ok;
}

} // namespace

QByteArray workbookRequest(const QByteArray &workbook)
{
    return written(WorkbookRequestMark, [&](QDataStream &out) { out << workbook; });
}

std::optional<QByteArray> readWorkbookRequest(const QByteArray &request)
{
    QByteArray workbook;
    if (!readWhole(request, WorkbookRequestMark, [&](QDataStream &in) {
            in >> workbook;
            return true;
        }))
        return std::nullopt;
    return workbook;
}

QByteArray calendarRequest(const CalendarRequest &request)
{
    return written(CalendarRequestMark, [&](QDataStream &out) {
        const auto &[path, sessionStart, sessionStop] = request;
        out << path << sessionStart << sessionStop;
    });
}

std::optional<CalendarRequest> readCalendarRequest(const QByteArray &request)
{
    CalendarRequest read;
    if (!readWhole(request, CalendarRequestMark, [&](QDataStream &in) {
            auto &[path, sessionStart, sessionStop] = read;
            in >> path >> sessionStart >> sessionStop;
            return true;
        }))
        return std::nullopt;
    return read;
}

QByteArray workbookAnswer(const WorkbookRead &read)
{
    return written(WorkbookAnswerMark, [&](QDataStream &out) {
        const auto &[sheets, error] = read;
        out << error << quint32(sheets.size());
        for (const WorkbookSheet &sheet : sheets)
            writeSheet(out, sheet);
    });
}

std::optional<WorkbookRead> readWorkbookAnswer(const QByteArray &answer)
{
    WorkbookRead read;
    if (!readWhole(answer, WorkbookAnswerMark, [&](QDataStream &in) {
            auto &[sheets, error] = read;
            in >> error;
            quint32 count = 0;
            // A sheet is at least its name, two flags and its row count.
            if (!readCount(in, 10, count))
                return false;
            for (quint32 i = 0; i < count; ++i) {
                WorkbookSheet sheet;
                if (!readSheet(in, sheet))
                    return false;
                sheets.append(std::move(sheet));
            }
            return true;
        }))
        return std::nullopt;
    return read;
}

QByteArray calendarAnswer(const CalendarRead &read)
{
    return written(CalendarAnswerMark, [&](QDataStream &out) {
        const auto &[ok, error, entries] = read;
        out << ok << error << quint32(entries.size());
        for (const CalendarEntry &entry : entries)
            writeEntry(out, entry);
    });
}

std::optional<CalendarRead> readCalendarAnswer(const QByteArray &answer)
{
    CalendarRead read;
    if (!readWhole(answer, CalendarAnswerMark, [&](QDataStream &in) {
            auto &[ok, error, entries] = read;
            in >> ok >> error;
            quint32 count = 0;
            // An entry is at least its kind, two dates and a name's length.
            if (!readCount(in, 21, count))
                return false;
            entries.reserve(count);
            for (quint32 i = 0; i < count; ++i) {
                CalendarEntry entry;
                if (!readEntry(in, entry))
                    return false;
                entries.append(std::move(entry));
            }
            return true;
        }))
        return std::nullopt;
    return read;
}

} // namespace ReaderProtocol
