#include "core/names/classlistfile.h"
#include "core/names/csvreader.h"
#include "core/names/xmlworkbookreader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

// Real workbooks that other programs wrote, each read as an independent
// reader read it (the corpus's expected/<folder>_<file>.json): every file is
// read without a crash or a hang, and the first visible sheet that is not a
// chart holds the same texts as that reader found on it, or, where that
// reader found nothing to read, the file is refused with a sentence.
//
// How cells are compared:
// - texts exactly, and the kind of each cell (a date must come as a date,
//   not as its serial number);
// - numbers by value to 15 significant digits, as the JSON's text gives it
//   (the JSON writes 5e-05 where the reader gives 5e-05 or 0.00005 alike);
// - dates without a time of midnight ("2020-03-20T00:00:00" is
//   "2020-03-20"), and OpenDocument's durations ("PT27H17M54S") as hours,
//   minutes and seconds ("27:17:54");
// - a merged range shows its first cell's text: the cells it covers are
//   not compared, since the reader fills them with that text for the
//   teacher and the other reader leaves them empty;
// - empty cells at the end of a row and empty rows at the end of a sheet
//   are not compared: a sheet ends at its last cell that holds something.
class TestWorkbookCorpus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readsFirstVisibleSheetAsExpected_data();
    void readsFirstVisibleSheetAsExpected();
    void readsCsvSpectrum_data();
    void readsCsvSpectrum();

private:
    QDir m_corpus;
};

namespace {

struct Range {
    int firstRow, firstCol, lastRow, lastCol;

    bool covers(int row, int col) const
    {
        return row >= firstRow && row <= lastRow && col >= firstCol && col <= lastCol
            && (row != firstRow || col != firstCol);
    }
};

struct Cell {
    QString text;
    // T text, N number, D date or time, B true or false, E an error value.
    QChar kind;

