/*
 * Pins down the DateText helpers through Qt Test data-driven cases. write and readIso must
 * round-trip ISO text whatever the default locale. readShort must read a locale's short forms, and
 * readNumeric must keep to an explicit order, separator and year width. fullYear must place
 * two-digit years in the hundred years ending twenty after the given year. Each _data function
 * builds the rows its namesake fetches with QFETCH in column order, and cleanup resets the
 * process-wide default locale after every row so no row inherits another's.
 */
#include "core/documents/datetext.h"

#include <QTest>

// Registers the enum with Qt's meta-type system, so addColumn<Order> and QFETCH can carry it as a
// column of test data.
Q_DECLARE_METATYPE(DateText::Order)

class TestDateText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void writesIsoUnderEveryLocale_data();
    void writesIsoUnderEveryLocale();
    void readsShortForms_data();
    void readsShortForms();
    void readsNumericForms_data();
    void readsNumericForms();
    void refusesWhatIsNoDate_data();
    void refusesWhatIsNoDate();
    void twoDigitYearsAtTheWindowEdges_data();
    void twoDigitYearsAtTheWindowEdges();
    void windowHoldsInAnyCentury_data();
    void windowHoldsInAnyCentury();
};

void TestDateText::cleanup()
{
    // Qt Test calls cleanup after each data row, so a locale set by one row of
    // writesIsoUnderEveryLocale never reaches the next row or test.
    QLocale::setDefault(QLocale::c());
}

void TestDateText::writesIsoUnderEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    const QStringList locales = {
        QStringLiteral("en_US"), QStringLiteral("en_GB"), QStringLiteral("de_DE"),
        QStringLiteral("ja_JP"), QStringLiteral("ar_EG"), QStringLiteral("fa_IR"),
        QStringLiteral("C"),
    };
    // Year 26 must come out padded to four digits, as 0026, so that readIso takes it back as year
    // 26 and not as a two-digit year.
    const QList<std::pair<QDate, QString>> dates = {
        { QDate(1999, 12, 31), QStringLiteral("1999-12-31") },
        { QDate(2026, 9, 2), QStringLiteral("2026-09-02") },
        { QDate(2051, 2, 28), QStringLiteral("2051-02-28") },
        { QDate(26, 1, 5), QStringLiteral("0026-01-05") },
    };
    // Every locale is crossed with every date, giving 28 rows, each named by its locale and
    // expected text.
    for (const QString &l : locales)
        for (const auto &[d, text] : dates)
            QTest::addRow("%s %s", qPrintable(l), qPrintable(text)) << l << d << text;
}

// Neither the digits nor the calendar of the user's locale reach the file.
void TestDateText::writesIsoUnderEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(QString, text);
    // setDefault changes the default for the whole process; write is expected to give the same ISO
    // text whatever locale this row set.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(DateText::write(date), text);
    const auto back = DateText::readIso(text);
    QVERIFY(back.has_value());
    QCOMPARE(*back, date);
}

void TestDateText::readsShortForms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    // Every row reads with 2026 as the current year, so the window ends at 2046: 26 reads 2026,
    // and 99 falls past the end and reads 1999.
    QTest::newRow("US two-digit year") << "en_US" << "9/1/26" << QDate(2026, 9, 1);
    QTest::newRow("US two-digit old year") << "en_US" << "12/31/99" << QDate(1999, 12, 31);
    QTest::newRow("US four-digit year") << "en_US" << "9/1/2026" << QDate(2026, 9, 1);
    QTest::newRow("German two-digit year") << "de_DE" << "01.09.26" << QDate(2026, 9, 1);
    QTest::newRow("German four-digit year") << "de_DE" << "01.09.2026" << QDate(2026, 9, 1);
    QTest::newRow("British without zeros") << "en_GB" << "1/9/2026" << QDate(2026, 9, 1);
    QTest::newRow("Japanese") << "ja_JP" << "2026/09/01" << QDate(2026, 9, 1);
    // The C row names the month by abbreviation, the Korean row ends each field with a dot and a
    // space, and the last row has spaces around the whole text, which must be ignored.
    QTest::newRow("C, month by name") << "C" << "1 Sep 2026" << QDate(2026, 9, 1);
    QTest::newRow("Korean") << "ko_KR" << "26. 9. 1." << QDate(2026, 9, 1);
    QTest::newRow("surrounding spaces") << "en_GB" << " 01/09/2026 " << QDate(2026, 9, 1);
}

void TestDateText::readsShortForms()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // readShort takes its locale as an argument rather than from the default, so this test sets no
    // default.
    const auto back = DateText::readShort(text, QLocale(locale), 2026);
    QVERIFY2(back.has_value(), qPrintable(text));
    QCOMPARE(*back, date);
}

