/*
 * Checks ClassDocument, which holds an aClass record together with a DocumentState (a modified
 * flag, an undo stack with its saved point, a never-saved flag) and raises one signal per part of
 * the record it changes. Each test opens or builds a document, attaches spies, makes one change,
 * then compares the record, isModified and what was heard. Heard covers the part signals and
 * modifiedChanged; ListSignals covers the pupil rows a table model follows. Plain setters mark the
 * document, while with Mark::ByHistory the modified state follows the undo stack's saved point.
 * open, newDocument and setCurrentFile move the file, title and saved point together.
 */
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

// An undo provider that does nothing. It only owns the ChangeAction a test records to move the
// stack away from its saved point.
class Field : public UndoProvider {
public:
    void Undo(const std::shared_ptr<UndoableAction> &) override { }
    void FireModifiedEvent(const std::shared_ptr<UndoableAction> &, const QString &) override { }
    void EndCurrentAction() override { }
    QString ClassName() const override { return QStringLiteral("Field"); }
};

// The full name is the forename and surname joined by one space, which is the form a rename
// rebuilds.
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
    // For shift 0, row i stops on 1 October plus 7i days and starts two days later, so row 4 runs
    // from 29 to 31 October. Holidays are on when i + shift is even, and events when it is a
    // multiple of 3.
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
    // Spies hear only what follows their construction, so each test makes its Heard after setting
    // up the document and before the change under test.
    explicit Heard(ClassDocument &d)
        : className(&d, &ClassDocument::classNameChanged)
        , days(&d, &ClassDocument::daysChanged)
        , pupils(&d, &ClassDocument::pupilsChanged)
        , dates(&d, &ClassDocument::datesChanged)
        , file(&d, &ClassDocument::fileChanged)
        , modified(&d.state(), &DocumentState::modifiedChanged)
    {
    }

    // Names come in a fixed order (className, days, pupils, dates, file), whatever order the
    // signals arrived in. modifiedChanged is left for the caller to count.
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
    void pupilOperations_data();
    void pupilOperations();
    void editsTheHistoryCountsDoNotMark();
    void renamedPupilGetsItsFullNameAgain();
    void clearAndRestore();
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
    // Each row pairs a document call with the aClass setter that must have the same effect on a
    // copy of base, such as setDaySeen with setDaysClassIsSeen, and names the one part signal
    // expected.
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
            // Several edits in one changeDates call still raise a single dates signal.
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
    // takeDatesOf gives the same record as copyDatesFrom with no row limit.
    row(
        "another document's dates", [other](ClassDocument &c) { c.takeDatesOf(other); },
        [other](aClass &c) { c.copyDatesFrom(other); }, "dates");
    row(
        "class name", [](ClassDocument &c) { c.setClassName(QStringLiteral("Art 4")); },
        [](aClass &c) { c.setClassName(QStringLiteral("Art 4")); }, "className");
    // markModified changes nothing in the record and raises no part signal, so the expected list
    // is empty. The mark and modifiedChanged still come.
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
    // Opening with a path leaves the document unmodified, so the mark checked below comes from the
    // change alone.
    document.open(datedClass(0), dir.filePath(QStringLiteral("Maths.qld")));
    QVERIFY(!document.isModified());
    Heard heard(document);

    change(document);
    QVERIFY(document.theClass() == expected);
    QVERIFY(document.isModified());
    QCOMPARE(heard.names().join(QLatin1Char(' ')), signal);
    // modifiedChanged comes exactly once, carrying true.
    QCOMPARE(heard.modified.size(), 1);
    QCOMPARE(heard.modified.first().first().toBool(), true);
    QCOMPARE(document.fileName(), QStringLiteral("Maths.qld"));
}

// The calendar closed without a choice still counts as a change.
void TestClassDocument::cancelledChangeStillMarks()
{
    ClassDocument document;
    // Setting the date the record already holds still marks it; this setter does not compare with
    // the current value.
    const QDate start = document.theClass().sessionStartDate();
    document.setSessionStartDate(start);
    QVERIFY(document.isModified());
}

