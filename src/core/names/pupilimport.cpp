/*
 * Turns the text of a file, or records whose columns are already chosen, into pupils and refused
 * lines in a PupilImportResult. fromFile and fromBytes refuse a file that is too large or is not
 * text, then decode it and hand the text to read. read splits the text into records, drops the
 * blank ones and picks a format from the first record left. Each record then goes through
 * readRecord and whyRefused, which tidy and check the names, the form class and duplicates. One
 * PupilImport object lives for one import: its set of names already in the list and its map of
 * names taken from earlier lines are what refuse a repeat.
 */
#include "core/names/pupilimport.h"

#include "core/names/columnlayout.h"
#include "core/names/csvreader.h"
#include "core/names/namerules.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

using Column = PupilImportResult::Column;
using Format = PupilImportResult::Format;

// A record whose fields are all white space, or that has no fields at all, counts as blank.
bool isBlank(const CsvRecord &record)
{
    return std::all_of(record.fields.begin(), record.fields.end(),
        [](const QString &field) { return field.trimmed().isEmpty(); });
}

QString rawField(const QStringList &fields, const QList<Column> &columns, Column column)
{
    // A column the layout does not hold, or one past the end of a short line, yields an empty
    // string. When a column appears twice, the first one wins.
    const qsizetype i = columns.indexOf(column);
    return i >= 0 && i < fields.size() ? fields.at(i) : QString();
}

// simplified turns every run of white space inside the field into one space and trims the ends.
QString field(const QStringList &fields, const QList<Column> &columns, Column column)
{
    return rawField(fields, columns, column).simplified();
}

// The padding around a cell is the file's, not the form class's; the spaces
// inside it are kept as the form class field keeps them, so that the year
// digit stays where Increase Form Year looks for it.
QString formClassField(const QStringList &fields, const QList<Column> &columns)
{
    return NameRules::trimmed(rawField(fields, columns, Column::FormClass));
}

PupilImportResult refusedFile(PupilImportResult::FileRefusal refusal, const QString &error)
{
    PupilImportResult result;
    result.fileRefusal = refusal;
    result.fileError = error;
    return result;
}

// The sentence writes out 5 MB to match MaxFileBytes, which is 5 × 1024 × 1024; changing the limit
// means changing this sentence too.
PupilImportResult tooLarge()
{
    return refusedFile(PupilImportResult::FileRefusal::TooLarge,
        QCoreApplication::translate("PupilImport",
            "The file is too large to be a list of pupils: it is over "
            "5 MB. Nothing was imported."));
}

} // namespace

PupilImport::PupilImport(
    const QStringList &fullNamesInList, bool keepSurnamesAsCased, const QString &lineWord)
    : m_keepSurnamesAsCased(keepSurnamesAsCased)
    , m_lineWord(lineWord)
{
    // Names are stored by fullNameKey, the same key whyRefused builds, so a match depends on that
    // key and not on the exact spelling.
    m_namesInList.reserve(fullNamesInList.size());
    for (const QString &name : fullNamesInList)
        m_namesInList.insert(NameRules::fullNameKey(name));
}

PupilImportResult PupilImport::fromBytes(
    const QByteArray &bytes, const QStringList &fullNamesInList, bool keepSurnamesAsCased)
{
    // The size is tested before decoding, so a large file is never decoded. fromFile reads one
    // byte past the limit so that this test still catches a file that grew.
    if (bytes.size() > MaxFileBytes)
        return tooLarge();
    // decode fails for bytes that are in none of the encodings it knows, or that hold control
    // characters, and that refuses the whole file.
    const auto decoded = TextDecoding::decode(bytes);
    if (!decoded) {
        return refusedFile(PupilImportResult::FileRefusal::NotText,
            QCoreApplication::translate("PupilImport",
                "The file is not a text file of names: it holds "
                "characters that no list of names has. Nothing was "
                "imported."));
    }
    PupilImportResult result;
    // The encoding found is kept in the result even when no line gives a pupil.
    result.encoding = decoded->encoding;
    //: Fills %1 in "Same name as %1 %2": a line of a text file.
    PupilImport(
        fullNamesInList, keepSurnamesAsCased, QCoreApplication::translate("PupilImport", "line"))

        .read(decoded->text, result);
    return result;
}

PupilImportResult PupilImport::fromFile(
    const QString &path, const QStringList &fullNamesInList, bool keepSurnamesAsCased)
{
    QFile file(path);
    // A file that does not exist skips the size test and fails at open instead, with Qt's error
    // string in the message.
    if (file.exists() && QFileInfo(file).size() > MaxFileBytes)
        return tooLarge();
    if (!file.open(QIODevice::ReadOnly)) {
        return refusedFile(PupilImportResult::FileRefusal::Unreadable,
            QCoreApplication::translate("PupilImport", "The file could not be read: %1")
                .arg(file.errorString()));
    }
    // Read one byte past the limit so that a file that grew since it was
    // measured is still refused rather than cut short.
    return fromBytes(file.read(MaxFileBytes + 1), fullNamesInList, keepSurnamesAsCased);
}

PupilImportResult PupilImport::fromRecords(const QList<CsvRecord> &records,
    const QList<Column> &columns, const QStringList &fullNamesInList, bool keepSurnamesAsCased,
    const QString &lineWord)
{
    PupilImportResult result;
    // These records come with their columns already chosen, so the format is reported as a header
    // row whatever their source.
    result.format = Format::HeaderRow;
    result.columns = columns;
    // All records share one reader, so a name that appears twice among them is refused the second
    // time, with the first record's number.
    PupilImport reader(fullNamesInList, keepSurnamesAsCased, lineWord);
    for (const CsvRecord &record : records)
        reader.readRecord(record, columns, result);
    return result;
}

