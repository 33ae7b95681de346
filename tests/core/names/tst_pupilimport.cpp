/*
 * Drives PupilImport from raw bytes or a file path and checks the PupilImportResult it returns:
 * accepted pupils, refused lines with line numbers and reasons, detected format, delimiter and
 * column roles, and whole-file refusals. Each case passes bytes to fromBytes (or a path to
 * fromFile) along with the full names already in the list. The rows and refusals helpers flatten
 * each result into strings, so a whole result is compared in one QCOMPARE. Cases cover exported
 * tab files, header rows, names-only lists, several encodings, quoting, duplicates, and oversize
 * or binary input.
 */
#include "core/names/pupilimport.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using Column = PupilImportResult::Column;
using FileRefusal = PupilImportResult::FileRefusal;

class TestPupilImport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void importsFile_data();
    void importsFile();
    void recognisesColumns_data();
    void recognisesColumns();
    void refusesWholeFile_data();
    void refusesWholeFile();
    void keepSurnamesAsCasedSkipsMcMacO();
    void refusedLineKeepsFileText();
    void readsFileFromDisk();
    void refusesLargeOrMissingFileFromDisk();
};

namespace {

// "Forenames|Surname|Class" per pupil, in file order.
QStringList rows(const PupilImportResult &result)
{
    QStringList out;
    // The third field is regClass, so a pupil with no class ends with an empty field after the
    // second bar, as in John|Smith|.
    for (const pupil &p : result.pupils)
        out << p.forename() + '|' + p.surname() + '|' + p.regClass();
    return out;
}

// "line|reason" per refused line.
QStringList refusals(const PupilImportResult &result)
{
    QStringList out;
    for (const RefusedLine &line : result.refused)
        out << QString::number(line.lineNumber) + '|' + line.reason;
    return out;
}

QByteArray utf16LeWithMark(const QString &text)
{
    // The text is written as UTF-16 little-endian with a leading byte order mark, so the importer
    // must detect the encoding from that mark.
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

} // namespace

void TestPupilImport::importsFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("inList");
    QTest::addColumn<QStringList>("pupils");
    QTest::addColumn<QStringList>("refused");

