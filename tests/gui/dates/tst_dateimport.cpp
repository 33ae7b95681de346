/*
 * Tests the date import. A second register document is written to a temporary file, its path is
 * queued on the scripted DialogService as the answer to the file dialog, and
 * DateImport::importDates runs against an open ClassDocument. The other document's session,
 * holiday and event tables should come over, while the current pupils, weekday flags and class
 * name stay. Refusal rows feed truncated, empty, foreign or missing files and expect exactly one
 * message naming the file and an untouched document. A last case drives the same import from the
 * running application's File menu and saves the result. init must run before each test, since it
 * resets the locale, the dialog script and the document.
 */
#include "core/documents/classdocument.h"
#include "core/documents/datetext.h"
#include "core/documents/registerdocument.h"
#include "gui/dates/dateimport.h"
#include "gui/platform/dialogservice.h"
#include "support/appfixture.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The other document: 30 pupils, its own days, dates, names and flags in
// every element, element 10 included.
aClass otherClass()
{
    aClass c;
    c.setClassName(QStringLiteral("Other 4Y"));
    for (int i = 0; i < 30; ++i) {
        pupil p;
        p.setFullname(QStringLiteral("Pupil %1").arg(i));
        c.appendPupil(p);
    }
    // Only weekday slot 0 is set here, while currentClass sets slot 2, so a comparison shows whose
    // days survived the import.
    c.setDaysClassIsSeen(0, true);
    for (int i = 0; i < aClass::TableSize; ++i) {
        c.setHolidayStopDate(i, QDate(2010, 2, 1).addDays(i));
        c.setHolidayStartDate(i, QDate(2010, 3, 1).addDays(i));
        c.setHolidayName(i, QStringLiteral("Break %1").arg(i));
        // The enabled flags follow different patterns for holidays (even rows) and events (every
        // third row), so swapped or shared flags show up in the comparison.
        c.setHolidayDateEnabled(i, i % 2 == 0);
        c.setEventDate(i, QDate(2010, 4, 1).addDays(i));
        c.setEventName(i, QStringLiteral("Trip %1").arg(i));
        c.setEventDateEnabled(i, i % 3 == 0);
    }
    // The session differs from currentClass's start of 4 September 2006, so taking or not taking
    // the session is visible.
    c.setSessionStartDate(QDate(2009, 9, 1));
    c.setSessionStopDate(QDate(2010, 7, 16));
    return c;
}

// The document each test opens: 5 pupils, weekday slot 2, its own class name and session start. No
// holiday or event is set here.
aClass currentClass()
{
    aClass c;
    c.setClassName(QStringLiteral("Maths 3X"));
    for (int i = 0; i < 5; ++i) {
        pupil p;
        p.setFullname(QStringLiteral("Mine %1").arg(i));
        c.appendPupil(p);
    }
    c.setDaysClassIsSeen(2, true);
    c.setSessionStartDate(QDate(2006, 9, 4));
    return c;
}

// Serializes a class into memory with the same RegisterDocument::write used for files. qFatal ends
// the whole run if writing fails, because every later check rests on these bytes.
QByteArray documentBytes(const aClass &c)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!RegisterDocument::write(c, &buffer))
        qFatal("cannot write the test document");
    return bytes;
}

} // namespace

// Each test gets a fresh temporary directory and a fresh ClassDocument holding currentClass, both
// made in init and dropped in cleanup.
class TestDateImport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void takesTheDatesOnly();
    void cancelledChangesNothing();
    void refusals_data();
    void refusals();
    void unreadableDatesAreToldOnce();
    void fromTheMenuKeepsTheClassWindowAsItWas();

private:
    QString writeFile(const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ClassDocument> m_document;
};

void TestDateImport::init()
{
    // A fixed British English locale, so date texts and messages compare against fixed strings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Scripted mode lets the tests queue file names and read back the messages and file dialogs
    // shown. clearScript drops whatever the previous test left queued or recorded.
    DialogService::setScripted(true);
    DialogService::clearScript();
    m_dir = std::make_unique<QTemporaryDir>();
    m_document = std::make_unique<ClassDocument>();
    m_document->open(currentClass(), QString());
}

void TestDateImport::cleanup()
{
    // Destroying the QTemporaryDir deletes the files written into it.
    m_dir.reset();
    m_document.reset();
}

