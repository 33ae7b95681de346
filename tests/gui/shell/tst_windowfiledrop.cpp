/*
 * Tests the class window's handling of files dropped on it. A drag-enter and then a drop event,
 * both carrying file URLs, are sent to the whole window, the list's viewport or a field. init
 * starts the application fixture and makes a fresh temporary folder for written documents, and
 * cleanup stops the fixture and removes that folder. kinds checks the kind chosen from a file name
 * alone. The other tests check that a document opens (after the save question when there are
 * unsaved changes), that a calendar or class list goes through its preview, that a refused drop
 * shows one note and changes nothing, and that plain text still reaches a field.
 */
#include "core/documents/documentstate.h"
#include "core/model/aclass.h"
#include "core/model/pupil.h"
#include "gui/classwindow/classlistpreview.h"
#include "gui/classwindow/windowfiledrop.h"
#include "gui/dates/icalendarpreview.h"
#include "gui/shell/recentfiles.h"
#include "support/appfixture.h"
#include "support/modaldriver.h"
#include "support/testfiles.h"

#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Files dropped on the class window, as the desktop delivers them: a drag
// that enters, then the drop, carrying the files' URLs.
class TestWindowFileDrop : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void kinds_data();
    void kinds();
    void documentOpens();
    void documentWaitsForTheSaveQuestion_data();
    void documentWaitsForTheSaveQuestion();
    void calendarGoesThroughItsPreview_data();
    void calendarGoesThroughItsPreview();
    void classListOnTheListGoesThroughTheImport();
    void refusedDropsChangeNothing_data();
    void refusedDropsChangeNothing();
    void textIntoAFieldIsStillText();

private:
    // Writes name.qld into the temporary folder with the given number of pupils, each forename Kim
    // and surname the class name plus index, so "Maths" with 3 gives Maths0, Maths1 and Maths2;
    // returns the path.
    QString writeClass(const QString &name, int pupils);
    // Drops the files on widget; true when both the drag and the drop were
    // taken.
    static bool drop(QWidget *widget, const QStringList &files);
    QWidget *target(const QString &where) const;

    AppFixture f;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestWindowFileDrop::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    f.start();
}

void TestWindowFileDrop::cleanup()
{
    f.stop();
    m_dir.reset();
}

QString TestWindowFileDrop::writeClass(const QString &name, int pupils)
{
    aClass c;
    c.setClassName(name);
    c.redimPupils(pupils);
    for (int i = 0; i < pupils; ++i) {
        pupil p;
        p.setForename(QStringLiteral("Kim"));
        p.setSurname(QStringLiteral("%1%2").arg(name).arg(i));
        p.setFullname(QStringLiteral("Kim ") + p.surname());
        c.setThePupil(i, p);
    }
    const QString path = m_dir->filePath(name + QStringLiteral(".qld"));
    putFile(path, documentBytes(c));
    return path;
}

bool TestWindowFileDrop::drop(QWidget *widget, const QStringList &files)
{
    // The drag and the drop share this one QMimeData, which lives on the stack for both
    // synchronous sendEvent calls.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    // The paths also go in as newline-joined text, so a field that took plain text drops would
    // receive them; documentOpens checks that the name field stays empty.
    data.setText(files.join(QLatin1Char('\n')));
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &dropped);
    return enter.isAccepted() && dropped.isAccepted();
}

// Maps a place named in the test data to the widget that gets the events.
QWidget *TestWindowFileDrop::target(const QString &where) const
{
    if (where == QLatin1String("list"))
        return f.window->ListBox1->viewport();
    if (where == QLatin1String("name field"))
        return f.window->nameEditField;
    if (where == QLatin1String("class name field"))
        return f.window->className;
    // "window" and any name not matched above both fall back to the whole window.
    return f.window;
}

