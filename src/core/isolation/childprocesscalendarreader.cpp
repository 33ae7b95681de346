#include "core/isolation/childprocesscalendarreader.h"

#include "core/isolation/readerprotocol.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

CalendarRead calendarNotRead(const QString &path, const QString &why)
{
    CalendarRead read;
    read.error
        = QCoreApplication::translate("ChildProcessCalendarReader", "“%1” could not be read: %2.")
              .arg(QFileInfo(path).fileName(), why);
    return read;
}

} // namespace

ChildProcessCalendarReader::ChildProcessCalendarReader(const ReaderChild &child)
    : m_child(child)
{
}

// The child opens the file itself: it is named, not sent, so that the
// child's refusals (too large, not a calendar) are the reader's own.
CalendarRead ChildProcessCalendarReader::readFile(
    const QString &path, QDate sessionStart, QDate sessionStop) const
{
    const QByteArray request = ReaderProtocol::calendarRequest(
        { QFileInfo(path).absoluteFilePath(), sessionStart, sessionStop });
    const ReaderChild::Answer answer = m_child.run(ReaderChild::Mode::Calendar, request);
    if (!answer.ok())
        return calendarNotRead(path, answer.failure);
    std::optional<CalendarRead> read = ReaderProtocol::readCalendarAnswer(answer.bytes);
    if (!read)
        return calendarNotRead(path,
            QCoreApplication::translate(
                "ChildProcessCalendarReader", "the reader's answer was broken"));
    return std::move(*read);
}
