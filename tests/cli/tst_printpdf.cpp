/*
 * Drives the built program's --print-pdf command end to end and checks the PDFs it writes. Each
 * test builds a register document with exampleClass, sometimes writes a preferences file through
 * writePreferences, and runs the program through quillory() with no display. Its folders come from
 * the fresh temporary folder that init makes. The PDF is inspected with the pdftools helpers and
 * poppler's tools: page count, paper size in points, per-page text, word boxes and fonts.
 * Successful runs must exit with 0. Refusals, unreadable documents and failed writes exit with 1,
 * and bad command lines exit with 2; each failure case also checks that no PDF is left behind.
 */
#include "core/documents/prefsfile.h"
#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"
#include "core/model/prefs.h"
#include "gui/printjob/pagesetuptext.h"
#include "support/childprocess.h"
#include "support/pdftools.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Fields for writePreferences; a default-constructed value stores nothing special.
struct Preferences
{
    QByteArray pageSetup; // empty: none stored
    bool setupIsDefault = false;
    bool rightWorkingArea = false;
};

// The worked example of the printed sheet: Monday, Wednesday and Friday
// from Monday 4 September to Friday 8 December 2006. One holiday (23 to 27
// October) lands on the second date page, one event (Wednesday 6
// September) on the first.
aClass exampleClass(int pupils, const QString &days = QStringLiteral("10101"))
{
    aClass c;
    c.setClassName(QStringLiteral("Maths 3X"));
    // Each character of days stands for one weekday, from Monday to Friday, and '1' means the
    // class is seen that day; the default "10101" gives Monday, Wednesday and Friday.
    for (int i = 0; i < 5; ++i)
        c.setDaysClassIsSeen(i, days.at(i) == QLatin1Char('1'));
    c.setSessionStartDate(QDate(2006, 9, 4));
    c.setSessionStopDate(QDate(2006, 12, 8));
    for (int i = 0; i < aClass::TableSize; ++i) {
        c.setHolidayDateEnabled(i, false);
        c.setEventDateEnabled(i, false);
    }
    c.setHolidayStopDate(0, QDate(2006, 10, 20));
    c.setHolidayStartDate(0, QDate(2006, 10, 30));
    c.setHolidayDateEnabled(0, true);
    c.setEventDate(0, QDate(2006, 9, 6));
    c.setEventDateEnabled(0, true);

    // The first three pupils get these names, and any further pupils get "Pupil 4", "Pupil 5" and
    // so on. The accented name lets the tests check that non-ASCII text survives into the PDF.
    const QStringList names = {QStringLiteral("Anna Smith"), QStringLiteral("Ben Jones"),
                               QStringLiteral("Seán Ó Briain")};
    for (int i = 0; i < pupils; ++i) {
        pupil p;
        p.setFullname(i < names.size() ? names.at(i) : QStringLiteral("Pupil %1").arg(i + 1));
        // Form classes cycle through 1A to 6A.
        p.setRegClass(QStringLiteral("%1A").arg(i % 6 + 1));
        c.appendPupil(p);
    }
    return c;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only when the file opens and every byte is written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The paper as pdfinfo gives it, in points: "595 x 842".
QString pdfPaper(const QString &pdf)
{
    // Takes the two numbers that come before " pts" in pdfInfo's "Page size" value; an unmatched
    // line gives an empty string.
    static const QRegularExpression size(QStringLiteral("^([\\d.]+ x [\\d.]+) pts"));
    return size.match(pdfInfo(pdf, QStringLiteral("Page size"))).captured(1);
}

// Day numbers in a row, however many spaces the layout puts between them.
QRegularExpression dayRow(const QString &days)
{
    // "4 6 8" becomes \b4\s+6\s+8\b. The word boundaries stop "14 6 8" from matching, and any run
    // of whitespace or line breaks may sit between the numbers.
    return QRegularExpression(QStringLiteral("\\b")
                              + days.split(QLatin1Char(' ')).join(QStringLiteral("\\s+"))
                              + QStringLiteral("\\b"));
}

} // namespace

