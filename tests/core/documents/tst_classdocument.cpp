#include "core/documents/classdocument.h"
#include "core/model/pupil.h"
#include "core/undo/changeaction.h"
#include "core/undo/undoprovider.h"
#include "core/undo/undostack.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using Change = std::function<void(ClassDocument &)>;

class Field : public UndoProvider {
public:
    void Undo(const std::shared_ptr<UndoableAction> &) override { }
    void FireModifiedEvent(const std::shared_ptr<UndoableAction> &, const QString &) override { }
    void EndCurrentAction() override { }
    QString ClassName() const override { return QStringLiteral("Field"); }
};

pupil pupilNamed(const QString &forename, const QString &surname)
{
    pupil p;
    p.setForename(forename);
    p.setSurname(surname);
    p.setFullname(forename + QLatin1Char(' ') + surname);
    p.setRegClass(QStringLiteral("7A"));
    return p;
}

// Every date distinct, so that a test sees which one moved.
aClass datedClass(int shift)
{
    aClass c;
    c.setClassName(QStringLiteral("Maths %1").arg(shift));
    c.setSessionStartDate(QDate(2026, 9, 1).addDays(shift));
    c.setSessionStopDate(QDate(2027, 7, 20).addDays(shift));
    for (int i = 0; i < aClass::TableSize; ++i) {
        c.setHolidayStopDate(i, QDate(2026, 10, 1).addDays(7 * i + shift));
        c.setHolidayStartDate(i, QDate(2026, 10, 3).addDays(7 * i + shift));
        c.setHolidayName(i, QStringLiteral("Holiday %1.%2").arg(i).arg(shift));
        c.setHolidayDateEnabled(i, (i + shift) % 2 == 0);
        c.setEventDate(i, QDate(2026, 11, 1).addDays(i + shift));
        c.setEventName(i, QStringLiteral("Event %1.%2").arg(i).arg(shift));
        c.setEventDateEnabled(i, (i + shift) % 3 == 0);
    }
    return c;
}

// The signals a change raised, by name.
struct Heard {
    explicit Heard(ClassDocument &d)
        : className(&d, &ClassDocument::classNameChanged)
        , days(&d, &ClassDocument::daysChanged)
        , pupils(&d, &ClassDocument::pupilsChanged)
        , dates(&d, &ClassDocument::datesChanged)
        , file(&d, &ClassDocument::fileChanged)
        , modified(&d.state(), &DocumentState::modifiedChanged)
    {
    }

    QStringList names() const
    {
        QStringList heard;
        const std::pair<const char *, const QSignalSpy *> spies[] = { { "className", &className },
            { "days", &days }, { "pupils", &pupils }, { "dates", &dates }, { "file", &file } };
        for (const auto &[name, spy] : spies) {
            if (!spy->isEmpty())
                heard << QString::fromLatin1(name);
        }
        return heard;
    }

    QSignalSpy className, days, pupils, dates, file, modified;
};

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(aClass)

class TestClassDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void settersChangeMarkAndSignal_data();
    void settersChangeMarkAndSignal();
    void cancelledChangeStillMarks();
    void windowsWorkingCopyDoesNotMark();
    void setCurrentFileMovesPathTitleAndSavedPoint();
    void noFileIsUntitledAndNeverSaved();
    void newDocumentTakesTheDefaultsUpToLast();
    void openReplacesEverythingAndEmptiesTheHistory();
    void startingDatesLeaveTheDocumentUnchanged();
    void resetRestoresWithoutMarking_data();
    void resetRestoresWithoutMarking();
};

