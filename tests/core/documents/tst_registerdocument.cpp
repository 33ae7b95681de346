/*
 * Tests RegisterDocument's binary read and write of an aClass, mainly against small.qld, a fixture
 * laid out by hand. written() writes into an in-memory buffer, and readInto() reads one back under
 * the name "broken.qld", so every error message can be checked for the file name. The cases cover
 * exact bytes, round trips, a 255-byte cap on text, control characters, names stored with odd
 * spacing, every truncation, malformed counts and strings, an unreadable date and a device that
 * fills up. Each failed read must leave the target class exactly as it was.
 */
#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"
#include "core/model/pstring.h"

#include "support/fixture.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

namespace {

// The full name is forename, one space, surname; tests that need it to differ set it afterwards.
pupil makePupil(const QString &fore, const QString &sur, const QString &form)
{
    pupil p;
    p.setForename(fore);
    p.setSurname(sur);
    p.setFullname(fore + QLatin1Char(' ') + sur);
    p.setRegClass(form);
    return p;
}

// The class that tests/fixtures/small.qld was laid out by hand to hold.
aClass smallClass()
{
    // Two slots are sized first and then filled, so the pupils sit at fixed indexes. Dates,
    // enabled flags and seen days differ from entry to entry, so a field written to the wrong
    // place shows up as a mismatch.
    aClass c;
    c.redimPupils(2);
    c.setThePupil(0, makePupil(QStringLiteral("Anna"), QStringLiteral("Smith"), QStringLiteral("1A")));
    c.setThePupil(1, makePupil(QStringLiteral("Seán"), QStringLiteral("Ó Briain"), QStringLiteral("2B")));
    c.setDaysClassIsSeen(0, true);
    c.setDaysClassIsSeen(2, true);
    for (int i = 0; i < aClass::TableSize; ++i) {
        c.setHolidayStopDate(i, QDate(2026, 10, 1 + i));
        c.setHolidayStartDate(i, QDate(2026, 10, 8 + i));
        c.setHolidayDateEnabled(i, i % 2 == 0);
        c.setEventDate(i, QDate(2026, 11, 1 + i));
        c.setEventDateEnabled(i, i != 3);
    }
    c.setClassName(QStringLiteral("Maths 3X"));
    c.setSessionStartDate(QDate(2026, 9, 1));
    c.setSessionStopDate(QDate(2027, 6, 30));
    return c;
}

// Writing to memory is not expected to fail, so a failure stops the run instead of returning bytes
// that tests would trust.
QByteArray written(const aClass &c)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!RegisterDocument::write(c, &buffer))
        qFatal("writing to a buffer failed");
    return bytes;
}

// target is taken by reference so tests can check it is untouched when reading fails.
ReadResult readInto(const QByteArray &bytes, aClass &target)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return RegisterDocument::read(&buffer, QStringLiteral("broken.qld"), target);
}

// Most significant byte first: 1000 gives 00 00 03 E8 and -1 gives FF FF FF FF. Tests put these in
// place of the first four bytes, the pupil count.
QByteArray bigEndian(qint32 n)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((n >> (24 - 8 * i)) & 0xFF);
    return b;
}

// A device that accepts only so many bytes, like a disk that fills up.
class FullDevice : public QBuffer
{
public:
    explicit FullDevice(qint64 room) : m_room(room) {}

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        // A write that would end past room fails whole rather than partly: with room 100, position
        // 90 and len 20, it returns -1.
        if (pos() + len > m_room)
            return -1;
        return QBuffer::writeData(data, len);
    }

private:
    qint64 m_room;
};

} // namespace

class TestRegisterDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void writesTheHandLaidBytes();
    void readsTheHandLaidBytes();
    void emptyClassStartsWithFourZeroBytes();
    void roundTrips_data();
    void roundTrips();
    void longTextIsCutAtACharacterBoundary_data();
    void longTextIsCutAtACharacterBoundary();
    void controlCharactersInNamesReadAsSpaces();
    void storedNamesReadAndSaveUnchanged_data();
    void storedNamesReadAndSaveUnchanged();
    void refusesEveryTruncation();
    void refusesMalformedFiles_data();
    void refusesMalformedFiles();
    void unreadableDateBecomesToday();
    void fullDeviceReportsFailure();
};

void TestRegisterDocument::init()
{
    // Fixes the default locale before each test so results do not depend on the machine's locale.
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
}

void TestRegisterDocument::writesTheHandLaidBytes()
{
    // Byte-for-byte equal to the hand-laid fixture, not just readable back.
    QCOMPARE(written(smallClass()), fixture(QStringLiteral("small.qld")));
}

