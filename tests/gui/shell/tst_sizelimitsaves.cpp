#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"
#include "support/childprocess.h"
#include "support/fixture.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

enum class Writer {
    Document,
    PdfFromMenu,
    Names,
    Preferences,
    PrintPdfCommand,
    WorkbookFromMenu,
    ExportXlsxCommand
};

aClass sessionClass()
{
    aClass c;
    c.setClassName(QStringLiteral("Maths 3X"));
    for (int i = 0; i < 5; ++i)
        c.setDaysClassIsSeen(i, i % 2 == 0);
    c.setSessionStartDate(QDate(2006, 9, 4));
    c.setSessionStopDate(QDate(2006, 12, 8));
    for (const QString &name : { QStringLiteral("Anna Smith"), QStringLiteral("Ben Jones") }) {
        pupil p;
        p.setForename(name.section(QLatin1Char(' '), 0, 0));
        p.setSurname(name.section(QLatin1Char(' '), 1));
        p.setFullname(name);
        p.setRegClass(QStringLiteral("3X"));
        c.appendPupil(p);
    }
    return c;
}

// Every file below dir, hidden ones included, so that a temporary file left
// beside the target shows.
QStringList filesBelow(const QString &dir)
{
    QStringList found;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(dir).relativeFilePath(it.next());
    found.sort();
    return found;
}

// One writer's scene in a folder: the document to start from, the file the
// save replaces (with its old contents in place) and the command that saves.
struct Scene {
    QString dir;
    QString target;
    QString program;
    QStringList arguments;

    Scene(Writer writer, const QString &folder)
        : dir(folder)
    {
        const QString doc = QDir(dir).filePath(QStringLiteral("class.qld"));
        putFile(doc, documentBytes(sessionClass()));
        const QString child = QStringLiteral(QUILLORY_SAVE_CHILD);
        switch (writer) {
        case Writer::Document:
            target = doc;
            program = child;
            arguments = { QStringLiteral("document"), doc };
            break;
        case Writer::PdfFromMenu:
            target = QDir(dir).filePath(QStringLiteral("sheets.pdf"));
            putFile(target, "%PDF-1.4 the old sheets");
            program = child;
            arguments = { QStringLiteral("pdf"), doc, target };
            break;
        case Writer::Names:
            target = QDir(dir).filePath(QStringLiteral("names.txt"));
            putFile(target, "Old\tNames\n");
            program = child;
            arguments = { QStringLiteral("names"), doc, target };
            break;
        case Writer::Preferences:
            target = QDir(dir).filePath(QStringLiteral("config/Quillory/qulPrefs.qlp"));
            putFile(target, fixture(QStringLiteral("small.qlp")));
            program = child;
            arguments = { QStringLiteral("prefs") };
            break;
        case Writer::PrintPdfCommand:
            target = QDir(dir).filePath(QStringLiteral("sheets.pdf"));
            putFile(target, "%PDF-1.4 the old sheets");
            program = QStringLiteral(QUILLORY_EXECUTABLE);
            arguments = { QStringLiteral("--print-pdf"), target, doc };
            break;
        case Writer::WorkbookFromMenu:
            target = QDir(dir).filePath(QStringLiteral("register.xlsx"));
            putFile(target, "PK the old workbook");
            program = child;
            arguments = { QStringLiteral("workbook"), doc, target };
            break;
        case Writer::ExportXlsxCommand:
            target = QDir(dir).filePath(QStringLiteral("register.xlsx"));
            putFile(target, "PK the old workbook");
            program = QStringLiteral(QUILLORY_EXECUTABLE);
            arguments = { QStringLiteral("--export-xlsx"), target, doc };
            break;
        }
    }

    // Runs the save with files limited to limit bytes (none when negative).
    // SIGXFSZ is ignored, so that a write past the limit fails with EFBIG
    // instead of ending the process.
    ChildRun run(qint64 limit) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(dir).filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return runChild(program, arguments, env, QString(), 60000, [limit] {
            std::signal(SIGXFSZ, SIG_IGN);
            if (limit >= 0) {
                const rlimit r { rlim_t(limit), rlim_t(limit) };
                setrlimit(RLIMIT_FSIZE, &r);
            }
        });
    }
};

} // namespace

class TestSizeLimitSaves : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
};

void TestSizeLimitSaves::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("reason");
    const QString tooLarge = QStringLiteral("File too large");

    // The workbook library does not pass the system's reason on; what it
    // made is found cut off, and said to be.
    const QString workbookCut = QStringLiteral("came out incomplete");
    QTest::newRow("File > Save") << Writer::Document << QStringLiteral("Not saved | ") << tooLarge;
    QTest::newRow("File > Export as PDF")
        << Writer::PdfFromMenu << QStringLiteral("Export as PDF | ") << tooLarge;
    QTest::newRow("exported names") << Writer::Names << QStringLiteral("Export Names | ") << tooLarge;
    QTest::newRow("preferences") << Writer::Preferences << QString() << tooLarge;
    QTest::newRow("quillory --print-pdf")
        << Writer::PrintPdfCommand << QStringLiteral("quillory: ") << tooLarge;
    QTest::newRow("File > Export Register as Spreadsheet")
        << Writer::WorkbookFromMenu << QStringLiteral("Export Register as Spreadsheet | ")
        << workbookCut;
    QTest::newRow("quillory --export-xlsx")
        << Writer::ExportXlsxCommand << QStringLiteral("quillory: ") << workbookCut;
}

// The new file is measured by saving it once without a limit; then the same
// save runs with files limited to one byte less, so that it fails on its
// very last write.
void TestSizeLimitSaves::failedWriteKeepsOldFile()
{
    QFETCH(Writer, writer);
    QFETCH(QString, told);
    QFETCH(QString, reason);

    QTemporaryDir measureDir;
    const Scene measure(writer, measureDir.path());
    const ChildRun whole = measure.run(-1);
    QVERIFY2(whole.exitCode == 0, qPrintable(whole.out + whole.err));
    const qint64 newSize = QFileInfo(measure.target).size();

    QTemporaryDir dir;
    const Scene scene(writer, dir.path());
    const QByteArray old = contents(scene.target);
    QVERIFY2(newSize > old.size(), "the new file must outgrow the old one for the limit to bite");
    const QStringList filesBefore = filesBelow(dir.path());

    const ChildRun cut = scene.run(newSize - 1);
    const QString output = cut.out + cut.err;

    // A failure the save reports and exits on; a crash or a hang is none.
    QVERIFY2(cut.exitCode > 0, qPrintable(output));
    QVERIFY2(output.contains(told), qPrintable(output));
    QVERIFY2(output.contains(QFileInfo(scene.target).fileName()), qPrintable(output));
    QVERIFY2(output.contains(reason), qPrintable(output));
    if (writer == Writer::Document)
        QVERIFY2(output.contains(QStringLiteral("modified: 1")), qPrintable(output));
    QCOMPARE(contents(scene.target), old);
    QCOMPARE(filesBelow(dir.path()), filesBefore);
}

QTEST_GUILESS_MAIN(TestSizeLimitSaves)
#include "tst_sizelimitsaves.moc"
