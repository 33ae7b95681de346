#pragma once

#include "core/names/pupilimportresult.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Which field of an imported line holds what: read from a header row, or
// guessed for a file in Export Names' order (see PupilImport).
namespace ColumnLayout {

using Column = PupilImportResult::Column;

// The column a heading names, compared without regard to case, spaces and
// punctuation ("First Name(s)", "Reg. Class"); Ignored for any other.
Column headingColumn(const QString &heading);

// The columns of a header row, or nothing when the fields do not name
// enough columns to make a pupil's name (a full name, or forenames and a
// surname). Of two columns naming the same thing the first is taken; a
// year group is the form class only when no column names a closer one.
std::optional<QList<Column>> fromHeader(const QStringList &fields);

// True when the columns give a pupil's name.
bool makesName(const QList<Column> &columns);

// The columns of lines of fieldCount fields in Export Names' order, chosen
// as the layout that fits the most rows.
QList<Column> guessExportColumns(const QList<QStringList> &rows, qsizetype fieldCount);

} // namespace ColumnLayout