class TestPrintPdf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void printsTheRegisterSheets_data();
    void printsTheRegisterSheets();
    void midweekStartPrintsItsWholeFirstWeek_data();
    void midweekStartPrintsItsWholeFirstWeek();
    void keysFollowTheShading();
    void signInSheetForOneDay();
    void sheetStandsAtItsPlaceOnThePaper_data();
    void sheetStandsAtItsPlaceOnThePaper();
    void fontsAreEmbedded();
    void unusablePreferencesFallBackToTheLocale_data();
    void unusablePreferencesFallBackToTheLocale();
    void refusals_data();
    void refusals();
    void unreadableDocuments_data();
    void unreadableDocuments();
    void nothingToPrint_data();
    void nothingToPrint();
    void neverWritesOverTheDocument();
    void unwritablePdfIsReported();
    void badCommandLines_data();
    void badCommandLines();
    void helpNeedsNoDisplay();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString writeDocument(const aClass &c, const QString &name = QStringLiteral("class.qld"));
    void writePreferences(const Preferences &p);
    // An empty measurement keeps the whole locale British; otherwise it sets LC_MEASUREMENT alone.
    ChildRun quillory(const QStringList &arguments, const QString &measurement = QString());

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPrintPdf::initTestCase()
{
    // The path is fixed by the build. Both checks fail the whole run at once when the binary or
    // poppler is missing.
    QVERIFY2(QFile::exists(QStringLiteral(QUILLORY_EXECUTABLE)), QUILLORY_EXECUTABLE);
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (poppler-utils) is needed");
}

