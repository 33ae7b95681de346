/*
 * Tests the --print-pdf command line in the same process. Each test writes .qld files into a fresh
 * temporary folder, parses arguments with PdfPrintCommand's own options, and runs the command with
 * a text stream that gathers its messages into a string. parse stops at the command-line stage, so
 * refused lines can be checked without anything being run, while print goes on to run and returns
 * the exit code. A batch gives a folder first and writes one PDF per document, named after that
 * document; the single form names the PDF file itself.
 */
#include "gui/printjob/pdfprintcommand.h"
#include "support/fixture.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

// quillory --print-pdf FOLDER A.qld B.qld …, run in process.
class TestPdfPrintBatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Test mode keeps any standard locations used during these runs apart from the user's own.
    void initTestCase();
    void init();
    void everyDocumentGetsItsOwnPdf();
    void badDocumentIsNamedAndTheOthersAreStillWritten();
    void oneDocumentIntoAFolder();
    void singleDocumentFormIsUnchanged();
    void badBatchCommandLines_data();
    void badBatchCommandLines();

private:
    QString makeDocument(const QString &relativePath, const QByteArray &contents);
    std::optional<PdfPrintCommand::Options> parse(const QStringList &arguments, QString *error);
    int print(const QStringList &arguments, QString *errors);
    static bool isPdf(const QString &path);

    // Emplaced afresh in init for each test function, so the previous folder and its files go
    // before a new one is made.
    std::optional<QTemporaryDir> m_dir;
};

void TestPdfPrintBatch::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestPdfPrintBatch::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    // Every test starts with an empty "out" folder. Batch runs need it to exist, and
    // badBatchCommandLines checks that it is still empty after a refused line.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("out"))));
}

// Writes contents under the temporary folder, making parent folders first, as "7A/register.qld"
// needs. Returns an empty string if the file can't be opened, and callers pass that on as an
// argument unchecked.
QString TestPdfPrintBatch::makeDocument(const QString &relativePath, const QByteArray &contents)
{
    const QString path = m_dir->filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(contents);
    return path;
}

