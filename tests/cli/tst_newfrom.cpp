/*
 * Runs the built program as a child process with --new-from and checks the documents it writes,
 * its messages and its exit codes. Each test gets a fresh temporary folder. That folder is both
 * the child's working directory and, through XDG_CONFIG_HOME, the home of the preferences file
 * written in init, so new documents take known session and holiday defaults. Documents are read
 * back in process with RegisterDocument and compared with what the import preview model chooses
 * for the same sheet. Refusals must exit with 1 and command-line mistakes with 2, and both must
 * leave only the files the test wrote.
 */
#include "core/documents/prefsfile.h"
#include "core/documents/registerdocument.h"
#include "core/isolation/inprocessreaders.h"
#include "core/model/aclass.h"
#include "core/model/prefs.h"
#include "core/names/classlistfile.h"
#include "core/names/classlistpreviewmodel.h"
#include "support/childprocess.h"
#include "support/classlistfixtures.h"
#include "support/workbookfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QDate SessionStart(2026, 9, 1);
const QDate SessionStop(2027, 7, 16);

// Succeeds only if the file opens and every byte is written; a short write fails.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // An unreadable or missing file gives an empty array, which simply fails the comparison with
    // the expected bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList fullNames(const aClass &c)
{
    QStringList names;
    // Each pupil becomes "full name/registration class", for example "Mary O'Neill/7A", so one
    // comparison checks order, names and class together.
    for (int i = 0; i < c.pupilCount(); ++i)
        names << c.thePupil(i).fullname() + QLatin1Char('/') + c.thePupil(i).regClass();
    return names;
}

QStringList fullNames(const QList<pupil> &pupils)
{
    QStringList names;
    for (const pupil &p : pupils)
        names << p.fullname() + QLatin1Char('/') + p.regClass();
    return names;
}

// What the import's preview would add from a sheet, chosen by itself.
QStringList previewChoice(const QString &path, int sheet)
{
    // Loads the file with the in-process reader and selects the sheet, then takes the pupils the
    // model has chosen by default; the child's document must match them.
    ClassListPreviewModel model(ClassListFile::load(path, InProcessWorkbookReader()), {}, false);
    model.setSheet(sheet);
    return fullNames(model.chosen());
}

} // namespace

// quillory --new-from, run as a school office would: documents made from
// an export of several classes, from a CSV, and refused files that leave
// nothing behind.
class TestNewFrom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void eachSheetMakesADocumentPerClass_data();
    void eachSheetMakesADocumentPerClass();
    void csvMakesADocumentAndListsRefusedRows();
    void sheetAndHeadingsRowChosenByHand_data();
    void sheetAndHeadingsRowChosenByHand();
    void headingsRowBeyondWhereThePreviewLooks();
    void refusedListsMakeNothing_data();
    void refusedListsMakeNothing();
    void documentsAreNeverWrittenOver();
    void commandLineMistakes_data();
    void commandLineMistakes();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    ChildRun quillory(const QStringList &arguments);
    aClass readDocument(const QString &file);
    void checkDefaultDates(const aClass &c);
    // No document and no temporary file: nothing but what the test wrote.
    void checkNothingWrittenBesides(const QStringList &files);

    // Made anew in init and dropped in cleanup, so each test function and data row starts with an
    // empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestNewFrom::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The defaults New takes: a session and one holiday.
    prefs stored;
    stored.pClass.setSessionStartDate(SessionStart);
    stored.pClass.setSessionStopDate(SessionStop);
    stored.pClass.setHolidayName(0, QStringLiteral("Half term"));
    stored.pClass.setHolidayStopDate(0, QDate(2026, 10, 23));
    stored.pClass.setHolidayStartDate(0, QDate(2026, 11, 2));
    stored.pClass.setHolidayDateEnabled(0, true);
    // The preferences go under the folder the child is given as XDG_CONFIG_HOME, so the child
    // reads them and not the user's own.
    QVERIFY(QDir().mkpath(path(QStringLiteral("config/Quillory"))));
    QFile f(path(QStringLiteral("config/Quillory/qulPrefs.qlp")));
    QVERIFY(f.open(QIODevice::WriteOnly) && PrefsFile::write(stored, &f));
}

void TestNewFrom::cleanup()
{
    // Destroying the QTemporaryDir deletes the folder and everything the child wrote in it.
    m_dir.reset();
}

