/*
 * Checks the --new-from command against a reader's report of a workbook, and the rule that turns a
 * sheet's name into a file name. FakeWorkbookReader returns one prepared report for any bytes that
 * begin with "PK", so the run sees exactly the sheets the test builds with classSheet. The command
 * writes into a temporary folder. The test then lists the files, reads one back through
 * RegisterDocument, and searches what the command wrote to its output stream. The data-driven test
 * calls SheetFileName::baseName directly with 4 as the fallback number.
 */
#include "app/newfromcommand.h"
#include "app/sheetfilename.h"
#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"
#include "core/names/workbookreader.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

// One text cell per string, in the order given.
WorkbookRow textRow(const QStringList &texts)
{
    WorkbookRow row;
    for (const QString &text : texts)
        row.append({ text, WorkbookCell::Kind::Text });
    return row;
}

// A heading row, then one pupil row per surname, each with the forename Kim; an empty list gives a
// sheet of headings alone.
WorkbookSheet classSheet(const QString &name, const QStringList &surnames)
{
    WorkbookSheet sheet;
    sheet.name = name;
    sheet.rows.append(textRow({ QStringLiteral("Surname"), QStringLiteral("Forename") }));
    for (const QString &surname : surnames)
        sheet.rows.append(textRow({ surname, QStringLiteral("Kim") }));
    return sheet;
}

// A workbook as a reader reports it, whatever bytes it was given: what a
// reader says of hidden and chart sheets, which the tests' own workbook
// files cannot yet say to every reader.
class FakeWorkbookReader : public WorkbookReader {
public:
    explicit FakeWorkbookReader(const WorkbookRead &read)
        : m_read(read)
    {
    }
    // Only the first two bytes are looked at, so the four-byte header the test writes is enough to
    // pass as a workbook.
    bool isWorkbook(const QByteArray &bytes) const override { return bytes.startsWith("PK"); }
    // The bytes are ignored: every call returns the stored report.
    WorkbookRead read(const QByteArray &) const override { return m_read; }

private:
    WorkbookRead m_read;
};

} // namespace

// The parts of --new-from that a reader's report decides: which sheets
// make documents, and the names of their files.
class TestNewFromSheets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void onlyShownSheetsMakeDocuments();
    void sheetNamesMakeSafeFileNames_data();
    void sheetNamesMakeSafeFileNames();
};