    bool operator==(const Cell &) const = default;
};

using Grid = QList<QList<Cell>>;

int columnIndex(const QString &letters)
{
    int col = 0;
    for (const QChar c : letters)
        col = col * 26 + (c.unicode() - u'A' + 1);
    return col - 1;
}

// A merged range as the JSON gives it: [first row, first column, last row,
// last column], counted from 0, or in the sheet's notation ("B2:D2").
std::optional<Range> rangeOf(const QJsonValue &ref)
{
    if (ref.isArray() && ref.toArray().size() == 4) {
        const QJsonArray r = ref.toArray();
        return Range { r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt() };
    }
    static const QRegularExpression form(QStringLiteral("^([A-Z]+)(\\d+):([A-Z]+)(\\d+)$"));
    const auto m = form.match(ref.toString());
    if (!m.hasMatch())
        return std::nullopt;
    return Range { m.captured(2).toInt() - 1, columnIndex(m.captured(1)), m.captured(4).toInt() - 1,
        columnIndex(m.captured(3)) };
}

QString durationText(const QString &iso)
{
    static const QRegularExpression form(QStringLiteral("^PT(\\d+)H(\\d+)M(\\d+)(\\.\\d+)?S$"));
    const auto m = form.match(iso);
    if (!m.hasMatch())
        return iso;
    return QStringLiteral("%1:%2:%3")
        .arg(m.captured(1).toInt(), 2, 10, QLatin1Char('0'))
        .arg(m.captured(2).toInt(), 2, 10, QLatin1Char('0'))
        .arg(m.captured(3).toInt(), 2, 10, QLatin1Char('0'));
}

Cell expectedCell(const QJsonValue &value)
{
    if (!value.isObject())
        return {};
    const QJsonObject cell = value.toObject();
    const QString kind = cell.value(QLatin1String("k")).toString();
    QString text = cell.value(QLatin1String("t")).toString();
    if (kind == QLatin1String("number"))
        return { text, u'N' };
    if (kind == QLatin1String("date")) {
        if (text.endsWith(QLatin1String("T00:00:00")))
            text.chop(9);
        return { text, u'D' };
    }
    if (kind == QLatin1String("time"))
        return { durationText(text), u'D' };
    if (kind == QLatin1String("bool"))
        return { text, u'B' };
    if (kind == QLatin1String("error"))
        return { text, u'E' };
    return { text, u'T' };
}

QChar kindLetter(const WorkbookCell &cell)
{
    switch (cell.kind) {
    case WorkbookCell::Kind::Number:
        return u'N';
    case WorkbookCell::Kind::Date:
        return u'D';
    case WorkbookCell::Kind::Boolean:
        return u'B';
    case WorkbookCell::Kind::Text:
        break;
    }
    // An error value is kept as its text: #N/A reads as "#N/A".
    static const QRegularExpression error(QStringLiteral("^#[A-Z/0!?]+[!?A]?$"));
    return error.match(cell.text).hasMatch() ? u'E' : u'T';
}

// Blanks what a merged range covers, then trims the empty ends.
Grid tidied(Grid grid, const QList<Range> &merged)
{
    for (int r = 0; r < grid.size(); ++r) {
        for (int c = 0; c < grid.at(r).size(); ++c) {
            const bool covered = std::any_of(merged.begin(), merged.end(),
                [r, c](const Range &range) { return range.covers(r, c); });
            if (covered)
                grid[r][c] = Cell();
        }
        while (!grid.at(r).isEmpty() && grid.at(r).last().text.isEmpty())
            grid[r].removeLast();
    }
    while (!grid.isEmpty() && grid.last().isEmpty())
        grid.removeLast();
    return grid;
}

bool sameCell(const Cell &expected, const Cell &got)
{
    if (expected.kind == u'N' && got.kind == u'N') {
        bool a = false;
        bool b = false;
        const double x = expected.text.toDouble(&a);
        const double y = got.text.toDouble(&b);
        return a && b && std::fabs(x - y) <= 1e-14 * std::max(std::fabs(x), std::fabs(y));
    }
    return expected == got;
}

QString shown(const Cell &cell)
{
    return cell.text.isEmpty() ? QStringLiteral("(empty)")
                               : QStringLiteral("%1 [%2]").arg(cell.text, cell.kind);
}

// The first difference, or an empty string when the grids agree.
QString difference(const Grid &expected, const Grid &got)
{
    for (int r = 0; r < std::max(expected.size(), got.size()); ++r) {
        const QList<Cell> want = expected.value(r);
        const QList<Cell> have = got.value(r);
        for (int c = 0; c < std::max(want.size(), have.size()); ++c) {
            if (!sameCell(want.value(c), have.value(c))) {
                return QStringLiteral("row %1, column %2: expected %3, read %4")
                    .arg(r + 1)
                    .arg(c + 1)
                    .arg(shown(want.value(c)), shown(have.value(c)));
            }
        }
    }
    return QString();
}

// Where the other reader misreads a text: Excel's escape of a character
// that XML cannot hold, _xHHHH_, with "_x005F_" the escape of an "_" that
// begins such a text itself. The other reader removes every "x005F_" from
// a shared string (reading "_x005F_x005F_", the text "_x005F_", as "_"),
// decodes no escape in an inline string, and leaves a carriage return's
// escape as written. Each cell here is in the first column.
struct Correction {
    const char *file;
    int row;
    const char *text;
};

QList<Correction> corrections()
{
    return {
        { "xlsxwriter/shared_strings01.xlsx", 14, "\r" },
        { "xlsxwriter/shared_strings02.xlsx", 8, "_x005F_" },
        { "xlsxwriter/optimize07.xlsx", 7, "_x0000_" },
        { "xlsxwriter/optimize07.xlsx", 8, "_x005F_" },
        { "xlsxwriter/optimize07.xlsx", 11, "_x000a_" },
        { "xlsxwriter/optimize07.xlsx", 12, "_x000A_" },
        { "xlsxwriter/optimize07.xlsx", 13, "_x0000__x0000_" },
        { "xlsxwriter/optimize07.xlsx", 14, "__x0000__" },
    };
}

const WorkbookSheet *firstOffered(const QList<WorkbookSheet> &sheets)
{
    for (const WorkbookSheet &sheet : sheets) {
        if (!sheet.hidden && !sheet.chart)
            return &sheet;
    }
    return nullptr;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

} // namespace

void TestWorkbookCorpus::initTestCase()
{
    m_corpus = QDir(QStringLiteral(QUILLORY_CORPUS));
    if (!m_corpus.exists(QStringLiteral("expected")))
        QSKIP(qPrintable(QStringLiteral("The corpus of other programs' files is not at %1: "
                                        "nothing to measure the readers against")
                             .arg(m_corpus.absolutePath())));
}

void TestWorkbookCorpus::readsFirstVisibleSheetAsExpected_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expectedPath");
    const QDir expected(m_corpus.filePath(QStringLiteral("expected")));
    for (const QString &name : expected.entryList({ QStringLiteral("*.json") }, QDir::Files)) {
        // <folder>_<file>.json: no folder has "_" in its name.
        const QString folder = name.section(u'_', 0, 0);
        const QString file = name.section(u'_', 1).chopped(5);
        QTest::newRow(qPrintable(folder + u'/' + file))
            << m_corpus.filePath(QStringLiteral("files/%1/%2").arg(folder, file))
            << expected.filePath(name);
    }
}

