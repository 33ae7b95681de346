/*
 * Tests the preferences file. PrefsFile writes a prefs record to bytes and reads it back, and
 * Preferences loads and saves it at PrefsStore's path. The byte layout is pinned against the
 * hand-laid fixture small.qlp, whose record smallPrefs builds. Loading is checked on a first run,
 * on damaged files, on settings kept out of the file, and on older files whose dates are locale
 * text. init resets the locale to British, deletes the preferences folder and rebuilds m_prefs, so
 * every test starts from a first run.
 */
#include "core/documents/classdocument.h"
#include "core/documents/preferences.h"
#include "core/documents/prefsfile.h"
#include "core/documents/prefsstore.h"
#include "core/model/appsettings.h"
#include "support/fixture.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {

// The preferences that tests/fixtures/small.qlp was laid out by hand to hold.
prefs smallPrefs()
{
    prefs p;
    // Every table slot gets its own values, numbered from i, so a shifted or swapped slot fails
    // the comparison: slot 10, for instance, is "Break 11". The enable flags mix true and false,
    // with holidays on every third slot and events on all but slot 5.
    for (int i = 0; i < aClass::TableSize; ++i) {
        p.pClass.setHolidayStopDate(i, QDate(2026, 10, 1 + i));
        p.pClass.setHolidayName(i, QStringLiteral("Break %1").arg(i + 1));
        p.pClass.setHolidayStartDate(i, QDate(2026, 10, 8 + i));
        p.pClass.setHolidayDateEnabled(i, i % 3 == 0);
        p.pClass.setEventDate(i, QDate(2026, 11, 1 + i));
        p.pClass.setEventName(i, QStringLiteral("Trip %1").arg(i + 1));
        p.pClass.setEventDateEnabled(i, i != 5);
    }
    p.pClass.setSessionStartDate(QDate(2026, 9, 1));
    p.pClass.setSessionStopDate(QDate(2027, 6, 30));
    p.freeWorkingAreaAtLeft = true;
    p.pDefaultOrientationSet = true;
    p.pPrintSettings = "A4;landscape";
    p.toolTipsWanted = false;
    return p;
}

// Serialises into memory through a QBuffer. qFatal ends the whole run, since a failed buffer write
// leaves nothing to compare.
QByteArray written(const prefs &p)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!PrefsFile::write(p, &buffer))
        qFatal("writing to a buffer failed");
    return bytes;
}

void putFile(const QByteArray &bytes)
{
    // Writes the bytes where Preferences::load looks, first creating the folder that init removed.
    QDir().mkpath(PrefsStore::folder());
    QFile f(PrefsStore::path());
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the preferences fixture");
}

} // namespace

class TestPrefsFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void writesTheHandLaidBytes();
    void roundTrips();
    void emptyPageSetupIsAZeroShort();
    void firstRunKeepsDefaults();
    void loadGivesDatesToBothClassesAsCopies();
    void damagedFileFallsBackToDefaults_data();
    void damagedFileFallsBackToDefaults();
    void formYearSettingsAreNotStored();
    void saveLeavesNoTemporaryFile();
    void olderFileFromAnotherLocaleReadsAsMeant();
    void ambiguousOlderFileTakesTheReadersOwnWithoutAWord();

private:
    AppSettings m_settings;
    // Built from m_settings, which is declared first and so is constructed before it.
    Preferences m_prefs { m_settings };
};

void TestPrefsFile::initTestCase()
{
    // Test mode sends QStandardPaths to test locations, so PrefsStore's folder is not the user's
    // own.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("QuilloryTest"));
}

void TestPrefsFile::init()
{
    // Some tests switch the default locale to American, and resetting it here keeps date reading
    // independent of test order.
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    QDir(PrefsStore::folder()).removeRecursively();
    m_prefs = Preferences(m_settings);
}

void TestPrefsFile::writesTheHandLaidBytes()
{
    // The comparison is byte for byte, so any change to the write format must be matched in
    // small.qlp.
    QCOMPARE(written(smallPrefs()), fixture(QStringLiteral("small.qlp")));
}