void TestRegisterDocument::readsTheHandLaidBytes()
{
    aClass target;
    const ReadResult r = readInto(fixture(QStringLiteral("small.qld")), target);
    QVERIFY2(r.ok, qPrintable(r.error));
    // A good file reads with no date replaced.
    QCOMPARE(r.unreadableDates, 0);
    QCOMPARE(target, smallClass());
}

void TestRegisterDocument::emptyClassStartsWithFourZeroBytes()
{
    aClass empty;
    const QByteArray bytes = written(empty);
    // The count of zero pupils gives the first four zero bytes, and the next five bytes are also
    // zero.
    QCOMPARE(bytes.left(9), QByteArray(9, '\0'));
    // Starting from a full class shows that reading replaces the pupils and every other field
    // instead of adding to them.
    aClass target = smallClass();
    QVERIFY(readInto(bytes, target).ok);
    QCOMPARE(target.pupilCount(), 0);
    QCOMPARE(target, empty);
}

void TestRegisterDocument::roundTrips_data()
{
    // A column of aClass needs the type registered as a metatype for QtTest to carry it.
    QTest::addColumn<aClass>("record");
    QTest::newRow("no pupils") << aClass();

    // Names with accents, a CJK character and, in the class name, an emoji that needs a surrogate
    // pair, all of them several bytes in UTF-8.
    aClass unicode = smallClass();
    unicode.setThePupil(0, makePupil(QStringLiteral("Zoë Ångström"), QStringLiteral("Ñúñez-李"),
                                     QStringLiteral("7Ω")));
    // A stored full name stays as stored, even when it disagrees.
    pupil odd = unicode.thePupil(1);
    odd.setFullname(QStringLiteral("Known as Shay"));
    unicode.setThePupil(1, odd);
    unicode.setClassName(QStringLiteral("Français 2ème 🎓"));
    QTest::newRow("unicode names") << unicode;

    // Names and stop dates are set in every table entry and a fifth day is marked as seen, so
    // every slot carries data.
    aClass all = smallClass();
    for (int i = 0; i < aClass::TableSize; ++i) {
        all.setHolidayName(i, QStringLiteral("Break %1").arg(i * 7));
        all.setEventName(i, QStringLiteral("Trip %1").arg(i * 3));
        all.setHolidayStopDate(i, QDate(2030 + i, 1 + i, 28 - i));
    }
    all.setDaysClassIsSeen(4, true);
    QTest::newRow("all eleven entries") << all;

    // The year digit is found by its place, so every space stays.
    aClass spaced = smallClass();
    // A doubled inner space in one form and outer spaces in the other.
    spaced.setThePupil(
        0, makePupil(QStringLiteral("Anna"), QStringLiteral("Smith"), QStringLiteral("S  1")));
    spaced.setThePupil(
        1, makePupil(QStringLiteral("Seán"), QStringLiteral("Ó Briain"), QStringLiteral(" 2B ")));
    QTest::newRow("form classes keep their spaces") << spaced;
}

void TestRegisterDocument::roundTrips()
{
    QFETCH(aClass, record);
    aClass back;
    // Written then read back; the whole class must compare equal.
    const ReadResult r = readInto(written(record), back);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(back, record);
}

void TestRegisterDocument::longTextIsCutAtACharacterBoundary_data()
{
    // forename is what is stored; expected is what must come back after the cut.
    QTest::addColumn<QString>("forename");
    QTest::addColumn<QString>("expected");
    // 300 one-byte characters keep the first 255.
    QTest::newRow("300 ASCII bytes") << QString(300, QLatin1Char('a')) << QString(255, QLatin1Char('a'));
    // 254 bytes then a two-byte character that would straddle the limit.
    QTest::newRow("two-byte character at the limit")
        << QString(254, QLatin1Char('a')) + QString(30, QChar(0xE9)) << QString(254, QLatin1Char('a'));
    // 85 three-byte characters fill exactly 255 bytes.
    QTest::newRow("three-byte characters")
        << QString(100, QChar(0x20AC)) << QString(85, QChar(0x20AC));
}

void TestRegisterDocument::longTextIsCutAtACharacterBoundary()
{
    QFETCH(QString, forename);
    QFETCH(QString, expected);
    aClass c;
    c.redimPupils(1);
    // Only the forename is long; the surname and form stay short.
    c.setThePupil(0, makePupil(forename, QStringLiteral("Long"), QString()));
    aClass back;
    QVERIFY(readInto(written(c), back).ok);
    QCOMPARE(back.thePupil(0).forename(), expected);
    // The byte form of even the uncut text is at most 255 bytes, so the cut happens when the text
    // becomes bytes.
    QVERIFY(PString::bytes(forename).size() <= 255);
}

