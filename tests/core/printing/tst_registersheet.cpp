/*
 * Tests the printing of a class register sheet by running RegisterSheet against a
 * RecordingSurface, which keeps every drawing call with its page, position, colour, pen and text
 * size. The tests then check the recorded strings, fills, rectangles and lines against positions
 * measured from the outline corner L, T. Fixture builds the SheetInputs and an aClass with
 * numbered pupils, prints once, and offers helpers that pick column shading, month headings and
 * month separators out of the recorded calls. Each test builds a fresh Fixture, may add holidays,
 * events or changed inputs, calls print(), and only then queries the surface. One test installs
 * the KeyTexts translator around print() to replace the key texts.
 */
#include "core/model/aclass.h"
#include "core/printing/recordingsurface.h"
#include "core/printing/registersheet.h"

#include <QTest>
#include <QTranslator>

namespace {

// A4 portrait with the printable area 18 points in: the outline's corner is
// at L = 54, T = 37, 468 x 732, 23 day columns and 50 rows a page.
constexpr int L = 54;
constexpr int T = 37;
constexpr int W = 468;
constexpr int H = 732;
// End x of the full-width horizontal rules, two points short of L + W (522).
constexpr int lineLength = 520;
// Passed as lastPage so that no page limit stops a run before its last date.
constexpr int allPages = 9999;

// Index 0 is Monday, as the masks in the data show: "10101" gives {true, false, true, false,
// true}, Monday, Wednesday and Friday.
std::array<bool, 5> weekdays(const QString &mask)
{
    std::array<bool, 5> seen{};
    for (int i = 0; i < 5; ++i)
        seen.at(i) = mask.at(i) == QLatin1Char('1');
    return seen;
}

// Paper wide enough for exactly `columns` day columns.
double paperFor(int columns)
{
    // 162 is the first day column's offset from L, so each extra column adds 13 points.
    // paperFor(5) is 354, while the default 595 leaves room for the 23 columns of a full page.
    return 127 + 162 + 13 * columns;
}

// A class with numbered pupils and every holiday and event switched off,
// so that each test switches on only what it looks at.
struct Fixture
{
    // The three members are only handed to a RegisterSheet inside print(), so tests may change
    // inputs or the class after construction and before printing.
    SheetInputs inputs;
    aClass theClass;
    RecordingSurface surface;

    Fixture(const QString &days, QDate start, QDate stop, int pupils)
    {
        inputs.paperWidth = 595;
        inputs.paperHeight = 842;
        inputs.paperLeft = -18;
        inputs.paperTop = -18;
        // No page limit, so every date page and name page is printed.
        inputs.lastPage = allPages;
        inputs.daysClassIsSeen = weekdays(days);
        inputs.sessionStartDate = start;
        inputs.sessionStopDate = stop;
        inputs.pupilCount = pupils;
        theClass.setClassName(QStringLiteral("Maths 3X"));
        // The pupil table is sized first so that setThePupil has a slot for each index 0 to pupils
        // - 1.
        theClass.redimPupils(pupils);
        for (int i = 0; i < pupils; ++i) {
            pupil p;
            p.setFullname(QStringLiteral("Pupil %1").arg(i + 1));
            p.setRegClass(QStringLiteral("R%1").arg(i + 1));
            theClass.setThePupil(i, p);
        }
        // Holidays and events share the index range 0 to TableSize - 1, and every entry is
        // switched off here.
        for (int i = 0; i < aClass::TableSize; ++i) {
            theClass.setHolidayDateEnabled(i, false);
            theClass.setEventDateEnabled(i, false);
        }
    }

    // stop is the last teaching day and startBack the first day back, and only the dates strictly
    // between them count as holiday, as theDateIsWithin checks.
    void addHoliday(int i, QDate stop, QDate startBack, bool enabled = true)
    {
        theClass.setHolidayStopDate(i, stop);
        theClass.setHolidayStartDate(i, startBack);
        theClass.setHolidayDateEnabled(i, enabled);
    }

    // An event marks a single date and fills that day's column if the date has one.
    void addEvent(int i, QDate date, bool enabled = true)
    {
        theClass.setEventDate(i, date);
        theClass.setEventDateEnabled(i, enabled);
    }

    // One printPage() call draws the whole run: every date page, every name page and every copy.
    // printedPages() then describes each page in order.
    QList<PrintedPage> print()
    {
        RegisterSheet sheet(surface, inputs, theClass);
        sheet.printPage();
        return sheet.printedPages();
    }

    // Index of the outline rectangle on a page: everything before it on
    // that page belongs to the day columns and month headings.
    qsizetype outlineIndex(int page) const
    {
        // The first Rect call recorded on the page is taken as the outline. The index counts from
        // the start of the whole call list, across all pages.
        const QList<SurfaceCall> &all = surface.calls();
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all.at(i).kind == SurfaceCall::Rect && all.at(i).page == page)
                return i;
        }
        return -1;
    }

    QList<SurfaceCall> beforeOutline(SurfaceCall::Kind kind, int page) const
    {
        QList<SurfaceCall> found;
        // When the page has no Rect, end is -1, the loop does not run and the list is empty.
        const qsizetype end = outlineIndex(page);
        for (qsizetype i = 0; i < end; ++i) {
            const SurfaceCall &call = surface.calls().at(i);
            if (call.kind == kind && call.page == page)
                found << call;
        }
        return found;
    }

    // Column shading on a page as "column:grey", in drawing order.
    QStringList shading(int page) const
    {
        QStringList found;
        for (const SurfaceCall &fill : surface.calls(SurfaceCall::FillRect, page)) {
            // Column shading starts at the top of the pupil rows, T + 50. Key squares at T - 15
            // are left out.
            if (fill.rect.y() != T + 50)
                continue;
            // Column from x: a fill at x = L + 162 + 13 * 5 = 281 gives (281 - 54 - 162) / 13 + 1
            // = 6. The red component serves as the grey level: 204 for holidays and 127 for events
            // in the data below.
            found << QStringLiteral("%1:%2")
                         .arg((fill.rect.x() - L - 162) / 13 + 1)
                         .arg(fill.colour.red);
        }
        return found;
    }

    // Month heading names on a page with their x positions.
    QStringList headings(int page) const
    {
        QStringList found;
        for (const SurfaceCall &s : surface.strings(page)) {
            // Month names share the baseline T - 5 with the key texts. The key texts start with
            // '=' ("= Holiday"), which is how they are excluded.
            if (s.at.y() == T - 5 && !s.text.startsWith(QLatin1Char('=')))
                found << QStringLiteral("%1@%2").arg(s.text).arg(s.at.x());
        }
        return found;
    }

    QStringList separators(int page) const
    {
        QStringList found;
        for (const SurfaceCall &line : beforeOutline(SurfaceCall::Line, page)) {
            // Only vertical lines spanning the month band, T - 20 to T, that are drawn before the
            // outline count as separators. The band's two outer verticals come after the outline
            // and are not included.
            if (line.line.y1() == T - 20 && line.line.y2() == T
                && line.line.x1() == line.line.x2())
                found << QStringLiteral("%1/%2").arg(line.line.x1()).arg(line.penWidth);
        }
        return found;
    }
};

} // namespace