void TestPrefsFile::roundTrips()
{
    prefs p = smallPrefs();
    // A non-ASCII name and a flag that smallPrefs leaves unset make the round trip cover text
    // encoding and a value the fixture lacks.
    p.pClass.setHolidayName(10, QStringLiteral("Ünïcode 11"));
    p.freeWorkingAreaAtBottom = true;
    prefs back;
    QBuffer buffer;
    buffer.setData(written(p));
    buffer.open(QIODevice::ReadOnly);
    const ReadResult r = PrefsFile::read(&buffer, QStringLiteral("p"), back);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(back, p);
}

void TestPrefsFile::emptyPageSetupIsAZeroShort()
{
    prefs p;
    // Default prefs want tool tips, as firstRunKeepsDefaults checks, so the tail ends in 1.
    const QByteArray bytes = written(p);
    // The last four bytes: bottom area, setup made, Short 0, tool tips.
    QCOMPARE(bytes.right(5), QByteArray("\x00\x00\x00\x00\x01", 5));
}

void TestPrefsFile::firstRunKeepsDefaults()
{
    // init removed the folder, so there is no file: the outcome is FirstRun and the record stays
    // default.
    const PrefsStore::LoadResult r = m_prefs.load();
    QCOMPARE(r.outcome, PrefsStore::LoadOutcome::FirstRun);
    QCOMPARE(m_prefs.record(), prefs());
    QVERIFY(m_prefs.record().toolTipsWanted);
    QVERIFY(!m_prefs.record().pDefaultOrientationSet);
}

void TestPrefsFile::loadGivesDatesToBothClassesAsCopies()
{
    putFile(fixture(QStringLiteral("small.qlp")));
    const PrefsStore::LoadResult r = m_prefs.load();
    QCOMPARE(r.outcome, PrefsStore::LoadOutcome::Loaded);
    QCOMPARE(m_prefs.record(), smallPrefs());

    // The document the run starts with takes the default dates as values.
    ClassDocument document;
    document.takeStartingDates(m_prefs.defaultClass());
    // Holidays, events and session dates all reach the document, while its class name stays empty
    // and it is not marked modified.
    QCOMPARE(document.theClass().holidayName(10), QStringLiteral("Break 11"));
    QCOMPARE(document.theClass().eventDate(4), QDate(2026, 11, 5));
    QCOMPARE(document.theClass().sessionStopDate(), QDate(2027, 6, 30));
    QVERIFY(document.theClass().className().isEmpty());
    QVERIFY(!document.isModified());
    document.setSessionStartDate(document.theClass().sessionStartDate().addDays(1));
    // Moving the document's start by a day leaves the preferences' date as it was, so the document
    // holds a copy.
    QCOMPARE(m_prefs.defaultClass().sessionStartDate(), QDate(2026, 9, 1));
}

void TestPrefsFile::damagedFileFallsBackToDefaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = fixture(QStringLiteral("small.qlp"));
    // Each row damages the file differently. Every one must load as Damaged, with a message naming
    // the file, and leave default prefs.
    QTest::newRow("truncated") << good.left(good.size() / 2);
    QTest::newRow("trailing bytes") << good + "zz";
    QByteArray negative = good;
    // The row name says this byte, at a fixed offset from the end, is in the page-setup length.
    // Setting it to 0xFF makes that length read as negative.
    negative[good.size() - 1 - 12 - 2] = char(0xFF);
    QTest::newRow("negative page setup length") << negative;
    QTest::newRow("empty") << QByteArray();
}

void TestPrefsFile::damagedFileFallsBackToDefaults()
{
    QFETCH(QByteArray, bytes);
    putFile(bytes);
    const PrefsStore::LoadResult r = m_prefs.load();
    QCOMPARE(r.outcome, PrefsStore::LoadOutcome::Damaged);
    QVERIFY(r.message.contains(QStringLiteral("qulPrefs.qlp")));
    QCOMPARE(m_prefs.record(), prefs());
}

