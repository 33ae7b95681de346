#include "core/documents/datetext.h"

#include <QTest>

class TestDateText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripsUnderEveryLocale_data();
    void roundTripsUnderEveryLocale();
    void readsOlderAndIsoForms_data();
    void readsOlderAndIsoForms();
    void refusesWhatIsNoDate_data();
    void refusesWhatIsNoDate();
    void twoDigitYearsAtTheWindowEdges_data();
    void twoDigitYearsAtTheWindowEdges();
    void windowHoldsInAnyCentury_data();
    void windowHoldsInAnyCentury();
};

void TestDateText::roundTripsUnderEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    const QStringList locales = {
        QStringLiteral("en_US"), QStringLiteral("en_GB"), QStringLiteral("de_DE"),
        QStringLiteral("fr_FR"), QStringLiteral("ja_JP"), QStringLiteral("sv_SE"),
        QStringLiteral("ko_KR"), QStringLiteral("nl_NL"), QStringLiteral("ar_EG"),
        QStringLiteral("fa_IR"), QStringLiteral("ru_RU"), QStringLiteral("C"),
    };
    // Years whose two-digit forms would read back a century away.
    const QList<QDate> dates = {QDate(1999, 12, 31), QDate(2026, 9, 1), QDate(2051, 2, 28),
                                QDate(1960, 7, 4)};
    for (const QString &l : locales)
        for (QDate d : dates)
            QTest::addRow("%s %s", qPrintable(l), qPrintable(d.toString(Qt::ISODate))) << l << d;
}

void TestDateText::roundTripsUnderEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    const QLocale l(locale);
    const QString text = DateText::write(date, l);
    QVERIFY2(text.size() <= 255, qPrintable(text));
    const auto back = DateText::read(text, l);
    QVERIFY2(back.has_value(), qPrintable(text));
    QCOMPARE(*back, date);
}

void TestDateText::readsOlderAndIsoForms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("US two-digit year") << "en_US" << "9/1/26" << QDate(2026, 9, 1);
    QTest::newRow("US two-digit old year") << "en_US" << "12/31/99" << QDate(1999, 12, 31);
    QTest::newRow("German two-digit year") << "de_DE" << "01.09.26" << QDate(2026, 9, 1);
    QTest::newRow("British without zeros") << "en_GB" << "1/9/2026" << QDate(2026, 9, 1);
    QTest::newRow("ISO under US") << "en_US" << "2026-09-01" << QDate(2026, 9, 1);
    QTest::newRow("ISO under German") << "de_DE" << "2027-06-30" << QDate(2027, 6, 30);
    QTest::newRow("surrounding spaces") << "en_GB" << " 01/09/2026 " << QDate(2026, 9, 1);
}

void TestDateText::readsOlderAndIsoForms()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const auto back = DateText::read(text, QLocale(locale));
    QVERIFY(back.has_value());
    QCOMPARE(*back, date);
}

void TestDateText::refusesWhatIsNoDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("words") << "next Tuesday";
    QTest::newRow("day 31 of February") << "31/02/2026";
    QTest::newRow("month 13") << "01/13/2026";
}

void TestDateText::refusesWhatIsNoDate()
{
    QFETCH(QString, text);
    QVERIFY(!DateText::read(text, QLocale(QStringLiteral("en_GB"))).has_value());
}

// The window is the hundred years that end twenty years from now, so its
// edges move with the clock; the rows are worked out from the current year.
void TestDateText::twoDigitYearsAtTheWindowEdges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    const int thisYear = QDate::currentDate().year();
    const auto row = [](const char *name, int year) {
        const QString yy = QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
        QTest::newRow(name) << QStringLiteral("6/15/") + yy << QDate(year, 6, 15);
    };
    row("this year", thisYear);
    row("last year of the window", thisYear + 20);
    row("a year past the window reads a century back", thisYear + 21 - 100);
}

void TestDateText::twoDigitYearsAtTheWindowEdges()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const auto back = DateText::read(text, QLocale(QStringLiteral("en_US")));
    QVERIFY2(back.has_value(), qPrintable(text));
    QCOMPARE(*back, date);
}

void TestDateText::windowHoldsInAnyCentury_data()
{
    QTest::addColumn<int>("thisYear");
    QTest::addColumn<int>("twoDigitYear");
    QTest::addColumn<int>("year");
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
    QCOMPARE(DateText::fullYear(twoDigitYear, thisYear), year);
}

QTEST_GUILESS_MAIN(TestDateText)
#include "tst_datetext.moc"