// The extension decides the kind regardless of case; "qld" with no dot and a .qlp file both count
// as Unknown.
void TestWindowFileDrop::kinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    using K = WindowFileDrop::Kind;
    QTest::newRow("document") << "7A.qld" << int(K::Document);
    QTest::newRow("document, capitals") << "7A.QLD" << int(K::Document);
    QTest::newRow("calendar") << "term.ics" << int(K::Calendar);
    QTest::newRow("csv") << "roll.csv" << int(K::ClassList);
    QTest::newRow("workbook") << "roll.xlsx" << int(K::ClassList);
    QTest::newRow("spreadsheet") << "roll.ods" << int(K::ClassList);
    QTest::newRow("text") << "roll.txt" << int(K::ClassList);
    QTest::newRow("picture") << "photo.png" << int(K::Unknown);
    QTest::newRow("no extension") << "qld" << int(K::Unknown);
    QTest::newRow("preferences") << "qulPrefs.qlp" << int(K::Unknown);
}

void TestWindowFileDrop::kinds()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(int(WindowFileDrop::kindOf(name)), kind);
}

// Each round first opens Maths from the window, so a document is already open, then drops a
// different two-pupil document on the chosen target.
void TestWindowFileDrop::documentOpens()
{
    const QString maths = writeClass(QStringLiteral("Maths"), 3);
    for (const QString where : { "window", "list", "name field" }) {
        // Gives WOther.qld, LOther.qld and NOther.qld, one new file for each round.
        const QString other = writeClass(where.at(0).toUpper() + QStringLiteral("Other"), 2);
        QVERIFY(drop(target(QStringLiteral("window")), { maths }));
        // QTRY because the document opens after the drop events have returned.
        QTRY_COMPARE(f.document().file(), maths);
        QVERIFY2(drop(target(where), { other }), qPrintable(where));
        QTRY_COMPARE(f.document().file(), other);
        // Two rows show the dropped document replaced Maths and its three pupils.
        QCOMPARE(f.window->ListBox1->rowCount(), 2);
        QCOMPARE(f.app->recentFiles().files().first(), other);
        // Nothing was typed into the field.
        QCOMPARE(f.window->nameEditField->text(), QString());
    }
    QVERIFY(f.dialogs().isEmpty());
}

void TestWindowFileDrop::documentWaitsForTheSaveQuestion_data()
{
    // The row names give the meaning of the queued button numbers.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Don't Save") << 1 << true;
    QTest::newRow("Cancel") << 2 << false;
}

void TestWindowFileDrop::documentWaitsForTheSaveQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, opens);
    const QString maths = writeClass(QStringLiteral("Maths"), 3);
    // An unsaved pupil makes the document modified, so opening another must ask first.
    f.addPupil(QStringLiteral("amy adams"));
    DialogService::queueButton(answer);
    QVERIFY(drop(target(QStringLiteral("window")), { maths }));
    // The question comes once the drop has ended, before anything changes.
    QCOMPARE(f.dialogs().size(), 0);
    // Waits for the question, which is answered by the queued button.
    QTRY_COMPARE(f.dialogs().size(), 1);
    QVERIFY(f.dialogs().first().message.contains(QStringLiteral("before opening another")));
    // After Cancel the untitled document keeps its one typed pupil and stays modified.
    QCOMPARE(f.document().file(), opens ? maths : QString());
    QCOMPARE(f.window->ListBox1->rowCount(), opens ? 3 : 1);
    QCOMPARE(f.document().isModified(), !opens);
}

void TestWindowFileDrop::calendarGoesThroughItsPreview_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK imports") << true;
    QTest::newRow("Cancel changes nothing") << false;
}

void TestWindowFileDrop::calendarGoesThroughItsPreview()
{
    QFETCH(bool, accept);
    f.addPupil(QStringLiteral("amy adams"));
    f.document().setSessionStartDate(QDate(2026, 9, 1));
    f.document().setSessionStopDate(QDate(2027, 7, 16));
    // Marking the document written clears its modified state, so isModified below reflects only
    // the calendar import.
    f.document().state().markWritten();
    // A copy of the class, taken before the drop, to compare the holidays against.
    const aClass before = f.document().theClass();

    bool shown = false;
    // Runs once the calendar preview becomes active: it either accepts or presses Escape to
    // cancel.
    whenActive<ICalendarPreview>([&shown, accept](ICalendarPreview *preview) {
        shown = true;
        if (accept)
            preview->accept();
        else
            QTest::keyClick(preview, Qt::Key_Escape);
    });
    QVERIFY(drop(target(QStringLiteral("window")),
        { QStringLiteral(QUILLORY_FIXTURES "/icalendar/term-dates.ics") }));
    QTRY_VERIFY(shown);
    // The document is read only after the modal preview has closed.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    const aClass &after = f.document().theClass();
    bool datesChanged = false;
    // Ten holiday slots are compared; a change in any stop date or name counts as the dates
    // changing.
    for (int i = 0; i < 10; ++i) {
        datesChanged = datesChanged || after.HolidayStopDate(i) != before.HolidayStopDate(i)
            || after.holidayName(i) != before.holidayName(i);
    }
    QCOMPARE(datesChanged, accept);
    QCOMPARE(f.document().isModified(), accept);
    // Neither answer touches the pupil list.
    QCOMPARE(f.surnames(), QStringList { "Adams" });
}

