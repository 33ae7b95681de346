/*
 * Checks that withExtension adds the type's extension only when the last name in the path does not
 * already end in it, in any letter case. A path that ends in another extension, or in the letters
 * without a dot, gets the extension added after what is there.
 */
#include "core/model/filetypes.h"

#include <QTest>

class TestFileTypes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void withExtension_data();
    void withExtension();
};

void TestFileTypes::withExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("calendar");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "/tmp/pupils" << false << "/tmp/pupils.txt";
    QTest::newRow("upper case kept") << "/tmp/pupils.TXT" << false << "/tmp/pupils.TXT";
    QTest::newRow("mixed case kept") << "/tmp/pupils.Txt" << false << "/tmp/pupils.Txt";
    QTest::newRow("other extension") << "/tmp/pupils.csv" << false << "/tmp/pupils.csv.txt";
    QTest::newRow("txt without dot") << "/tmp/pupilstxt" << false << "/tmp/pupilstxt.txt";
    // Only the last part of the path counts, so a folder named with ".txt" still gets the
    // extension added.
    QTest::newRow("dotted folder") << "/tmp/a.txt/pupils" << false << "/tmp/a.txt/pupils.txt";
    QTest::newRow("calendar") << "/tmp/Term dates" << true << "/tmp/Term dates.ics";
    QTest::newRow("calendar kept") << "/tmp/Term dates.ICS" << true << "/tmp/Term dates.ICS";
    // Each type looks only for its own extension, so a ".txt" path gets ".ics" added for a
    // calendar.
    QTest::newRow("text is not a calendar") << "/tmp/dates.txt" << true << "/tmp/dates.txt.ics";
}

void TestFileTypes::withExtension()
{
    QFETCH(QString, path);
    QFETCH(bool, calendar);
    QFETCH(QString, expected);
    const FileType &type = calendar ? FileTypes::pICalendar() : FileTypes::pApplicationText();
    QCOMPARE(FileTypes::withExtension(path, type), expected);
}

QTEST_GUILESS_MAIN(TestFileTypes)
#include "tst_filetypes.moc"
