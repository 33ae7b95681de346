#include "core/documents/classdocument.h"
#include "core/documents/documentstate.h"
#include "core/documents/registerdocument.h"
#include "core/undo/undostack.h"
#include "gui/classwindow/classlistpreview.h"
#include "gui/dates/calendarpu.h"
#include "gui/dates/dateswindow.h"
#include "gui/windowkit/inputbox.h"
#include "support/appfixture.h"
#include "support/modaldriver.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// The dates of a class record and nothing else.
aClass datesOf(const aClass &c)
{
    aClass dates;
    dates.copyDatesFrom(c);
    return dates;
}

// What a register document holds, read either from the windows (the class
// window's controls, and the document the dates window writes into) or from
// the file on disk.
struct Doc {
    QString className;
    QList<bool> days;
    QList<QStringList> pupils;
    aClass dates;

    bool operator==(const Doc &) const = default;
};

QDebug operator<<(QDebug debug, const Doc &doc)
{
    debug.nospace() << doc.className << ' ' << doc.days << ' ' << doc.pupils << " session "
                    << doc.dates.sessionStartDate() << '-' << doc.dates.sessionStopDate();
    return debug;
}

const QStringList Forenames = { "amy", "bob", "cy", "dee", "eve", "fay", "gus", "hal" };
const QStringList Surnames = { "adams", "mcbain", "o'neill", "smith-jones", "zed", "ng" };
const QStringList Forms = { "7A", "8B", "10C", "" };

} // namespace

// Seeded random walks of a teacher's actions through real keys and clicks,
// in the class window and the dates window, checked after every step
// against the document as the windows show it and as the file holds it:
// whenever the two differ, the modified mark shows, Save is offered and
// Quit asks; right after a Save or a Revert, or after Undo has gone back to
// the saved point with nothing else changed since, the mark is gone. Text
// typed into the name and form class fields never marks the document. The
// document object says what changed: every part of its record that a step
// changed was signalled, and the mark's signal agrees with the mark. The
// walk's seed names each row, so a failure can be replayed.
class TestClassWindowModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void walk_data();
    void walk();

private:
    using Step = std::function<void()>;

    Doc shownDoc() const;
    Doc savedDoc() const;
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    int pick(int n) { return int(m_random.bounded(n)); }

    void addPupil();
    void deleteRow();
    void clearOrUndoClear();
    void undo();
    void redo();
    void typeClassName();
    void typeEntryField();
    void toggleDay();
    void changeFormYears();
    void importPupils();
    void save();
    void revert();
    void undoBackToTheSave();
    void checkQuitAsks();
    void useDatesWindow();
    void importDates();

    void pickDate(DatesWindow *dates);
    void renameRow(DatesWindow *dates);
    void switchRow(DatesWindow *dates);
    void resetTab(DatesWindow *dates);
    void setAsDefault(DatesWindow *dates);
    QTabWidget *goToTab(DatesWindow *dates, int tab);

    void beforeStep();
    void check(const char *step);
    void checkShowsTheDocument(const char *step);
    void checkSignals(const char *step);
    void checkClean(const char *step);

    AppFixture f;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
    QString m_importFile;
    QString m_otherDocument;
    QRandomGenerator m_random;
    // The document as it was before the step, and what it said since.
    aClass m_recordBefore;
    bool m_markedBefore = false;
    std::unique_ptr<QSignalSpy> m_classNameSignals;
    std::unique_ptr<QSignalSpy> m_daysSignals;
    std::unique_ptr<QSignalSpy> m_pupilsSignals;
    std::unique_ptr<QSignalSpy> m_datesSignals;
    std::unique_ptr<QSignalSpy> m_modifiedSignals;
    // A change since the last save that no Undo takes back.
    bool m_pendingSinceSave = false;
    // Undoable edits made since the last save, in order.
    int m_editsSinceSave = 0;
    QStringList m_log;
};

