/*
 * Reads an .xlsx or .ods workbook from its bytes through orcus's import filters into an
 * OrcusCollector, after checking the zip archive first. read scans the archive's directory once
 * and passes it to whyRefused. whyRefused checks the file size, the directory, the number of parts
 * and the declared unpacked sizes, and then unpacks and parses every XML part. Only when all of
 * these pass does filterFor pick a filter by which part the archive holds. The filter streams the
 * whole byte buffer into the collector. Any refusal, failed allocation or other exception it
 * throws becomes a WorkbookRead that carries only an error sentence.
 */
#include "core/names/orcusworkbookreader.h"

#include "core/names/orcuscollector.h"
#include "core/names/zipdirectory.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include <exception>
#include <memory>
#include <optional>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>

namespace {

WorkbookRead refusedWorkbook(const QString &error)
{
    // Returns a WorkbookRead whose only field set is error.
    WorkbookRead read;
    read.error = error;
    return read;
}

// Every XML part must unpack whole, match its checksum and be well formed
// before orcus sees it: orcus's parser trusts what it reads, and a damaged
// part can make it ask for gigabytes.
bool partsAreWhole(const QByteArray &bytes, const ZipDirectory &zip)
{
    // Only parts whose names end in .xml or .rels are unpacked and parsed; every other part is
    // passed over unread.
    for (const ZipDirectory::Entry &entry : zip.entries) {
        if (!entry.name.endsWith(QLatin1String(".xml"))
            && !entry.name.endsWith(QLatin1String(".rels")))
            continue;
        // A single part that does not unpack refuses the whole workbook.
        const std::optional<QByteArray> part = ZipDirectory::unpack(bytes, entry);
        if (!part)
            return false;
        // Reading to the end without handling any token is enough: QXmlStreamReader stops at its
        // first malformed token, with atEnd true and hasError set.
        QXmlStreamReader xml(*part);
        while (!xml.atEnd())
            xml.readNext();
        if (xml.hasError())
            return false;
    }
    return true;
}

// The sizes an archive declares are checked before orcus unpacks a byte:
// orcus unpacks each part whole, into memory of the declared size.
QString whyRefused(const QByteArray &bytes, const ZipDirectory &zip)
{
    // The message gives MaxFileBytes in whole megabytes, rounded down by integer division.
    if (bytes.size() > WorkbookReader::MaxFileBytes) {
        return QCoreApplication::translate("OrcusWorkbookReader",
            "The workbook is too large to be a class list: it is over %1 MB. "
            "Nothing was imported.")
            .arg(WorkbookReader::MaxFileBytes / (1024 * 1024));
    }
    // The directory's own error sentence is shown as it stands, with the closing sentence added.
    if (!zip.ok())
        return zip.error
            + QCoreApplication::translate("OrcusWorkbookReader", " Nothing was imported.");
    if (zip.entries.size() > WorkbookReader::MaxParts)
        return QCoreApplication::translate("OrcusWorkbookReader",
            "The workbook has too many parts to be a class list. Nothing was "
            "imported.");
    // Each part's declared size is checked on its own as well as in the sum, so one huge part is
    // refused even when the total is within its limit.
    const bool partTooLarge
        = std::any_of(zip.entries.begin(), zip.entries.end(), [](const ZipDirectory::Entry &e) {
              return e.unpackedBytes > WorkbookReader::MaxPartBytes;
          });
    if (partTooLarge || zip.totalUnpackedBytes() > WorkbookReader::MaxUnpackedBytes) {
        return QCoreApplication::translate("OrcusWorkbookReader",
            "The workbook unpacks to far more than any class list needs (over "
            "%1 MB in all, or one part over %2 MB): it may be made to fill "
            "the computer's memory. Nothing was imported.")
            .arg(WorkbookReader::MaxUnpackedBytes / (1024 * 1024))
            .arg(WorkbookReader::MaxPartBytes / (1024 * 1024));
    }
    // This check runs last because it unpacks each XML part; the size checks above bound how much
    // it can unpack.
    if (!partsAreWhole(bytes, zip))
        return QCoreApplication::translate("OrcusWorkbookReader",
            "The file is not a workbook that can be read: a part of it is "
            "damaged. Nothing was imported.");
    return QString();
}

// An archive holding xl/workbook.xml goes to the xlsx filter and one holding content.xml to the
// ods filter. The xlsx test comes first, so an archive holding both is read as xlsx.
std::unique_ptr<orcus::iface::import_filter> filterFor(
    const ZipDirectory &zip, OrcusCollector &collector)
{
    if (zip.contains(QStringLiteral("xl/workbook.xml")))
        return std::make_unique<orcus::orcus_xlsx>(&collector);
    if (zip.contains(QStringLiteral("content.xml")))
        return std::make_unique<orcus::orcus_ods>(&collector);
    return nullptr;
}

} // namespace

// The answer comes from looksLikeZip alone, so any zip archive passes here; read decides whether
// it is an xlsx or an ods workbook.
bool OrcusWorkbookReader::isWorkbook(const QByteArray &bytes) const
{
    return ZipDirectory::looksLikeZip(bytes);
}

WorkbookRead OrcusWorkbookReader::read(const QByteArray &bytes) const
{
    // The directory is scanned once and shared by the checks and by filterFor.
    const ZipDirectory zip = ZipDirectory::scan(bytes);
    if (const QString why = whyRefused(bytes, zip); !why.isEmpty())
        return refusedWorkbook(why);

    // collector is declared before filter, so it is destroyed after the filter that was given its
    // address.
    OrcusCollector collector;
    const auto filter = filterFor(zip, collector);
    if (!filter) {
        return refusedWorkbook(QCoreApplication::translate("OrcusWorkbookReader",
            "The file is packed like a workbook but is neither an "
            "Excel (.xlsx) nor an OpenDocument (.ods) spreadsheet. "
            "Nothing was imported."));
    }
    try {
        // orcus reads the whole file from memory, not from a path. takeSheets is reached only when
        // the read ended without throwing.
        filter->read_stream(std::string_view(bytes.constData(), size_t(bytes.size())));
        WorkbookRead read;
        read.sheets = collector.takeSheets();
        return read;
    } catch (const WorkbookRefusal &refusal) {
        return refusedWorkbook(refusal.message);
    } catch (const std::bad_alloc &) {
        return refusedWorkbook(QCoreApplication::translate("OrcusWorkbookReader",
            "The workbook is too large to be read. Nothing was "
            "imported."));
    } catch (const std::exception &) {
        // Any other exception from orcus ends with this general sentence; the sheets collected so
        // far are dropped with the collector.
        return refusedWorkbook(QCoreApplication::translate("OrcusWorkbookReader",
            "The workbook could not be read: it is damaged, or not "
            "a spreadsheet. Nothing was imported."));
    }
}