void TestPrintPdf::init()
{
    // Documents store dates in the short form of the locale; the command
    // reads them back under the same one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("config/Quillory")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("runtime")));
    // Qt expects the runtime folder to be readable only by its owner.
    QFile::setPermissions(path(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString TestPrintPdf::writeDocument(const aClass &c, const QString &name)
{
    QFile f(path(name));
    // Every test that calls this depends on the document, so qFatal stops the whole run instead of
    // failing just one check.
    if (!f.open(QIODevice::WriteOnly) || !RegisterDocument::write(c, &f))
        qFatal("cannot write the test document");
    return f.fileName();
}

void TestPrintPdf::writePreferences(const Preferences &p)
{
    prefs stored;
    // pageSetup goes to pPrintSettings, setupIsDefault to pDefaultOrientationSet, and
    // rightWorkingArea to freeWorkingAreaAtLeft.
    stored.pPrintSettings = p.pageSetup;
    stored.pDefaultOrientationSet = p.setupIsDefault;
    stored.freeWorkingAreaAtLeft = p.rightWorkingArea;
    // This is the file the child finds under XDG_CONFIG_HOME, which quillory() points at the
    // test's config folder.
    QFile f(path(QStringLiteral("config/Quillory/qulPrefs.qlp")));
    if (!f.open(QIODevice::WriteOnly) || !PrefsFile::write(stored, &f))
        qFatal("cannot write the test preferences");
}

// Runs the application with no display at all, as in a cron job, with its
// preferences in the test's folder.
ChildRun TestPrintPdf::quillory(const QStringList &arguments, const QString &measurement)
{
    QProcessEnvironment env = environmentWithoutDisplay();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8"));
    // With no measurement, LC_ALL fixes every category to British English. Otherwise LC_ALL is
    // removed, because it would override LC_MEASUREMENT, and the measurement locale alone picks
    // the default paper (en_US gives Letter).
    if (measurement.isEmpty()) {
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_GB.UTF-8"));
    } else {
        env.remove(QStringLiteral("LC_ALL"));
        env.insert(QStringLiteral("LC_MEASUREMENT"), measurement);
    }
    return runChild(QStringLiteral(QUILLORY_EXECUTABLE), arguments, env, m_dir->path());
}

void TestPrintPdf::printsTheRegisterSheets_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("pupils");
    QTest::addColumn<QByteArray>("storedSetup");
    QTest::addColumn<bool>("setupIsDefault");
    QTest::addColumn<bool>("prefsRightArea");
    QTest::addColumn<QString>("measurement");
    QTest::addColumn<QString>("paper");
    // One entry per physical page: the day numbers its columns begin with.
    QTest::addColumn<QStringList>("pageDays");

    // A Letter landscape setup with no margins, turned into the text form that preferences store.
    const QByteArray letterLandscape = PageSetupText::toText(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF()));
    const QString a4 = QStringLiteral("595 x 842");
    // These are Mondays, Wednesdays and Fridays: page 1 covers 4 September to 20 October (seven
    // weeks, 21 numbers), and page 2 covers 23 October to 8 December (the other seven weeks).
    const QString page1 = QStringLiteral("4 6 8 11 13 15 18 20 22 25 27 29 2 4 6 9 11 13 16 18 20");
    const QString page2 = QStringLiteral("23 25 27 30 1 3 6 8 10 13 15 17 20 22 24 27 29 1 4 6 8");
    // Page 1's seven weeks plus the eighth week, which starts on 23 October.
    const QString oneWeekMore = page1 + QStringLiteral(" 23 25 27");
    // Fourteen weeks split into four, four, four and two weeks per page.
    const QStringList fourWeekPages = {
        QStringLiteral("4 6 8 11 13 15 18 20 22 25 27 29"),
        QStringLiteral("2 4 6 9 11 13 16 18 20 23 25 27"),
        QStringLiteral("30 1 3 6 8 10 13 15 17 20 22 24"), QStringLiteral("27 29 1 4 6 8")};

    QTest::newRow("locale's A4, all pages")
        << QStringList() << 3 << QByteArray() << false << false << QString() << a4
        << QStringList{page1, page2};
    // On Letter the first page holds eight weeks, so page 2 begins at 30 October.
    QTest::newRow("Letter in the US")
        << QStringList() << 3 << QByteArray() << false << false << QStringLiteral("en_US.UTF-8")
        << QStringLiteral("612 x 792")
        << QStringList{page1 + QStringLiteral(" 23 25 27"), QStringLiteral("30 1 3 6 8 10")};
    // The copies repeat the whole run in order, not each page twice.
    QTest::newRow("two copies repeat the run")
        << QStringList{QStringLiteral("--copies"), QStringLiteral("2")} << 3 << QByteArray()
        << false << false << QString() << a4 << QStringList{page1, page2, page1, page2};
    QTest::newRow("page 2 alone")
        << QStringList{QStringLiteral("--pages"), QStringLiteral("2")} << 3 << QByteArray()
        << false << false << QString() << a4 << QStringList{page2};
    // The range is clamped to the sheet's two pages, which leaves page 2 alone.
    QTest::newRow("a range past the end stops at the last page")
        << QStringList{QStringLiteral("--pages"), QStringLiteral("2-9")} << 3 << QByteArray()
        << false << false << QString() << a4 << QStringList{page2};
    QTest::newRow("landscape holds the session on one page")
        << QStringList { QStringLiteral("--landscape") } << 3 << QByteArray() << false << false
        << QString() << QStringLiteral("842 x 595")
        << QStringList { oneWeekMore + QStringLiteral(" 30 1 3") };
    // Three weeks per page: four full pages, then the last two weeks on a fifth.
    QTest::newRow("A5 paper")
        << QStringList{QStringLiteral("--paper"), QStringLiteral("a5")} << 3 << QByteArray()
        << false << false << QString() << QStringLiteral("420 x 595")
        << QStringList{QStringLiteral("4 6 8 11 13 15 18 20 22"),
                       QStringLiteral("25 27 29 2 4 6 9 11 13"),
                       QStringLiteral("16 18 20 23 25 27 30 1 3"),
                       QStringLiteral("6 8 10 13 15 17 20 22 24"), QStringLiteral("27 29 1 4 6 8")};
    QTest::newRow("right working area")
        << QStringList{QStringLiteral("--right-working-area")} << 3 << QByteArray() << false
        << false << QString() << a4 << fourWeekPages;
    QTest::newRow("right working area from the preferences")
        << QStringList() << 3 << QByteArray() << false << true << QString() << a4 << fourWeekPages;
    // 45 pupils need two name pages, so each date page comes out twice, back to back.
    QTest::newRow("bottom working area makes two name pages")
        << QStringList{QStringLiteral("--bottom-working-area")} << 45 << QByteArray() << false
        << false << QString() << a4 << QStringList{page1, page1, page2, page2};
    // 48 pupils and 5 blank rows make 53 rows, which also needs two name pages for each date page.
    QTest::newRow("blank rows take room as pupils do")
        << QStringList { QStringLiteral("--blank-rows"), QStringLiteral("5"),
               QStringLiteral("--number-rows") }
        << 48 << QByteArray() << false << false << QString() << a4
        << QStringList { page1, page1, page2, page2 };
    // Letter landscape holds thirteen weeks, up to 1 December, and leaves the last week for page
    // 2.
    QTest::newRow("the preferences' default page setup")
        << QStringList() << 3 << letterLandscape << true << false << QString()
        << QStringLiteral("792 x 612")
        << QStringList{oneWeekMore + QStringLiteral(" 30 1 3 6 8 10 13 15 17 20 22 24 27 29 1"),
                       QStringLiteral("4 6 8")};
    QTest::newRow("options override the default page setup")
        << QStringList { QStringLiteral("--paper"), QStringLiteral("A4"),
               QStringLiteral("--portrait") }
        << 3 << letterLandscape << true << false << QString() << a4 << QStringList { page1, page2 };
    // The stored setup is ignored because it is not marked as the default, so the locale's A4 is
    // used.
    QTest::newRow("a setup not made the default is not applied")
        << QStringList() << 3 << letterLandscape << false << false << QString() << a4
        << QStringList{page1, page2};
}

void TestPrintPdf::printsTheRegisterSheets()
{
    QFETCH(QStringList, options);
    QFETCH(int, pupils);
    QFETCH(QByteArray, storedSetup);
    QFETCH(bool, setupIsDefault);
    QFETCH(bool, prefsRightArea);
    QFETCH(QString, measurement);
    QFETCH(QString, paper);
    QFETCH(QStringList, pageDays);

    // No preferences file is written unless a row needs one, so the child otherwise falls back to
    // the locale's settings.
    if (!storedSetup.isEmpty() || prefsRightArea)
        writePreferences({storedSetup, setupIsDefault, prefsRightArea});
    const QString document = writeDocument(exampleClass(pupils));
    const QString pdf = path(QStringLiteral("sheets.pdf"));

    // The document path is the last argument, after the options.
    const ChildRun run = quillory(
        QStringList { QStringLiteral("--print-pdf"), pdf } + options + QStringList { document },
        measurement);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // pageDays has one entry per page, so its size is the expected page count.
    QCOMPARE(pdfPageCount(pdf), int(pageDays.size()));
    QCOMPARE(pdfPaper(pdf), paper);

    const QString total = QStringLiteral("Number of pupils = %1").arg(pupils);
    // Every page must repeat the class name, the pupil total and the Form and Class headings.
    for (int page = 1; page <= pageDays.size(); ++page) {
        const QString text = pdfPageText(pdf, page);
        QVERIFY2(text.contains(dayRow(pageDays.at(page - 1))), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Maths 3X")), qPrintable(text));
        QVERIFY2(text.contains(total), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Form")) && text.contains(QStringLiteral("Class")),
                 qPrintable(text));
    }
    // Names are checked on page 1 only; the first three pupils always land there.
    const QString first = pdfPageText(pdf, 1);
    QVERIFY2(first.contains(QStringLiteral("Anna Smith")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("Seán Ó Briain")), qPrintable(first));
}

void TestPrintPdf::midweekStartPrintsItsWholeFirstWeek_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("pageDays");

    // Monday, Wednesday and Friday to Friday 8 December: whatever the day
    // of the first week the session starts on, the sheet begins with its
    // Monday 4 September, and page 2 with the eighth week.
    const QString page1 = QStringLiteral("4 6 8 11 13 15 18 20 22 25 27 29 2 4 6 9 11 13 16 18 20");
    const QString page2 = QStringLiteral("23 25 27 30 1 3 6 8 10 13 15 17 20 22 24 27 29 1 4 6 8");
    QTest::newRow("Wednesday start")
        << QDate(2006, 9, 6) << QStringList() << QStringList { page1, page2 };
    QTest::newRow("Friday start") << QDate(2006, 9, 8) << QStringList()
                                  << QStringList { page1, page2 };
    QTest::newRow("Wednesday start, page 2")
        << QDate(2006, 9, 6) << QStringList { QStringLiteral("--pages"), QStringLiteral("2") }
        << QStringList { page2 };
}

void TestPrintPdf::midweekStartPrintsItsWholeFirstWeek()
{
    QFETCH(QDate, start);
    QFETCH(QStringList, options);
    QFETCH(QStringList, pageDays);

    aClass c = exampleClass(3);
    // Only the start moves; the event on 6 September and the holiday stay as exampleClass set
    // them.
    c.setSessionStartDate(start);
    const QString pdf = path(QStringLiteral("sheets.pdf"));
    const ChildRun run = quillory(QStringList { QStringLiteral("--print-pdf"), pdf } + options
        + QStringList { writeDocument(c) });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(pdfPageCount(pdf), int(pageDays.size()));
    for (int page = 1; page <= pageDays.size(); ++page) {
        const QString text = pdfPageText(pdf, page);
        QVERIFY2(text.contains(dayRow(pageDays.at(page - 1))), qPrintable(text));
    }
}

// The sign-in sheet holds every pupil once, in the list's order, the day
// in the teacher's long form and no day columns; the blank rows come after
// the pupils, numbered.
void TestPrintPdf::signInSheetForOneDay()
{
    const QString pdf = path(QStringLiteral("sign-in.pdf"));
    const ChildRun run = quillory({ QStringLiteral("--print-pdf"), pdf,
        QStringLiteral("--sign-in"), QStringLiteral("2006-10-04"), QStringLiteral("--blank-rows"),
        QStringLiteral("2"), writeDocument(exampleClass(3)) });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(pdfPageCount(pdf), 1);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Wednesday, 4 October 2006")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Signature")), qPrintable(text));
    // Nothing of the register: its count, its keys, its month headings.
    for (const char *registerText : { "Number of pupils", "= an Event", "September" })
        QVERIFY2(!text.contains(QString::fromLatin1(registerText)), qPrintable(text));
    const aClass c = exampleClass(3);
    // Each search starts past the last name found, so the names must appear in list order; the
    // count check makes sure none is printed twice.
    qsizetype at = 0;
    for (int i = 0; i < c.pupilCount(); ++i) {
        const QString name = c.thePupil(i).fullname();
        const qsizetype found = text.indexOf(name, at);
        QVERIFY2(found >= at, qPrintable(name + QStringLiteral(" in order in ") + text));
        QCOMPARE(text.count(name), 1);
        at = found + name.size();
    }
    // Three pupils and two blank rows make five numbered rows, so a 5 must appear on its own.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b5\\b"))), qPrintable(text));
}