ChildRun TestNewFrom::quillory(const QStringList &arguments)
{
    QProcessEnvironment env = environmentWithoutDisplay();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    // The child must not pick up a reader program from the test's own environment.
    env.remove(QStringLiteral("QUILLORY_READER_PROGRAM"));
    // With the temporary folder as the working directory, relative names in the arguments resolve
    // inside it.
    return runChild(QStringLiteral(QUILLORY_EXECUTABLE), arguments, env, m_dir->path());
}

aClass TestNewFrom::readDocument(const QString &file)
{
    aClass c;
    const ReadResult read = RegisterDocument::readFile(file, c);
    // A failed read is logged, and the class comes back as left, so the next comparison fails with
    // the reason visible.
    if (!read.ok)
        qWarning("%s", qPrintable(read.error));
    return c;
}

void TestNewFrom::checkDefaultDates(const aClass &c)
{
    QCOMPARE(c.sessionStartDate(), SessionStart);
    QCOMPARE(c.sessionStopDate(), SessionStop);
    QCOMPARE(c.holidayName(0), QStringLiteral("Half term"));
    QVERIFY(c.holidayDateEnabled(0));
}

void TestNewFrom::checkNothingWrittenBesides(const QStringList &files)
{
    // Hidden files are included, so a leftover temporary dot-file would count. Sorting by name
    // means the expected list must be given in sorted order.
    QStringList left = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QCOMPARE(left, files);
}

void TestNewFrom::eachSheetMakesADocumentPerClass_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // The same two classes in two workbook formats, so both readers are held to one outcome.
    QTest::newRow("xlsx") << "roll.xlsx" << ClassListFixtures::xlsxTwoClasses();
    QTest::newRow("ods") << "roll.ods" << ClassListFixtures::odsTwoClasses();
}

// The folder is made; each class's document holds its sheet's pupils as
// the preview would take them, its name and New's dates.
void TestNewFrom::eachSheetMakesADocumentPerClass()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QVERIFY(writeFile(path(name), bytes));
    // The output folder is nested and does not exist yet; the child must create both levels.
    const ChildRun run = quillory({ QStringLiteral("--new-from"), name,
        QStringLiteral("--each-sheet"), QStringLiteral("classes/autumn") });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // A clean import writes nothing to stderr; reports go to stdout.
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    const QDir folder(path(QStringLiteral("classes/autumn")));
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name),
        (QStringList { QStringLiteral("7A.qld"), QStringLiteral("7B.qld") }));

    const aClass a = readDocument(folder.filePath(QStringLiteral("7A.qld")));
    QCOMPARE(a.className(), QStringLiteral("7A"));
    // Checked twice: against explicit names and against the preview's choice for sheet 0.
    QCOMPARE(fullNames(a), (QStringList { "Mary O'Neill/7A", "John Smith/7A" }));
    QCOMPARE(fullNames(a), previewChoice(path(name), 0));
    checkDefaultDates(a);
    const aClass b = readDocument(folder.filePath(QStringLiteral("7B.qld")));
    QCOMPARE(b.className(), QStringLiteral("7B"));
    QCOMPARE(b.pupilCount(), 2);
    QCOMPARE(fullNames(b), previewChoice(path(name), 1));
    checkDefaultDates(b);
    QVERIFY2(
        run.out.contains(
            QStringLiteral("“classes/autumn/7A.qld”: 2 pupils from “%1”, sheet “7A”.").arg(name)),
        qPrintable(run.out));
}

void TestNewFrom::csvMakesADocumentAndListsRefusedRows()
{
    QVERIFY(writeFile(path(QStringLiteral("list.csv")),
        "Surname,Forenames,Form\r\nzed,tom,2B\r\nzed,tom,2B\r\n\r\nsolo,,\r\n\"o'neill\",mary,"
        "3C\r\n"));
    const ChildRun run = quillory(
        { QStringLiteral("--new-from"), QStringLiteral("list.csv"), QStringLiteral("Year 7") });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // The blank line is no refusal worth a word.
    QCOMPARE(run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
        (QStringList {
            "quillory: “list.csv”, line 3 (zed, tom, 2B): Not imported: Same name as line 2",
            "quillory: “list.csv”, line 5 (solo): Not imported: Only one name" }));
    const aClass c = readDocument(path(QStringLiteral("Year 7.qld")));
    // The class is named after the document argument, and the document gets ".qld" added.
    QCOMPARE(c.className(), QStringLiteral("Year 7"));
    QCOMPARE(fullNames(c), (QStringList { "Tom Zed/2B", "Mary O'Neill/3C" }));
    checkDefaultDates(c);
}