// A document written by another program may hold a tab or a line break in
// a name; read, it must not shift the columns of the pupil's row.
void TestRegisterDocument::controlCharactersInNamesReadAsSpaces()
{
    aClass c;
    pupil p;
    // A tab, a carriage return with a line feed, character U+0001 and, in the second pupil, U+2028
    // are each control or separator characters inside a name.
    p.setForename(QStringLiteral("Ann\tLee"));
    p.setSurname(QStringLiteral("Smith\r\n"));
    p.setFullname(QStringLiteral("Ann\tLee Smith\r\n"));
    p.setRegClass(QStringLiteral("3") + QChar(1) + QStringLiteral("B\t"));
    c.appendPupil(p);
    c.appendPupil(makePupil(QStringLiteral("Bo"), QStringLiteral("Jones") + QChar(0x2028),
        QStringLiteral("4C")));

    aClass back;
    const ReadResult r = readInto(written(c), back);
    QVERIFY2(r.ok, qPrintable(r.error));
    // Spaced, yet neither trimmed nor single-spaced: the rest of each text
    // is kept as it was stored.
    QCOMPARE(back.thePupil(0).forename(), QStringLiteral("Ann Lee"));
    // The carriage return and the line feed each become a space, giving two trailing spaces.
    QCOMPARE(back.thePupil(0).surname(), QStringLiteral("Smith  "));
    QCOMPARE(back.thePupil(0).fullname(), QStringLiteral("Ann Lee Smith  "));
    // U+0001 and the tab each become one space.
    QCOMPARE(back.thePupil(0).regClass(), QStringLiteral("3 B "));
    // U+2028 also reads as one space.
    QCOMPARE(back.thePupil(1).surname(), QStringLiteral("Jones "));

    // What was read saves and reads back unchanged.
    aClass again;
    // A second write and read of the cleaned class changes nothing.
    QVERIFY(readInto(written(back), again).ok);
    QCOMPARE(again, back);
}

void TestRegisterDocument::storedNamesReadAndSaveUnchanged_data()
{
    // Three texts stored exactly as given, spacing and all.
    QTest::addColumn<QString>("forenames");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("fullName");

    QTest::newRow("doubled inside the forenames")
        << "Mary  Ann" << "Lee" << "Mary  Ann Lee";
    QTest::newRow("doubled inside the surname")
        << "Ann" << "Van  Dyke" << "Ann Van  Dyke";
    // The full name has two spaces because the forename ends in one.
    QTest::newRow("doubled between the names") << "Ann " << "Lee" << "Ann  Lee";
    // The full name has three spaces where its parts would give one.
    QTest::newRow("full name unlike its parts") << "Ann" << "Lee" << "Ann   Lee";
    QTest::newRow("outer spaces") << " Ann" << "Lee " << " Ann Lee ";
    // Texts made only of spaces must not come back empty.
    QTest::newRow("only spaces") << "  " << "   " << "      ";
}

// A document holds the names as they were stored, by this program or
// another: reading takes them as they are, and saving what was read gives
// the same bytes back.
void TestRegisterDocument::storedNamesReadAndSaveUnchanged()
{
    QFETCH(QString, forenames);
    QFETCH(QString, surname);
    QFETCH(QString, fullName);
    // One length byte, then the UTF-8 bytes; each row is far below 256 bytes, so the length fits
    // in a byte.
    const auto pstring = [](const QString &text) {
        const QByteArray bytes = text.toUtf8();
        return char(bytes.size()) + bytes;
    };
    // The pupil as another program stored it, and the rest of the fixture.
    const QByteArray fixtureBytes = fixture(QStringLiteral("small.qld"));
    const aClass small = smallClass();
    // Skips the four-byte count, the byte forms of the first pupil's four texts and four bytes
    // more, so the splice below replaces exactly the first pupil's texts.
    const qsizetype firstPupilEnd = 4
        + qsizetype(PString::bytes(small.thePupil(0).forename()).size()
            + PString::bytes(small.thePupil(0).surname()).size()
            + PString::bytes(small.thePupil(0).fullname()).size()
            + PString::bytes(small.thePupil(0).regClass()).size() + 4);
    // The form is rewritten as the same "1A", so only the three names differ from the fixture.
    const QByteArray stored = fixtureBytes.left(4) + pstring(forenames) + pstring(surname)
        + pstring(fullName) + pstring(QStringLiteral("1A")) + fixtureBytes.mid(firstPupilEnd);

    aClass read;
    const ReadResult r = readInto(stored, read);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(read.thePupil(0).forename(), forenames);
    QCOMPARE(read.thePupil(0).surname(), surname);
    QCOMPARE(read.thePupil(0).fullname(), fullName);
    // The second pupil reads unchanged, which shows the splice ended at the right byte.
    QCOMPARE(read.thePupil(1), small.thePupil(1));

    const QByteArray saved = written(read);
    // Saving what was read gives the stored bytes back exactly.
    QCOMPARE(saved, stored);
    aClass again;
    QVERIFY(readInto(saved, again).ok);
    QCOMPARE(again, read);
}