// Each private slot is a Qt Test function. A slot named with a _data suffix supplies the rows for
// the slot of the same name without it.
class TestRegisterSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void theDateIsWithin_data();
    void theDateIsWithin();
    void columnHeading_data();
    void columnHeading();
    void shading_data();
    void shading();
    void keysInTheMonthStrip();
    void keysFollowTheirOwnPage();
    void keysMakeRoomForLongTexts_data();
    void keysMakeRoomForLongTexts();
    void shadingLiesUnderTheRules();
    void oneMonthHeadingOverAWholePage();
    void monthChangeClosesTheHeading();
    void monthBeforeTheFirstColumnHasNoHeading();
    void daysBeforeTheStartAreDrawnLikeAnyOther();
    void monthNameFitsTheRun_data();
    void monthNameFitsTheRun();
    void rowRulesAndTotal();
    void columnRules_data();
    void columnRules();
    void outlineAndHeadings();
    void namePagesShareTheirDates();
    void shortRecordDrawsWhatItHas();
    void copiesRepeatTheRun();
    void blankAndNumberedRows_data();
    void blankAndNumberedRows();
};

void TestRegisterSheet::init()
{
}

// Rows use a half term with stop 20 October and start back 30 October, so 21 to 29 October are
// inside it.
void TestRegisterSheet::theDateIsWithin_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("stop");
    QTest::addColumn<QDate>("startBack");
    QTest::addColumn<bool>("within");

    const QDate stop(2006, 10, 20);
    const QDate back(2006, 10, 30);
    QTest::newRow("inside") << QDate(2006, 10, 23) << stop << back << true;
    QTest::newRow("day after stop") << QDate(2006, 10, 21) << stop << back << true;
    QTest::newRow("day before start back") << QDate(2006, 10, 29) << stop << back << true;
    // Both bounding dates are teaching days and never count as holiday.
    QTest::newRow("stop day teaches") << stop << stop << back << false;
    QTest::newRow("start-back day teaches") << back << stop << back << false;
    QTest::newRow("before") << QDate(2006, 10, 19) << stop << back << false;
    QTest::newRow("after") << QDate(2006, 11, 1) << stop << back << false;
    // A holiday needs at least one date strictly between stop and startBack. Equal dates, adjacent
    // dates and reversed dates leave none.
    QTest::newRow("equal dates cover nothing") << stop << stop << stop << false;
    QTest::newRow("next-day start back covers nothing")
        << QDate(2006, 10, 21) << stop << QDate(2006, 10, 21) << false;
    QTest::newRow("reversed dates cover nothing") << QDate(2006, 10, 23) << back << stop << false;
}

void TestRegisterSheet::theDateIsWithin()
{
    QFETCH(QDate, date);
    QFETCH(QDate, stop);
    QFETCH(QDate, startBack);
    QFETCH(bool, within);
    QCOMPARE(Printing::theDateIsWithin(date, stop, startBack), within);
}

void TestRegisterSheet::columnHeading_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<int>("letterX");
    QTest::addColumn<QString>("dayNumber");
    QTest::addColumn<int>("dayX");

    const QString mw = QStringLiteral("10100");
    const QString mwf = QStringLiteral("10101");
    const QString all = QStringLiteral("11111");
    // Column c starts at x = L + 162 + 13(c - 1) = 216 + 13(c - 1).
    QTest::newRow("session from a Wednesday starts with the Monday of its week")
        << mw << QDate(2006, 9, 6) << 1 << QStringLiteral("Mon") << 219 << QStringLiteral("4")
        << 221;
    QTest::newRow("then the Wednesday it starts on")
        << mw << QDate(2006, 9, 6) << 2 << QStringLiteral("Wed") << 232 << QStringLiteral("6")
        << 234;
    QTest::newRow("then the Monday after") << mw << QDate(2006, 9, 6) << 3 << QStringLiteral("Mon")
                                           << 245 << QStringLiteral("11") << 244;
    QTest::newRow("single-digit day moves right")
        << mwf << QDate(2006, 9, 4) << 1 << QStringLiteral("Mon") << 219 << QStringLiteral("4") << 221;
    QTest::newRow("F moves right")
        << mwf << QDate(2006, 9, 4) << 3 << QStringLiteral("Fri") << 246 << QStringLiteral("8") << 247;
    QTest::newRow("T moves right")
        << all << QDate(2006, 9, 4) << 2 << QStringLiteral("Tue") << 233 << QStringLiteral("5") << 234;
    // The last one-digit day and the first two-digit one, side by side.
    QTest::newRow("day 9 moves right") << all << QDate(2006, 10, 9) << 1 << QStringLiteral("Mon")
                                       << 219 << QStringLiteral("9") << 221;
    QTest::newRow("day 10 stays in place")
        << all << QDate(2006, 10, 9) << 2 << QStringLiteral("Tue") << 233 << QStringLiteral("10")
        << 231;
    QTest::newRow("Thursday with two digits")
        << all << QDate(2006, 9, 11) << 4 << QStringLiteral("Thu") << 259 << QStringLiteral("14") << 257;
}