QString TestDateImport::writeFile(const QByteArray &bytes)
{
    // Every call writes the same name, other.qld, so a second call in one test overwrites the
    // first file.
    const QString path = m_dir->filePath(QStringLiteral("other.qld"));
    QFile f(path);
    // A short write is treated as failure too, so no test ever runs against half a document.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestDateImport::takesTheDatesOnly()
{
    const aClass other = otherClass();
    DialogService::queueFileName(writeFile(documentBytes(other)));
    // The queued path answers the import's file dialog. Result::Document means the dates were
    // taken into the document.
    QCOMPARE(DateImport::importDates(nullptr, *m_document), DateImport::Result::Document);

    aClass expected = other;
    const aClass mine = currentClass();
    // Pupils and days stay; everything else is the other document's.
    expected.redimPupils(0);
    for (int i = 0; i < mine.pupilCount(); ++i)
        expected.appendPupil(mine.thePupil(i));
    for (int i = 0; i < aClass::WeekdaySlots; ++i)
        expected.setDaysClassIsSeen(i, mine.daysClassIsSeen(i));
    // The class name also stays the current document's.
    expected.setClassName(mine.className());
    QVERIFY(m_document->theClass() == expected);
    // Row 10 is checked by name as well, because the equality above does not say which field
    // differs.
    QCOMPARE(m_document->theClass().holidayName(10), QStringLiteral("Break 10"));
    // The dates are the document's: taking them marks it changed.
    QVERIFY(m_document->isModified());
    QVERIFY(DialogService::shownMessages().isEmpty());
    // Exactly one file dialog, titled "Import dates", was shown, and no message box.
    QCOMPARE(DialogService::shownFileDialogs(), QStringList { QStringLiteral("Import dates") });
}

void TestDateImport::cancelledChangesNothing()
{
    // No file name is queued, so the dialog yields no choice. This counts as a cancel:
    // Result::Nothing, no message and the class unchanged.
    QCOMPARE(DateImport::importDates(nullptr, *m_document), DateImport::Result::Nothing);
    QVERIFY(m_document->theClass() == currentClass());
    QVERIFY(DialogService::shownMessages().isEmpty());
}

void TestDateImport::refusals_data()
{
    // Each row gives the bytes to write and whether a file should exist at the path at all.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");

    const QByteArray good = documentBytes(otherClass());
    // Drops the last 40 bytes of a valid document, a cut that the row's name places inside the
    // date part.
    QTest::newRow("cut short in the dates") << good.left(good.size() - 40) << true;
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("not a register document") << QByteArray("Anna Smith\nBen Jones\n") << true;
    QTest::newRow("an implausible pupil count") << QByteArray("\x7f\xff\xff\xff", 4) << true;
    // With exists false, the path is built but never written, so opening it fails.
    QTest::newRow("file gone") << QByteArray() << false;
}

void TestDateImport::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    // Existing rows go through writeFile as other.qld. The missing row uses gone.qld, which
    // nothing writes.
    const QString path = exists ? writeFile(bytes) : m_dir->filePath(QStringLiteral("gone.qld"));
    DialogService::queueFileName(path);
    // Every refusal returns Nothing, leaves the class equal to currentClass, shows one message and
    // leaves the document unmodified.
    QCOMPARE(DateImport::importDates(nullptr, *m_document), DateImport::Result::Nothing);
    QVERIFY(m_document->theClass() == currentClass());
    QCOMPARE(DialogService::shownMessages().size(), 1);
    const DialogService::Message m = DialogService::shownMessages().first();
    // The explanation must name the file by its base name. QVERIFY2 prints the explanation when it
    // does not.
    QVERIFY2(m.explanation.contains(QFileInfo(path).fileName()), qPrintable(m.explanation));
    QVERIFY(!m_document->isModified());
}