    const QStringList none;
    // Four tab-separated fields per line with bare CR line ends: the forenames, surname, full name
    // and class columns are recognised without any header.
    QTest::newRow("exported, all four fields, CR line ends")
        << QByteArray("Mary Ann\tO'Neill\tMary Ann O'Neill\t3B\rJohn\tSmith\tJohn Smith\t4C\r")
        << none << QStringList { "Mary Ann|O'Neill|3B", "John|Smith|4C" } << none;
    QTest::newRow("exported forenames and surname")
        << QByteArray("Mary Ann\tO'Neill\rJohn\tSmith\r") << none
        << QStringList { "Mary Ann|O'Neill|", "John|Smith|" } << none;
    // An empty last field gives an empty class, not a refusal.
    QTest::newRow("exported full name and class, one class empty")
        << QByteArray("Mary Ann O'Neill\t3B\rJohn Smith\t\r") << none
        << QStringList { "Mary Ann|O'Neill|3B", "John|Smith|" } << none;
    // With the keep-case argument left out, import applies the Mc and Mac rules after title
    // casing, giving MacKay and McDonald.
    QTest::newRow("exported forenames, surname, class; Mac rule")
        << QByteArray("jo\tmackay\t3B\rANN\tMCDONALD\t3B\r") << none
        << QStringList { "Jo|MacKay|3B", "Ann|McDonald|3B" } << none;
    // When forenames and full name are both given, the full name is split at its last space. The
    // forenames column does not decide the split.
    QTest::newRow("exported forenames, full name, class")
        << QByteArray("Mary Ann\tMary Ann de Souza\t3B\r") << none
        << QStringList { "Mary Ann De|Souza|3B" } << none;
    // An empty surname field leaves only one name. That line is refused while later lines still
    // import.
    QTest::newRow("exported forenames only refused")
        << QByteArray("John\t\rAnn\tBrown\r") << none << QStringList { "Ann|Brown|" }
        << QStringList { "1|Only one name" };
    QTest::newRow("CSV header in other order, quotes, CRLF, newline in quotes")
        << QByteArray("Reg Class,Surname,\"First Name(s)\"\r\n"
                      "3B,\"o'neill\",\"mary ann\"\r\n"
                      "\"4C\",\"Smith, Jr\",\"Jo \"\"JJ\"\"\"\r\n"
                      "3B,Brown,\"Anne\r\nMarie\"\r\n"
                      "3B,Green,\r\n")
        << none
        << QStringList { "Mary Ann|O'Neill|3B", "Jo \"Jj\"|Smith, Jr|4C", "Anne Marie|Brown|3B" }
        << QStringList { "6|Only one name" };
    // Unknown header columns are skipped, and Pupil Name is read as a full name to be split.
    QTest::newRow("CSV header with full name and unknown columns")
        << QByteArray("UPN,Pupil Name,DOB,Form\nA1,ian macdonald,2015-01-02,5A\n") << none
        << QStringList { "Ian|MacDonald|5A" } << none;
    // Semicolons are detected as the delimiter.
    QTest::newRow("semicolons") << QByteArray("Surname;Forename;Class\nMüller;jürgen;5A\n") << none
                                << QStringList { "Jürgen|Müller|5A" } << none;
    QTest::newRow("names only, blank lines and spaces")
        << QByteArray("  mary  o'neill \n\n\nIAN MACDONALD\n   \nsmith\nmary ann de souza") << none
        << QStringList { "Mary|O'Neill|", "Ian|MacDonald|", "Mary Ann De|Souza|" }
        << QStringList { "6|Only one name" };
    QTest::newRow("duplicates within the file and against the list")
        << QByteArray("john smith\nAnn Brown\nANN  BROWN\nJOHN SMITH\n")
        << QStringList { "John Smith" } << QStringList { "Ann|Brown|" }
        << QStringList { "1|Name already in list", "3|Same name as line 2",
               "4|Name already in list" };
    // The name alone decides a duplicate, so a different class does not make a second pupil.
    QTest::newRow("same name with other form classes")
        << QByteArray("Name,Class\nAnn Brown,3B\nann brown,4C\n") << none
        << QStringList { "Ann|Brown|3B" } << QStringList { "3|Same name as line 2" };
    // Padding is trimmed from the class before its length is checked, so the padded 10A fits while
    // Year 10A is refused.
    QTest::newRow("form class over six characters")
        << QByteArray("Name,Class\nJohn Smith,Year 10A\nAnn Brown, 10A \n") << none
        << QStringList { "Ann|Brown|10A" }
        << QStringList { "2|Form class longer than 6 characters" };
    // Inner spaces in a class are kept, whether the cell is quoted or not.
    QTest::newRow("form class keeps its inner spaces, not the cell's padding")
        << QByteArray("Name,Class\nAnn Brown, S  1 \nBo Lee,\"2  X\"\n") << none
        << QStringList { "Ann|Brown|S  1", "Bo|Lee|2  X" } << none;
    // A line with a class but an empty name is refused for having no name.
    QTest::newRow("class without a name")
        << QByteArray("Name,Class\n,3B\n") << none << QStringList() << QStringList { "2|No name" };
    // These bytes are not valid UTF-8 and are read as Windows-1252, giving the accents and
    // typographic apostrophe in the expected rows. That apostrophe still triggers the O' rule.
    QTest::newRow("Windows-1252 accents and curly apostrophe")
        << QByteArray("\xe9lodie durand\r\nzo\xeb o\x92neill\r\n") << none
        << QStringList { QString::fromUtf8("Élodie|Durand|"), QString::fromUtf8("Zoë|O’Neill|") }
        << none;
    // The byte order mark is removed before the header is read, so the header is still recognised.
    QTest::newRow("UTF-8 with byte order mark before the header")
        << QByteArray("\xEF\xBB\xBFName,Class\n\xC3\xA9lodie durand,3B\n") << none
        << QStringList { QString::fromUtf8("Élodie|Durand|3B") } << none;
    QTest::newRow("UTF-16 spreadsheet text")
        << utf16LeWithMark(QString::fromUtf8("Forename\tSurname\r\nÅsa\tLind\r\n")) << none
        << QStringList { QString::fromUtf8("Åsa|Lind|") } << none;
    // A quote with no closing partner stays in the name as an ordinary character and does not
    // swallow the next line.
    QTest::newRow("unclosed quote is a plain character")
        << QByteArray("\"john smith\nann brown\n") << none
        << QStringList { "\"John|Smith|", "Ann|Brown|" } << none;
    // Inside quotes, tabs, form feeds and line breaks are cleaned like other white space: tidied
    // in names, and turned to spaces or trimmed in the class.
    QTest::newRow("tabs, form feeds and line breaks inside quoted fields")
        << QByteArray("Forename,Surname,Class\n\"ann\tlee\",\"smith\r\n\",\"3\tB\"\n"
                      "\"bo\",\"\x0cjones\",\"4C\x0c\"\n")
        << none << QStringList { "Ann Lee|Smith|3 B", "Bo|Jones|4C" } << none;
    QTest::newRow("form feed and line separator between names")
        << QByteArray("ann\x0csmith\nbo\xe2\x80\xa8jones\n") << none
        << QStringList { "Ann|Smith|", "Bo|Jones|" } << none;
    // A header with no data lines, or an empty file, gives no pupils and no refusals, and the file
    // as a whole is not refused.
    QTest::newRow("header only") << QByteArray("Forenames,Surname\r\n") << none << QStringList()
                                 << none;
    QTest::newRow("empty file") << QByteArray() << none << QStringList() << none;
}