void TestRegisterSheet::columnHeading()
{
    QFETCH(QString, days);
    QFETCH(QDate, start);
    QFETCH(int, column);
    QFETCH(QString, weekday);
    QFETCH(int, letterX);
    QFETCH(QString, dayNumber);
    QFETCH(int, dayX);

    // A 60-day session with three pupils gives enough columns for every row's column and fits on
    // one date page.
    Fixture f(days, start, start.addDays(60), 3);
    f.print();
    const int columnX = L + 162 + 13 * (column - 1);
    const SurfaceCall number = f.surface.stringAt(1, dayX, T + 44);
    QCOMPARE(number.text, dayNumber);
    QCOMPARE(number.textSize, 9);
    const SurfaceCall first = f.surface.stringAt(1, letterX, T + 12);
    QCOMPARE(first.text, weekday.left(1));
    QCOMPARE(first.textSize, 10);
    // The second and third letters of the weekday sit one under the other at x0 + 5, on baselines
    // 8 points apart.
    QCOMPARE(f.surface.stringAt(1, columnX + 5, T + 20).text, weekday.mid(1, 1));
    QCOMPARE(f.surface.stringAt(1, columnX + 5, T + 28).text, weekday.mid(2, 1));
}

void TestRegisterSheet::shading_data()
{
    QTest::addColumn<QList<QDate>>("holiday"); // stop, start back; empty for none
    QTest::addColumn<int>("holidayEntry");
    QTest::addColumn<bool>("holidayOn");
    QTest::addColumn<QDate>("event");
    QTest::addColumn<bool>("eventOn");
    QTest::addColumn<QStringList>("shading");
    QTest::addColumn<bool>("holidayKey");
    QTest::addColumn<bool>("eventKey");

    // Every weekday from Monday 16 October 2006: column 5 is Friday 20,
    // columns 6 to 10 are 23 to 27 October, column 11 is Monday 30.
    const QList<QDate> halfTerm{QDate(2006, 10, 20), QDate(2006, 10, 30)};
    const QStringList halfTermShade{QStringLiteral("6:204"), QStringLiteral("7:204"),
                                    QStringLiteral("8:204"), QStringLiteral("9:204"),
                                    QStringLiteral("10:204")};
    QTest::newRow("holiday strictly between its dates")
        << halfTerm << 0 << true << QDate() << false << halfTermShade << true << false;
    QTest::newRow("holiday in entry 9 counts")
        << halfTerm << 9 << true << QDate() << false << halfTermShade << true << false;
    // Entry 10 can be set, yet its holiday is neither shaded nor keyed, while entry 9 is.
    QTest::newRow("holiday in entry 10 is not printed")
        << halfTerm << 10 << true << QDate() << false << QStringList() << false << false;
    QTest::newRow("disabled holiday")
        << halfTerm << 0 << false << QDate() << false << QStringList() << false << false;
    QTest::newRow("two-day holiday covers the day between")
        << QList<QDate>{QDate(2006, 10, 24), QDate(2006, 10, 26)} << 0 << true << QDate() << false
        << QStringList{QStringLiteral("8:204")} << true << false;
    QTest::newRow("holiday ending the next day covers nothing")
        << QList<QDate>{QDate(2006, 10, 24), QDate(2006, 10, 25)} << 0 << true << QDate() << false
        << QStringList() << false << false;
    // Wednesday 18 October is column 3.
    QTest::newRow("event")
        << QList<QDate>() << 0 << false << QDate(2006, 10, 18) << true
        << QStringList{QStringLiteral("3:127")} << false << true;
    QTest::newRow("disabled event")
        << QList<QDate>() << 0 << false << QDate(2006, 10, 18) << false << QStringList() << false
        << false;
    // The sheet has no weekend columns, so a Saturday event draws nothing and shows no key.
    QTest::newRow("event on a Saturday")
        << QList<QDate>() << 0 << false << QDate(2006, 10, 21) << true << QStringList() << false
        << false;
    // In drawing order, the event's fill follows the holiday fill of the same column, 8, so the
    // event shows on top.
    QTest::newRow("event in a holiday is drawn over it")
        << halfTerm << 0 << true << QDate(2006, 10, 25) << true
        << QStringList{QStringLiteral("6:204"), QStringLiteral("7:204"), QStringLiteral("8:204"),
                       QStringLiteral("8:127"), QStringLiteral("9:204"), QStringLiteral("10:204")}
        << true << true;
}

void TestRegisterSheet::shading()
{
    QFETCH(QList<QDate>, holiday);
    QFETCH(int, holidayEntry);
    QFETCH(bool, holidayOn);
    QFETCH(QDate, event);
    QFETCH(bool, eventOn);
    QFETCH(QStringList, shading);
    QFETCH(bool, holidayKey);
    QFETCH(bool, eventKey);

    Fixture f(QStringLiteral("11111"), QDate(2006, 10, 16), QDate(2006, 11, 10), 3);
    // An empty holiday list means the row has no holiday, so the entry stays off.
    if (!holiday.isEmpty())
        f.addHoliday(holidayEntry, holiday.at(0), holiday.at(1), holidayOn);
    if (event.isValid())
        f.addEvent(4, event, eventOn);
    f.print();

    QCOMPARE(f.shading(1), shading);
    // Three pupils, a blank row and the total row below the heading band.
    for (const SurfaceCall &fill : f.surface.calls(SurfaceCall::FillRect, 1)) {
        if (fill.rect.y() == T + 50)
            QCOMPARE(fill.rect.size(), QSize(13, 5 * 13));
    }
    // Each key's text starts 18 points right of its square, at L + 23 and L + 98. Its presence
    // shows whether that key was drawn.
    QCOMPARE(!f.surface.stringAt(1, L + 23, T - 5).text.isNull(), holidayKey);
    QCOMPARE(!f.surface.stringAt(1, L + 98, T - 5).text.isNull(), eventKey);
}