namespace {

// The four pupils every operation starts from, in list order.
QList<pupil> fourPupils()
{
    return { pupilNamed(QStringLiteral("Dan"), QStringLiteral("Dale")),
        pupilNamed(QStringLiteral("amy"), QStringLiteral("adams")),
        pupilNamed(QStringLiteral("Cy"), QStringLiteral("Cole")),
        pupilNamed(QStringLiteral("Bob"), QStringLiteral("Adams")) };
}

QStringList surnames(const ClassDocument &document)
{
    QStringList names;
    for (const pupil &p : document.theClass().pupils())
        names << p.forename() + QLatin1Char(' ') + p.surname();
    return names;
}

// Each signal of the list as one line: its name and arguments.
struct ListSignals {
    // Each list signal is recorded as its name and two ints, with a trailing ? marking the
    // about-to signal. A row can then check that each change is announced before and after it, in
    // that order.
    explicit ListSignals(ClassDocument &d)
    {
        const auto hear = [this](const char *name) {
            return [this, name](int a, int b) {
                heard << QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(a).arg(b);
            };
        };
        QObject::connect(&d, &ClassDocument::pupilsAboutToBeInserted, &d, hear("insert?"));
        QObject::connect(&d, &ClassDocument::pupilsInserted, &d, hear("insert"));
        QObject::connect(&d, &ClassDocument::pupilsAboutToBeRemoved, &d, hear("remove?"));
        QObject::connect(&d, &ClassDocument::pupilsRemoved, &d, hear("remove"));
        QObject::connect(&d, &ClassDocument::pupilAboutToBeMoved, &d, hear("move?"));
        QObject::connect(&d, &ClassDocument::pupilMoved, &d, hear("move"));
        QObject::connect(&d, &ClassDocument::pupilsEdited, &d, hear("edit"));
        QObject::connect(&d, &ClassDocument::pupilOrderAboutToChange, &d,
            [this] { heard << QStringLiteral("order?"); });
        // The new order is recorded as the list of ints it carries, separated by commas.
        QObject::connect(&d, &ClassDocument::pupilOrderChanged, &d, [this](const QList<int> &o) {
            QStringList rows;
            for (int row : o)
                rows << QString::number(row);
            heard << QStringLiteral("order ") + rows.join(QLatin1Char(','));
        });
    }

    QStringList heard;
};

} // namespace

void TestClassDocument::pupilOperations_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("pupils");
    QTest::addColumn<QStringList>("heard");

    const pupil eve = pupilNamed(QStringLiteral("Eve"), QStringLiteral("Eden"));
    // Row signals carry the first and last rows touched. Appending one pupil to four gives 4 4,
    // and inserting two at row 1 gives 1 2.
    QTest::newRow("add") << Change([eve](ClassDocument &c) { c.addPupil(eve); })
                         << QStringList { "Dan Dale", "amy adams", "Cy Cole", "Bob Adams",
                                "Eve Eden" }
                         << QStringList { "insert? 4 4", "insert 4 4" };
    QTest::newRow("insert two in the middle")
        << Change([eve](ClassDocument &c) { c.insertPupils(1, { eve, eve }); })
        << QStringList { "Dan Dale", "Eve Eden", "Eve Eden", "amy adams", "Cy Cole", "Bob Adams" }
        << QStringList { "insert? 1 2", "insert 1 2" };
    QTest::newRow("remove two")
        << Change([](ClassDocument &c) { c.removePupils(1, 2); })
        << QStringList { "Dan Dale", "Bob Adams" } << QStringList { "remove? 1 2", "remove 1 2" };
    // move 0 2 takes Dan from the top to row 2, behind amy and Cy; move 3 0 brings Bob to the top.
    QTest::newRow("move down") << Change([](ClassDocument &c) { c.movePupil(0, 2); })
                               << QStringList { "amy adams", "Cy Cole", "Dan Dale", "Bob Adams" }
                               << QStringList { "move? 0 2", "move 0 2" };
    QTest::newRow("move up") << Change([](ClassDocument &c) { c.movePupil(3, 0); })
                             << QStringList { "Bob Adams", "Dan Dale", "amy adams", "Cy Cole" }
                             << QStringList { "move? 3 0", "move 3 0" };
    // A form class edit leaves the list unchanged and reports only row 2, as edited.
    QTest::newRow("form class")
        << Change([](ClassDocument &c) { c.setFormClass(2, QStringLiteral("8B")); })
        << QStringList { "Dan Dale", "amy adams", "Cy Cole", "Bob Adams" }
        << QStringList { "edit 2 2" };
    // Without regard to case, and pupils equal in both keep their order.
    QTest::newRow("sort") << Change([](ClassDocument &c) { c.sortPupils(); })
                          << QStringList { "amy adams", "Bob Adams", "Cy Cole", "Dan Dale" }
                          << QStringList { "order?", "order 1,3,2,0" };
    // Only pupils equal to one in the given list are removed. Cy Cole goes from row 2, and No Body
    // matches nobody.
    QTest::newRow("remove equal pupils")
        << Change([](ClassDocument &c) {
               c.removeEqualPupils({ pupilNamed(QStringLiteral("Cy"), QStringLiteral("Cole")),
                   pupilNamed(QStringLiteral("No"), QStringLiteral("Body")) });
           })
        << QStringList { "Dan Dale", "amy adams", "Bob Adams" }
        << QStringList { "remove? 2 2", "remove 2 2" };
}

