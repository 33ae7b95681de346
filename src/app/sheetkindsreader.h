#pragma once

#include "core/names/workbookreader.h"

#include <QList>

// Passes reading on to another reader and keeps which of the workbook's
// sheets it found hidden or holding a chart, which a class list file does
// not tell once it is read.
class SheetKindsReader : public WorkbookReader {
public:
    explicit SheetKindsReader(const WorkbookReader &reader);

    bool isWorkbook(const QByteArray &bytes) const override;
    WorkbookRead read(const QByteArray &bytes) const override;

    // Of the last workbook read.
    bool isHidden(int sheet) const { return m_hidden.value(sheet); }
    bool isChart(int sheet) const { return m_chart.value(sheet); }

private:
    const WorkbookReader &m_reader;
    // Reading is const for every reader; keeping what was found is this
    // one's purpose.
    mutable QList<bool> m_hidden;
    mutable QList<bool> m_chart;
};