void TestRegisterSheet::keysInTheMonthStrip()
{
    Fixture f(QStringLiteral("11111"), QDate(2006, 10, 16), QDate(2006, 11, 10), 3);
    f.addHoliday(0, QDate(2006, 10, 20), QDate(2006, 10, 30));
    f.addEvent(0, QDate(2006, 10, 17));
    f.print();

    QList<SurfaceCall> keyFills;
    // Key squares share the row T - 15, above the outline.
    for (const SurfaceCall &fill : f.surface.calls(SurfaceCall::FillRect, 1)) {
        if (fill.rect.y() == T - 15)
            keyFills << fill;
    }
    QCOMPARE(keyFills.size(), 2);
    QCOMPARE(keyFills.at(0).rect, QRect(L + 5, T - 15, 13, 13));
    QCOMPARE(keyFills.at(0).colour, Printing::holidayGrey);
    QCOMPARE(keyFills.at(1).rect, QRect(L + 80, T - 15, 13, 13));
    QCOMPARE(keyFills.at(1).colour, Printing::eventGrey);

    QList<QRect> frames;
    for (const SurfaceCall &rect : f.surface.calls(SurfaceCall::Rect, 1)) {
        if (rect.rect.y() == T - 15) {
            frames << rect.rect;
            QCOMPARE(rect.colour, Printing::black);
            QCOMPARE(rect.penWidth, 1);
            QCOMPARE(rect.penHeight, 1);
        }
    }
    QCOMPARE(frames, (QList<QRect>{QRect(L + 5, T - 15, 13, 13), QRect(L + 80, T - 15, 13, 13)}));

    // The text baseline is T - 5, the same as the month headings, and its size is 12.
    const SurfaceCall holidayText = f.surface.stringAt(1, L + 23, T - 5);
    QCOMPARE(holidayText.text, QStringLiteral("= Holiday"));
    QCOMPARE(holidayText.textSize, 12);
    QCOMPARE(holidayText.colour, Printing::black);
    QCOMPARE(f.surface.stringAt(1, L + 98, T - 5).text, QStringLiteral("= an Event"));
}

namespace {

// Gives the keys the texts of a row, as a translation would.
class KeyTexts : public QTranslator
{
public:
    // Stands in for a loaded translation, supplying the two key texts of a data row.
    KeyTexts(QString holiday, QString event)
        : m_holiday(std::move(holiday))
        , m_event(std::move(event))
    {
    }

    // Answers only for the RegisterSheet context and the two key source texts. Any other lookup
    // returns a null string, so Qt falls back to the source text.
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, "RegisterSheet") != 0)
            return {};
        if (qstrcmp(source, "= Holiday") == 0)
            return m_holiday;
        if (qstrcmp(source, "= an Event") == 0)
            return m_event;
        return {};
    }

    // A QTranslator with no loaded file reports itself empty, so this override makes it count as
    // holding translations.
    bool isEmpty() const override { return false; }

private:
    QString m_holiday;
    QString m_event;
};

} // namespace

void TestRegisterSheet::keysMakeRoomForLongTexts_data()
{
    QTest::addColumn<QString>("holiday");
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("eventSquare");
    QTest::addColumn<int>("textSize");

    // Six points a character at 12 points, as the surface measures here.
    QTest::newRow("English: the usual places") << "= Holiday" << "= an Event" << 80 << 12;
    // At 6 points a character, "= Holidays" is 60 points from L + 23 and ends at 83, past the
    // usual square at 80, so the event square moves 3 further to 86. The event text at 86 + 18 =
    // 104 plus 7 * 6 = 42 ends at 146, within 160.
    QTest::newRow("a holiday key that reaches the event key")
        << "= Holidays" << "= Event" << 86 << 12;
    // At 12 points the holiday text would end at 23 + 72 = 95, putting the event text at 116 + 60
    // = 176, beyond 160. At 10 points it ends at 23 + 60 = 83, the square is at 86, and the event
    // text ends at 104 + 50 = 154.
    QTest::newRow("both too long at 12 points: smaller")
        << "= Holidays!!" << "= an Event" << 86 << 10;
    // The holiday text ends at 59, so the square stays at 80. The event text at 98 + 72 = 170 is
    // too long at 12 points, while at 10 points it ends at 98 + 60 = 158.
    QTest::newRow("a long event key alone is smaller") << "= Hols" << "= an Event!!" << 80 << 10;
}

// The event key follows the holiday key's text when that text reaches it,
// and the two texts are printed smaller only when they would otherwise run
// into the month band.
void TestRegisterSheet::keysMakeRoomForLongTexts()
{
    QFETCH(QString, holiday);
    QFETCH(QString, event);
    QFETCH(int, eventSquare);
    QFETCH(int, textSize);
    KeyTexts texts(holiday, event);
    // The translator must be installed before print() builds the sheet, or the key texts come out
    // in English.
    QCoreApplication::installTranslator(&texts);
    Fixture f(QStringLiteral("11111"), QDate(2006, 10, 16), QDate(2006, 11, 10), 3);
    f.addHoliday(0, QDate(2006, 10, 20), QDate(2006, 10, 30));
    f.addEvent(0, QDate(2006, 10, 17));
    f.print();
    // It is removed before any QCOMPARE can return early, so a failing row leaves no translator
    // installed for later tests.
    QCoreApplication::removeTranslator(&texts);

    QList<int> squares;
    for (const SurfaceCall &fill : f.surface.calls(SurfaceCall::FillRect, 1)) {
        if (fill.rect.y() == T - 15)
            squares << fill.rect.x() - L;
    }
    QCOMPARE(squares, (QList<int>{5, eventSquare}));
    const SurfaceCall holidayText = f.surface.stringAt(1, L + 23, T - 5);
    const SurfaceCall eventText = f.surface.stringAt(1, L + eventSquare + 18, T - 5);
    QCOMPARE(holidayText.text, holiday);
    QCOMPARE(eventText.text, event);
    QCOMPARE(holidayText.textSize, textSize);
    QCOMPARE(eventText.textSize, textSize);
    // The event key's text ends before the month band.
    QVERIFY(eventSquare + 18 + event.size() * textSize / 2.0 <= 160);
    // The size the rest of the sheet expects afterwards.
    QCOMPARE(f.surface.calls(SurfaceCall::TextSize, 1).last().value, 12);
}