void TestNewFromSheets::initTestCase()
{
    // Standard locations now point at Qt's test folders rather than the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

// Hidden sheets and charts make no document; a sheet without pupils is
// passed over without failing the run; names that would meet on a Windows
// drive are told apart.
void TestNewFromSheets::onlyShownSheetsMakeDocuments()
{
    WorkbookRead read;
    WorkbookSheet hidden = classSheet(QStringLiteral("Staff"), { QStringLiteral("Teacher") });
    hidden.hidden = true;
    WorkbookSheet chart;
    chart.name = QStringLiteral("Chart1");
    chart.chart = true;
    // Headings and no one under them.
    const WorkbookSheet notes = classSheet(QStringLiteral("Notes"), {});
    // "7b" comes before "7B" here, so the expected files show the first keeping the plain name and
    // the later one getting " (2)". Staff, Chart1 and Notes make no file, which leaves two.
    read.sheets = { hidden, classSheet(QStringLiteral("7b"), { QStringLiteral("Adams") }), chart,
        notes,
        classSheet(QStringLiteral("7B"), { QStringLiteral("Baker"), QStringLiteral("Cole") }) };

    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("roll.xlsx"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The zip signature is all the file holds; it begins with the "PK" the fake reader checks for.
    file.write("PK\x03\x04");
    file.close();
    NewFromCommand::Options options;
    options.listPath = list;
    options.folder = dir.filePath(QStringLiteral("classes"));
    QString out;
    QString errors;
    QTextStream outStream(&out);
    QTextStream errorStream(&errors);
    const FakeWorkbookReader reader(read);
    AppSettings settings;
    // A sheet with no pupils must not turn the run into a failure: it still reports Made, and
    // nothing is written to the error stream.
    QCOMPARE(NewFromCommand(options, settings, reader, outStream, errorStream).run(),
        int(NewFromCommand::Made));
    QVERIFY2(errors.isEmpty(), qPrintable(errors));

    // The order is case-sensitive: "7B (2)" sorts before "7b" because 'B' comes before 'b'.
    QCOMPARE(QDir(options.folder).entryList(QDir::Files, QDir::Name),
        (QStringList { QStringLiteral("7B (2).qld"), QStringLiteral("7b.qld") }));
    aClass second;
    QVERIFY(RegisterDocument::readFile(
        QDir(options.folder).filePath(QStringLiteral("7B (2).qld")), second)
                .ok);
    // The class keeps the sheet's own name, even though its file name carries the suffix.
    QCOMPARE(second.className(), QStringLiteral("7B"));
    QCOMPARE(second.pupilCount(), 2);
    // Pupils keep the sheet's row order, so index 1 is Cole, the second surname.
    QCOMPARE(second.thePupil(1).surname(), QStringLiteral("Cole"));
    // Chart sheets are passed over without a message naming them.
    QVERIFY2(!out.contains(QStringLiteral("Chart1")), qPrintable(out));
    // The curly quotes are UTF-8 in the source, so the text is decoded with fromUtf8 before
    // searching.
    for (const char *said :
        { "sheet “Staff” is hidden", "sheet “Notes” holds no pupils" })
        QVERIFY2(out.contains(QString::fromUtf8(said)), qPrintable(out));
}

void TestNewFromSheets::sheetNamesMakeSafeFileNames_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "7B Maths"
                           << "7B Maths";
    // The leading dots go, and each slash or backslash becomes "_".
    QTest::newRow("folder separators") << "../7/C\\D"
                                       << "_7_C_D";
    QTest::newRow("leading dots") << "..hidden"
                                  << "hidden";
    QTest::newRow("Windows' refused characters") << "a:b*c?d\"e<f>g|h"
                                                 << "a_b_c_d_e_f_g_h";
    // Each control character becomes "_", and a trailing "_" is kept, unlike trailing spaces.
    QTest::newRow("control characters") << QStringLiteral("7\tA\n") << "7_A_";
    QTest::newRow("spaces and dots at the ends") << "  7A. "
                                                 << "7A";
    // Once nothing is left, the name falls back to "Sheet" and the number passed to baseName.
    QTest::newRow("only dots") << "..."
                               << "Sheet 4";
    QTest::newRow("empty") << ""
                           << "Sheet 4";
    // A device name, bare or with an extension, gets "_" appended; "CONTROL" below is only close
    // to one and stays as it is.
    QTest::newRow("a device name") << "con"
                                   << "con_";
    QTest::newRow("a device name with a dot") << "LPT1.txt"
                                              << "LPT1.txt_";
    QTest::newRow("not quite a device name") << "CONTROL"
                                             << "CONTROL";
    QTest::newRow("beyond Latin") << "Klasse Ö 🦆"
                                  << "Klasse Ö 🦆";
    // A long name is cut to SheetFileName::MaxLength code units.
    QTest::newRow("long") << QString(150, u'x') << QString(SheetFileName::MaxLength, u'x');
    // The cut never leaves half of a character outside the first plane.
    QTest::newRow("long, cut at a pair")
        << QString(99, u'x') + QStringLiteral("🦆🦆") << QString(99, u'x');
}

void TestNewFromSheets::sheetNamesMakeSafeFileNames()
{
    QFETCH(QString, sheet);
    QFETCH(QString, file);
    // The 4 is the number the fallback name uses in the "only dots" and "empty" rows.
    QCOMPARE(SheetFileName::baseName(sheet, 4), file);
}

QTEST_GUILESS_MAIN(TestNewFromSheets)
#include "tst_newfromsheets.moc"
