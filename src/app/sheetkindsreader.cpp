#include "app/sheetkindsreader.h"

SheetKindsReader::SheetKindsReader(const WorkbookReader &reader)
    : m_reader(reader)
{
}

bool SheetKindsReader::isWorkbook(const QByteArray &bytes) const
{
    return m_reader.isWorkbook(bytes);
}

WorkbookRead SheetKindsReader::read(const QByteArray &bytes) const
{
    WorkbookRead read = m_reader.read(bytes);
    m_hidden.clear();
    m_chart.clear();
    for (const WorkbookSheet &sheet : std::as_const(read.sheets)) {
        m_hidden.append(sheet.hidden);
        m_chart.append(sheet.chart);
    }
    return read;
}
