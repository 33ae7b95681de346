#pragma once

#include <QString>

// The file types the application creates and opens. On Linux the extension
// and the shared-mime-info type stand in for type and creator codes.
struct FileType
{
    QString name;
    QString extension;
    QString typeCode;
    QString creatorCode;
};

namespace FileTypes {

const FileType &pQuilloryDocument();
const FileType &pQuilloryPreferences();
const FileType &pApplicationText();
// Calendar files (RFC 5545), from which term dates are imported.
const FileType &pICalendar();
// Either of the files File > Import dates reads; extensions are separated
// by spaces.
const FileType &pDocumentsAndCalendars();
// The PDF files that printing exports.
const FileType &pPdfDocument();
// The register exported as a spreadsheet workbook (Office Open XML).
const FileType &pSpreadsheetWorkbook();

// The path with the type's extension appended unless it already ends in it,
// in any case: "pupils" and "pupils.csv" become "pupils.txt" and
// "pupils.csv.txt", "pupils.TXT" stays.
QString withExtension(const QString &path, const FileType &type);

} // namespace FileTypes