QString PupilImport::columnName(Column column)
{
    switch (column) {
    case Column::Forenames:
        return QCoreApplication::translate("PupilImport", "Forenames");
    case Column::Surname:
        return QCoreApplication::translate("PupilImport", "Surname");
    case Column::FullName:
        return QCoreApplication::translate("PupilImport", "Full name");
    case Column::FormClass:
        return QCoreApplication::translate("PupilImport", "Class");
    case Column::Ignored:
        return QCoreApplication::translate("PupilImport", "Not used");
    }
    // Reached only for a value outside the enum, such as one cast from an integer.
    return QString();
}

void PupilImport::read(const QString &text, PupilImportResult &result)
{
    // A null delimiter means one name per line; the choice among header, names only and export
    // columns below depends on it.
    result.delimiter = CsvReader::findDelimiter(text);
    QList<CsvRecord> records = CsvReader::readAll(text, result.delimiter);
    // Blank records go before the format is chosen, so a file that begins with blank lines is
    // judged by its first line with text. Each record keeps its own lineNumber, so the numbers
    // still count lines of the file.
    records.removeIf(isBlank);
    if (records.isEmpty())
        return;

    // A header row is tried first, whatever the delimiter. The header record is then removed so
    // that it is not read as a pupil.
    if (const auto header = ColumnLayout::fromHeader(records.first().fields)) {
        result.format = Format::HeaderRow;
        result.columns = *header;
        records.removeFirst();
    } else if (result.delimiter.isNull()) {
        result.format = Format::NamesOnly;
        result.columns = { Column::FullName };
    } else {
        result.format = Format::ExportColumns;
        QList<QStringList> rows;
        rows.reserve(records.size());
        for (const CsvRecord &record : std::as_const(records))
            rows.append(record.fields);
        // The guess looks at every record, but the number of fields it chooses for is taken from
        // the first record alone.
        result.columns = ColumnLayout::guessExportColumns(rows, records.first().fields.size());
    }
    // Every record left is read with the one column layout chosen above.
    for (const CsvRecord &record : std::as_const(records))
        readRecord(record, result.columns, result);
}

void PupilImport::readRecord(
    const CsvRecord &record, const QList<Column> &columns, PupilImportResult &result)
{
    // taken is filled only when whyRefused returns an empty reason.
    pupil taken;
    const QString reason = whyRefused(record.fields, columns, taken);
    if (!reason.isEmpty()) {
        // A refused line keeps its number and text from the file, and it is not added to
        // m_linesTaken, so a later line with the same name is not refused for matching it.
        result.refused.append({ record.lineNumber, record.text, reason });
        return;
    }
    // The number stored here is the one a later repeat names in its reason.
    m_linesTaken.insert(NameRules::fullNameKey(taken.fullname()), record.lineNumber);
    result.pupils.append(taken);
}

// Fills taken and yields an empty reason when the line gives a new pupil.
QString PupilImport::whyRefused(
    const QStringList &fields, const QList<Column> &columns, pupil &taken) const
{
    // Separate forenames and surname fields come first; the full name field is read only when one
    // of them is empty.
    QString forenames = NameRules::tidy(field(fields, columns, Column::Forenames));
    QString surname = NameRules::tidy(field(fields, columns, Column::Surname));
    if (forenames.isEmpty() || surname.isEmpty()) {
        const QString full = NameRules::tidy(field(fields, columns, Column::FullName));
        if (full.isEmpty() && forenames.isEmpty() && surname.isEmpty())
            return QCoreApplication::translate("PupilImport", "No name");
        // A line with only one of forenames and surname, and no full name, gets past the No name
        // test and is decided here by separateNames on an empty full name.
        if (!NameRules::separateNames(full, forenames, surname))
            return QCoreApplication::translate("PupilImport", "Only one name");
    }
    const QString formClass = formClassField(fields, columns);
    // The limit counts UTF-16 code units after the ends are trimmed: 6 passes and 7 is refused.
    if (formClass.size() > FormClassLimit)
        return QCoreApplication::translate("PupilImport", "Form class longer than %1 characters")
            .arg(FormClassLimit);

    // The key is built from the tidied names before capitalising, so both duplicate tests compare
    // names as the file gives them after tidying.
    const QString key = NameRules::fullNameKey(NameRules::fullName(forenames, surname));
    // A name already in the list is tested before one earlier in the file, so a line gets only the
    // first of the two reasons.
    if (m_namesInList.contains(key))
        return QCoreApplication::translate("PupilImport", "Name already in list");
    if (const auto earlier = m_linesTaken.constFind(key); earlier != m_linesTaken.cend())
        //: %1 is the word "line" or "row" (translated), %2 its number in the file.
        return QCoreApplication::translate("PupilImport", "Same name as %1 %2")
            .arg(m_lineWord)
            .arg(*earlier);

    // Capitalising comes after every refusal test, so a refused line's names are never changed.
    // The Mc, Mac and O' rule runs only when the caller did not ask to keep surnames as cased.
    NameRules::capitaliseNames(forenames, surname);
    if (!m_keepSurnamesAsCased)
        NameRules::mcMacONames(surname);
    taken.setForename(forenames);
    taken.setSurname(surname);
    // The full name is rebuilt from the capitalised parts; the file's full name field is never
    // used as it stands.
    taken.setFullname(NameRules::fullName(forenames, surname));
    taken.setRegClass(formClass);
    return QString();
}