void TestWindowFileDrop::classListOnTheListGoesThroughTheImport()
{
    const QString list = QStringLiteral(QUILLORY_FIXTURES "/import/class-list.csv");
    bool shown = false;
    // Escape cancels the class-list preview, so nothing may be imported.
    whenActive<ClassListPreview>([&shown](ClassListPreview *preview) {
        shown = true;
        QTest::keyClick(preview, Qt::Key_Escape);
    });
    QVERIFY(drop(target(QStringLiteral("list")), { list }));
    QTRY_VERIFY(shown);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The empty new document stays empty and unmodified after the cancelled import.
    QCOMPARE(f.window->ListBox1->rowCount(), 0);
    QVERIFY(!f.document().isModified());
}

void TestWindowFileDrop::refusedDropsChangeNothing_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("message");
    // Each row pairs the dropped names and the place they land with the note expected; two
    // documents at once are refused too.
    QTest::newRow("unknown kind") << QStringList { "photo.png" } << "window"
                                  << "Quillory cannot use “photo.png”.";
    QTest::newRow("unknown kind on the list") << QStringList { "photo.png" } << "list"
                                              << "Quillory cannot use “photo.png”.";
    QTest::newRow("class list beside the list") << QStringList { "roll.csv" } << "class name field"
                                                << "“roll.csv” was not imported.";
    QTest::newRow("two documents") << QStringList { "A.qld", "B.qld" } << "window"
                                   << "Drop one file at a time.";
}

void TestWindowFileDrop::refusedDropsChangeNothing()
{
    QFETCH(QStringList, names);
    QFETCH(QString, where);
    QFETCH(QString, message);
    f.addPupil(QStringLiteral("amy adams"));
    QStringList files;
    for (const QString &name : names) {
        files << m_dir->filePath(name);
        // .qld names get the bytes of a real two-pupil document, so only the count of files can
        // make the drop refused; other names get one byte.
        putFile(files.last(),
            name.endsWith(QLatin1String(".qld")) ? contents(writeClass(QStringLiteral("X"), 2))
                                                 : QByteArray("x"));
    }
    // A refused drop still accepts both events; the refusal arrives afterwards as a note.
    QVERIFY(drop(target(where), files));
    QTRY_COMPARE(f.dialogs().size(), 1);
    QCOMPARE(f.dialogs().first().message, message);
    QCOMPARE(f.dialogs().first().icon, DialogService::Icon::Note);
    QCOMPARE(f.surnames(), QStringList { "Adams" });
    QCOMPARE(f.document().file(), QString());
    QCOMPARE(f.window->className->text(), QString());
    // The typed pupil remains unsaved, so the document is still modified.
    QVERIFY(f.document().isModified());
}

// Text dragged into a field is the field's own business.
void TestWindowFileDrop::textIntoAFieldIsStillText()
{
    // Plain text only, with no URLs, so no file handling applies.
    QMimeData data;
    data.setText(QStringLiteral("Maths"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.window->className, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.window->className, &dropped);
    QCOMPARE(f.window->className->text(), QStringLiteral("Maths"));
    // Gives any deferred drop handling time to show a dialog before the check that none appeared.
    QTest::qWait(20);
    QVERIFY(f.dialogs().isEmpty());
}

QTEST_MAIN(TestWindowFileDrop)
#include "tst_windowfiledrop.moc"
