/*
 * Tests that a sign-in sheet printed onto a recording surface lists each pupil once and in order,
 * follows the pupils with numbered blank rows, and repeats the class name and the date on every
 * page. It also checks that the sheet draws none of the register's day columns or shaded
 * rectangles. The helpers a4 and classOf build the sheet's inputs and a class of generated pupils
 * for each data row. A second test checks that extra copies repeat the whole run of pages.
 */
#include "core/model/aclass.h"
#include "core/printing/recordingsurface.h"
#include "core/printing/signinsheet.h"

#include <QLocale>
#include <QTest>

namespace {

// A4 portrait, as the register's tests lay it out.
SheetInputs a4(int pupils, int blankRows, QDate day)
{
    SheetInputs in;
    in.paperWidth = 595;
    in.paperHeight = 842;
    in.paperLeft = -18;
    in.paperTop = -18;
    // The register's day settings are filled in so the test can check that the sheet ignores them:
    // no "Mon" heading may appear.
    in.daysClassIsSeen = { true, false, true, false, false };
    in.sessionStartDate = QDate(2026, 9, 1);
    in.sessionStopDate = QDate(2027, 7, 20);
    in.pupilCount = pupils;
    in.blankRows = blankRows;
    in.signInDate = day;
    return in;
}

aClass classOf(int pupils)
{
    aClass c;
    c.setClassName(QStringLiteral("Physics 5"));
    for (int i = 0; i < pupils; ++i) {
        pupil p;
        p.setForename(QStringLiteral("Ann%1").arg(i + 1));
        p.setSurname(QStringLiteral("Lee%1").arg(i + 1));
        p.setFullname(p.forename() + QLatin1Char(' ') + p.surname());
        p.setRegClass(QStringLiteral("F%1").arg(i + 1));
        c.appendPupil(p);
        // The modulo keeps the holiday index inside the table when a class has more pupils than
        // aClass::TableSize.
        c.setHolidayDateEnabled(i % aClass::TableSize, true);
    }
    return c;
}

} // namespace

class TestSignInSheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPupilOnceInOrder_data();
    void everyPupilOnceInOrder();
    void copiesRepeatThePages();
};

void TestSignInSheet::everyPupilOnceInOrder_data()
{
    QTest::addColumn<int>("pupils");
    QTest::addColumn<int>("blankRows");
    QTest::addColumn<int>("pages");

    // A4 portrait holds 27 rows of 24 points under the headings.
    QTest::newRow("a small class") << 3 << 0 << 1;
    // 20 pupils plus 7 blank rows is 27 rows, exactly one full page.
    QTest::newRow("blank rows fill the page") << 20 << 7 << 1;
    // 27 pupils plus 1 blank row is 28 rows, so the last row spills onto a second page.
    QTest::newRow("one blank row onto a second page") << 27 << 1 << 2;
    // 60 pupils plus 5 blank rows is 65 rows: 27, 27 and 11 over three pages.
    QTest::newRow("a long list over three pages") << 60 << 5 << 3;
}

// Each pupil once, in the list's order, numbered with the blank rows after
// them; the class name and the day on every page; and nothing of the
// register: no day columns, no shading.
void TestSignInSheet::everyPupilOnceInOrder()
{
    QFETCH(int, pupils);
    QFETCH(int, blankRows);
    QFETCH(int, pages);

    const QDate day(2026, 9, 14);
    const SheetInputs inputs = a4(pupils, blankRows, day);
    QCOMPARE(SignInSheet::rowsPerPage(inputs), 27);
    QCOMPARE(SignInSheet::pageCount(inputs), pages);
    RecordingSurface surface;
    const aClass theClass = classOf(pupils);
    SignInSheet(surface, inputs, theClass).printPage();
    QCOMPARE(surface.pageCount(), pages);

    // A page counts as dated if any of its strings contains this text: the day in the default
    // locale's long format.
    const QString dayText = QLocale().toString(day, QLocale::LongFormat);
    QStringList names;
    QStringList numbers;
    for (int page = 1; page <= pages; ++page) {
        bool className = false;
        bool dated = false;
        for (const SurfaceCall &call : surface.strings(page)) {
            className = className || call.text == QLatin1String("Physics 5");
            dated = dated || call.text.contains(dayText);
            // Names all start with "Ann". Any other text that parses to a positive integer counts
            // as a row number, and toInt gives 0 for the class name and the date.
            if (call.text.startsWith(QLatin1String("Ann")))
                names << call.text;
            else if (call.text.toInt() > 0)
                numbers << call.text;
            QVERIFY2(call.text != QLatin1String("Mon"), "a day column's heading");
        }
        QVERIFY(className);
        QVERIFY(dated);
    }
    QStringList expectedNames;
    for (int i = 1; i <= pupils; ++i)
        expectedNames << QStringLiteral("Ann%1 Lee%1").arg(i);
    QCOMPARE(names, expectedNames);
    QStringList expectedNumbers;
    for (int i = 1; i <= pupils + blankRows; ++i)
        expectedNumbers << QString::number(i);
    // Numbers are gathered page by page, so numbering must run on across pages without restarting.
    // For 60 pupils and 5 blank rows that is 1 to 65.
    QCOMPARE(numbers, expectedNumbers);
    // No FillRect call may appear on any page.
    QVERIFY(surface.calls(SurfaceCall::FillRect).isEmpty());
}

void TestSignInSheet::copiesRepeatThePages()
{
    SheetInputs inputs = a4(30, 0, QDate(2026, 9, 14));
    inputs.copies = 2;
    RecordingSurface surface;
    const aClass theClass = classOf(30);
    SignInSheet(surface, inputs, theClass).printPage();
    // 30 pupils take two pages (27 and 3), and two copies make four.
    QCOMPARE(surface.pageCount(), 4);
    // Page 3 is the first page of the second copy, so it must hold as many strings as page 1.
    QCOMPARE(surface.strings(3).size(), surface.strings(1).size());
}

QTEST_GUILESS_MAIN(TestSignInSheet)
#include "tst_signinsheet.moc"