// The event falls on the first date page and the holiday on the second;
// each page keys only the shading it has.
void TestPrintPdf::keysFollowTheShading()
{
    const QString pdf = path(QStringLiteral("sheets.pdf"));
    const ChildRun run
        = quillory({ QStringLiteral("--print-pdf"), pdf, writeDocument(exampleClass(3)) });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QString first = pdfPageText(pdf, 1);
    const QString second = pdfPageText(pdf, 2);
    QVERIFY2(first.contains(QStringLiteral("= an Event")), qPrintable(first));
    QVERIFY2(!first.contains(QStringLiteral("= Holiday")), qPrintable(first));
    QVERIFY2(second.contains(QStringLiteral("= Holiday")), qPrintable(second));
    QVERIFY2(!second.contains(QStringLiteral("= an Event")), qPrintable(second));
    // The month headings show which date span each page holds.
    QVERIFY2(first.contains(QStringLiteral("September")), qPrintable(first));
    QVERIFY2(second.contains(QStringLiteral("November")), qPrintable(second));
}

// The outline stands 72 points from the paper's left edge whatever the
// printable area, so the total's text starts at 82 on the paper.
void TestPrintPdf::sheetStandsAtItsPlaceOnThePaper_data()
{
    QTest::addColumn<double>("margin");

    QTest::newRow("no unprintable edge") << 0.0;
    QTest::newRow("quarter-inch edge") << 18.0;
    QTest::newRow("half-inch edge") << 36.0;
}