void TestClassDocument::settersChangeMarkAndSignal_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<aClass>("expected");
    QTest::addColumn<QString>("signal");

    const aClass base = datedClass(0);
    const auto row = [&](const char *name, const Change &change,
                         const std::function<void(aClass &)> &same, const char *signal) {
        aClass expected = base;
        same(expected);
        QTest::newRow(name) << change << expected << QString::fromLatin1(signal);
    };
    const QDate d(2027, 2, 14);
    row(
        "day seen", [](ClassDocument &c) { c.setDaySeen(3, true); },
        [](aClass &c) { c.setDaysClassIsSeen(3, true); }, "days");
    row(
        "session start", [d](ClassDocument &c) { c.setSessionStartDate(d); },
        [d](aClass &c) { c.setSessionStartDate(d); }, "dates");
    row(
        "session stop", [d](ClassDocument &c) { c.setSessionStopDate(d); },
        [d](aClass &c) { c.setSessionStopDate(d); }, "dates");
    row(
        "holiday stop", [d](ClassDocument &c) { c.setHolidayStopDate(4, d); },
        [d](aClass &c) { c.setHolidayStopDate(4, d); }, "dates");
    row(
        "holiday start", [d](ClassDocument &c) { c.setHolidayStartDate(9, d); },
        [d](aClass &c) { c.setHolidayStartDate(9, d); }, "dates");
    row(
        "holiday name", [](ClassDocument &c) { c.setHolidayName(2, QStringLiteral("Half term")); },
        [](aClass &c) { c.setHolidayName(2, QStringLiteral("Half term")); }, "dates");
    row(
        "holiday off", [](ClassDocument &c) { c.setHolidayEnabled(0, false); },
        [](aClass &c) { c.setHolidayDateEnabled(0, false); }, "dates");
    row(
        "event date", [d](ClassDocument &c) { c.setEventDate(5, d); },
        [d](aClass &c) { c.setEventDate(5, d); }, "dates");
    row(
        "event name", [](ClassDocument &c) { c.setEventName(1, QStringLiteral("Trip")); },
        [](aClass &c) { c.setEventName(1, QStringLiteral("Trip")); }, "dates");
    row(
        "event on", [](ClassDocument &c) { c.setEventEnabled(1, true); },
        [](aClass &c) { c.setEventDateEnabled(1, true); }, "dates");
    row(
        "several dates",
        [d](ClassDocument &c) {
            c.changeDates([d](aClass &r) {
                r.setEventDate(0, d);
                r.setHolidayStopDate(0, d);
            });
        },
        [d](aClass &c) {
            c.setEventDate(0, d);
            c.setHolidayStopDate(0, d);
        },
        "dates");
    const aClass other = datedClass(5);
    row(
        "another document's dates", [other](ClassDocument &c) { c.takeDatesOf(other); },
        [other](aClass &c) {
            c.copyDatesFrom(other);
            c.setClassName(other.className());
        },
        "className dates");
    row(
        "a change only the caller sees", [](ClassDocument &c) { c.markModified(); },
        [](aClass &) {}, "");
}

// A setter is the change and its mark in one call: no caller can do the
// one without the other.
void TestClassDocument::settersChangeMarkAndSignal()
{
    QFETCH(Change, change);
    QFETCH(aClass, expected);
    QFETCH(QString, signal);

    ClassDocument document;
    QTemporaryDir dir;
    document.open(datedClass(0), dir.filePath(QStringLiteral("Maths.qld")));
    QVERIFY(!document.isModified());
    Heard heard(document);

    change(document);
    QVERIFY(document.theClass() == expected);
    QVERIFY(document.isModified());
    QCOMPARE(heard.names().join(QLatin1Char(' ')), signal);
    QCOMPARE(heard.modified.size(), 1);
    QCOMPARE(heard.modified.first().first().toBool(), true);
    QCOMPARE(document.fileName(), QStringLiteral("Maths.qld"));
}

// The calendar closed without a choice still counts as a change.
void TestClassDocument::cancelledChangeStillMarks()
{
    ClassDocument document;
    const QDate start = document.theClass().sessionStartDate();
    document.setSessionStartDate(start);
    QVERIFY(document.isModified());
}

