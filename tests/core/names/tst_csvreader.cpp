/*
 * Checks CsvReader::readAll, which splits text into records of fields at a given delimiter and
 * notes for each record the line it starts on and its text as written. The cases cover the three
 * kinds of line break, quoting, and a null delimiter, which gives one field a line.
 */
#include "core/names/csvreader.h"

#include <QTest>

class TestCsvReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsRecords_data();
    void readsRecords();
    void recordTextIsAsInFile();
};

namespace {

// "line:field|field|..." per record.
QStringList summary(const QList<CsvRecord> &records)
{
    QStringList out;
    for (const CsvRecord &record : records)
        out << QString::number(record.lineNumber) + ':' + record.fields.join('|');
    return out;
}

} // namespace

void TestCsvReader::readsRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QStringList>("records");

    QTest::newRow("LF") << "a,b\nc,d\n"
                        << "," << QStringList { "1:a|b", "2:c|d" };
    QTest::newRow("CRLF") << "a,b\r\nc,d\r\n"
                          << "," << QStringList { "1:a|b", "2:c|d" };
    QTest::newRow("lone CR") << "a\tb\rc\td\r"
                             << "\t" << QStringList { "1:a|b", "2:c|d" };
    QTest::newRow("no line break at the end") << "a,b\nc,d"
                                              << "," << QStringList { "1:a|b", "2:c|d" };
    QTest::newRow("blank lines kept") << "a\n\r\n\rb\n"
                                      << "," << QStringList { "1:a", "2:", "3:", "4:b" };
    QTest::newRow("empty fields") << ",a,,\n"
                                  << "," << QStringList { "1:|a||" };
    QTest::newRow("quoted delimiter") << "\"Smith, Jr\",b\n"
                                      << "," << QStringList { "1:Smith, Jr|b" };
    QTest::newRow("doubled quotes") << "\"say \"\"hi\"\"\",\"\"\"\"\n"
                                    << "," << QStringList { "1:say \"hi\"|\"" };
    QTest::newRow("line breaks in quotes kept as written, moving the count")
        << "\"a\r\nb\",c\r\n\"d\re\nf\"\r\ng\r\n"
        << "," << QStringList { "1:a\r\nb|c", "3:d\re\nf", "6:g" };
    QTest::newRow("quote inside a field is a character") << "O\"Neill,b\n"
                                                         << "," << QStringList { "1:O\"Neill|b" };
    // Text after a closing quote joins the field, giving "ab".
    QTest::newRow("text after the closing quote kept") << "\"a\"b,c\n"
                                                       << "," << QStringList { "1:ab|c" };
    // A quote left open to the end is read as a plain character, so the following lines still read
    // as their own records.
    QTest::newRow("unclosed quote read as a plain line")
        << "\"a,b\nc,d\n"
        << "," << QStringList { "1:\"a|b", "2:c|d" };
    QTest::newRow("semicolons") << "a;\"b;c\"\n"
                                << ";" << QStringList { "1:a|b;c" };
    // With no delimiter each line is one field, but quotes around it are still taken off.
    QTest::newRow("no delimiter: one field a line")
        << "Smith, Jr\t3B\n\"Ann Brown\"\n"
        << "" << QStringList { "1:Smith, Jr\t3B", "2:Ann Brown" };
    QTest::newRow("empty text") << ""
                                << "," << QStringList();
}

void TestCsvReader::readsRecords()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QFETCH(QStringList, records);
    const QChar d = delimiter.isEmpty() ? QChar() : delimiter.at(0);
    QCOMPARE(summary(CsvReader::readAll(text, d)), records);
}

void TestCsvReader::recordTextIsAsInFile()
{
    // The text keeps the quotes and the inner line break, but not the break that ends the record.
    const QList<CsvRecord> records
        = CsvReader::readAll("\"Ann\r\nBrown\",\"3B\"\r\nx\r\n", QLatin1Char(','));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).text, QString("\"Ann\r\nBrown\",\"3B\""));
    QCOMPARE(records.at(1).text, QString("x"));
}

QTEST_GUILESS_MAIN(TestCsvReader)
#include "tst_csvreader.moc"