void TestPrintPdf::sheetStandsAtItsPlaceOnThePaper()
{
    QFETCH(double, margin);

    const QMarginsF edges(margin, margin, margin, margin);
    writePreferences({PageSetupText::toText(QPageLayout(QPageSize(QPageSize::A4),
                                                        QPageLayout::Portrait, edges)),
                      true, false});
    const QString pdf = path(QStringLiteral("sheets.pdf"));
    const ChildRun run
        = quillory({ QStringLiteral("--print-pdf"), pdf, writeDocument(exampleClass(3)) });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));

    // -bbox writes every word with its box in points; -f 1 -l 1 limits it to page 1, and "-" sends
    // the result to standard output.
    const QString boxes = runTool(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
            QStringLiteral("1"), pdf, QStringLiteral("-") });
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>Number</word>"));
    const QRegularExpressionMatch found = word.match(boxes);
    QVERIFY2(found.hasMatch(), qPrintable(boxes));
    // "Number" opens the total line. Its left edge must round to 82 whatever margin the stored
    // setup gives.
    QCOMPARE(qRound(found.captured(1).toDouble()), 82);
}

void TestPrintPdf::fontsAreEmbedded()
{
    const QString pdf = path(QStringLiteral("sheets.pdf"));
    const ChildRun run
        = quillory({ QStringLiteral("--print-pdf"), pdf, writeDocument(exampleClass(3)) });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QString fonts = runTool(QStringLiteral("pdffonts"), { pdf });
    // pdffonts starts with two header lines, which mid(2) skips; every font line after them must
    // carry a standalone "yes".
    const QStringList lines = fonts.split(QLatin1Char('\n')).mid(2);
    QVERIFY2(fonts.contains(QStringLiteral("LiberationSerif")), qPrintable(fonts));
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty())
            QVERIFY2(
                line.contains(QRegularExpression(QStringLiteral("\\byes\\b"))), qPrintable(line));
    }
}