void TestRegisterDocument::refusesEveryTruncation()
{
    const QByteArray whole = fixture(QStringLiteral("small.qld"));
    const aClass before = smallClass();
    // Every proper prefix, from zero bytes up to one byte short, must be refused.
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        aClass target = before;
        const ReadResult r = readInto(whole.left(cut), target);
        QVERIFY2(!r.ok, qPrintable(QStringLiteral("accepted a file cut at %1").arg(cut)));
        QVERIFY(r.error.contains(QStringLiteral("broken.qld")));
        QCOMPARE(target, before);
    }
}

void TestRegisterDocument::refusesMalformedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray good = fixture(QStringLiteral("small.qld"));
    // Reason fragments in this table are what the error must contain; the empty one for the text
    // file only demands failure and the file name.
    QTest::newRow("empty file") << QByteArray() << "ends early";
    // A negative pupil count.
    QTest::newRow("negative count") << bigEndian(-1) + good.mid(4) << "negative";
    // A count of 1000 pupils cannot fit in the bytes that follow.
    QTest::newRow("count beyond the file") << bigEndian(1000) + good.mid(4) << "more than the file";
    // The largest positive 32-bit count gets the same message as 1000.
    QTest::newRow("huge count") << bigEndian(0x7FFFFFFF) + good.mid(4) << "more than the file";
    QByteArray pastEnd = good.left(4);
    // A length byte of 200 followed by only 5 text bytes and 40 zeros: 45 bytes, fewer than the
    // 200 promised.
    pastEnd += char(200);
    pastEnd += "short";
    QTest::newRow("string past the end") << pastEnd + QByteArray(40, '\0') << "ends early";
    // A whole document with one extra byte after it.
    QTest::newRow("trailing bytes") << good + QByteArray("x") << "unexpected bytes";
    // Plain text with no valid layout.
    QTest::newRow("text file") << QByteArray("Anna Smith\nBob Jones\n") << "";
}

void TestRegisterDocument::refusesMalformedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const aClass before = smallClass();
    aClass target = before;
    const ReadResult r = readInto(bytes, target);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(reason), qPrintable(r.error));
    QVERIFY(r.error.contains(QStringLiteral("broken.qld")));
    // A failed read leaves the target as it was, not half filled.
    QCOMPARE(target, before);
}

void TestRegisterDocument::unreadableDateBecomesToday()
{
    QByteArray bytes = fixture(QStringLiteral("small.qld"));
    // Holiday 1's start-back date becomes unreadable text of the same length.
    const qsizetype at = bytes.indexOf("2026-10-08");
    // The fixture stores dates as text, which is why the search finds it.
    QVERIFY(at > 0);
    // The replacement has the same 10 bytes, so every later offset in the file still lines up.
    bytes.replace(at, 10, "not a date");
    aClass target;
    const ReadResult r = readInto(bytes, target);
    QVERIFY(r.ok);
    QCOMPARE(r.unreadableDates, 1);
    // Only the unreadable date becomes today; its pair and the next holiday keep their stored
    // dates.
    QCOMPARE(target.HolidayStartDate(0), QDate::currentDate());
    QCOMPARE(target.HolidayStopDate(0), QDate(2026, 10, 1));
    QCOMPARE(target.HolidayStartDate(1), QDate(2026, 10, 9));
    // Two notices, the first starting with how many dates were replaced.
    QCOMPARE(r.dateNotices.size(), 2);
    QVERIFY2(r.dateNotices.first().startsWith(QStringLiteral("1 date(s)")),
        qPrintable(r.dateNotices.first()));
}

void TestRegisterDocument::fullDeviceReportsFailure()
{
    // Room for 100 bytes, fewer than the small class needs, so some write must fail and write must
    // report it.
    FullDevice device(100);
    device.open(QIODevice::WriteOnly);
    QVERIFY(!RegisterDocument::write(smallClass(), &device));
}

// No GUI application is needed, so QtTest starts a core application only.
QTEST_GUILESS_MAIN(TestRegisterDocument)
#include "tst_registerdocument.moc"
