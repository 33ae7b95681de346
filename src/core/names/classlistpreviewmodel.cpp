/*
 * Builds the preview table for a class list file. The constructor and each setter run the same
 * chain, readRows, guessHeadingRow, guessColumns and judge, in that order, because each step reads
 * what the one before left in m_rows, m_heading and m_columns. judge passes the rows that clear
 * the local checks to PupilImport and keeps one Outcome per row below the headings; data, chosen
 * and the counts read those outcomes. Setters that change what is read wrap the chain in a model
 * reset, since the row and column counts may change, while setColumn only judges again.
 */
#include "core/names/classlistpreviewmodel.h"

#include "core/names/columnlayout.h"
#include "core/names/csvreader.h"
#include "core/names/pupilimport.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using Column = ClassListPreviewModel::Column;

bool isNameColumn(Column column)
{
    return column == Column::Forenames || column == Column::Surname || column == Column::FullName;
}

QStringList textsOf(const WorkbookRow &cells)
{
    QStringList texts;
    texts.reserve(cells.size());
    for (const WorkbookCell &cell : cells)
        texts.append(cell.text);
    return texts;
}

// Text gives an empty word; notAName never asks for it, because it only looks at cells that are
// not text.
QString kindWord(WorkbookCell::Kind kind)
{
    switch (kind) {
    case WorkbookCell::Kind::Date:
        return ClassListPreviewModel::tr("A date");
    case WorkbookCell::Kind::Number:
        return ClassListPreviewModel::tr("A number");
    case WorkbookCell::Kind::Boolean:
        return ClassListPreviewModel::tr("A true or false value");
    case WorkbookCell::Kind::Text:
        break;
    }
    return QString();
}

} // namespace

ClassListPreviewModel::ClassListPreviewModel(ClassListFile file, const QStringList &fullNamesInList,
    bool keepSurnamesAsCased, QObject *parent)
    : QAbstractTableModel(parent)
    , m_file(std::move(file))
    , m_namesInList(fullNamesInList)
    , m_keepSurnamesAsCased(keepSurnamesAsCased)
    , m_separator(m_file.foundSeparator())
    , m_encoding(m_file.foundEncoding())
{
    // Only a workbook has sheets; for a text file m_sheet keeps its default of 0.
    if (isWorkbook())
        m_sheet = m_file.firstShownSheet();
    readRows();
    guessHeadingRow();
    guessColumns();
    judge();
}

QString ClassListPreviewModel::columnCaption(Column column)
{
    switch (column) {
    case Column::Forenames:
        return tr("Forename(s)");
    case Column::Surname:
        return tr("Surname");
    case Column::FullName:
        return tr("Full name");
    case Column::FormClass:
        return tr("Form class");
    case Column::Ignored:
        return tr("Ignore");
    }
    return QString();
}

QList<Column> ClassListPreviewModel::columnChoices()
{
    return { Column::Forenames, Column::Surname, Column::FullName, Column::FormClass,
        Column::Ignored };
}

void ClassListPreviewModel::readRows()
{
    m_rows = isWorkbook() ? m_file.sheetRows(m_sheet) : m_file.textRows(m_separator, m_encoding);
    // The width is the longest row once its trailing blank cells are dropped, and at least 1, so
    // an empty file still has one column: cells "Ann", "Lee", "", " " give 2.
    qsizetype width = 1;
    for (const ClassListRow &row : std::as_const(m_rows)) {
        // Trailing empty cells make no column of their own.
        qsizetype used = row.cells.size();
        while (used > 0 && row.cells.at(used - 1).text.trimmed().isEmpty())
            --used;
        width = std::max(width, used);
    }
    // Every column starts as Ignored and guessColumns fills them in; setColumn and columnCount
    // rely on this list having one entry per column of the file.
    m_columns = QList<Column>(width, Column::Ignored);
}