void TestPrintPdf::unusablePreferencesFallBackToTheLocale_data()
{
    // The bytes, when given, are written as the preferences file exactly as they are.
    QTest::addColumn<QByteArray>("prefsFile"); // empty: a valid file with a bad setup text
    QTest::addColumn<QString>("said");

    // A few bytes that cannot be read as a preferences file.
    QTest::newRow("damaged preferences file")
        << QByteArray("\x05short", 6) << QStringLiteral("The defaults are used instead");
    QTest::newRow("default page setup that cannot be read")
        << QByteArray() << QStringLiteral("the locale's paper is used instead");
}

void TestPrintPdf::unusablePreferencesFallBackToTheLocale()
{
    QFETCH(QByteArray, prefsFile);
    QFETCH(QString, said);

    // This setup text is written into an otherwise valid file, and the command cannot use it as a
    // page setup.
    if (prefsFile.isEmpty())
        writePreferences({QByteArray("QuilloryPageSetup 1\npaper Letter\n"), true, false});
    else
        QVERIFY(writeFile(path(QStringLiteral("config/Quillory/qulPrefs.qlp")), prefsFile));

    const QString pdf = path(QStringLiteral("sheets.pdf"));
    const ChildRun run
        = quillory({ QStringLiteral("--print-pdf"), pdf, writeDocument(exampleClass(3)) });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // The run still succeeds: the problem is only a warning on standard error, and the paper falls
    // back to the locale's A4 with its two pages.
    QVERIFY2(run.err.contains(QStringLiteral("warning")) && run.err.contains(said),
             qPrintable(run.err));
    QCOMPARE(pdfPaper(pdf), QStringLiteral("595 x 842"));
    QCOMPARE(pdfPageCount(pdf), 2);
}

void TestPrintPdf::refusals_data()
{
    QTest::addColumn<int>("pupils");
    QTest::addColumn<QString>("days");
    QTest::addColumn<bool>("pdfThereBefore");
    QTest::addColumn<QStringList>("said");

    // The lines standard error must hold, in this order and with nothing else.
    const QStringList noNames = {
        QStringLiteral("No Names"), QStringLiteral("There are no names in the list"),
        QStringLiteral("There must be at least one name in the list box before you can print a "
                       "register sheet")};
    const QStringList noDays = {
        QStringLiteral("No days chosen"),
        QStringLiteral("You have not set a day when you see this class"),
        QStringLiteral("You must have chosen at least one day when you see the class before you "
                       "can print a register sheet")};

    QTest::newRow("no names") << 0 << QStringLiteral("11111") << false << noNames;
    QTest::newRow("no days") << 3 << QStringLiteral("00000") << false << noDays;
    // When both the names and the days are missing, the no-names message is the one shown.
    QTest::newRow("neither: no names comes first")
        << 0 << QStringLiteral("00000") << false << noNames;
    QTest::newRow("an earlier PDF stays as it was")
        << 3 << QStringLiteral("00000") << true << noDays;
}

