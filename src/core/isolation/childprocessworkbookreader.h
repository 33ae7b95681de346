#pragma once

#include "core/isolation/readerchild.h"
#include "core/names/workbookreader.h"

// Reads workbooks in a reader child (ReaderChild), so that a workbook that
// crashes, hangs or floods the reader is refused with the reason, and the
// caller's window, document and history go on untouched. Whether bytes are
// a workbook is only a look at their first bytes, done in place.
class ChildProcessWorkbookReader : public WorkbookReader {
public:
    explicit ChildProcessWorkbookReader(const ReaderChild &child = ReaderChild());

    bool isWorkbook(const QByteArray &bytes) const override;
    WorkbookRead read(const QByteArray &bytes) const override;

private:
    ReaderChild m_child;
};
