#pragma once

#include "core/model/pupil.h"
#include "core/names/classlistfile.h"
#include "core/names/pupilimportresult.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// A class list as the preview shows it before anything changes: the rows
// below the headings, one column per column of the file and a last column
// that says what becomes of each row. Which sheet, separator and character
// set are read, which row holds the headings and what each column is taken
// as are all found on opening, as the import of text files always found
// them, and each can be changed; every change shows its effect at once.
// Rows are judged exactly as the import will take them: through the name
// rules, a duplicate of a name in the list or of an earlier row refused.
class ClassListPreviewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using Column = PupilImportResult::Column;
    // True for a row that will not be imported.
    static constexpr int RefusedRole = Qt::UserRole + 1;
    // Only the first rows are searched for headings: a title may stand
    // above them, pupils below.
    static constexpr int HeadingSearchRows = 10;

    ClassListPreviewModel(ClassListFile file, const QStringList &fullNamesInList,
        bool keepSurnamesAsCased, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const ClassListFile &file() const { return m_file; }
    bool isWorkbook() const { return m_file.kind() == ClassListFile::Kind::Workbook; }

    // The sheet read: at first the first one the workbook shows.
    int sheet() const { return m_sheet; }
    void setSheet(int sheet);
    // Why the sheet or file read gives no rows to import, when it gives
    // none: a sheet over the limits, an empty sheet or file. Empty when
    // there are rows.
    QString emptyReason() const;
    QChar separator() const { return m_separator; }
    void setSeparator(QChar separator);
    TextDecoding::Encoding encoding() const { return m_encoding; }
    void setEncoding(TextDecoding::Encoding encoding);

    // The number of the row that holds the headings (as the sheet or file
    // numbers it), 0 for none; rows above it are not imported.
    int headingRow() const;
    void setHeadingRow(int number);
    // The numbers a heading row can take: those of the file's rows.
    QList<int> rowNumbers() const;

    // The file's columns and what each is taken as; choosing a kind for one
    // column ignores any other column that had it.
    int fieldCount() const { return int(m_columns.size()); }
    Column column(int field) const { return m_columns.value(field, Column::Ignored); }
    void setColumn(int field, Column column);
    QList<Column> columns() const { return m_columns; }

    // The pupils OK will add, in the file's order.
    QList<pupil> chosen() const;
    int addedCount() const;
    int refusedCount() const;
    // Why the shown row will not be imported; empty when it will.
    QString refusal(int row) const;

    static QString columnCaption(Column column);
    static QList<Column> columnChoices();

Q_SIGNALS:
    // The columns or the rows were read anew: a new sheet, separator or
    // character set, so the choices above the columns are to be made anew.
    void layoutRead();
    void columnsChanged();
    void outcomesChanged();

private:
    struct Outcome {
        QString refusal;
        pupil taken;
    };

    void readRows();
    void guessHeadingRow();
    void guessColumns();
    void judge();
    QString notAName(const ClassListRow &row) const;
    QString headingOf(int field) const;

    ClassListFile m_file;
    QStringList m_namesInList;
    bool m_keepSurnamesAsCased = false;
    int m_sheet = 0;
    QChar m_separator;
    TextDecoding::Encoding m_encoding = TextDecoding::Encoding::Utf8;

    QList<ClassListRow> m_rows;
    // Index into m_rows of the heading row, -1 for none.
    int m_heading = -1;
    QList<Column> m_columns;
    // One for each row below the headings.
    QList<Outcome> m_outcomes;
};
