/*
 * Parses workbook bytes in a reader child by sending a ReaderProtocol request and decoding its
 * answer. Checking whether bytes are a workbook stays in process. A failed child run or a broken
 * answer becomes a WorkbookRead whose error says nothing was imported.
 */
#include "core/isolation/childprocessworkbookreader.h"

#include "core/isolation/inprocessreaders.h"
#include "core/isolation/readerprotocol.h"

#include <QCoreApplication>

namespace {

WorkbookRead workbookNotRead(const QString &why)
{
    WorkbookRead read;
    read.error = QCoreApplication::translate(
        "ChildProcessWorkbookReader", "The workbook could not be read: %1. Nothing was imported.")
                     .arg(why);
    return read;
}

} // namespace

ChildProcessWorkbookReader::ChildProcessWorkbookReader(const ReaderChild &child)
    : m_child(child)
{
}

bool ChildProcessWorkbookReader::isWorkbook(const QByteArray &bytes) const
{
    return InProcessWorkbookReader().isWorkbook(bytes);
}

WorkbookRead ChildProcessWorkbookReader::read(const QByteArray &bytes) const
{
    const ReaderChild::Answer answer
        = m_child.run(ReaderChild::Mode::Workbook, ReaderProtocol::workbookRequest(bytes));
    if (!answer.ok())
        return workbookNotRead(answer.failure);
    // An answer that cannot be decoded is reported like a child failure, with its own reason.
    std::optional<WorkbookRead> read = ReaderProtocol::readWorkbookAnswer(answer.bytes);
    if (!read)
        return workbookNotRead(QCoreApplication::translate(
            "ChildProcessWorkbookReader", "the reader's answer was broken"));
    return std::move(*read);
}