// The list and the class name field are the working copy: their edits are
// the undo stack's, so copying them in marks nothing, and says only what
// really changed.
void TestClassDocument::windowsWorkingCopyDoesNotMark()
{
    ClassDocument document;
    Heard heard(document);
    const QList<pupil> two = { pupilNamed(QStringLiteral("Amy"), QStringLiteral("Adams")),
        pupilNamed(QStringLiteral("Bob"), QStringLiteral("Baker")) };
    document.copyFromWindow(two, QString());
    QCOMPARE(document.theClass().pupilCount(), 2);
    QVERIFY(document.theClass().thePupil(1) == two.at(1));
    QCOMPARE(heard.names(), QStringList { QStringLiteral("pupils") });
    QVERIFY(!document.isModified());

    heard.pupils.clear();
    document.copyFromWindow(two, QStringLiteral("Maths"));
    QCOMPARE(heard.names(), QStringList { QStringLiteral("className") });
    QCOMPARE(document.theClass().className(), QStringLiteral("Maths"));

    heard.className.clear();
    document.copyFromWindow({ two.at(1), two.at(0) }, QStringLiteral("Maths"));
    QCOMPARE(heard.names(), QStringList { QStringLiteral("pupils") });
    QCOMPARE(document.theClass().thePupil(0).surname(), QStringLiteral("Baker"));

    heard.pupils.clear();
    document.copyFromWindow({}, QStringLiteral("Maths"));
    QCOMPARE(document.theClass().pupilCount(), 0);
    QCOMPARE(heard.names(), QStringList { QStringLiteral("pupils") });
    QVERIFY(heard.modified.isEmpty());
    QVERIFY(!document.isModified());
}

// As in Qt's own document examples: the path, the title and the saved
// point move together, and the history's saved point with them.
void TestClassDocument::setCurrentFileMovesPathTitleAndSavedPoint()
{
    ClassDocument document;
    UndoStack stack(nullptr, 0);
    Field field;
    document.state().attachUndoStack(&stack);
    stack.Record(std::make_shared<ChangeAction>(&field), QString());
    document.state().undoStackChanged();
    document.setDaySeen(0, true);
    QVERIFY(document.isModified());
    Heard heard(document);

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Art.qld"));
    document.setCurrentFile(path);
    QCOMPARE(document.file(), QDir(dir.path()).filePath(QStringLiteral("Art.qld")));
    QCOMPARE(document.fileName(), QStringLiteral("Art.qld"));
    QCOMPARE(document.title(), QStringLiteral("Art.qld"));
    QVERIFY(!document.isModified());
    QVERIFY(!document.state().isNeverSaved());
    QCOMPARE(stack.savedIndex(), stack.currentIndex());
    QCOMPARE(stack.actionCount(), 1);
    QCOMPARE(heard.names(), QStringList { QStringLiteral("file") });
    QCOMPARE(heard.modified.size(), 1);
    document.state().attachUndoStack(nullptr);
}

void TestClassDocument::noFileIsUntitledAndNeverSaved()
{
    ClassDocument document;
    QCOMPARE(document.title(), QStringLiteral("Untitled"));
    QVERIFY(document.file().isEmpty());
    QVERIFY(document.state().isNeverSaved());
    QTemporaryDir dir;
    document.setCurrentFile(dir.filePath(QStringLiteral("Art.qld")));
    document.setCurrentFile(QString());
    QCOMPARE(document.title(), QStringLiteral("Untitled"));
    QVERIFY(document.fileName().isEmpty());
    QVERIFY(document.state().isNeverSaved());
}

void TestClassDocument::newDocumentTakesTheDefaultsUpToLast()
{
    ClassDocument document;
    QTemporaryDir dir;
    aClass old = datedClass(3);
    old.appendPupil(pupilNamed(QStringLiteral("Amy"), QStringLiteral("Adams")));
    old.setDaysClassIsSeen(2, true);
    document.open(old, dir.filePath(QStringLiteral("Old.qld")));
    document.setDaySeen(1, true);
    QSignalSpy replaced(&document, &ClassDocument::documentReplaced);

    const aClass defaults = datedClass(7);
    document.newDocument(defaults, 9);
    aClass expected;
    expected.copyDatesFrom(defaults, 9);
    QVERIFY(document.theClass() == expected);
    QVERIFY(document.theClass().holidayName(10) == aClass().holidayName(10));
    QCOMPARE(replaced.size(), 1);
    QVERIFY(!document.isModified());
    QVERIFY(document.state().isNeverSaved());
    QCOMPARE(document.title(), QStringLiteral("Untitled"));
}