void TestPrintPdf::refusals()
{
    QFETCH(int, pupils);
    QFETCH(QString, days);
    QFETCH(bool, pdfThereBefore);
    QFETCH(QStringList, said);

    const QString pdf = path(QStringLiteral("sheets.pdf"));
    if (pdfThereBefore)
        QVERIFY(writeFile(pdf, "an older print"));
    const ChildRun run = quillory(
        { QStringLiteral("--print-pdf"), pdf, writeDocument(exampleClass(pupils, days)) });

    QCOMPARE(run.exitCode, 1);
    // Empty lines are dropped, so only the message lines themselves are compared.
    QCOMPARE(run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts), said);
    QVERIFY(run.out.isEmpty());
    if (pdfThereBefore) {
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("an older print"));
    } else {
        QVERIFY(!QFile::exists(pdf));
    }
    // "*.pdf*" also catches any file whose name continues after ".pdf", so no stray file beside
    // the PDF may be left by a refused run.
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files).size(),
             pdfThereBefore ? 1 : 0);
}

void TestPrintPdf::unreadableDocuments_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");

    // A whole document is written to memory so that the "cut short" row can keep its first half.
    QBuffer whole;
    whole.open(QIODevice::WriteOnly);
    RegisterDocument::write(exampleClass(3), &whole);

    // "missing" and "empty" both carry no bytes; the exists column decides whether a file is
    // written at all.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("cut short") << whole.data().left(whole.data().size() / 2) << true;
    QTest::newRow("not a register document")
        << QByteArrayLiteral("%PDF-1.4\n\xff\xfe garbage") << true;
}

void TestPrintPdf::unreadableDocuments()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);

    const QString document = path(QStringLiteral("broken.qld"));
    if (exists)
        QVERIFY(writeFile(document, bytes));
    aClass untouched;
    // Reading the same file in-process gives the exact error text that the child must repeat on
    // standard error.
    const ReadResult expected = RegisterDocument::readFile(document, untouched);
    QVERIFY(!expected.ok);
    QVERIFY(!expected.error.isEmpty());

    const QString pdf = path(QStringLiteral("sheets.pdf"));
    const ChildRun run = quillory({ QStringLiteral("--print-pdf"), pdf, document });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(expected.error), qPrintable(run.err));
    QVERIFY(!QFile::exists(pdf));
}

void TestPrintPdf::nothingToPrint_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QDate>("stop");
    QTest::addColumn<QString>("said");

    // The example makes two pages, so asking for pages 3 to 4 leaves nothing to print.
    QTest::newRow("range beyond the sheet")
        << QStringList{QStringLiteral("--pages"), QStringLiteral("3-4")} << QDate(2006, 12, 8)
        << QStringLiteral("has 2 page(s)");
    QTest::newRow("session ends before it starts") << QStringList() << QDate(2006, 8, 1)
                                                   << QStringLiteral("ends before it starts");
}

// A printer given no page prints nothing; a PDF of no page, or a blank one,
// would pass for a print, so the command says so and writes nothing.
void TestPrintPdf::nothingToPrint()
{
    QFETCH(QStringList, options);
    QFETCH(QDate, stop);
    QFETCH(QString, said);

    aClass c = exampleClass(3);
    // A stop date in August comes before the 4 September start.
    c.setSessionStopDate(stop);
    const QString pdf = path(QStringLiteral("sheets.pdf"));
    const ChildRun run = quillory(QStringList { QStringLiteral("--print-pdf"), pdf } + options
        + QStringList { writeDocument(c) });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    QVERIFY(!QFile::exists(pdf));
}

void TestPrintPdf::neverWritesOverTheDocument()
{
    const QString document = writeDocument(exampleClass(3));
    // The file's bytes are kept so they can be compared after the run.
    QFile f(document);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    // The output path is the document itself.
    const ChildRun run = quillory({ QStringLiteral("--print-pdf"), document, document });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("is the document itself")), qPrintable(run.err));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