void ClassListPreviewModel::guessHeadingRow()
{
    // Blank rows are skipped and do not count towards HeadingSearchRows, so headings under a few
    // empty lines are still found; the first row whose cells name enough columns for a name wins.
    m_heading = -1;
    int searched = 0;
    for (int i = 0; i < m_rows.size() && searched < HeadingSearchRows; ++i) {
        if (m_rows.at(i).isBlank())
            continue;
        ++searched;
        if (ColumnLayout::fromHeader(textsOf(m_rows.at(i).cells))) {
            m_heading = i;
            return;
        }
    }
}

// From the headings when they name the columns; otherwise from what the
// rows hold, as a file without headings was always read: one column is a
// full name, more are guessed in Export Names' order.
void ClassListPreviewModel::guessColumns()
{
    // Starts again from all Ignored, so nothing from an earlier guess survives a fresh read.
    std::fill(m_columns.begin(), m_columns.end(), Column::Ignored);
    if (m_heading >= 0) {
        if (const auto named = ColumnLayout::fromHeader(textsOf(m_rows.at(m_heading).cells))) {
            // A heading row can have more cells than the width, such as trailing blank headings,
            // so the copy stops at m_columns.size(); columns without a heading stay Ignored.
            for (qsizetype i = 0; i < named->size() && i < m_columns.size(); ++i)
                m_columns[i] = named->at(i);
            return;
        }
    }
    // Reached only when no heading row names the columns, so m_heading is -1 and every non-blank
    // row from the top is sampled.
    QList<QStringList> rows;
    for (int i = m_heading + 1; i < m_rows.size(); ++i) {
        if (!m_rows.at(i).isBlank())
            rows.append(textsOf(m_rows.at(i).cells));
    }
    // A single column can only be a full name; with more, the layout that fits the most rows wins,
    // and past four fields the four-field layout is used with the rest left Ignored.
    const bool oneField = m_columns.size() == 1;
    const QList<Column> guessed = oneField
        ? QList<Column> { Column::FullName }
        : ColumnLayout::guessExportColumns(rows, m_columns.size());
    for (qsizetype i = 0; i < guessed.size() && i < m_columns.size(); ++i)
        m_columns[i] = guessed.at(i);
}

// Refuses a row when a name column holds a non-text cell that is not blank: the first such cell's
// kind gives the message, e.g. "A number where a name should be". Blank non-text cells pass.
QString ClassListPreviewModel::notAName(const ClassListRow &row) const
{
    for (qsizetype i = 0; i < row.cells.size() && i < m_columns.size(); ++i) {
        const WorkbookCell &cell = row.cells.at(i);
        if (isNameColumn(m_columns.at(i)) && cell.kind != WorkbookCell::Kind::Text
            && !cell.text.trimmed().isEmpty()) {
            return tr("%1 where a name should be").arg(kindWord(cell.kind));
        }
    }
    return QString();
}

// Every row below the headings, judged as the import will take it.
void ClassListPreviewModel::judge()
{
    // Outcome k belongs to m_rows[m_heading + 1 + k]; with no heading row first is 0 and every row
    // gets an outcome.
    const int first = m_heading + 1;
    const qsizetype count = std::max<qsizetype>(0, m_rows.size() - first);
    m_outcomes = QList<Outcome>(count);
    QList<CsvRecord> records;
    QList<int> recordRows;
    for (int i = first; i < m_rows.size(); ++i) {
        const ClassListRow &row = m_rows.at(i);
        Outcome &outcome = m_outcomes[i - first];
        // Blank rows, a layout that gives no name and non-text name cells are refused here, before
        // PupilImport sees them; only the rest become records, and recordRows keeps each record's
        // outcome index.
        if (row.isBlank()) {
            outcome.refusal = tr("Empty row");
        } else if (!ColumnLayout::makesName(m_columns)) {
            outcome.refusal = tr("No column is chosen for the names");
        } else if (const QString why = notAName(row); !why.isEmpty()) {
            outcome.refusal = why;
        } else {
            // The row's number becomes the record's line number, which is how the refusals below
            // are matched back to rows.
            records.append({ textsOf(row.cells), row.number, row.text });
            recordRows.append(i - first);
        }
    }
    // PupilImport applies the name rules and refuses duplicates of m_namesInList or of earlier
    // records; the last argument is the word for a row or line in its "Same name as" message.
    const PupilImportResult result
        = PupilImport::fromRecords(records, m_columns, m_namesInList, m_keepSurnamesAsCased,
            //: Fills %1 in "Same name as %1 %2": a row of a workbook.
            isWorkbook() ? QCoreApplication::translate("PupilImport", "row")
                         //: Fills %1 in "Same name as %1 %2": a line of a text file.
                         : QCoreApplication::translate("PupilImport", "line"));

    // Refusals are keyed by line number, but accepted pupils come back as a plain list, so each
    // record that is not refused takes the next pupil in turn; this relies on fromRecords
    // returning pupils in record order.
    QHash<int, QString> refusedAt;
    for (const RefusedLine &line : result.refused)
        refusedAt.insert(line.lineNumber, line.reason);
    qsizetype taken = 0;
    for (qsizetype k = 0; k < records.size(); ++k) {
        Outcome &outcome = m_outcomes[recordRows.at(k)];
        if (const auto why = refusedAt.constFind(records.at(k).lineNumber); why != refusedAt.cend())
            outcome.refusal = *why;
        else if (taken < result.pupils.size())
            outcome.taken = result.pupils.at(taken++);
    }
    // With no rows index(0, 0) is invalid, so the signal is skipped then.
    if (!m_outcomes.isEmpty()) {
        Q_EMIT dataChanged(index(0, 0), index(int(m_outcomes.size()) - 1, columnCount() - 1));
    }
    Q_EMIT outcomesChanged();
}

int ClassListPreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_outcomes.size());
}

int ClassListPreviewModel::columnCount(const QModelIndex &parent) const
{
    // One column per column of the file, plus the verdict column at index m_columns.size().
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

QVariant ClassListPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_outcomes.size())
        return QVariant();
    const Outcome &outcome = m_outcomes.at(index.row());
    // RefusedRole answers for every column, so a view can mark a whole refused row.
    if (role == RefusedRole)
        return !outcome.refusal.isEmpty();
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    // The verdict column: "Not imported: Empty row", or "Adds Ann Lee, 7B", without the comma and
    // class when the pupil has no class.
    if (index.column() == m_columns.size()) {
        if (!outcome.refusal.isEmpty())
            return tr("Not imported: %1").arg(outcome.refusal);
        const pupil &p = outcome.taken;
        return p.regClass().isEmpty() ? tr("Adds %1").arg(p.fullname())
                                      : tr("Adds %1, %2").arg(p.fullname(), p.regClass());
    }
    // View row r is m_rows[m_heading + 1 + r]; a row shorter than the width gives an empty cell
    // through value().
    const ClassListRow &row = m_rows.at(m_heading + 1 + index.row());
    return row.cells.value(index.column()).text;
}

QString ClassListPreviewModel::headingOf(int field) const
{
    if (m_heading >= 0) {
        // A blank heading cell, or no heading row, falls back to a 1-based caption: field 0
        // becomes "Column 1".
        const QString heading = m_rows.at(m_heading).cells.value(field).text.simplified();
        if (!heading.isEmpty())
            return heading;
    }
    return tr("Column %1").arg(field + 1);
}

QVariant ClassListPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical) {
        // Vertical headers show the number the sheet or file gives the row, not the view row.
        const int at = m_heading + 1 + section;
        return at >= 0 && at < m_rows.size() ? QVariant(m_rows.at(at).number) : QVariant();
    }
    if (section == m_columns.size())
        return tr("Import");
    return headingOf(section);
}

void ClassListPreviewModel::setSheet(int sheet)
{
    // The sheet already read and sheets out of range are ignored. Everything is read and guessed
    // afresh, so earlier column choices are lost, and layoutRead tells the view to set its choices
    // again.
    if (sheet == m_sheet || sheet < 0 || sheet >= m_file.sheetNames().size())
        return;
    beginResetModel();
    m_sheet = sheet;
    readRows();
    guessHeadingRow();
    guessColumns();
    judge();
    endResetModel();
    Q_EMIT layoutRead();
}

