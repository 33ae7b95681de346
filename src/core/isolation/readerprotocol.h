#pragma once

#include "core/dates/calendarread.h"
#include "core/names/workbook.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

// What passes between a reader child and its caller: the request on the
// child's standard input, the answer on its standard output. Each begins
// with a mark of its kind and the protocol's version, so that a program of
// another version is told rather than misread. Every field of the results
// travels; reading checks every count against the bytes that are left, so
// that a broken answer is refused without a large allocation.
namespace ReaderProtocol {

struct CalendarRequest {
    QString path;
    QDate sessionStart;
    QDate sessionStop;
};

QByteArray workbookRequest(const QByteArray &workbook);
std::optional<QByteArray> readWorkbookRequest(const QByteArray &request);

QByteArray calendarRequest(const CalendarRequest &request);
std::optional<CalendarRequest> readCalendarRequest(const QByteArray &request);

QByteArray workbookAnswer(const WorkbookRead &read);
std::optional<WorkbookRead> readWorkbookAnswer(const QByteArray &answer);

QByteArray calendarAnswer(const CalendarRead &read);
std::optional<CalendarRead> readCalendarAnswer(const QByteArray &answer);

} // namespace ReaderProtocol