void TestNewFrom::sheetAndHeadingsRowChosenByHand_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("pupils");
    // With no --sheet, the first sheet is read. Names are matched regardless of case, and numbers
    // count from 1, so "2" picks 7B.
    QTest::newRow("no choice: the first sheet") << QStringList() << "7A" << 2;
    QTest::newRow("sheet by name") << QStringList { "--sheet", "7B" } << "7B" << 2;
    QTest::newRow("sheet by name in another case") << QStringList { "--sheet", "7b" } << "7B" << 2;
    QTest::newRow("sheet by number") << QStringList { "--sheet", "2" } << "7B" << 2;
}

void TestNewFrom::sheetAndHeadingsRowChosenByHand()
{
    QFETCH(QStringList, options);
    QFETCH(QString, className);
    QFETCH(int, pupils);
    QVERIFY(writeFile(path(QStringLiteral("roll.xlsx")), ClassListFixtures::xlsxTwoClasses()));
    // Each row writes a document named after its expected class, so rows cannot read each other's
    // files.
    const ChildRun run = quillory(QStringList { "--new-from", "roll.xlsx" } + options
        + QStringList { className + QStringLiteral(".qld") });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const aClass c = readDocument(path(className + QStringLiteral(".qld")));
    QCOMPARE(c.pupilCount(), pupils);
    // The first pupil's class proves which sheet was read.
    QCOMPARE(c.thePupil(0).regClass(), className);
}

// The preview looks for headings among the first ten rows that hold
// something; a longer preamble needs the row named.
void TestNewFrom::headingsRowBeyondWhereThePreviewLooks()
{
    QByteArray list;
    for (int i = 1; i <= 10; ++i)
        list += "Note " + QByteArray::number(i) + ", from the office\n";
    list += "Surname,Forename,Form\nlee,ann,7C\nkhan,omar,7C\n";
    QVERIFY(writeFile(path(QStringLiteral("list.csv")), list));
    const ChildRun guessed = quillory({ "--new-from", "list.csv", "guessed.qld" });
    QVERIFY2(guessed.exitCode == 0, qPrintable(guessed.err));
    // Only checks that the guess goes wrong; what the guess produces is not pinned down.
    QVERIFY(fullNames(readDocument(path(QStringLiteral("guessed.qld"))))
        != (QStringList { "Ann Lee/7C", "Omar Khan/7C" }));

    const ChildRun named
        = quillory({ "--new-from", "list.csv", "--headings-row", "11", "named.qld" });
    QVERIFY2(named.exitCode == 0, qPrintable(named.err));
    QCOMPARE(fullNames(readDocument(path(QStringLiteral("named.qld")))),
        (QStringList { "Ann Lee/7C", "Omar Khan/7C" }));
    // The rows above the headings are not the class's.
    QVERIFY2(named.err.isEmpty(), qPrintable(named.err));
}

void TestNewFrom::refusedListsMakeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("fault");
    // The reader's own reasons are its tests' business; these name the file.
    QTest::addColumn<QString>("reason");
    // The input has no extension, so the child must tell its kind from its content.
    const QStringList one { "--new-from", "list", "7A.qld" };
    QTest::newRow("a damaged workbook")
        << WorkbookFiles::zip({ { QStringLiteral("xl/workbook.xml"), "<workbook" } }) << one
        << QByteArray() << "quillory: “list”: ";
    QTest::newRow("a photo") << QByteArray(4096, '\0') << one << QByteArray()
                             << "quillory: “list”: ";
    // The fault is meant for the reader: the child must report the crash and exit with 1 rather
    // than fail itself.
    QTest::newRow("a workbook that crashes the reader")
        << ClassListFixtures::xlsxTwoClasses() << one << QByteArray("crash")
        << "the reader crashed";
    QTest::newRow("no pupils") << QByteArray("Surname,Forename\n") << one << QByteArray()
                               << "holds no pupil that can be imported";
    QTest::newRow("no such sheet")
        << ClassListFixtures::xlsxTwoClasses()
        << QStringList { "--new-from", "list", "--sheet", "9C", "7A.qld" } << QByteArray()
        << "has no sheet “9C”; its sheets are: 7A, 7B.";
    QTest::newRow("no such headings row")
        << ClassListFixtures::xlsxTwoClasses()
        << QStringList { "--new-from", "list", "--headings-row", "40", "7A.qld" } << QByteArray()
        << "has no row 40 for the headings";
    QTest::newRow("a sheet of a text file")
        << QByteArray("Anna Smith\n")
        << QStringList { "--new-from", "list", "--sheet", "1", "7A.qld" } << QByteArray()
        << "is a text file, which has no sheets";
    QTest::newRow("each sheet of a text file")
        << QByteArray("Anna Smith\n") << QStringList { "--new-from", "list", "--each-sheet", "." }
        << QByteArray() << "is a text file, which holds one list";
}