void TestPrintPdf::unwritablePdfIsReported()
{
    // The parent folder does not exist, so the PDF cannot be created.
    const QString pdf = path(QStringLiteral("no such folder/sheets.pdf"));
    const ChildRun run
        = quillory({ QStringLiteral("--print-pdf"), pdf, writeDocument(exampleClass(3)) });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("Cannot write")), qPrintable(run.err));
    QVERIFY(!QFile::exists(pdf));
}

void TestPrintPdf::badCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");

    const QString pdf = QStringLiteral("out.pdf");
    const QString doc = QStringLiteral("class.qld");
    const QString print = QStringLiteral("--print-pdf");
    QTest::newRow("unknown paper") << QStringList { print, pdf, QStringLiteral("--paper"),
        QStringLiteral("B9"), doc } << QStringLiteral("Unknown paper “B9”");
    QTest::newRow("pages backwards") << QStringList { print, pdf, QStringLiteral("--pages"),
        QStringLiteral("3-1"), doc } << QStringLiteral("--pages");
    QTest::newRow("page 0") << QStringList { print, pdf, QStringLiteral("--pages"),
        QStringLiteral("0"), doc }
                            << QStringLiteral("--pages");
    QTest::newRow("pages not numbers") << QStringList { print, pdf, QStringLiteral("--pages"),
        QStringLiteral("all"), doc } << QStringLiteral("--pages");
    QTest::newRow("no copies") << QStringList { print, pdf, QStringLiteral("--copies"),
        QStringLiteral("0"), doc }
                               << QStringLiteral("--copies");
    QTest::newRow("too many copies") << QStringList { print, pdf, QStringLiteral("--copies"),
        QStringLiteral("1000"), doc } << QStringLiteral("--copies");
    QTest::newRow("both orientations")
        << QStringList{print, pdf, QStringLiteral("--landscape"), QStringLiteral("--portrait"), doc}
        << QStringLiteral("--landscape or --portrait");
    QTest::newRow("too many blank rows") << QStringList { print, pdf, QStringLiteral("--blank-rows"),
        QStringLiteral("21"), doc } << QStringLiteral("--blank-rows");
    QTest::newRow("blank rows not a number") << QStringList { print, pdf,
        QStringLiteral("--blank-rows"), QStringLiteral("some"), doc } << QStringLiteral("--blank-rows");
    QTest::newRow("sign-in day not a date") << QStringList { print, pdf, QStringLiteral("--sign-in"),
        QStringLiteral("2006-13-40"), doc } << QStringLiteral("--sign-in");
    QTest::newRow("no document") << QStringList { print, pdf }
                                 << QStringLiteral("one register document");
    QTest::newRow("two documents") << QStringList{print, pdf, doc, doc}
                                   << QStringLiteral("one register document");
    QTest::newRow("unknown option") << QStringList{print, pdf, QStringLiteral("--colour"), doc}
                                    << QStringLiteral("Unknown option 'colour'");
    QTest::newRow("no file after --print-pdf") << QStringList{print}
                                               << QStringLiteral("Missing value after '--print-pdf'");
    QTest::newRow("a print option without --print-pdf")
        << QStringList{QStringLiteral("--landscape"), doc} << QStringLiteral("go with --print-pdf");
}

void TestPrintPdf::badCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);

    // The document is written into the test folder, which is also the folder handed to runChild,
    // so "class.qld" in the rows names a real file and only the arguments are at fault.
    writeDocument(exampleClass(3));
    const ChildRun run = quillory(arguments);
    // Command-line errors exit with 2 and write no output file.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    QVERIFY(!QFile::exists(path(QStringLiteral("out.pdf"))));
}

void TestPrintPdf::helpNeedsNoDisplay()
{
    // --help alone, with no display, must succeed and list every print option.
    const ChildRun run = quillory({ QStringLiteral("--help") });
    QCOMPARE(run.exitCode, 0);
    for (const char *option : {"--print-pdf <file>", "--paper <size>", "--landscape", "--portrait",
                               "--pages <from-to>", "--copies <n>", "--right-working-area",
                               "--bottom-working-area"}) {
        QVERIFY2(run.out.contains(QLatin1String(option)), option);
    }
}

QTEST_MAIN(TestPrintPdf)
#include "tst_printpdf.moc"