void TestDateText::readsNumericForms_data()
{
    using Order = DateText::Order;
    QTest::addColumn<QString>("text");
    QTest::addColumn<Order>("order");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("yearDigits");
    QTest::addColumn<QDate>("date");
    const QChar slash = u'/', dot = u'.', dash = u'-';
    // The same text, 02/09/2026, gives 2 September or 9 February depending only on the order
    // passed in.
    QTest::newRow("day first") << "02/09/2026" << Order::DayMonthYear << slash << 4
                               << QDate(2026, 9, 2);
    QTest::newRow("month first") << "02/09/2026" << Order::MonthDayYear << slash << 4
                                 << QDate(2026, 2, 9);
    QTest::newRow("year first") << "2026.9.2" << Order::YearMonthDay << dot << 4
                                << QDate(2026, 9, 2);
    QTest::newRow("two-digit year") << "2-9-26" << Order::DayMonthYear << dash << 2
                                    << QDate(2026, 9, 2);
    // The year width must match exactly in both directions. An invalid QDate in the date column
    // means the text must be refused.
    QTest::newRow("two digits where four are wanted")
        << "02/09/26" << Order::DayMonthYear << slash << 4 << QDate();
    QTest::newRow("four digits where two are wanted")
        << "02/09/2026" << Order::DayMonthYear << slash << 2 << QDate();
    QTest::newRow("other separator") << "02.09.2026" << Order::DayMonthYear << slash << 4
                                     << QDate();
    QTest::newRow("month 13") << "13/01/2026" << Order::MonthDayYear << slash << 4 << QDate();
    QTest::newRow("three-digit day") << "002/09/2026" << Order::DayMonthYear << slash << 4
                                     << QDate();
    QTest::newRow("signed field") << "+2/09/2026" << Order::DayMonthYear << slash << 4
                                  << QDate();
    QTest::newRow("year zero") << "02/09/0000" << Order::DayMonthYear << slash << 4 << QDate();
}

void TestDateText::readsNumericForms()
{
    QFETCH(QString, text);
    QFETCH(DateText::Order, order);
    QFETCH(QChar, separator);
    QFETCH(int, yearDigits);
    QFETCH(QDate, date);
    const auto back = DateText::readNumeric(text, order, separator, yearDigits, 2026);
    // value_or turns an empty result into the invalid QDate, so a refusal compares equal to the
    // QDate() expected for refused rows.
    QCOMPARE(back.value_or(QDate()), date);
}

void TestDateText::refusesWhatIsNoDate_data()
{
    QTest::addColumn<QString>("text");
    // readIso accepts only a four-digit year, two-digit month and day, and dashes. It refuses a
    // locale form such as 01/09/2026, and it refuses an impossible date such as 31 February even
    // when the shape is right.
    QTest::newRow("empty") << "";
    QTest::newRow("words") << "next Tuesday";
    QTest::newRow("day 31 of February") << "2026-02-31";
    QTest::newRow("month 13") << "2026-13-01";
    QTest::newRow("short form") << "01/09/2026";
    QTest::newRow("one-digit month") << "2026-9-01";
    QTest::newRow("five-digit year") << "12026-09-01";
}

void TestDateText::refusesWhatIsNoDate()
{
    QFETCH(QString, text);
    QVERIFY(!DateText::readIso(text).has_value());
}

void TestDateText::twoDigitYearsAtTheWindowEdges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    // These rows depend on the day the test runs. The lambda writes year % 100 padded to two
    // digits, so 2046 gives 46 and 2000 gives 00.
    const int thisYear = QDate::currentDate().year();
    const auto row = [](const char *name, int year) {
        const QString yy = QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
        QTest::newRow(name) << QStringLiteral("6/15/") + yy << QDate(year, 6, 15);
    };
    row("this year", thisYear);
    row("last year of the window", thisYear + 20);
    // In 2026 this is 1947, written 47; 2047 lies just past the window's end of 2046, so the year
    // is expected a century back.
    row("a year past the window reads a century back", thisYear + 21 - 100);
}

void TestDateText::twoDigitYearsAtTheWindowEdges()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // Reads with the same current year the rows were built from, so both sides agree on where the
    // window's edges fall.
    const auto back = DateText::readShort(
        text, QLocale(QStringLiteral("en_US")), QDate::currentDate().year());
    QVERIFY2(back.has_value(), qPrintable(text));
    QCOMPARE(*back, date);
}

void TestDateText::windowHoldsInAnyCentury_data()
{
    QTest::addColumn<int>("thisYear");
    QTest::addColumn<int>("twoDigitYear");
    QTest::addColumn<int>("year");
    // The window is the hundred years ending twenty after thisYear. For 2080 that is 2001 to 2100,
    // so 00 reads 2100 and 99 reads 2099. For 2187 it is 2108 to 2207, so 7 gives 2207 and 8 gives
    // 2108.
    QTest::newRow("2026, window's end") << 2026 << 46 << 2046;
    QTest::newRow("2026, just past it") << 2026 << 47 << 1947;
    QTest::newRow("2026, year 00") << 2026 << 0 << 2000;
    QTest::newRow("2079, window ends in 2099") << 2079 << 99 << 2099;
    QTest::newRow("2080, window reaches 2100") << 2080 << 0 << 2100;
    QTest::newRow("2080, 99 stays in the 2000s") << 2080 << 99 << 2099;
    QTest::newRow("2100, window's end") << 2100 << 20 << 2120;
    QTest::newRow("2100, just past it") << 2100 << 21 << 2021;
    QTest::newRow("2100, this year") << 2100 << 0 << 2100;
    QTest::newRow("2187, next century's end") << 2187 << 7 << 2207;
    QTest::newRow("2187, just past it") << 2187 << 8 << 2108;
}

void TestDateText::windowHoldsInAnyCentury()
{
    QFETCH(int, thisYear);
    QFETCH(int, twoDigitYear);
    QFETCH(int, year);
    // fullYear takes the two-digit value as a plain int, so 0 and 7 stand for 00 and 07.
    QCOMPARE(DateText::fullYear(twoDigitYear, thisYear), year);
}

QTEST_GUILESS_MAIN(TestDateText)
#include "tst_datetext.moc"