void TestRegisterSheet::keysFollowTheirOwnPage()
{
    // Mondays only, 23 a page: the holiday falls on the second date page.
    Fixture f(QStringLiteral("10000"), QDate(2006, 9, 4), QDate(2007, 3, 30), 3);
    f.addHoliday(0, QDate(2007, 2, 16), QDate(2007, 2, 26));
    f.print();

    QCOMPARE(f.surface.pageCount(), 2);
    QVERIFY(f.shading(1).isEmpty());
    QVERIFY(f.surface.stringAt(1, L + 23, T - 5).text.isNull());
    QCOMPARE(f.shading(2).size(), 1);
    QCOMPARE(f.surface.stringAt(2, L + 23, T - 5).text, QStringLiteral("= Holiday"));
}

void TestRegisterSheet::shadingLiesUnderTheRules()
{
    Fixture f(QStringLiteral("11111"), QDate(2006, 10, 16), QDate(2006, 11, 10), 3);
    f.addHoliday(0, QDate(2006, 10, 20), QDate(2006, 10, 30));
    f.print();

    // Fills before the outline are the column shading, and a positive index shows some calls came
    // before it.
    const qsizetype outline = f.outlineIndex(1);
    QVERIFY(outline > 0);
    // The holiday shades the five columns 23 to 27 October. The key square's fill comes after the
    // outline, so it is not counted.
    QCOMPARE(f.beforeOutline(SurfaceCall::FillRect, 1).size(), 5);
    QVERIFY(f.beforeOutline(SurfaceCall::Rect, 1).isEmpty());
    // After a shaded column the colour is black again for the text.
    for (const SurfaceCall &s : f.surface.strings(1))
        QCOMPARE(s.colour, Printing::black);
}

void TestRegisterSheet::oneMonthHeadingOverAWholePage()
{
    Fixture f(QStringLiteral("11111"), QDate(2006, 10, 2), QDate(2006, 10, 27), 3);
    // Only five columns fit, so the first date page is 2 to 6 October, all in one month.
    f.inputs.paperWidth = paperFor(5);
    f.print();

    // "October": 7 letters, 6 points each at 12 points; five columns of 65.
    QCOMPARE(f.headings(1), QStringList{QStringLiteral("October@228")});
    // 216 + 5 * 13 - 1 = 280: the closing separator stands one point left of the last column's
    // right edge, drawn with pen 2.
    QCOMPARE(f.separators(1), QStringList{QStringLiteral("280/2")});
    const SurfaceCall heading = f.surface.stringAt(1, 228, T - 5);
    QCOMPARE(heading.textSize, 12);
}

void TestRegisterSheet::monthChangeClosesTheHeading()
{
    // 12 September columns, then 9 October ones (Mon, Wed, Fri).
    Fixture f(QStringLiteral("10101"), QDate(2006, 9, 4), QDate(2006, 12, 8), 3);
    f.print();

    QCOMPARE(f.headings(1),
             (QStringList{QStringLiteral("September@268"), QStringLiteral("October@410")}));
    // 371 = 216 + 13 * 12 - 1 closes September after 12 columns. 488 = 216 + 13 * 21 - 1 closes
    // October at the page's 21st and last column, Friday 20 October.
    QCOMPARE(f.separators(1), (QStringList{QStringLiteral("371/2"), QStringLiteral("488/2")}));
    // The pen is thin again once the headings are done, until the outline.
    QList<int> penWidths;
    for (const SurfaceCall &call : f.beforeOutline(SurfaceCall::PenWidth, 1))
        penWidths << call.value;
    QCOMPARE(penWidths, (QList<int>{2, 2, 1, 2}));
}

void TestRegisterSheet::monthBeforeTheFirstColumnHasNoHeading()
{
    // Tuesdays from Wednesday 2 September 2020: the page starts on Monday
    // 31 August, but its first column is Tuesday 1 September.
    Fixture f(QStringLiteral("01000"), QDate(2020, 9, 2), QDate(2020, 10, 30), 3);
    f.print();

    // Column 1 starts at L + 162, and its one-digit day number sits at x0 + 5 = 221.
    QCOMPARE(f.surface.stringAt(1, L + 164 + 3, T + 44).text, QStringLiteral("1"));
    const QStringList headings = f.headings(1);
    QVERIFY(!headings.isEmpty());
    // Five Tuesdays in September leave room for "Sep" only.
    QCOMPARE(headings.first(), QStringLiteral("Sep@240"));
    // No heading may start with 'A', since August has no column on this page.
    for (const QString &h : headings)
        QVERIFY2(!h.startsWith(QLatin1Char('A')), qPrintable(h));
}

