#pragma once

#include "core/dates/calendarread.h"
#include "core/isolation/readerchild.h"

#include <QDate>
#include <QString>

// ICalendarReader::readFile in a reader child (ReaderChild): a calendar
// that crashes, hangs or floods libical is refused with the reason, and
// the caller's window and document go on untouched.
class ChildProcessCalendarReader {
public:
    explicit ChildProcessCalendarReader(const ReaderChild &child = ReaderChild());

    CalendarRead readFile(const QString &path, QDate sessionStart, QDate sessionStop) const;

private:
    ReaderChild m_child;
};
