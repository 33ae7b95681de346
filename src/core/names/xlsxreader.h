#pragma once

#include "core/names/workbook.h"
#include "core/names/workbookparts.h"
#include "core/names/xlsxstyles.h"

#include <QHash>
#include <QStringList>

class QXmlStreamReader;
class SheetBuilder;

// Reads the cell texts of an Excel workbook (.xlsx, .xlsm) part by part,
// following the package's relationships from _rels/.rels to the workbook,
// its sheets, shared strings and styles, as the format defines them rather
// than where one writer puts them: part names in any case, absolute or
// relative. Sheets come in the workbook's order. A formula cell gives the
// value the spreadsheet saved with it; nothing is calculated.
class XlsxReader {
public:
    explicit XlsxReader(WorkbookParts &parts);

    WorkbookRead read();

    // The text of a shared or inline string (<si>, <is>): its runs joined,
    // phonetic readings (<rPh>) left out, escapes decoded. The reader
    // stands on the element's start and is left on its end.
    static QString richText(QXmlStreamReader &xml);
    // _xHHHH_ is a character the XML could not hold (_x000D_ a carriage
    // return); _x005F_ is the "_" of a text that itself reads _xHHHH_.
    static QString decodeEscapes(const QString &text);

private:
    struct Relation {
        QString type;
        QString target;
    };
    struct SheetEntry {
        QString name;
        QString path;
        bool hidden = false;
        bool chart = false;
    };

    QHash<QString, Relation> relations(const QString &part, bool *found = nullptr);
    QString workbookPath();
    QString readWorkbook(const QString &path, QList<SheetEntry> &sheets);
    QString relatedPart(const QHash<QString, Relation> &relations, QLatin1StringView type,
        const QString &usual) const;
    QString readSharedStrings(const QString &path);
    WorkbookSheet readSheet(const SheetEntry &entry, qint64 &cellsLeft);
    void readSheetData(QXmlStreamReader &xml, SheetBuilder &sheet);
    WorkbookCell readCell(QXmlStreamReader &xml, const QString &type, int style);

    WorkbookParts &m_parts;
    QStringList m_strings;
    XlsxStyles m_styles;
};
