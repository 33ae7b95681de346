#pragma once

#include "core/model/pupil.h"
#include "core/names/textdecoding.h"

#include <QList>
#include <QString>

// A line of an imported file that gave no pupil. lineNumber counts from 1
// and names the line on which the record starts; text is the record as the
// file holds it.
struct RefusedLine {
    int lineNumber = 0;
    QString text;
    QString reason;

    bool operator==(const RefusedLine &other) const = default;
};

// What an import of pupils found in a file. When fileRefusal is not None
// nothing was taken and fileError says why, in a sentence fit for a dialog.
struct PupilImportResult {
    enum class FileRefusal { None, TooLarge, NotText, Unreadable };
    enum class Format { NamesOnly, ExportColumns, HeaderRow };
    enum class Column { Forenames, Surname, FullName, FormClass, Ignored };

    FileRefusal fileRefusal = FileRefusal::None;
    QString fileError;

    // In file order, tidied, capitalised and with their full names set.
    QList<pupil> pupils;
    QList<RefusedLine> refused;

    TextDecoding::Encoding encoding = TextDecoding::Encoding::Utf8;
    Format format = Format::NamesOnly;
    // Null for one name per line; otherwise tab, comma or semicolon.
    QChar delimiter;
    // What each field of a line was read as.
    QList<Column> columns;

    bool refusedWholeFile() const { return fileRefusal != FileRefusal::None; }
};