void TestDateImport::unreadableDatesAreToldOnce()
{
    const aClass other = otherClass();
    QByteArray bytes = documentBytes(other);
    // Spoil two date texts of the same length in place.
    for (const QDate d : { other.HolidayStopDate(3), other.sessionStopDate() }) {
        // Finds each date's text exactly as DateText::write produces it and overwrites it with as
        // many '?' bytes. Offsets and lengths stay intact, so only those two dates become
        // unreadable.
        const QByteArray text = DateText::write(d).toUtf8();
        const qsizetype at = bytes.indexOf(text);
        // indexOf gives -1 when the text is missing, so this also proves each date was found.
        QVERIFY(at > 0);
        bytes.replace(at, text.size(), QByteArray(text.size(), '?'));
    }
    DialogService::queueFileName(writeFile(bytes));
    // The import still succeeds with the readable rest. One message reports both bad dates
    // together, so its text holds "2 date".
    QCOMPARE(DateImport::importDates(nullptr, *m_document), DateImport::Result::Document);
    QCOMPARE(DialogService::shownMessages().size(), 1);
    QVERIFY(DialogService::shownMessages().first().explanation.contains(QLatin1String("2 date")));
    // Fields next to the spoiled ones still came over (holiday 3's name, the session start), and
    // the pupils stay at 5.
    QCOMPARE(m_document->theClass().holidayName(3), QStringLiteral("Break 3"));
    QCOMPARE(m_document->theClass().sessionStartDate(), other.sessionStartDate());
    QCOMPARE(m_document->theClass().pupilCount(), 5);
}

// File > Import dates in the running application: the class window keeps
// its pupils, days and class name but is marked modified, since the dates
// are the document's; Save As writes the imported dates under the window's
// name, and closing then asks nothing.
void TestDateImport::fromTheMenuKeepsTheClassWindowAsItWas()
{
    // The current class is written to its own file so the application opens it from disk and the
    // window starts unmodified.
    const QString mine = m_dir->filePath(QStringLiteral("mine.qld"));
    {
        QFile f(mine);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(RegisterDocument::write(currentClass(), &f));
    }
    const aClass other = otherClass();
    const QString otherPath = writeFile(documentBytes(other));

    AppFixture f;
    f.start();
    f.app->OpenDocument(mine);
    QCOMPARE(f.window->className->text(), QStringLiteral("Maths 3X"));
    QVERIFY(!f.window->isWindowModified());

    DialogService::queueFileName(otherPath);
    // Triggers the menu action by its object name. The import takes its file from the name queued
    // just before.
    f.app->menuItem(QStringLiteral("FileImportdates"))->trigger();

    QCOMPARE(f.window->className->text(), QStringLiteral("Maths 3X"));
    QCOMPARE(f.window->ListBox1->rowCount(), 5);
    QVERIFY(f.window->daySeen[2]->isChecked());
    QVERIFY(!f.window->daySeen[0]->isChecked());
    // The dates are the document's: taking them marks it changed.
    QVERIFY(f.window->isWindowModified());
    QVERIFY(f.document().isModified());
    QCOMPARE(f.document().theClass().className(), QStringLiteral("Maths 3X"));
    QCOMPARE(f.document().theClass().sessionStopDate(), other.sessionStopDate());
    QCOMPARE(f.document().theClass().eventName(10), QStringLiteral("Trip 10"));
    // The import from the menu left no dialog recorded by the fixture.
    QVERIFY(f.dialogs().isEmpty());

    const QString saved = m_dir->filePath(QStringLiteral("saved.qld"));
    // Save As takes its target path from the queued name.
    DialogService::queueFileName(saved);
    f.app->menuItem(QStringLiteral("FileSaveAs"))->trigger();
    aClass back;
    // Reads the saved file back to check that the window's name and pupils were written together
    // with the other document's dates and flags.
    QVERIFY(RegisterDocument::readFile(saved, back).ok);
    QCOMPARE(back.className(), QStringLiteral("Maths 3X"));
    QCOMPARE(back.pupilCount(), 5);
    QCOMPARE(back.sessionStartDate(), other.sessionStartDate());
    QCOMPARE(back.HolidayStopDate(4), other.HolidayStopDate(4));
    QCOMPARE(back.holidayName(10), QStringLiteral("Break 10"));
    QCOMPARE(back.eventDateEnabled(3), other.eventDateEnabled(3));

    // The document was just saved, so closing asks nothing and the window hides.
    f.window->close();
    QVERIFY(f.dialogs().isEmpty());
    QVERIFY(!f.window->isVisible());
    f.stop();
}

QTEST_MAIN(TestDateImport)
#include "tst_dateimport.moc"