void TestNewFrom::refusedListsMakeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, fault);
    QFETCH(QString, reason);
    QVERIFY(writeFile(path(QStringLiteral("list")), bytes));
    if (!fault.isEmpty())
        qputenv("QUILLORY_READER_TEST_FAULT", fault);
    const ChildRun run = quillory(arguments);
    // Unset right after the run, so later rows and tests run without the fault.
    qunsetenv("QUILLORY_READER_TEST_FAULT");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    QVERIFY2(run.err.startsWith(QStringLiteral("quillory: ")), qPrintable(run.err));
    // Only the input is left: no document and no temporary file.
    checkNothingWrittenBesides({ QStringLiteral("list") });
}

// A document already there stays as it was, for one document and for each
// sheet; the other sheets' documents are still made.
void TestNewFrom::documentsAreNeverWrittenOver()
{
    QVERIFY(writeFile(path(QStringLiteral("roll.xlsx")), ClassListFixtures::xlsxTwoClasses()));
    // Any content stands for a document already there; its bytes are compared afterwards.
    QVERIFY(writeFile(path(QStringLiteral("7A.qld")), "the teacher's own"));
    const ChildRun one = quillory({ "--new-from", "roll.xlsx", "7A.qld" });
    QCOMPARE(one.exitCode, 1);
    QVERIFY2(one.err.contains(QStringLiteral("“7A.qld” already exists and was left as it is")),
        qPrintable(one.err));
    QCOMPARE(fileBytes(path(QStringLiteral("7A.qld"))), QByteArray("the teacher's own"));

    // Each-sheet into "." meets the existing 7A.qld; the run still exits with 1, but 7B.qld is
    // made.
    const ChildRun each = quillory({ "--new-from", "roll.xlsx", "--each-sheet", "." });
    QCOMPARE(each.exitCode, 1);
    QVERIFY2(each.err.contains(QStringLiteral("already exists")), qPrintable(each.err));
    QCOMPARE(fileBytes(path(QStringLiteral("7A.qld"))), QByteArray("the teacher's own"));
    QCOMPARE(readDocument(path(QStringLiteral("7B.qld"))).pupilCount(), 2);
    // In sorted order, as checkNothingWrittenBesides lists the files.
    checkNothingWrittenBesides({ "7A.qld", "7B.qld", "roll.xlsx" });
}

void TestNewFrom::commandLineMistakes_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Options that belong to --new-from are a mistake without it.
    QTest::newRow("--each-sheet alone") << QStringList { "--each-sheet", "out" };
    QTest::newRow("--sheet alone") << QStringList { "--sheet", "1", "a.qld" };
    QTest::newRow("no document") << QStringList { "--new-from", "roll.xlsx" };
    QTest::newRow("two documents") << QStringList { "--new-from", "roll.xlsx", "a.qld", "b.qld" };
    QTest::newRow("a document and a folder")
        << QStringList { "--new-from", "roll.xlsx", "--each-sheet", "out", "a.qld" };
    QTest::newRow("--sheet with --each-sheet")
        << QStringList { "--new-from", "roll.xlsx", "--each-sheet", "out", "--sheet", "1" };
    // The headings row must be a positive number; a negative one or one in words is a usage
    // mistake.
    QTest::newRow("a negative headings row")
        << QStringList { "--new-from", "roll.xlsx", "--headings-row", "-1", "a.qld" };
    QTest::newRow("a headings row in words")
        << QStringList { "--new-from", "roll.xlsx", "--headings-row", "three", "a.qld" };
    // --new-from cannot be combined with --print-pdf.
    QTest::newRow("with --print-pdf")
        << QStringList { "--new-from", "roll.xlsx", "--print-pdf", "out.pdf", "a.qld" };
}

void TestNewFrom::commandLineMistakes()
{
    QFETCH(QStringList, arguments);
    QVERIFY(writeFile(path(QStringLiteral("roll.xlsx")), ClassListFixtures::xlsxTwoClasses()));
    const ChildRun run = quillory(arguments);
    // Exit code 2 marks a usage mistake, distinct from 1 for a refused file, and the child prints
    // a pointer to --help.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(QStringLiteral("Try “quillory --help”.")), qPrintable(run.err));
    checkNothingWrittenBesides({ QStringLiteral("roll.xlsx") });
}

// No GUI application is needed here; only the child program does the work.
QTEST_GUILESS_MAIN(TestNewFrom)
#include "tst_newfrom.moc"