void TestClassDocument::openReplacesEverythingAndEmptiesTheHistory()
{
    ClassDocument document;
    UndoStack stack(nullptr, 0);
    Field field;
    document.state().attachUndoStack(&stack);
    stack.Record(std::make_shared<ChangeAction>(&field), QString());
    document.markModified();
    Heard heard(document);

    QTemporaryDir dir;
    aClass read = datedClass(2);
    read.appendPupil(pupilNamed(QStringLiteral("Cy"), QStringLiteral("Cole")));
    document.open(read, dir.filePath(QStringLiteral("Read.qld")));
    QVERIFY(document.theClass() == read);
    QCOMPARE(stack.actionCount(), 0);
    QVERIFY(!document.isModified());
    QVERIFY(!document.state().isNeverSaved());
    QCOMPARE(document.title(), QStringLiteral("Read.qld"));
    QCOMPARE(heard.names(),
        (QStringList { QStringLiteral("className"), QStringLiteral("days"),
            QStringLiteral("pupils"), QStringLiteral("dates"), QStringLiteral("file") }));
    document.state().attachUndoStack(nullptr);
}

// The preferences' dates given to the document the run starts with are
// no change of the teacher's.
void TestClassDocument::startingDatesLeaveTheDocumentUnchanged()
{
    ClassDocument document;
    const aClass defaults = datedClass(4);
    document.takeStartingDates(defaults);
    aClass expected;
    expected.copyDatesFrom(defaults);
    QVERIFY(document.theClass() == expected);
    QVERIFY(!document.isModified());
}

void TestClassDocument::resetRestoresWithoutMarking_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<bool>("markedBefore");
    QTest::newRow("session, unmarked") << 0 << false;
    QTest::newRow("holidays, unmarked") << 1 << false;
    QTest::newRow("events, unmarked") << 2 << false;
    QTest::newRow("holidays, marked") << 1 << true;
}

// Reset returns to the dates of the window's opening; every change since
// was marked when it was made, so Reset leaves the mark as it is.
void TestClassDocument::resetRestoresWithoutMarking()
{
    QFETCH(int, part);
    QFETCH(bool, markedBefore);
    ClassDocument document;
    document.open(datedClass(0), QString());
    if (markedBefore)
        document.markModified();
    const aClass snapshot = datedClass(6);
    Heard heard(document);

    if (part == 0)
        document.restoreSession(snapshot);
    else if (part == 1)
        document.restoreHolidays(snapshot, 9);
    else
        document.restoreEvents(snapshot, 9);

    aClass expected = datedClass(0);
    if (part == 0) {
        expected.setSessionStartDate(snapshot.sessionStartDate());
        expected.setSessionStopDate(snapshot.sessionStopDate());
    }
    for (int i = 0; i < 10; ++i) {
        if (part == 1) {
            expected.setHolidayStopDate(i, snapshot.HolidayStopDate(i));
            expected.setHolidayStartDate(i, snapshot.HolidayStartDate(i));
            expected.setHolidayName(i, snapshot.holidayName(i));
            expected.setHolidayDateEnabled(i, snapshot.holidayDateEnabled(i));
        } else if (part == 2) {
            expected.setEventDate(i, snapshot.eventDate(i));
            expected.setEventName(i, snapshot.eventName(i));
            expected.setEventDateEnabled(i, snapshot.eventDateEnabled(i));
        }
    }
    QVERIFY(document.theClass() == expected);
    QCOMPARE(document.isModified(), markedBefore);
    QCOMPARE(heard.names(), QStringList { QStringLiteral("dates") });
    QVERIFY(heard.modified.isEmpty());
}

QTEST_GUILESS_MAIN(TestClassDocument)
#include "tst_classdocument.moc"