void TestClassWindowModel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = m_dir->filePath(QStringLiteral("Walk.qld"));
    m_importFile = m_dir->filePath(QStringLiteral("list.csv"));
    QFile csv(m_importFile);
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("Surname,Forenames,Form\r\nquinn,ida,9D\r\nbaker,joe,9D\r\n");
    csv.close();
    m_otherDocument = m_dir->filePath(QStringLiteral("other.qld"));
    aClass other;
    other.setClassName(QStringLiteral("Other"));
    other.setSessionStartDate(QDate(2027, 9, 6));
    other.setSessionStopDate(QDate(2028, 7, 21));
    for (int i = 0; i < aClass::TableSize; ++i) {
        other.setHolidayName(i, QStringLiteral("Break %1").arg(i));
        other.setHolidayStopDate(i, QDate(2027, 10, 1).addDays(14 * i));
        other.setHolidayStartDate(i, QDate(2027, 10, 8).addDays(14 * i));
        other.setHolidayDateEnabled(i, i % 2 == 0);
        other.setEventDate(i, QDate(2027, 11, 1).addDays(i));
        other.setEventDateEnabled(i, i % 3 == 0);
    }
    QFile otherFile(m_otherDocument);
    QVERIFY(otherFile.open(QIODevice::WriteOnly));
    QVERIFY(RegisterDocument::write(other, &otherFile));
    otherFile.close();
    f.start();
    ClassDocument &document = f.document();
    m_classNameSignals = std::make_unique<QSignalSpy>(&document, &ClassDocument::classNameChanged);
    m_daysSignals = std::make_unique<QSignalSpy>(&document, &ClassDocument::daysChanged);
    m_pupilsSignals = std::make_unique<QSignalSpy>(&document, &ClassDocument::pupilsChanged);
    m_datesSignals = std::make_unique<QSignalSpy>(&document, &ClassDocument::datesChanged);
    m_modifiedSignals
        = std::make_unique<QSignalSpy>(&document.state(), &DocumentState::modifiedChanged);
    DialogService::queueFileName(m_file);
    f.app->menuItem(QStringLiteral("FileSaveAs"))->trigger();
    QVERIFY(QFileInfo::exists(m_file));
    m_pendingSinceSave = false;
    m_editsSinceSave = 0;
    m_log.clear();
}

void TestClassWindowModel::cleanup()
{
    m_classNameSignals.reset();
    m_daysSignals.reset();
    m_pupilsSignals.reset();
    m_datesSignals.reset();
    m_modifiedSignals.reset();
    f.stop();
    m_dir.reset();
}

void TestClassWindowModel::walk_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    for (quint32 seed : { 1u, 7u, 4242u, 20261213u })
        QTest::addRow("seed %u", seed) << seed << 300;
}

void TestClassWindowModel::walk()
{
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    m_random.seed(seed);
    const QList<std::pair<const char *, Step>> actions = {
        { "add pupil", [this] { addPupil(); } },
        { "add pupil", [this] { addPupil(); } },
        { "delete row", [this] { deleteRow(); } },
        { "delete row", [this] { deleteRow(); } },
        { "clear list", [this] { clearOrUndoClear(); } },
        { "undo", [this] { undo(); } },
        { "undo", [this] { undo(); } },
        { "redo", [this] { redo(); } },
        { "type class name", [this] { typeClassName(); } },
        { "type class name", [this] { typeClassName(); } },
        { "type name or form class", [this] { typeEntryField(); } },
        { "type name or form class", [this] { typeEntryField(); } },
        { "toggle day", [this] { toggleDay(); } },
        { "form years", [this] { changeFormYears(); } },
        { "import", [this] { importPupils(); } },
        { "save", [this] { save(); } },
        { "revert", [this] { revert(); } },
        { "undo back to the save", [this] { undoBackToTheSave(); } },
        { "quit", [this] { checkQuitAsks(); } },
        { "dates window", [this] { useDatesWindow(); } },
        { "dates window", [this] { useDatesWindow(); } },
        { "import dates", [this] { importDates(); } },
    };
    for (int i = 0; i < steps; ++i) {
        const auto &[name, step] = actions.at(pick(int(actions.size())));
        m_log.append(QString::fromLatin1(name));
        beforeStep();
        step();
        if (QTest::currentTestFailed())
            break;
        check(name);
        if (QTest::currentTestFailed())
            break;
    }
    if (QTest::currentTestFailed())
        qWarning("seed %u, steps: %s", seed, qPrintable(m_log.join(QStringLiteral(", "))));
}

