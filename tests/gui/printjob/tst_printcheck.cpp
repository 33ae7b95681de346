/*
 * Checks PrintCheck in two stages. refusalFor judges a class by its pupil count and its days
 * string. emptySheet and hasPages then judge the sheet inputs SheetOutput builds for a paper size,
 * stop date, first page and an optional sign-in date. Each row gives the expected Problem, or none
 * when the sheet prints. Class refusals must carry a full message, while sheet refusals are
 * matched on a phrase of their message.
 */
#include "core/model/aclass.h"
#include "core/model/prefs.h"
#include "core/printing/printcheck.h"
#include "gui/printjob/sheetoutput.h"
#include "support/schoolyear.h"

#include <QPageLayout>
#include <QPageSize>
#include <QTest>

#include <optional>

namespace {

using Problem = PrintCheck::Problem;

// A portrait page of exactly the given size in points with no margins, so all of it is left for
// the sheet.
QPageLayout paper(const QSizeF &points)
{
    return QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait, QMarginsF());
}

} // namespace

// Registered so that optional Problem values can go into QTest data columns and be fetched back.
Q_DECLARE_METATYPE(std::optional<PrintCheck::Problem>)

// What can be printed, and why not: the class first, then its sheet on the
// paper of the job.
class TestPrintCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refusalOfTheClass_data();
    void refusalOfTheClass();
    void sheetWithoutPages_data();
    void sheetWithoutPages();
};

void TestPrintCheck::refusalOfTheClass_data()
{
    QTest::addColumn<int>("pupils");
    QTest::addColumn<QString>("days");
    QTest::addColumn<std::optional<Problem>>("problem");

    QTest::newRow("prints") << 3 << "00100" << std::optional<Problem>();
    QTest::newRow("no names") << 0 << "11111" << std::optional(Problem::NoNames);
    QTest::newRow("no days") << 3 << "00000" << std::optional(Problem::NoDays);
    // With no names and no days, NoNames is the one reported, so names are checked before days.
    QTest::newRow("neither: no names comes first")
        << 0 << "00000" << std::optional(Problem::NoNames);
}

void TestPrintCheck::refusalOfTheClass()
{
    QFETCH(int, pupils);
    QFETCH(QString, days);
    QFETCH(std::optional<Problem>, problem);

    const auto refusal = PrintCheck::refusalFor(schoolYearClass(pupils, days));
    // A refusal and an expected problem must both be present or both absent; when neither is
    // present there is nothing more to check.
    QCOMPARE(refusal.has_value(), problem.has_value());
    if (!refusal)
        return;
    QCOMPARE(refusal->problem, *problem);
    // A refusal of the class is a whole message: what, why and what to do.
    QVERIFY(!refusal->title.isEmpty());
    QVERIFY(!refusal->message.isEmpty());
    QVERIFY(refusal->explanation.contains(QStringLiteral("before you can print")));
}

void TestPrintCheck::sheetWithoutPages_data()
{
    QTest::addColumn<QSizeF>("paperSize");
    QTest::addColumn<QDate>("stop");
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<bool>("signIn");
    QTest::addColumn<std::optional<Problem>>("problem");
    QTest::addColumn<QString>("said");

    // 842 by 595 points is A4 on its side, wider than it is high.
    const QSizeF a4(842, 595);
    // Too narrow for a week of day columns, tall enough for a sign-in
    // sheet's rows.
    const QSizeF narrow(200, 595);
    // Wide enough for a week, too low for the headings and one row.
    const QSizeF low(842, 60);
    // The stop date for the rows that should print; the earlier stop date further down gives
    // SessionEndsBeforeItStarts.
    const QDate july(2007, 7, 20);
    QTest::newRow("prints") << a4 << july << 1 << false << std::optional<Problem>() << QString();
    QTest::newRow("no week of columns")
        << narrow << july << 1 << false << std::optional(Problem::PaperTooSmall)
        << "The paper is too small for a register sheet.";
    QTest::newRow("no pupil row") << low << july << 1 << false
                                  << std::optional(Problem::PaperTooSmall)
                                  << "The paper is too small for a register sheet.";
    QTest::newRow("session ends before it starts")
        << a4 << QDate(2006, 9, 1) << 1 << false
        << std::optional(Problem::SessionEndsBeforeItStarts)
        << "The session ends before it starts.";
    // Starting at page 99 with lastPage at allPages goes past every page a three-pupil sheet has.
    QTest::newRow("pages past the sheet")
        << a4 << july << 99 << false << std::optional(Problem::NoPageInRange)
        << "the pages asked for hold none of them";
    // A sign-in sheet has no day columns: narrow paper still takes it, and
    // the session's dates do not count.
    QTest::newRow("sign-in sheet on narrow paper")
        << narrow << july << 1 << true << std::optional<Problem>() << QString();
    QTest::newRow("sign-in sheet after the session")
        << a4 << QDate(2006, 9, 1) << 1 << true << std::optional<Problem>() << QString();
    QTest::newRow("sign-in sheet on low paper")
        << low << july << 1 << true << std::optional(Problem::PaperTooSmall)
        << "The paper is too small for a sign-in sheet.";
}

void TestPrintCheck::sheetWithoutPages()
{
    QFETCH(QSizeF, paperSize);
    QFETCH(QDate, stop);
    QFETCH(int, firstPage);
    QFETCH(bool, signIn);
    QFETCH(std::optional<Problem>, problem);
    QFETCH(QString, said);

    // A three-pupil class takes the row's stop date. Its inputs come from SheetOutput for the
    // row's paper, with the page range and copies set by hand; a sign-in date makes it a sign-in
    // sheet.
    aClass theClass = schoolYearClass(3);
    theClass.setSessionStopDate(stop);
    SheetInputs inputs = SheetOutput::inputsFor(theClass, prefs(), paper(paperSize));
    inputs.firstPage = firstPage;
    inputs.lastPage = SheetOutput::allPages;
    inputs.copies = 1;
    if (signIn)
        inputs.signInDate = QDate(2006, 9, 14);

    const auto empty = PrintCheck::emptySheet(inputs);
    // hasPages must be the reverse of emptySheet: a problem means no pages, and no problem means
    // pages.
    QCOMPARE(PrintCheck::hasPages(inputs), !problem.has_value());
    QCOMPARE(empty.has_value(), problem.has_value());
    if (!empty)
        return;
    QCOMPARE(empty->problem, *problem);
    QVERIFY2(empty->message.contains(said), qPrintable(empty->message));
}

QTEST_MAIN(TestPrintCheck)
#include "tst_printcheck.moc"