// A program name is put in front because QCommandLineParser takes the first argument as the
// program. A parser error fills error and gives nullopt. Otherwise readOptions decides, and its
// refusals (no folder, clashing names, no document) come back through error too.
std::optional<PdfPrintCommand::Options> TestPdfPrintBatch::parse(
    const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    PdfPrintCommand::addOptions(parser);
    if (!parser.parse(QStringList { QStringLiteral("quillory") } + arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    return PdfPrintCommand::readOptions(parser, error);
}

// A refused command line returns BadCommandLine, with the parse error as errors, and nothing is
// run. Otherwise the command writes its messages into errors through the stream, and its run
// result comes back as an int.
int TestPdfPrintBatch::print(const QStringList &arguments, QString *errors)
{
    QString error;
    const auto options = parse(arguments, &error);
    if (!options) {
        *errors = error;
        return PdfPrintCommand::BadCommandLine;
    }
    QTextStream stream(errors);
    AppSettings settings;
    return PdfPrintCommand(*options, settings, stream).run();
}

// True only when the file opens and starts with "%PDF-", the header a PDF file begins with; a
// missing file gives false.
bool TestPdfPrintBatch::isPdf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

// The spaces and the inner dot show that only the last suffix is replaced: "physics.v2.qld"
// becomes "physics.v2.pdf".
void TestPdfPrintBatch::everyDocumentGetsItsOwnPdf()
{
    const QString out = m_dir->filePath(QStringLiteral("out"));
    const QString a = makeDocument(QStringLiteral("Year 7 Maths.qld"), fixture("small.qld"));
    const QString b = makeDocument(QStringLiteral("physics.v2.qld"), fixture("small.qld"));
    QString errors;
    QCOMPARE(print({ QStringLiteral("--print-pdf"), out, a, b }, &errors),
        int(PdfPrintCommand::Printed));
    QVERIFY(isPdf(QDir(out).filePath(QStringLiteral("Year 7 Maths.pdf"))));
    QVERIFY(isPdf(QDir(out).filePath(QStringLiteral("physics.v2.pdf"))));
    // A run that returned Printed must not name any document as not printed.
    QVERIFY2(!errors.contains(QLatin1String("not printed")), qPrintable(errors));
}

// One good document on each side of three bad ones: text that is no register, an empty file, and a
// path never made.
void TestPdfPrintBatch::badDocumentIsNamedAndTheOthersAreStillWritten()
{
    const QString out = m_dir->filePath(QStringLiteral("out"));
    const QString first = makeDocument(QStringLiteral("first.qld"), fixture("small.qld"));
    const QString broken = makeDocument(QStringLiteral("broken.qld"), "not a register");
    const QString empty = makeDocument(QStringLiteral("empty.qld"), QByteArray());
    const QString last = makeDocument(QStringLiteral("last.qld"), fixture("small.qld"));
    const QString missing = m_dir->filePath(QStringLiteral("missing.qld"));

    QString errors;
    // One bad document makes the whole run Failed, but the good ones are still written.
    QCOMPARE(
        print({ QStringLiteral("--print-pdf"), out, first, broken, empty, missing, last }, &errors),
        int(PdfPrintCommand::Failed));

    QVERIFY(isPdf(QDir(out).filePath(QStringLiteral("first.pdf"))));
    QVERIFY(isPdf(QDir(out).filePath(QStringLiteral("last.pdf"))));
    for (const QString &bad : { broken, empty, missing }) {
        // completeBaseName drops only the last suffix, so "broken.qld" gives "broken.pdf", the
        // name a printed copy would have had.
        QVERIFY(!QFile::exists(QDir(out).filePath(QFileInfo(bad).completeBaseName() + ".pdf")));
        QVERIFY2(
            errors.contains(QStringLiteral("“%1” was not printed.").arg(bad)), qPrintable(errors));
    }
    // The good documents must not be named among the failures.
    QVERIFY(!errors.contains(QStringLiteral("“%1” was not printed.").arg(first)));
    QVERIFY(!errors.contains(QStringLiteral("“%1” was not printed.").arg(last)));
}

// A batch of one: with a folder as output, the PDF takes the document's own name inside that
// folder.
void TestPdfPrintBatch::oneDocumentIntoAFolder()
{
    const QString out = m_dir->filePath(QStringLiteral("out"));
    const QString a = makeDocument(QStringLiteral("only.qld"), fixture("small.qld"));
    QString errors;
    QCOMPARE(
        print({ QStringLiteral("--print-pdf"), out, a }, &errors), int(PdfPrintCommand::Printed));
    QVERIFY(isPdf(QDir(out).filePath(QStringLiteral("only.pdf"))));
}

// When the output names a file, the options keep it as outputPath with documentPath set and no
// batch. The PDF is written under exactly that name, spaces included.
void TestPdfPrintBatch::singleDocumentFormIsUnchanged()
{
    const QString a = makeDocument(QStringLiteral("one.qld"), fixture("small.qld"));
    const QString pdf = m_dir->filePath(QStringLiteral("named as I like.pdf"));
    QString error;
    const auto options = parse({ QStringLiteral("--print-pdf"), pdf, a }, &error);
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(options->outputPath, pdf);
    QCOMPARE(options->documentPath, a);
    QVERIFY(options->batchDocuments.isEmpty());

    QString errors;
    QCOMPARE(
        print({ QStringLiteral("--print-pdf"), pdf, a }, &errors), int(PdfPrintCommand::Printed));
    QVERIFY(isPdf(pdf));
}

// Each row gives the documents to create, an output path under the temporary folder, and text the
// parse error must contain. "7A/register.qld" and "7B/register.qld" would both become
// register.pdf.
void TestPdfPrintBatch::badBatchCommandLines_data()
{
    QTest::addColumn<QStringList>("documents");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("reason");
    QTest::newRow("several documents, one PDF file")
        << QStringList { QStringLiteral("a.qld"), QStringLiteral("b.qld") }
        << QStringLiteral("all.pdf") << QStringLiteral("existing folder");
    QTest::newRow("several documents, missing folder")
        << QStringList { QStringLiteral("a.qld"), QStringLiteral("b.qld") }
        << QStringLiteral("no such folder/") << QStringLiteral("existing folder");
    QTest::newRow("two documents of one name")
        << QStringList { QStringLiteral("7A/register.qld"), QStringLiteral("7B/register.qld") }
        << QStringLiteral("out") << QStringLiteral("register.pdf");
    QTest::newRow("no document") << QStringList() << QStringLiteral("out")
                                 << QStringLiteral("needs one register document");
}

// Every named document exists and holds a good register, so each refusal comes from the command
// line alone.
void TestPdfPrintBatch::badBatchCommandLines()
{
    QFETCH(QStringList, documents);
    QFETCH(QString, output);
    QFETCH(QString, reason);
    QStringList arguments { QStringLiteral("--print-pdf"), m_dir->filePath(output) };
    for (const QString &document : documents)
        arguments << makeDocument(document, fixture("small.qld"));

    QString error;
    QVERIFY(!parse(arguments, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // Nothing is written for a command line that is refused.
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("out"))).isEmpty());
}

QTEST_MAIN(TestPdfPrintBatch)
#include "tst_pdfprintbatch.moc"