Doc TestClassWindowModel::shownDoc() const
{
    Doc doc;
    doc.className = f.window->className->text();
    for (QCheckBox *day : f.window->daySeen)
        doc.days.append(day->isChecked());
    for (int i = 0; i < f.window->ListBox1->rowCount(); ++i)
        doc.pupils.append(f.row(i));
    doc.dates = datesOf(f.document().theClass());
    return doc;
}

Doc TestClassWindowModel::savedDoc() const
{
    aClass c;
    if (!RegisterDocument::readFile(m_file, c).ok)
        return Doc { QStringLiteral("<unreadable>"), {}, {}, {} };
    Doc doc;
    doc.className = c.className();
    for (int i = 0; i < 5; ++i)
        doc.days.append(c.daysClassIsSeen(i));
    for (int i = 0; i < c.pupilCount(); ++i) {
        const pupil p = c.thePupil(i);
        doc.pupils.append({ p.forename(), p.surname(), p.regClass() });
    }
    doc.dates = datesOf(c);
    return doc;
}

// As the teacher's keys do, a key reaches the window only while it is the
// active one.
void TestClassWindowModel::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    f.window->activateWindow();
    QTRY_VERIFY(f.window->isActiveWindow());
    QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : f.window;
    QTest::keyClick(to, key, modifiers);
}

// Typing in the name field is undoable until Return adds the pupil, which
// empties the history.
void TestClassWindowModel::addPupil()
{
    const QString name = Forenames.at(pick(int(Forenames.size()))) + QLatin1Char(' ')
        + Surnames.at(pick(int(Surnames.size())));
    f.addPupil(name, Forms.at(pick(int(Forms.size()))));
    DialogService::clearScript();
    m_pendingSinceSave = true;
    m_editsSinceSave = 0;
}

void TestClassWindowModel::deleteRow()
{
    HoverListbox *list = f.window->ListBox1;
    if (list->rowCount() == 0)
        return;
    // Selected from the keyboard: two clicks in quick succession would be
    // a double click, which takes the row back into the name field.
    const int row = pick(list->rowCount());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Delete);
    if (m_editsSinceSave >= 0)
        ++m_editsSinceSave;
}

void TestClassWindowModel::clearOrUndoClear()
{
    if (!f.window->clearListBox->isEnabled())
        return;
    QTest::mouseClick(f.window->clearListBox, Qt::LeftButton);
    m_pendingSinceSave = true;
    m_editsSinceSave = 0;
}

void TestClassWindowModel::undo()
{
    f.window->nameEditField->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    m_editsSinceSave = -1;
}

void TestClassWindowModel::redo()
{
    f.window->nameEditField->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    m_editsSinceSave = -1;
}

void TestClassWindowModel::typeClassName()
{
    SelectAllField *field = f.window->className;
    field->setFocus();
    field->end(false);
    const int letters = 1 + pick(3);
    for (int i = 0; i < letters; ++i)
        QTest::keyClick(field, char('a' + pick(26)));
    if (m_editsSinceSave >= 0)
        ++m_editsSinceSave;
}

// Text that only prepares a pupil's entry is not saved: typing it neither
// marks the document nor makes Quit ask. It can still be undone.
void TestClassWindowModel::typeEntryField()
{
    SelectAllField *field
        = pick(2) && f.window->regClass->isEnabled() ? f.window->regClass : f.window->nameEditField;
    field->setFocus();
    field->end(false);
    const int letters = 1 + pick(3);
    for (int i = 0; i < letters; ++i)
        QTest::keyClick(field, char('a' + pick(26)));
    QVERIFY2(f.document().isModified() == m_markedBefore, "typing an entry changed the mark");
    QCOMPARE(f.window->isWindowModified(), m_markedBefore);
    if (m_editsSinceSave >= 0)
        ++m_editsSinceSave;
}

void TestClassWindowModel::toggleDay()
{
    QTest::mouseClick(f.window->daySeen[pick(5)], Qt::LeftButton);
    m_pendingSinceSave = true;
}

