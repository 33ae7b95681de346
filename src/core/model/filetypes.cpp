/*
 * Defines each file type once, as a function-local static built on first call and handed out by
 * reference afterwards. Its name is translated on that first call and keeps that text for the rest
 * of the run, so a translator installed later does not change it. withExtension appends a type's
 * extension to a path when the path lacks it.
 */
#include "core/model/filetypes.h"

#include <QCoreApplication>

namespace FileTypes {

const FileType &pQuilloryDocument()
{
    // Documents and preferences share one creator code and differ in extension and type code.
    static const FileType t { QCoreApplication::translate("FileTypes", "Quillory Document"),
        QStringLiteral(".qld"), QStringLiteral("quld"), QStringLiteral("qUiL") };
    return t;
}

const FileType &pQuilloryPreferences()
{
    static const FileType t { QCoreApplication::translate("FileTypes", "Quillory Preferences"),
        QStringLiteral(".qlp"), QStringLiteral("qulp"), QStringLiteral("qUiL") };
    return t;
}

const FileType &pApplicationText()
{
    //: The type of the exported names file, as the save dialog names it.
    static const FileType t {
        QCoreApplication::translate("FileTypes", "application/text"), QStringLiteral(".txt"),
        QStringLiteral("TEXT"), QStringLiteral("ttxt")
    };
    return t;
}

const FileType &pICalendar()
{
    // The name is the standard's own and is not translated.
    static const FileType t{QStringLiteral("iCalendar"), QStringLiteral(".ics"),
                            QStringLiteral("iCal"), QStringLiteral("qUiL")};
    return t;
}

const FileType &pDocumentsAndCalendars()
{
    static const FileType t { QCoreApplication::translate(
                                  "FileTypes", "Register documents and calendars"),
        QStringLiteral(".qld .ics"), QString(), QString() };
    return t;
}

const FileType &pPdfDocument()
{
    // Like the other codes it has four characters, so "PDF" is padded with a space.
    static const FileType t { QCoreApplication::translate("FileTypes", "PDF document"),
        QStringLiteral(".pdf"), QStringLiteral("PDF "), QString() };
    return t;
}

const FileType &pSpreadsheetWorkbook()
{
    static const FileType t { QCoreApplication::translate("FileTypes", "Spreadsheet workbook"),
        QStringLiteral(".xlsx"), QString(), QString() };
    return t;
}

QString withExtension(const QString &path, const FileType &type)
{
    // A path that is only the extension, such as ".txt", is left as it is.
    return path.endsWith(type.extension, Qt::CaseInsensitive) ? path : path + type.extension;
}

} // namespace FileTypes
