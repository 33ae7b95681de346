/*
 * Gives the workbook readers access to a workbook's zip archive by name. find matches a requested
 * path against every entry without regard to case, after both are normalised. read unpacks one
 * entry and charges its declared unpacked size against a budget that the object keeps across
 * calls. resolve turns a relationship target into such a path. The byte array and the zip
 * directory are held by reference, so both must outlive this object.
 */
#include "core/names/workbookparts.h"

#include "core/names/workbookreader.h"

#include <QStringList>

namespace {

// Backslashes become slashes and leading slashes are removed, so "\xl\a.xml" and "/xl/a.xml" both
// compare as "xl/a.xml".
QString normalised(QString path)
{
    path.replace(u'\\', u'/');
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    return path;
}

} // namespace

WorkbookParts::WorkbookParts(const QByteArray &bytes, const ZipDirectory &zip)
    : m_bytes(bytes)
    , m_zip(zip)
    , m_unpackedLeft(WorkbookReader::MaxUnpackedBytes)
{
}

const ZipDirectory::Entry *WorkbookParts::find(const QString &path) const
{
    const QString wanted = normalised(path);
    for (const ZipDirectory::Entry &entry : m_zip.entries) {
        // Each entry's name is normalised on every call; when two entries are equal up to case,
        // the first in the directory wins.
        if (normalised(entry.name).compare(wanted, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

bool WorkbookParts::contains(const QString &path) const
{
    return find(path) != nullptr;
}

WorkbookParts::Part WorkbookParts::read(const QString &path)
{
    const ZipDirectory::Entry *entry = find(path);
    if (!entry)
        return {};
    if (entry->unpackedBytes > WorkbookReader::MaxPartBytes
        || entry->unpackedBytes > m_unpackedLeft)
        return { Status::TooLarge, {} };
    // The budget is charged before unpacking, so a part that then proves damaged still uses up its
    // share.
    m_unpackedLeft -= entry->unpackedBytes;
    std::optional<QByteArray> data = ZipDirectory::unpack(m_bytes, *entry);
    if (!data)
        return { Status::Damaged, {} };
    return { Status::Read, std::move(*data) };
}

QString WorkbookParts::resolve(const QString &base, const QString &path)
{
    QString joined = normalised(path);
    if (!path.startsWith(u'/')) {
        const QString from = normalised(base);
        const qsizetype slash = from.lastIndexOf(u'/');
        if (slash >= 0)
            joined = from.left(slash + 1) + joined;
    }
    // A ".." at the top is dropped rather than leaving the archive. From base "xl/workbook.xml",
    // the path "worksheets/s1.xml" gives "xl/worksheets/s1.xml" and "../docProps/a.xml" gives
    // "docProps/a.xml".
    QStringList parts;
    for (const QString &part : joined.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (part != QLatin1String("."))
            parts.append(part);
    }
    return parts.join(u'/');
}