void TestClassWindowModel::changeFormYears()
{
    f.window->nameEditField->setFocus();
    press(pick(2) ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
    m_pendingSinceSave = true;
}

// The list's context menu, opened from the keyboard: its first row; the
// preview is taken with Return, or left with Escape when every row is
// already in the list and there is nothing to take.
void TestClassWindowModel::importPupils()
{
    DialogService::queueFileName(m_importFile);
    whenActive<QMenu>([](QMenu *menu) {
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    whenActive<ClassListPreview>([](ClassListPreview *preview) {
        const bool any = preview->model()->addedCount() > 0;
        QTest::keyClick(preview, any ? Qt::Key_Return : Qt::Key_Escape);
    });
    f.window->ListBox1->setFocus();
    QTest::keyClick(f.window->ListBox1, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    DialogService::clearScript();
    if (m_editsSinceSave >= 0)
        ++m_editsSinceSave;
}

// Saved from wherever the focus is, so typing can go on in the same field.
// The file reads back as the very document, full names and all.
void TestClassWindowModel::save()
{
    press(Qt::Key_S, Qt::ControlModifier);
    checkClean("save");
    aClass read;
    QVERIFY(RegisterDocument::readFile(m_file, read).ok);
    QVERIFY2(read == f.document().theClass(), "the saved file reads back as another document");
}

void TestClassWindowModel::revert()
{
    QAction *item = f.app->menuItem(QStringLiteral("FileRevert"));
    f.app->enableMenuItems();
    if (!item->isEnabled())
        return;
    DialogService::queueButton(0);
    item->trigger();
    DialogService::clearScript();
    checkClean("revert");
}

// Undoable edits alone since the save: as many Undos as it takes bring the
// window back to the file, and the mark goes with them.
void TestClassWindowModel::undoBackToTheSave()
{
    if (m_pendingSinceSave || m_editsSinceSave < 0)
        return;
    for (int i = 0; i < m_editsSinceSave && shownDoc() != savedDoc(); ++i) {
        f.window->nameEditField->setFocus();
        press(Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(shownDoc(), savedDoc());
    m_editsSinceSave = 0;
    checkClean("undo back to the save");
}

// Quit with unsaved work asks, and Cancel keeps everything.
void TestClassWindowModel::checkQuitAsks()
{
    if (!f.window->isWindowModified())
        return;
    const Doc before = shownDoc();
    DialogService::clearScript();
    DialogService::queueButton(2);
    f.window->nameEditField->setFocus();
    press(Qt::Key_Q, Qt::ControlModifier);
    const QList<DialogService::Message> shown = f.dialogs();
    DialogService::clearScript();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().message.contains(QStringLiteral("before quitting")));
    QVERIFY(f.window->isVisible());
    QCOMPARE(shownDoc(), before);
}

// Options > Set Dates from its shortcut: one to three things done in the
// dates window, then Close.
void TestClassWindowModel::useDatesWindow()
{
    bool shown = false;
    whenActive<DatesWindow>([this, &shown](DatesWindow *dates) {
        shown = true;
        const int actions = 1 + pick(3);
        for (int i = 0; i < actions && !QTest::currentTestFailed(); ++i) {
            switch (pick(5)) {
            case 0:
                pickDate(dates);
                break;
            case 1:
                renameRow(dates);
                break;
            case 2:
                switchRow(dates);
                break;
            case 3:
                resetTab(dates);
                break;
            default:
                setAsDefault(dates);
                break;
            }
        }
        QTest::mouseClick(
            dates->findChild<QPushButton *>(QStringLiteral("closeDatesWindow")), Qt::LeftButton);
    });
    f.window->nameEditField->setFocus();
    press(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(shown);
    QVERIFY(!QApplication::activeModalWidget());
    // Not undoable; Reset, which restores without marking, counts as well.
    m_pendingSinceSave = true;
}

QTabWidget *TestClassWindowModel::goToTab(DatesWindow *dates, int tab)
{
    auto *tabs = dates->findChild<QTabWidget *>(QStringLiteral("TabPanel1"));
    tabs->setCurrentIndex(tab);
    return tabs;
}

// A date field's calendar, from the keyboard: a few moves, then Return to
// take the day or Escape to leave the date as it was.
void TestClassWindowModel::pickDate(DatesWindow *dates)
{
    const int tab = pick(3);
    goToTab(dates, tab);
    QString name;
    if (tab == 0)
        name = pick(2) ? QStringLiteral("sessionStartDate") : QStringLiteral("sessionStopDate");
    else if (tab == 1)
        name = (pick(2) ? QStringLiteral("HolStopDate%1") : QStringLiteral("HolStartDate%1"))
                   .arg(pick(10));
    else
        name = QStringLiteral("eventDate%1").arg(pick(10));
    auto *field = dates->findChild<QLineEdit *>(name);
    QVERIFY(field);
    if (!field->isEnabled())
        return;
    const int moves = pick(40);
    const bool confirm = pick(4) != 0;
    bool shown = false;
    whenActive<calendarPU>([&](calendarPU *calendar) {
        shown = true;
        QWidget *grid = calendar->findChild<QWidget *>(QStringLiteral("dayGrid"));
        const Qt::Key keys[] = { Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_PageDown };
        for (int i = 0; i < moves; ++i)
            QTest::keyClick(grid, keys[pick(4)]);
        QTest::keyClick(grid, confirm ? Qt::Key_Return : Qt::Key_Escape);
    });
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Space);
    QVERIFY(shown);
}

// A holiday or event renamed from the keyboard, or the name dialog
// cancelled.
void TestClassWindowModel::renameRow(DatesWindow *dates)
{
    static const QStringList names = { "Half term", "Trip", "INSET day", "Sports day", "" };
    const bool holiday = pick(2);
    goToTab(dates, holiday ? 1 : 2);
    auto *label = dates->findChild<QLabel *>(
        (holiday ? QStringLiteral("HolidayName%1") : QStringLiteral("eventName%1")).arg(pick(10)));
    QVERIFY(label);
    const QString name = names.at(pick(int(names.size())));
    const bool ok = pick(4) != 0;
    bool shown = false;
    whenActive<inputBox>([&](inputBox *box) {
        shown = true;
        auto *edit = box->findChild<QLineEdit *>(QStringLiteral("EditField1"));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, ok ? Qt::Key_Return : Qt::Key_Escape);
    });
    label->setFocus();
    QTest::keyClick(label, Qt::Key_F2);
    QVERIFY(shown);
}

// A holiday or event switched off or on.
void TestClassWindowModel::switchRow(DatesWindow *dates)
{
    const bool holiday = pick(2);
    goToTab(dates, holiday ? 1 : 2);
    auto *box = dates->findChild<QCheckBox *>(
        (holiday ? QStringLiteral("holidayDateEnabled%1") : QStringLiteral("eventActive%1"))
            .arg(pick(10)));
    QVERIFY(box);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
}

// Reset of a tab, answered Throw away or, now and then, Don't do it.
void TestClassWindowModel::resetTab(DatesWindow *dates)
{
    goToTab(dates, pick(3));
    DialogService::clearScript();
    DialogService::queueButton(pick(3) == 0 ? 1 : 0);
    QTest::mouseClick(
        dates->findChild<QPushButton *>(QStringLiteral("ResetButton")), Qt::LeftButton);
    QCOMPARE(f.dialogs().size(), 1);
    DialogService::clearScript();
}

// The tab's dates become the defaults for new documents; the document
// itself does not change.
void TestClassWindowModel::setAsDefault(DatesWindow *dates)
{
    goToTab(dates, pick(3));
    const aClass before = f.document().theClass();
    const bool marked = f.document().isModified();
    QTest::mouseClick(
        dates->findChild<QPushButton *>(QStringLiteral("makeDefaults")), Qt::LeftButton);
    QVERIFY(f.document().theClass() == before);
    QCOMPARE(f.document().isModified(), marked);
}

// File > Import dates, from another register document.
void TestClassWindowModel::importDates()
{
    DialogService::clearScript();
    DialogService::queueFileName(m_otherDocument);
    f.app->menuItem(QStringLiteral("FileImportdates"))->trigger();
    QVERIFY(f.dialogs().isEmpty());
    DialogService::clearScript();
    m_pendingSinceSave = true;
}

void TestClassWindowModel::beforeStep()
{
    m_recordBefore = f.document().theClass();
    m_markedBefore = f.document().isModified();
    for (QSignalSpy *spy : { m_classNameSignals.get(), m_daysSignals.get(), m_pupilsSignals.get(),
             m_datesSignals.get(), m_modifiedSignals.get() })
        spy->clear();
}

void TestClassWindowModel::check(const char *step)
{
    f.app->enableMenuItems();
    const bool marked = f.window->isWindowModified();
    QVERIFY2(marked == f.document().isModified(), step);
    // Save also stays for a change of the document still there to undo.
    QVERIFY2(f.app->menuItem(QStringLiteral("FileSave"))->isEnabled()
            == (marked || f.window->undoStack().hasChangeToUndo()),
        step);
    if (shownDoc() != savedDoc()) {
        QVERIFY2(marked,
            qPrintable(QStringLiteral("after %1 the window differs from the file, unmarked")
                    .arg(QLatin1String(step))));
    }
    checkShowsTheDocument(step);
    QCOMPARE(f.document().file(), QFileInfo(m_file).absoluteFilePath());
    QCOMPARE(f.window->windowTitle(), f.document().title() + QStringLiteral("[*]"));
    checkSignals(step);
}

// The class window shows exactly the document: its rows, class name, days
// and count, whatever the step did.
void TestClassWindowModel::checkShowsTheDocument(const char *step)
{
    const aClass &record = f.document().theClass();
    const auto differs = [step](const char *what) {
        return QStringLiteral("after %1 the window's %2 differ from the document's")
            .arg(QLatin1String(step), QLatin1String(what))
            .toUtf8();
    };
    QList<QStringList> rows;
    for (const pupil &p : record.pupils())
        rows.append({ p.forename(), p.surname(), p.regClass() });
    QList<QStringList> shown;
    for (int i = 0; i < f.window->ListBox1->rowCount(); ++i)
        shown.append(f.row(i));
    QVERIFY2(shown == rows, differs("rows").constData());
    QVERIFY2(f.window->className->text() == record.className(), differs("class name").constData());
    for (int i = 0; i < 5; ++i)
        QVERIFY2(f.window->daySeen[i]->isChecked() == record.daysClassIsSeen(i),
            differs("days").constData());
    QVERIFY2(f.window->numberOfStudentsinTheList->text().toInt() == record.pupilCount(),
        differs("count").constData());
}

// Every part of the record that the step changed was signalled, and the
// mark's signal, when it came, ended where the mark is.
void TestClassWindowModel::checkSignals(const char *step)
{
    const aClass &now = f.document().theClass();
    const aClass &before = m_recordBefore;
    const auto unsignalled = [step](const char *part) {
        return QStringLiteral("after %1 the document's %2 changed unsignalled")
            .arg(QLatin1String(step), QLatin1String(part))
            .toUtf8();
    };
    if (!(datesOf(now) == datesOf(before)))
        QVERIFY2(!m_datesSignals->isEmpty(), unsignalled("dates").constData());
    bool daysDiffer = false;
    for (int i = 0; i < aClass::WeekdaySlots; ++i)
        daysDiffer = daysDiffer || now.daysClassIsSeen(i) != before.daysClassIsSeen(i);
    if (daysDiffer)
        QVERIFY2(!m_daysSignals->isEmpty(), unsignalled("days").constData());
    bool pupilsDiffer = now.pupilCount() != before.pupilCount();
    for (int i = 0; !pupilsDiffer && i < now.pupilCount(); ++i)
        pupilsDiffer = !(now.thePupil(i) == before.thePupil(i));
    if (pupilsDiffer)
        QVERIFY2(!m_pupilsSignals->isEmpty(), unsignalled("pupils").constData());
    if (now.className() != before.className())
        QVERIFY2(!m_classNameSignals->isEmpty(), unsignalled("class name").constData());
    const bool marked = f.document().isModified();
    if (m_modifiedSignals->isEmpty())
        QVERIFY2(marked == m_markedBefore, step);
    else
        QVERIFY2(m_modifiedSignals->last().at(0).toBool() == marked, step);
}

void TestClassWindowModel::checkClean(const char *step)
{
    QCOMPARE(shownDoc(), savedDoc());
    QVERIFY2(!f.window->isWindowModified(), step);
    QVERIFY2(!f.document().isModified(), step);
    m_pendingSinceSave = false;
    m_editsSinceSave = 0;
}

QTEST_MAIN(TestClassWindowModel)
#include "tst_classwindowmodel.moc"