void TestPupilImport::importsFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, inList);
    QFETCH(QStringList, pupils);
    QFETCH(QStringList, refused);

    const PupilImportResult result = PupilImport::fromBytes(bytes, inList);
    // QVERIFY2 prints fileError if the whole file was unexpectedly refused.
    QVERIFY2(!result.refusedWholeFile(), qPrintable(result.fileError));
    QCOMPARE(rows(result), pupils);
    QCOMPARE(refusals(result), refused);
    // Every accepted pupil's full name must be forename, a space, then surname, whatever columns
    // the file provided.
    for (const pupil &p : result.pupils)
        QCOMPARE(p.fullname(), p.forename() + ' ' + p.surname());
}

void TestPupilImport::recognisesColumns_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QList<Column>>("columns");

    // Formats are compared as ints.
    const int exported = int(PupilImportResult::Format::ExportColumns);
    const int header = int(PupilImportResult::Format::HeaderRow);
    const int namesOnly = int(PupilImportResult::Format::NamesOnly);
    using C = Column;
    QTest::newRow("full name per line")
        << QByteArray("Ann Brown\n") << namesOnly << QString() << QList<C> { C::FullName };
    QTest::newRow("two words per field, surname has none")
        << QByteArray("Mary Ann\tSmith\rJo\tBrown\r") << exported << "\t"
        << QList<C> { C::Forenames, C::Surname };
    QTest::newRow("second field a form class")
        << QByteArray("Mary Ann Smith\t3B\rJo Brown\t3B\r") << exported << "\t"
        << QList<C> { C::FullName, C::FormClass };
    QTest::newRow("forenames and full name") << QByteArray("Mary Ann\tMary Ann Smith\r") << exported
                                             << "\t" << QList<C> { C::Forenames, C::FullName };
    QTest::newRow("surname and full name") << QByteArray("Smith\tMary Ann Smith\r") << exported
                                           << "\t" << QList<C> { C::Surname, C::FullName };
    QTest::newRow("forenames, surname, full name")
        << QByteArray("Jo\tBrown\tJo Brown\r") << exported << "\t"
        << QList<C> { C::Forenames, C::Surname, C::FullName };
    QTest::newRow("surname, full name, class")
        << QByteArray("Brown\tJo Brown\t3B\r") << exported << "\t"
        << QList<C> { C::Surname, C::FullName, C::FormClass };
    // The fourth line has two words in each field, but three of the four lines read as forenames
    // then surname, and that most common reading is used for the whole file.
    QTest::newRow("most lines win")
        << QByteArray("Mary Ann\tSmith\rJo\tBrown\rAl\tGreen\rAnn Lee\tBlue\r") << exported << "\t"
        << QList<C> { C::Forenames, C::Surname };
    // The first name-like header is taken as the full name. The later Full Name column repeats
    // that role and is ignored, like the unknown Notes column.
    QTest::newRow("header, repeated and unknown columns")
        << QByteArray("Name;Notes;Full Name;CLASS\n") << header << ";"
        << QList<C> { C::FullName, C::Ignored, C::Ignored, C::FormClass };
    // A header naming only forenames is not taken as a header. The line is read as data in the
    // exported layout.
    QTest::newRow("header of forenames alone is a pupil line") << QByteArray(
        "Forename,Notes\n") << exported << "," << QList<C> { C::Forenames, C::Surname };
}

void TestPupilImport::recognisesColumns()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, format);
    QFETCH(QString, delimiter);
    QFETCH(QList<Column>, columns);

    const PupilImportResult result = PupilImport::fromBytes(bytes, {});
    QCOMPARE(int(result.format), format);
    QCOMPARE(result.delimiter.isNull() ? QString() : QString(result.delimiter), delimiter);
    QCOMPARE(result.columns, columns);
}

