#pragma once

#include "core/names/csvreader.h"
#include "core/names/textdecoding.h"
#include "core/names/workbook.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QLocale;
class WorkbookReader;

// One row of a class list ready for the choice of columns: its cells and
// the number a teacher would look it up by (the sheet's row, or the text
// file's line on which the record starts).
struct ClassListRow {
    int number = 0;
    WorkbookRow cells;
    // The row as the file holds it, for a refusal to quote.
    QString text;

    bool isBlank() const;
};

// A class list file as read before any choice is made: a workbook's sheets,
// or a text file's bytes with the character set and separator found in
// them, which the teacher may change. Nothing is imported from here.
class ClassListFile {
public:
    enum class Kind { Text, Workbook };

    // Refused (error set) when the file cannot be read, is too large, is a
    // workbook the reader refuses, or is not text.
    static ClassListFile load(const QString &path, const WorkbookReader &reader);
    static ClassListFile fromBytes(
        const QByteArray &bytes, const QString &fileName, const WorkbookReader &reader);

    bool ok() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    Kind kind() const { return m_kind; }
    const QString &fileName() const { return m_fileName; }

    // A workbook's sheets of cells in its order; a chart sheet is left out,
    // having nothing to import.
    QStringList sheetNames() const;
    // The sheet opened first: the first the workbook shows, or the first of
    // all when it hides every one.
    int firstShownSheet() const;
    bool sheetHidden(int sheet) const;
    // Why a sheet cannot be imported (a limit passed); empty when it can.
    QString sheetRefusal(int sheet) const;
    // The rows of a workbook's sheet, a date in the computer's short form
    // of dates (its kind still a date).
    QList<ClassListRow> sheetRows(int sheet) const;
    // How a date cell of a workbook (ISO 8601: a date, a time of day, or
    // both) is shown: in the system locale's short form.
    static QString shownDate(const QString &iso);
    static QString shownDate(const QString &iso, const QLocale &locale);

    TextDecoding::Encoding foundEncoding() const { return m_encoding; }
    QChar foundSeparator() const { return m_separator; }
    // The rows of a text file read with the given separator (null for one
    // field a line) and character set.
    QList<ClassListRow> textRows(QChar separator, TextDecoding::Encoding encoding) const;

private:
    Kind m_kind = Kind::Text;
    QString m_fileName;
    QString m_error;
    QList<WorkbookSheet> m_sheets;
    QByteArray m_bytes;
    TextDecoding::Encoding m_encoding = TextDecoding::Encoding::Utf8;
    QChar m_separator;
};