void TestRegisterSheet::daysBeforeTheStartAreDrawnLikeAnyOther()
{
    // A Wednesday start: Monday 16 and Tuesday 17 October come first, fall
    // in a holiday that ends the day teaching starts, and Monday has an event.
    Fixture f(QStringLiteral("11111"), QDate(2006, 10, 18), QDate(2006, 11, 10), 3);
    // The holiday covers 14 to 17 October, so the columns for 16 and 17 are shaded even though
    // they fall before the session start. The start-back day 18 is not shaded.
    f.addHoliday(0, QDate(2006, 10, 13), QDate(2006, 10, 18));
    f.addEvent(0, QDate(2006, 10, 16));
    const QList<PrintedPage> pages = f.print();

    // The page begins on the Monday of the start date's week, not on the start date.
    QCOMPARE(pages.first().firstColumnDate, QDate(2006, 10, 16));
    QStringList days;
    for (int c = 1; c <= 3; ++c)
        days << f.surface.stringAt(1, L + 164 + 13 * (c - 1), T + 44).text;
    QCOMPARE(
        days, (QStringList { QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18") }));
    // Column 1 carries the holiday fill and then the event fill. Column 3, the start-back day, has
    // none.
    QCOMPARE(f.shading(1),
        (QStringList {
            QStringLiteral("1:204"), QStringLiteral("1:127"), QStringLiteral("2:204") }));
    QVERIFY(!f.surface.stringAt(1, L + 23, T - 5).text.isNull());
    QVERIFY(!f.surface.stringAt(1, L + 98, T - 5).text.isNull());
}

void TestRegisterSheet::monthNameFitsTheRun_data()
{
    // Widths at the 9-point size of the day numbers.
    QTest::addColumn<double>("august");
    QTest::addColumn<double>("aug");
    QTest::addColumn<double>("september");
    QTest::addColumn<double>("sep");
    QTest::addColumn<QStringList>("headings");

    // August has four columns and is closed at the month change, so it may
    // use five columns' room (65); September's one final column has 13.
    QTest::newRow("long names just fit")
        << 32.5 << 10.0 << 6.5 << 5.0
        << QStringList{QStringLiteral("August@221"), QStringLiteral("September@271")};
    QTest::newRow("short names fit")
        << 33.0 << 32.4 << 7.0 << 6.4
        << QStringList{QStringLiteral("Aug@221"), QStringLiteral("Sep@271")};
    QTest::newRow("short names must be narrower than the room")
        << 33.0 << 32.5 << 7.0 << 6.5
        << QStringList{QStringLiteral("A@240"), QStringLiteral("S@272")};
}

void TestRegisterSheet::monthNameFitsTheRun()
{
    QFETCH(double, august);
    QFETCH(double, aug);
    QFETCH(double, september);
    QFETCH(double, sep);
    QFETCH(QStringList, headings);

    const QHash<QString, double> at9{{QStringLiteral("August"), august},
                                     {QStringLiteral("Aug"), aug},
                                     {QStringLiteral("September"), september},
                                     {QStringLiteral("Sep"), sep}};
    // 28 to 31 August, then Friday 1 September, in five columns.
    Fixture f(QStringLiteral("11111"), QDate(2006, 8, 28), QDate(2006, 9, 29), 3);
    f.inputs.paperWidth = paperFor(5);
    // The names keep their proportions at the heading's own size, where
    // each must also fit between its rules.
    f.surface.setWidthFunction([&](const QString &, int size, const QString &text) {
        if (at9.contains(text))
            return at9.value(text) * size / 9.0;
        return text.size() * size / 2.0;
    });
    f.print();

    QCOMPARE(f.headings(1), headings);
    // 267 = 216 + 4 * 13 - 1 closes August after four columns, and 280 closes September at the
    // page's fifth and last column.
    QCOMPARE(f.separators(1), (QStringList{QStringLiteral("267/2"), QStringLiteral("280/2")}));
}

void TestRegisterSheet::rowRulesAndTotal()
{
    Fixture f(QStringLiteral("10101"), QDate(2006, 9, 4), QDate(2006, 12, 8), 12);
    f.print();

    QList<int> ys;
    QList<int> heights;
    for (const SurfaceCall &line : f.surface.calls(SurfaceCall::Line, 1)) {
        // Only full-width horizontal rules below the heading band are taken, each drawn flat.
        if (line.line.x1() == L && line.line.x2() == lineLength && line.line.y1() > T + 50) {
            QCOMPARE(line.line.y2(), line.line.y1());
            ys << line.line.y1() - T - 50;
            heights << line.penHeight;
        }
    }
    QList<int> rows;
    for (int r = 1; r <= 14; ++r)
        rows << 13 * r;
    QCOMPARE(ys, rows);
    // Every fifth rule is drawn with pen height 2, and so is the last one, under the total row,
    // which is rule 14: 12 pupils, a blank row and the total.
    QCOMPARE(heights, (QList<int>{1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 2}));

    // Row r's text baseline is T + 48 + 13r, two points above its rule. Names start at L + 10 and
    // the register class at L + 143.
    QCOMPARE(f.surface.stringAt(1, L + 10, T + 48 + 13).text, QStringLiteral("Pupil 1"));
    QCOMPARE(f.surface.stringAt(1, L + 143, T + 48 + 13).text, QStringLiteral("R1"));
    QCOMPARE(f.surface.stringAt(1, L + 10, T + 48 + 13 * 12).text, QStringLiteral("Pupil 12"));
    // Row 13 is the blank row, with no name.
    QVERIFY(f.surface.stringAt(1, L + 10, T + 48 + 13 * 13).text.isNull());
    const SurfaceCall total = f.surface.stringAt(1, L + 10, T + 48 + 13 * 14);
    QCOMPARE(total.text, QStringLiteral("Number of pupils = 12"));
    QCOMPARE(total.textSize, 12);
}

void TestRegisterSheet::columnRules_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QList<int>>("heavyColumns");

    // Heavy rules close each week: every third column for three days a week and every second for
    // two. Column 21 is the last heavy one for Monday, Wednesday and Friday.
    QTest::newRow("Mon Wed Fri") << QStringLiteral("10101")
                                 << QList<int>{3, 6, 9, 12, 15, 18, 21};
    QTest::newRow("Mon Wed") << QStringLiteral("10100")
                             << QList<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22};
    QTest::newRow("once a week has no week rules") << QStringLiteral("10000") << QList<int>();
}

void TestRegisterSheet::columnRules()
{
    QFETCH(QString, days);
    QFETCH(QList<int>, heavyColumns);

    Fixture f(days, QDate(2006, 9, 4), QDate(2007, 7, 20), 12);
    const QList<PrintedPage> pages = f.print();
    const int columns = pages.first().columns;
    // The vertical rules run from T to the bottom of the grid: 12 pupils plus the blank and total
    // rows, 14 rows of 13, below the 50-point heading band.
    const int bottom = T + (12 + 2) * 13 + 50;

    QList<SurfaceCall> rules;
    for (const SurfaceCall &line : f.surface.calls(SurfaceCall::Line, 1)) {
        if (line.line.y1() == T && line.line.y2() == bottom)
            rules << line;
    }
    // The two fixed verticals, at L + 135 and L + 162, then one rule for each column's right edge.
    QCOMPARE(rules.size(), 2 + columns);
    QCOMPARE(rules.at(0).line.x1(), L + 135);
    QCOMPARE(rules.at(0).penWidth, 2);
    QCOMPARE(rules.at(1).line.x1(), L + 162);
    QCOMPARE(rules.at(1).penWidth, 2);
    for (int c = 1; c <= columns; ++c) {
        const SurfaceCall &rule = rules.at(1 + c);
        const bool heavy = heavyColumns.contains(c);
        QCOMPARE(rule.penWidth, heavy ? 2 : 1);
        // A heavy rule sits one point left of the light rule's x, for example L + 161 + 39 for
        // column 3 instead of L + 162 + 39.
        QCOMPARE(rule.line.x1(), L + (heavy ? 161 : 162) + 13 * c);
        QCOMPARE(rule.line.x2(), rule.line.x1());
    }
}

void TestRegisterSheet::outlineAndHeadings()
{
    Fixture f(QStringLiteral("10101"), QDate(2006, 9, 4), QDate(2006, 12, 8), 12);
    f.print();

    const QList<SurfaceCall> rects = f.surface.calls(SurfaceCall::Rect, 1);
    QCOMPARE(rects.size(), 1);
    // Only one Rect is drawn on this page, since there are no keys, and it is the outline with pen
    // 2 by 2.
    QCOMPARE(rects.first().rect, QRect(L, T, W, H));
    QCOMPARE(rects.first().penWidth, 2);
    QCOMPARE(rects.first().penHeight, 2);

    QList<QLine> afterOutline;
    const QList<SurfaceCall> &all = f.surface.calls();
    // The next four lines after the outline are the rule under the heading band and the three
    // sides of the month band box.
    for (qsizetype i = f.outlineIndex(1) + 1; afterOutline.size() < 4; ++i) {
        if (all.at(i).kind == SurfaceCall::Line)
            afterOutline << all.at(i).line;
    }
    QCOMPARE(afterOutline,
             (QList<QLine>{QLine(L, T + 50, lineLength, T + 50), QLine(L + 162, T - 20, L + 162, T),
                           QLine(L + 162, T - 20, L + W - 1, T - 20),
                           QLine(L + W - 1, T - 20, L + W - 1, T)}));

    // The class name is drawn at 20 points in Times New Roman, the font the run opens with.
    const SurfaceCall name = f.surface.stringAt(1, L + 10, T + 32);
    QCOMPARE(name.text, QStringLiteral("Maths 3X"));
    QCOMPARE(name.textSize, 20);
    QCOMPARE(name.fontName, QStringLiteral("Times New Roman"));
    QCOMPARE(f.surface.stringAt(1, L + 138, T + 32).text, QStringLiteral("Form"));
    QCOMPARE(f.surface.stringAt(1, L + 138, T + 42).text, QStringLiteral("Class"));
    QCOMPARE(f.surface.stringAt(1, L + 138, T + 42).textSize, 10);
    // A line of text 7 points below the outline at size 8. Only its presence is checked, not its
    // wording.
    const SurfaceCall credit = f.surface.stringAt(1, L + 1, T + H + 7);
    QVERIFY(!credit.text.isEmpty());
    QCOMPARE(credit.textSize, 8);
    QCOMPARE(f.surface.calls(SurfaceCall::TextSize, 1).last().value, 12);
}

void TestRegisterSheet::namePagesShareTheirDates()
{
    // 62 pupils: each date page comes out with names 1-50, then 51-62.
    Fixture f(QStringLiteral("10100"), QDate(2006, 9, 6), QDate(2006, 12, 15), 62);
    f.print();
    // Two date pages, each printed as a page of names 1 to 50 and then a page of names 51 to 62,
    // make pages 1 to 4.
    QCOMPARE(f.surface.pageCount(), 4);

    auto dayNumbers = [&](int page) {
        QStringList found;
        for (const SurfaceCall &s : f.surface.strings(page)) {
            if (s.at.y() == T + 44)
                found << s.text;
        }
        return found;
    };
    QCOMPARE(dayNumbers(2), dayNumbers(1));
    QCOMPARE(dayNumbers(4), dayNumbers(3));
    // The second date page has the Mondays and Wednesdays from 20 November to 13 December, 8
    // columns.
    QCOMPARE(dayNumbers(3).size(), 8);

    QCOMPARE(f.surface.stringAt(2, L + 10, T + 48 + 13).text, QStringLiteral("Pupil 51"));
    QCOMPARE(f.surface.stringAt(2, L + 10, T + 48 + 13 * 12).text, QStringLiteral("Pupil 62"));
    // The total is the whole class on both name pages: row 52 on the full page (50 names, a blank
    // row, the total) and row 14 on the short one.
    QCOMPARE(f.surface.stringAt(1, L + 10, T + 48 + 13 * 52).text,
             QStringLiteral("Number of pupils = 62"));
    QCOMPARE(f.surface.stringAt(2, L + 10, T + 48 + 13 * 14).text,
             QStringLiteral("Number of pupils = 62"));
    // The grid of the short name page ends below its own total row.
    bool shortGrid = false;
    for (const SurfaceCall &line : f.surface.calls(SurfaceCall::Line, 2))
        shortGrid |= line.line == QLine(L + 135, T, L + 135, T + 14 * 13 + 50);
    QVERIFY(shortGrid);
}

void TestRegisterSheet::shortRecordDrawsWhatItHas()
{
    Fixture f(QStringLiteral("10101"), QDate(2006, 9, 4), QDate(2006, 12, 8), 3);
    // The class holds only three pupils, while the inputs ask for five rows.
    f.inputs.pupilCount = 5;
    f.print();

    QCOMPARE(f.surface.stringAt(1, L + 10, T + 48 + 39).text, QStringLiteral("Pupil 3"));
    QVERIFY(f.surface.stringAt(1, L + 10, T + 48 + 52).text.isNull());
    // Rows 4 and 5 stay nameless, row 6 is the blank row and row 7 holds the total, which reports
    // the inputs' count of 5.
    QCOMPARE(f.surface.stringAt(1, L + 10, T + 48 + 13 * 7).text,
             QStringLiteral("Number of pupils = 5"));
}

void TestRegisterSheet::copiesRepeatTheRun()
{
    Fixture f(QStringLiteral("10101"), QDate(2006, 9, 4), QDate(2006, 12, 8), 30);
    // Thirty pupils fit on one name page, so the run is two date pages, 4 September and 23 October
    // onward, printed twice.
    f.inputs.copies = 2;
    const QList<PrintedPage> pages = f.print();

    QCOMPARE(pages.size(), 4);
    QCOMPARE(pages.at(0).firstColumnDate, QDate(2006, 9, 4));
    QCOMPARE(pages.at(1).firstColumnDate, QDate(2006, 10, 23));
    QCOMPARE(pages.at(2), pages.at(0));
    QCOMPARE(pages.at(3), pages.at(1));
    QCOMPARE(f.surface.pageCount(), 4);
    // NextPage comes only between pages, three times for four pages and never after the last, and
    // the first call sets the font.
    QCOMPARE(f.surface.calls(SurfaceCall::NextPage).size(), 3);
    QVERIFY(f.surface.calls().last().kind != SurfaceCall::NextPage);
    QCOMPARE(f.surface.calls().first().kind, SurfaceCall::TextFont);
    QCOMPARE(f.surface.calls().first().text, QStringLiteral("Times New Roman"));
    // The second copy draws exactly what the first did.
    QCOMPARE(f.surface.strings(3).size(), f.surface.strings(1).size());
    for (qsizetype i = 0; i < f.surface.strings(1).size(); ++i) {
        QCOMPARE(f.surface.strings(3).at(i).text, f.surface.strings(1).at(i).text);
        QCOMPARE(f.surface.strings(3).at(i).at, f.surface.strings(1).at(i).at);
    }
}

void TestRegisterSheet::blankAndNumberedRows_data()
{
    QTest::addColumn<int>("pupils");
    QTest::addColumn<int>("blankRows");
    QTest::addColumn<bool>("numbered");

    // Three pupils and no blank rows fit on one name page, with numbers 1 to 3.
    QTest::newRow("numbered, one name page") << 3 << 0 << true;
    QTest::newRow("blank rows, not numbered") << 3 << 4 << false;
    // 50 rows a page: the blank rows run onto a second name page, and the
    // numbers count on there.
    QTest::newRow("numbered across name pages") << 48 << 5 << true;
}

// Each name page's rows are the pupils, then the blank rows, empty; the
// numbers count every row from 1 on across name pages, and the count under
// the list is the pupils' alone.
void TestRegisterSheet::blankAndNumberedRows()
{
    QFETCH(int, pupils);
    QFETCH(int, blankRows);
    QFETCH(bool, numbered);

    Fixture f(QStringLiteral("10100"), QDate(2006, 9, 4), QDate(2006, 9, 29), pupils);
    f.inputs.blankRows = blankRows;
    f.inputs.numberRows = numbered;
    const QList<PrintedPage> pages = f.print();
    const int rows = pupils + blankRows;
    // One name page per 50 rows, rounded up: 48 + 5 = 53 rows give 2 pages, 3 rows on the second.
    QCOMPARE(pages.size(), (rows + 49) / 50);

    QStringList names;
    QStringList numbers;
    for (int page = 1; page <= f.surface.pageCount(); ++page) {
        for (const SurfaceCall &call : f.surface.strings(page)) {
            if (call.text.startsWith(QLatin1String("Pupil ")))
                names << call.text;
            else if (call.at.x() < L + 18 && call.at.y() > T + 50
                && call.text.toInt() > 0)
                numbers << call.text;
            if (call.text.startsWith(QLatin1String("Number of pupils")))
                QCOMPARE(call.text, QStringLiteral("Number of pupils = %1").arg(pupils));
        }
    }
    QStringList expectedNames;
    for (int i = 1; i <= pupils; ++i)
        expectedNames << QStringLiteral("Pupil %1").arg(i);
    QCOMPARE(names, expectedNames);
    QStringList expectedNumbers;
    for (int i = 1; numbered && i <= rows; ++i)
        expectedNumbers << QString::number(i);
    QCOMPARE(numbers, expectedNumbers);

    // Every row is ruled, the blank ones too, on the last name page.
    const int lastRows = rows - 50 * (pages.size() - 1);
    // pupilRows is the row count of the last name page, blank rows included: 3 for 48 pupils plus
    // 5 blank rows.
    QCOMPARE(pages.last().pupilRows, lastRows);
    int rules = 0;
    // Counts horizontal rules starting at L within the last page's rows, one under each row, blank
    // rows included.
    for (const SurfaceCall &call : f.surface.calls(SurfaceCall::Line, f.surface.pageCount())) {
        if (call.line.y1() == call.line.y2() && call.line.x1() == L
            && call.line.y1() > T + 50 && call.line.y1() <= T + 50 + 13 * lastRows)
            ++rules;
    }
    QCOMPARE(rules, lastRows);
}

QTEST_GUILESS_MAIN(TestRegisterSheet)
#include "tst_registersheet.moc"