void TestPupilImport::refusesWholeFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<QString>("errorHolds");

    // Ten megabytes of NUL bytes is refused as too large, not as not-text, so size is judged
    // first.
    QTest::newRow("10 MB binary") << QByteArray(10 * 1024 * 1024, '\0')
                                  << int(FileRefusal::TooLarge) << "over 5 MB";
    // One byte over MaxFileBytes is enough to refuse the file.
    QTest::newRow("text just over the limit") << QByteArray(PupilImport::MaxFileBytes + 1, 'a')
                                              << int(FileRefusal::TooLarge) << "too large";
    // The explicit length keeps the embedded NUL bytes in the QByteArray.
    QTest::newRow("NUL bytes") << QByteArray("John Smith\n\0\0\0\x01", 15)
                               << int(FileRefusal::NotText) << "not a text file";
    QTest::newRow("image header") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                  << int(FileRefusal::NotText) << "not a text file";
    QTest::newRow("byte Windows-1252 leaves undefined")
        << QByteArray("Ann Brown\x81\n") << int(FileRefusal::NotText) << "not a text file";
}

void TestPupilImport::refusesWholeFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, refusal);
    QFETCH(QString, errorHolds);

    const PupilImportResult result = PupilImport::fromBytes(bytes, {});
    // A whole-file refusal leaves both the pupil list and the refused-line list empty.
    QVERIFY(result.refusedWholeFile());
    QCOMPARE(int(result.fileRefusal), refusal);
    QVERIFY2(result.fileError.contains(errorHolds), qPrintable(result.fileError));
    QVERIFY(result.pupils.isEmpty());
    QVERIFY(result.refused.isEmpty());
}

void TestPupilImport::keepSurnamesAsCasedSkipsMcMacO()
{
    const QByteArray bytes("ROB MACKAY\nmary o'neill\n");
    // The third argument is the keep-case flag: true skips the Mc, Mac and O' rules but still
    // title-cases.
    const PupilImportResult kept = PupilImport::fromBytes(bytes, {}, true);
    QCOMPARE(rows(kept), (QStringList { "Rob|Mackay|", "Mary|O'neill|" }));
    const PupilImportResult ruled = PupilImport::fromBytes(bytes, {}, false);
    QCOMPARE(rows(ruled), (QStringList { "Rob|MacKay|", "Mary|O'Neill|" }));
}

void TestPupilImport::refusedLineKeepsFileText()
{
    const PupilImportResult result = PupilImport::fromBytes(
        "Name,Class\r\n\"Ann\r\nBrown\",3B\r\n\"Smith\",\"Year 10\"\r\n", {});
    QCOMPARE(result.pupils.size(), 1);
    QCOMPARE(result.refused.size(), 1);
    QCOMPARE(result.refused.first(), (RefusedLine { 4, "\"Smith\",\"Year 10\"", "Only one name" }));
}

void TestPupilImport::readsFileFromDisk()
{
    const PupilImportResult result
        = PupilImport::fromFile(QUILLORY_FIXTURES "/import/class-list.csv", { "John Smith" });
    QVERIFY2(!result.refusedWholeFile(), qPrintable(result.fileError));
    QCOMPARE(rows(result), (QStringList { "Mary Ann|O'Neill|3B", "Anne Marie|McDonald|3B" }));
    QCOMPARE(refusals(result), QStringList { "5|Only one name" });
}

void TestPupilImport::refusesLargeOrMissingFileFromDisk()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("big.bin");
    QFile big(path);
    QVERIFY(big.open(QIODevice::WriteOnly));
    // resize grows the file to ten megabytes without the test writing any data, so fromFile must
    // refuse it by size.
    QVERIFY(big.resize(10 * 1024 * 1024));
    big.close();

    const PupilImportResult large = PupilImport::fromFile(path, {});
    QCOMPARE(large.fileRefusal, FileRefusal::TooLarge);

    // A path that does not exist is refused as unreadable, with a non-empty message.
    const PupilImportResult missing = PupilImport::fromFile(dir.filePath("none.txt"), {});
    QCOMPARE(missing.fileRefusal, FileRefusal::Unreadable);
    QVERIFY(!missing.fileError.isEmpty());
}

// As in the name tests, this provides a GUI-less main, and the moc include supplies the Q_OBJECT
// code.
QTEST_GUILESS_MAIN(TestPupilImport)
#include "tst_pupilimport.moc"