void TestPrefsFile::formYearSettingsAreNotStored()
{
    // These two are set away from what a reload gives back (1 and 6). toolTipsWanted shows that a
    // stored field does survive.
    m_prefs.setFormUpdatePosition(3);
    m_prefs.setRegClassMaxValue(4);
    m_prefs.setToolTipsWanted(false);
    QString error;
    QVERIFY2(m_prefs.save(&error), qPrintable(error));
    // A fresh Preferences keeps nothing from before, so the checked values come only from the
    // saved file.
    m_prefs = Preferences(m_settings);
    QCOMPARE(m_prefs.load().outcome, PrefsStore::LoadOutcome::Loaded);
    QCOMPARE(m_prefs.record().pFormUpdatePosition, 1);
    QCOMPARE(m_prefs.record().pRegClassMaxValue, 6);
    QVERIFY(!m_prefs.record().toolTipsWanted);
}

void TestPrefsFile::saveLeavesNoTemporaryFile()
{
    QString error;
    QVERIFY(m_prefs.save(&error));
    m_prefs.setFreeWorkingAreaAtBottom(true);
    QVERIFY(m_prefs.save(&error));
    // QDir::Hidden also lists dot-named files. The second save replaces an existing file, which is
    // the case that could leave a temporary behind.
    const QStringList entries = QDir(PrefsStore::folder()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(entries, QStringList{QStringLiteral("qulPrefs.qlp")});
}

// Written on a UK desktop before dates were ISO, read on a US one: the
// session stop 30/06/2027 shows that day comes first.
void TestPrefsFile::olderFileFromAnotherLocaleReadsAsMeant()
{
    const QLocale british(QStringLiteral("en_GB"));
    // Rewrites each of the class's dates in the fixture as British short-date text, and the next
    // line confirms that day-first text is in the file.
    putFile(withDateTexts(fixture(QStringLiteral("small.qlp")), datesOf(smallPrefs().pClass),
        [&](QDate d) { return shortDateText(d, british, 4); }));
    QVERIFY(contents(PrefsStore::path()).contains("30/06/2027"));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const PrefsStore::LoadResult r = m_prefs.load();
    QCOMPARE(r.outcome, PrefsStore::LoadOutcome::Loaded);
    // No date is unreadable and the record equals smallPrefs, so the day-first text was read as
    // written rather than in American order.
    QCOMPARE(r.unreadableDates, 0);
    QCOMPARE(m_prefs.record(), smallPrefs());
}

// The preferences were written on this machine, so the reader's own order
// is all but certainly the one meant: start-up takes it and says nothing.
void TestPrefsFile::ambiguousOlderFileTakesTheReadersOwnWithoutAWord()
{
    // Holiday starts and the session stop are moved and written in American order, making the
    // texts readable more than one way.
    prefs p = smallPrefs();
    for (int i = 0; i < aClass::TableSize; ++i)
        p.pClass.setHolidayStartDate(i, QDate(2026, 12, 1 + i));
    p.pClass.setSessionStopDate(QDate(2027, 6, 11));
    const QLocale american(QStringLiteral("en_US"));
    const QByteArray bytes = withDateTexts(written(p), datesOf(p.pClass),
        [&](QDate d) { return shortDateText(d, american, 4); });
    QLocale::setDefault(american);
    prefs read;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Read directly, the file reports its dates as read one way of several. The load must still
    // succeed with no message and take the American reading.
    QVERIFY(PrefsFile::read(&buffer, QStringLiteral("p"), read).datesReadOneWayOfSeveral);

    putFile(bytes);
    const PrefsStore::LoadResult r = m_prefs.load();
    QCOMPARE(r.outcome, PrefsStore::LoadOutcome::Loaded);
    QCOMPARE(r.unreadableDates, 0);
    QVERIFY(r.message.isEmpty());
    QCOMPARE(m_prefs.record(), p);
}

QTEST_GUILESS_MAIN(TestPrefsFile)
#include "tst_prefsfile.moc"