// Each operation changes the list, marks the document and tells exactly
// which rows changed, before and after, as a table model needs to hear.
void TestClassDocument::pupilOperations()
{
    QFETCH(Change, change);
    QFETCH(QStringList, pupils);
    QFETCH(QStringList, heard);

    ClassDocument document;
    aClass record;
    for (const pupil &p : fourPupils())
        record.appendPupil(p);
    document.open(record, QString());
    ListSignals list(document);
    // Besides the row signals, each operation raises pupilsChanged exactly once.
    QSignalSpy changed(&document, &ClassDocument::pupilsChanged);

    change(document);
    QCOMPARE(surnames(document), pupils);
    QCOMPARE(list.heard, heard);
    QCOMPARE(changed.size(), 1);
    QVERIFY(document.isModified());
}

// The list's own undoable edits are counted by the history they are
// recorded on: undone back to the saved point, nothing is left to save.
void TestClassDocument::editsTheHistoryCountsDoNotMark()
{
    ClassDocument document;
    aClass record;
    for (const pupil &p : fourPupils())
        record.appendPupil(p);
    document.open(record, QString());
    // With Mark::ByHistory none of these calls marks the document. The modified state is left to
    // the undo stack, which holds nothing yet.
    const auto byHistory = ClassDocument::Mark::ByHistory;
    document.removePupils(0, 1, byHistory);
    document.insertPupils(0, { fourPupils().first() }, byHistory);
    document.movePupil(0, 3, byHistory);
    document.setFormClass(0, QStringLiteral("9C"), byHistory);
    document.sortPupils(byHistory);
    document.setClassName(QStringLiteral("Art"), byHistory);
    QVERIFY(!document.isModified());

    Field field;
    // Recording one action moves the stack past its saved point, and that alone makes the document
    // modified.
    document.state().undoStack().Record(std::make_shared<ChangeAction>(&field), QString());
    QVERIFY(document.isModified());
    // Giving the document a file moves the saved point to the current action, so the document is
    // unmodified again.
    document.setCurrentFile(QDir::temp().filePath(QStringLiteral("Art.qld")));
    QVERIFY(!document.isModified());
}