void TestWorkbookCorpus::readsFirstVisibleSheetAsExpected()
{
    QFETCH(QString, path);
    QFETCH(QString, expectedPath);
    const QJsonObject expected = QJsonDocument::fromJson(fileBytes(expectedPath)).object();
    const WorkbookRead read = XmlWorkbookReader().read(fileBytes(path));
    if (!read.ok())
        QVERIFY2(read.sheets.isEmpty(), "a refused workbook offers no sheet");

    QJsonObject sheet;
    for (const QJsonValue &s : expected.value(QLatin1String("sheets")).toArray()) {
        if (s.toObject().value(QLatin1String("state")).toString() == QLatin1String("visible")) {
            sheet = s.toObject();
            break;
        }
    }
    if (!expected.value(QLatin1String("ok")).toBool()) {
        // The other reader gave up on the file; it is read or refused with
        // a reason, never a crash or a hang.
        return;
    }
    if (sheet.isEmpty()) {
        // Nothing to read as a class list: refused with a reason, or no
        // sheet to offer, which the preview refuses with its own.
        QVERIFY2(!read.ok() || !firstOffered(read.sheets),
            "the other reader found no sheet to read here");
        return;
    }
    QVERIFY2(read.ok(), qPrintable(read.error));
    const WorkbookSheet *first = firstOffered(read.sheets);
    QVERIFY2(first, "no visible sheet was read");
    QCOMPARE(first->name, sheet.value(QLatin1String("name")).toString());

    QList<Range> merged;
    for (const QJsonValue &ref : sheet.value(QLatin1String("merged")).toArray()) {
        if (const auto range = rangeOf(ref))
            merged.append(*range);
    }
    Grid want;
    for (const QJsonValue &row : sheet.value(QLatin1String("rows")).toArray()) {
        QList<Cell> cells;
        for (const QJsonValue &cell : row.toArray())
            cells.append(expectedCell(cell));
        want.append(cells);
    }
    for (const Correction &c : corrections()) {
        if (QTest::currentDataTag() == QLatin1String(c.file)) {
            want[c.row - 1][0] = { QString::fromUtf8(c.text), u'T' };
        }
    }
    Grid have;
    for (const WorkbookRow &row : first->rows) {
        QList<Cell> cells;
        for (const WorkbookCell &cell : row)
            cells.append({ cell.text, cell.text.isEmpty() ? QChar() : kindLetter(cell) });
        have.append(cells);
    }
    const QString diff = difference(tidied(want, merged), tidied(have, merged));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestWorkbookCorpus::readsCsvSpectrum_data()
{
    QTest::addColumn<QString>("csvPath");
    QTest::addColumn<QString>("jsonPath");
    const QDir csvs(m_corpus.filePath(QStringLiteral("files/csvspectrum/csvs")));
    for (const QString &name : csvs.entryList({ QStringLiteral("*.csv") }, QDir::Files)) {
        QTest::newRow(qPrintable(name))
            << csvs.filePath(name)
            << m_corpus.filePath(
                   QStringLiteral("files/csvspectrum/json/%1.json").arg(name.chopped(4)));
    }
}

// Each CSV read as a class list is read, its separator and character set
// found: the first record names the fields, each further record is an
// object of the JSON with those fields.
void TestWorkbookCorpus::readsCsvSpectrum()
{
    QFETCH(QString, csvPath);
    QFETCH(QString, jsonPath);
    const ClassListFile file = ClassListFile::fromBytes(
        fileBytes(csvPath), QFileInfo(csvPath).fileName(), XmlWorkbookReader());
    QVERIFY2(file.ok(), qPrintable(file.error()));
    QCOMPARE(file.kind(), ClassListFile::Kind::Text);
    const QList<ClassListRow> rows = file.textRows(file.foundSeparator(), file.foundEncoding());
    QVERIFY(!rows.isEmpty());
    QStringList fields;
    for (const WorkbookCell &cell : rows.first().cells)
        fields.append(cell.text);
    const QJsonArray records = QJsonDocument::fromJson(fileBytes(jsonPath)).array();
    QList<QStringList> want;
    for (const QJsonValue &record : records) {
        QStringList values;
        for (const QString &field : std::as_const(fields))
            values.append(record.toObject().value(field).toString());
        want.append(values);
    }
    QList<QStringList> have;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        QStringList values;
        for (const WorkbookCell &cell : rows.at(i).cells)
            values.append(cell.text);
        have.append(values);
    }
    QCOMPARE(have, want);
}

QTEST_GUILESS_MAIN(TestWorkbookCorpus)
#include "tst_workbookcorpus.moc"
