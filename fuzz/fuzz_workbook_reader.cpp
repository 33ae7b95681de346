#include "core/names/classlistpreviewmodel.h"
#include "core/names/xmlworkbookreader.h"

#include <cstdlib>

// Whatever the bytes, the workbook reader gives sheets within its limits or
// a refusal, never both (a sheet refused on its own has no rows); and the
// preview over what it gave judges every row without failing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const XmlWorkbookReader reader;
    const WorkbookRead read = reader.read(bytes);
    if (!read.ok() && !read.sheets.isEmpty())
        std::abort();
    for (const WorkbookSheet &sheet : read.sheets) {
        if (sheet.rows.size() > WorkbookReader::MaxRows)
            std::abort();
        // A sheet refused for a limit keeps none of its rows.
        if (!sheet.refusal.isEmpty() && !sheet.rows.isEmpty())
            std::abort();
        for (const WorkbookRow &row : sheet.rows) {
            if (row.size() > WorkbookReader::MaxColumns)
                std::abort();
        }
    }
    ClassListFile file = ClassListFile::fromBytes(bytes, QStringLiteral("fuzz"), reader);
    if (!file.ok())
        return 0;
    ClassListPreviewModel model(std::move(file), { QStringLiteral("Ann Smith") }, false);
    if (model.addedCount() + model.refusedCount() != model.rowCount())
        std::abort();
    for (int i = 0; i < model.file().sheetNames().size(); ++i)
        model.setSheet(i);
    return 0;
}