// A full name read from a file stays as stored until a name part changes.
void TestClassDocument::renamedPupilGetsItsFullNameAgain()
{
    ClassDocument document;
    aClass record;
    pupil stored = pupilNamed(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // The two spaces differ from the rebuilt form, which shows whether the stored full name
    // survived.
    stored.setFullname(QStringLiteral("Ann  Lee"));
    record.appendPupil(stored);
    document.open(record, QString());
    document.setFormClass(0, QStringLiteral("8A"));
    QCOMPARE(document.pupilAt(0).fullname(), QStringLiteral("Ann  Lee"));
    pupil renamed = document.pupilAt(0);
    renamed.setSurname(QStringLiteral("Lees"));
    document.setPupil(0, renamed);
    // A changed surname rebuilds the full name with a single space.
    QCOMPARE(document.pupilAt(0).fullname(), QStringLiteral("Ann Lees"));
}

// Clear keeps the list for Undo Clear, in its order; clearing an empty
// list keeps nothing; New and Open forget what was cleared.
void TestClassDocument::clearAndRestore()
{
    ClassDocument document;
    aClass record;
    for (const pupil &p : fourPupils())
        record.appendPupil(p);
    document.open(record, QString());
    const QStringList before = surnames(document);

    document.clearPupils();
    QCOMPARE(document.pupilCount(), 0);
    QVERIFY(document.isModified());
    document.restoreClearedPupils();
    QCOMPARE(surnames(document), before);

    // The second clear, made on an empty list, replaces the four kept pupils with nothing, so the
    // restore after it brings back no pupils.
    document.clearPupils();
    document.clearPupils();
    document.restoreClearedPupils();
    QCOMPARE(document.pupilCount(), 0);

    document.open(record, QString());
    // Pupils kept for restore are forgotten by the next open.
    document.keepPupilsForRestore();
    document.open(aClass(), QString());
    document.restoreClearedPupils();
    QCOMPARE(document.pupilCount(), 0);
}

// As in Qt's own document examples: the path, the title and the saved
// point move together, and the history's saved point with them.
void TestClassDocument::setCurrentFileMovesPathTitleAndSavedPoint()
{
    ClassDocument document;
    UndoStack &stack = document.state().undoStack();
    Field field;
    // The document is marked in two ways at once: by an action on the history and by a setter's
    // own mark.
    stack.Record(std::make_shared<ChangeAction>(&field), QString());
    document.setDaySeen(0, true);
    QVERIFY(document.isModified());
    Heard heard(document);

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Art.qld"));
    // setCurrentFile clears both marks. The stack's saved index moves to its current one, and the
    // recorded action stays, so the history is kept. Only fileChanged and a single modifiedChanged
    // are heard.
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
}

void TestClassDocument::noFileIsUntitledAndNeverSaved()
{
    ClassDocument document;
    QCOMPARE(document.title(), QStringLiteral("Untitled"));
    QVERIFY(document.file().isEmpty());
    QVERIFY(document.state().isNeverSaved());
    QTemporaryDir dir;
    // Setting a file and then taking it away returns the document to Untitled and never saved.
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
    // newDocument starts from a blank aClass and copies the defaults' dates up to row 9, as
    // copyDatesFrom with 9 does. The old pupils, days seen and file are dropped, and row 10 keeps
    // the blank name.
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
    UndoStack &stack = document.state().undoStack();
    Field field;
    // Before the open, the history holds one action and the document is marked.
    stack.Record(std::make_shared<ChangeAction>(&field), QString());
    document.markModified();
    Heard heard(document);

    QTemporaryDir dir;
    aClass read = datedClass(2);
    read.appendPupil(pupilNamed(QStringLiteral("Cy"), QStringLiteral("Cole")));
    document.open(read, dir.filePath(QStringLiteral("Read.qld")));
    QVERIFY(document.theClass() == read);
    // Open empties the history and clears the mark. With a path, the document counts as saved and
    // takes the file name as its title, and every part signal is raised.
    QCOMPARE(stack.actionCount(), 0);
    QVERIFY(!document.isModified());
    QVERIFY(!document.state().isNeverSaved());
    QCOMPARE(document.title(), QStringLiteral("Read.qld"));
    QCOMPARE(heard.names(),
        (QStringList { QStringLiteral("className"), QStringLiteral("days"),
            QStringLiteral("pupils"), QStringLiteral("dates"), QStringLiteral("file") }));
}

// The preferences' dates given to the document the run starts with are
// no change of the teacher's.
void TestClassDocument::startingDatesLeaveTheDocumentUnchanged()
{
    ClassDocument document;
    const aClass defaults = datedClass(4);
    // Dates taken at start-up are copied in without marking the document.
    document.takeStartingDates(defaults);
    aClass expected;
    expected.copyDatesFrom(defaults);
    QVERIFY(document.theClass() == expected);
    QVERIFY(!document.isModified());
}

void TestClassDocument::resetRestoresWithoutMarking_data()
{
    // part picks what is reset: 0 for the session dates, 1 for the holiday rows, 2 for the event
    // rows.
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

    // Only the chosen part comes from snapshot, in rows 0 to 9. Everything else, including rows
    // from 10 up, stays as datedClass(0) opened it.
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
    // No modifiedChanged comes at all, so the mark, set or not, is left exactly as it was.
    QVERIFY(heard.modified.isEmpty());
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestClassDocument)
#include "tst_classdocument.moc"
