/*
 * Reads the bytes of an .xlsx or .ods workbook into sheets, or gives a reason for refusing them.
 * Old Excel files are turned away first, with a separate message when they hold a
 * password-protected workbook. Any other file has its zip directory scanned and checked against
 * the size and part limits. The parts present then choose XlsxReader or OdsReader. A failed read
 * loses any sheets it had gathered and gains the sentence saying nothing was imported, so a caller
 * gets either a whole workbook or none.
 */
#include "core/names/xmlworkbookreader.h"

#include "core/names/odsreader.h"
#include "core/names/workbookparts.h"
#include "core/names/xlsxreader.h"
#include "core/names/zipdirectory.h"

#include <QCoreApplication>

#include <new>

namespace {

// Appends the translated sentence to a reason; the sentence begins with its own space, so the
// reason should end with its full stop.
QString nothingImported(const QString &why)
{
    return why + QCoreApplication::translate("XmlWorkbookReader", " Nothing was imported.");
}

// A read with no sheets and only the error, ending in "Nothing was imported."
WorkbookRead refusedWorkbook(const QString &error)
{
    WorkbookRead read;
    read.error = nothingImported(error);
    return read;
}

// An Excel 97–2003 workbook is an OLE compound file, not a zip archive.
bool isOldExcel(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1"));
}

// A workbook saved with a password is kept, encrypted, in the same kind of
// file as an Excel 97–2003 workbook, as a stream of this name (UTF-16).
bool isEncrypted(const QByteArray &bytes)
{
    // Builds the name in UTF-16 little-endian by putting a zero byte after each character, so "En"
    // becomes 'E', 0, 'n', 0. The whole file is then searched for that sequence.
    QByteArray name;
    for (const char c : QByteArrayView("EncryptedPackage"))
        name.append(c).append('\0');
    return bytes.contains(name);
}

QString whyRefused(const QByteArray &bytes, const ZipDirectory &zip)
{
    // The size limit is tested before the zip error, so an oversized file is reported as too large
    // even when its directory is damaged too.
    if (bytes.size() > WorkbookReader::MaxFileBytes) {
        return QCoreApplication::translate(
            "XmlWorkbookReader", "The workbook is too large to be a class list: it is over %1 MB.")
            .arg(WorkbookReader::MaxFileBytes / (1024 * 1024));
    }
    if (!zip.ok())
        return zip.error;
    if (zip.entries.size() > WorkbookReader::MaxParts)
        return QCoreApplication::translate(
            "XmlWorkbookReader", "The workbook has too many parts to be a class list.");
    return QString();
}

} // namespace

bool XmlWorkbookReader::isWorkbook(const QByteArray &bytes) const
{
    // Old Excel files count as workbooks here, and read then refuses them with a message of their
    // own.
    return ZipDirectory::looksLikeZip(bytes) || isOldExcel(bytes);
}

WorkbookRead XmlWorkbookReader::read(const QByteArray &bytes) const
{
    // This comes before the plain old-Excel test: an encrypted workbook is also an old-Excel file,
    // and it would otherwise get the advice to save it as .xlsx.
    if (isOldExcel(bytes) && isEncrypted(bytes)) {
        return refusedWorkbook(QCoreApplication::translate("XmlWorkbookReader",
            "The workbook is protected by a password, so it cannot be read. Open it in your "
            "spreadsheet program, remove the password (or save a copy without one), then "
            "import that file."));
    }
    if (isOldExcel(bytes)) {
        return refusedWorkbook(QCoreApplication::translate("XmlWorkbookReader",
            "The file is an Excel 97–2003 workbook (.xls), which cannot be read here. Open it "
            "in your spreadsheet program and save it as an Excel workbook (.xlsx) or an "
            "OpenDocument spreadsheet (.ods), then import that file."));
    }
    const ZipDirectory zip = ZipDirectory::scan(bytes);
    if (const QString why = whyRefused(bytes, zip); !why.isEmpty())
        return refusedWorkbook(why);
    WorkbookParts parts(bytes, zip);
    try {
        WorkbookRead read;
        // Either the package relationships or the workbook part marks an Excel workbook. Excel is
        // tested first, so an archive that also holds content.xml is read as .xlsx.
        if (parts.contains(QStringLiteral("_rels/.rels"))
            || parts.contains(QStringLiteral("xl/workbook.xml"))) {
            read = XlsxReader(parts).read();
        } else if (parts.contains(QStringLiteral("content.xml"))) {
            read = OdsReader(parts).read();
        } else {
            return refusedWorkbook(QCoreApplication::translate("XmlWorkbookReader",
                "The file is packed like a workbook but is neither an Excel (.xlsx) nor an "
                "OpenDocument (.ods) spreadsheet."));
        }
        // A reader that fails partway may already have filled some sheets; they are cleared so
        // nothing partial is imported.
        if (!read.ok()) {
            read.sheets.clear();
            read.error = nothingImported(read.error);
        }
        return read;
    } catch (const std::bad_alloc &) {
        return refusedWorkbook(QCoreApplication::translate(
            "XmlWorkbookReader", "The workbook is too large to be read."));
    }
}