void ClassListPreviewModel::setSeparator(QChar separator)
{
    // The separator and the encoding only matter for text files; a workbook ignores them.
    if (separator == m_separator || isWorkbook())
        return;
    beginResetModel();
    m_separator = separator;
    readRows();
    guessHeadingRow();
    guessColumns();
    judge();
    endResetModel();
    Q_EMIT layoutRead();
}

void ClassListPreviewModel::setEncoding(TextDecoding::Encoding encoding)
{
    if (encoding == m_encoding || isWorkbook())
        return;
    beginResetModel();
    m_encoding = encoding;
    readRows();
    guessHeadingRow();
    guessColumns();
    judge();
    endResetModel();
    Q_EMIT layoutRead();
}

QString ClassListPreviewModel::emptyReason() const
{
    if (isWorkbook()) {
        // The reason a sheet could not be read comes first; only after it is the sheet or file
        // checked for having nothing but blank rows.
        if (const QString refusal = m_file.sheetRefusal(m_sheet); !refusal.isEmpty())
            return refusal;
    }
    const bool empty = std::all_of(
        m_rows.begin(), m_rows.end(), [](const ClassListRow &row) { return row.isBlank(); });
    if (!empty)
        return QString();
    if (isWorkbook())
        return tr("The sheet “%1” is empty.").arg(m_file.sheetNames().value(m_sheet));
    return tr("The file “%1” is empty.").arg(m_file.fileName());
}

int ClassListPreviewModel::headingRow() const
{
    // Gives the file's own row number, not the index into m_rows; 0 means no heading row.
    return m_heading >= 0 ? m_rows.at(m_heading).number : 0;
}

QList<int> ClassListPreviewModel::rowNumbers() const
{
    QList<int> numbers;
    numbers.reserve(m_rows.size());
    for (const ClassListRow &row : m_rows)
        numbers.append(row.number);
    return numbers;
}

// The columns follow the new headings when they name them; otherwise the
// choices made stay.
void ClassListPreviewModel::setHeadingRow(int number)
{
    // 0, or a number no row has, clears the heading so that every row is judged.
    int heading = -1;
    for (int i = 0; i < m_rows.size() && number > 0; ++i) {
        if (m_rows.at(i).number == number) {
            heading = i;
            break;
        }
    }
    if (heading == m_heading)
        return;
    beginResetModel();
    m_heading = heading;
    // Columns are guessed again only when the new heading row names them; otherwise the current
    // choices stay, even when the headings are cleared. A reset is needed because the number of
    // rows below the headings changes.
    if (heading >= 0 && ColumnLayout::fromHeader(textsOf(m_rows.at(heading).cells)))
        guessColumns();
    judge();
    endResetModel();
    Q_EMIT columnsChanged();
}

void ClassListPreviewModel::setColumn(int field, Column column)
{
    if (field < 0 || field >= m_columns.size() || m_columns.at(field) == column)
        return;
    // Every kind but Ignored sits on one column at most: choosing Surname for column 2 first turns
    // a Surname on column 0 into Ignored.
    if (column != Column::Ignored)
        std::replace(m_columns.begin(), m_columns.end(), column, Column::Ignored);
    m_columns[field] = column;
    // No reset here, since the row count stays the same; the dataChanged that judge emits
    // refreshes every cell.
    judge();
    Q_EMIT columnsChanged();
}

QList<pupil> ClassListPreviewModel::chosen() const
{
    QList<pupil> pupils;
    for (const Outcome &outcome : m_outcomes) {
        // Every refused row, blank ones included, is skipped, so this gives addedCount() pupils in
        // the file's order.
        if (outcome.refusal.isEmpty())
            pupils.append(outcome.taken);
    }
    return pupils;
}

int ClassListPreviewModel::addedCount() const
{
    return int(std::count_if(m_outcomes.begin(), m_outcomes.end(),
        [](const Outcome &o) { return o.refusal.isEmpty(); }));
}

int ClassListPreviewModel::refusedCount() const
{
    // Blank rows count as refused, so the two counts add up to rowCount().
    return int(m_outcomes.size()) - addedCount();
}

QString ClassListPreviewModel::refusal(int row) const
{
    // value() turns a row out of range into an empty refusal.
    return m_outcomes.value(row).refusal;
}
