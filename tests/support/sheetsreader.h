#pragma once

#include "core/names/workbook.h"
#include "core/names/workbookreader.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Gives the sheets it was made with, as a workbook reader found them.
class SheetsReader : public WorkbookReader {
public:
    explicit SheetsReader(QList<WorkbookSheet> sheets)
        : m_sheets(std::move(sheets))
    {
    }
    bool isWorkbook(const QByteArray &) const override { return true; }
    WorkbookRead read(const QByteArray &) const override { return { m_sheets, {} }; }

private:
    QList<WorkbookSheet> m_sheets;
};

// A sheet of text cells; "#d:" starts a date cell's ISO text.
inline WorkbookSheet sheetOf(
    const QString &name, const QList<QStringList> &rows, bool hidden = false, bool chart = false)
{
    WorkbookSheet sheet { name, {}, hidden, chart, {} };
    for (const QStringList &texts : rows) {
        WorkbookRow row;
        for (const QString &text : texts) {
            if (text.startsWith(QLatin1String("#d:")))
                row.append({ text.mid(3), WorkbookCell::Kind::Date });
            else
                row.append({ text, WorkbookCell::Kind::Text });
        }
        sheet.rows.append(row);
    }
    return sheet;
}
