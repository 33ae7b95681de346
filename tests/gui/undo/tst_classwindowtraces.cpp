#include "core/documents/documentstate.h"
#include "core/undo/exceptionreporter.h"
#include "core/undo/runtimeexceptionplus.h"
#include "support/appfixture.h"

#include <QtTest>

// The trace the exception reporter shows when recording an edit fails in
// the class window itself. The window stops the exception where it records
// (it must not cross Qt's frames), inside the field's key handling that is
// still running; the trace names every layer of the kit the key passed, as
// it does when nothing stops the exception on its way out.
class TestClassWindowTraces : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void recordingFailureIsTracedThroughTheKey_data();
    void recordingFailureIsTracedThroughTheKey();
    void nestedLoopKeepsItsOwnTrace();

private:
    // The next recording on the window's stack throws once.
    void failNextRecording();

    AppFixture f;
    bool m_armed = false;
};

void TestClassWindowTraces::init()
{
    f.start();
    m_armed = false;
    // The stack tells its window after every Record, which tells the
    // document; the refusal comes from there, inside UndoStack::Record.
    connect(&f.document().state(), &DocumentState::changeRecorded, this, [this] {
        if (!m_armed)
            return;
        m_armed = false;
        throw RuntimeException(QStringLiteral("the stack refused the edit"));
    });
}

void TestClassWindowTraces::cleanup()
{
    f.document().state().disconnect(this);
    f.stop();
}

void TestClassWindowTraces::failNextRecording()
{
    m_armed = true;
}

void TestClassWindowTraces::recordingFailureIsTracedThroughTheKey_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("trace");

    const QString cr(QChar(13));
    const QString record = cr + "UndoStack.Record";
    const QString keyDown = cr + "UndoableEditField.KeyDown";
    const QString typed = record + cr + "UndoableEditField.Typed" + keyDown;
    const QString deleted = record + cr + "UndoableEditField.Deleted" + keyDown;
    const QString pupilName = QStringLiteral("nameEditField");
    QTest::newRow("typing a pupil's name") << pupilName << QString() << int(Qt::Key_A) << typed;
    QTest::newRow("deleting in the pupil's name")
        << pupilName << QStringLiteral("amy") << int(Qt::Key_Backspace) << deleted;
    QTest::newRow("typing a form class")
        << QStringLiteral("regClass") << QString() << int(Qt::Key_3) << typed;
    QTest::newRow("typing the class name")
        << QStringLiteral("className") << QString() << int(Qt::Key_M) << typed;
}

void TestClassWindowTraces::recordingFailureIsTracedThroughTheKey()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, trace);
    auto *edit = f.window->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    edit->setFocus();
    if (!before.isEmpty())
        QTest::keyClicks(edit, before);
    // The key under test begins a run of its own, which is recorded.
    QTest::keyClick(edit, Qt::Key_End);
    DialogService::clearScript();

    failNextRecording();
    QTest::keyClick(edit, Qt::Key(key));

    QCOMPARE(f.dialogs().size(), 1);
    const DialogService::Message shown = f.dialogs().first();
    QCOMPARE(shown.title, QStringLiteral("Unexpected error"));
    QVERIFY2(shown.message.contains(QStringLiteral("the stack refused the edit")),
        qPrintable(shown.message));
    // Stopped by the window's recording, traced from the stack out to the
    // key press that brought the edit.
    ExceptionReporter::Report expected { QStringLiteral("InputWindow.Field.Modified"),
        QStringLiteral("the stack refused the edit"), trace };
    QString described = ExceptionReporter::describe(expected);
    described.replace(QLatin1Char('\n'), QChar(13));
    QVERIFY2(shown.explanation.endsWith(described), qPrintable(shown.explanation));

    // The run goes on: the field takes the next key and records it.
    DialogService::clearScript();
    QTest::keyClick(edit, Qt::Key_Z);
    QVERIFY(edit->text().endsWith(QLatin1Char('z')));
    QVERIFY(f.dialogs().isEmpty());
}

// A key press that opens a modal window (here the message about the
// failure itself) does not lend its layers to what goes wrong inside that
// window's own event loop.
void TestClassWindowTraces::nestedLoopKeepsItsOwnTrace()
{
    QList<ExceptionReporter::Report> reports;
    ExceptionReporter::setHandler([&](const ExceptionReporter::Report &report) {
        reports.append(report);
        if (reports.size() > 1)
            return;
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            ExceptionReporter::contain("Nested.Handler",
                [] { throw RuntimeException(QStringLiteral("inside the nested loop")); });
            loop.quit();
        });
        loop.exec();
    });
    f.window->nameEditField->setFocus();
    failNextRecording();
    QTest::keyClick(f.window->nameEditField, Qt::Key_A);
    ExceptionReporter::setHandler({});

    QCOMPARE(reports.size(), 2);
    QCOMPARE(reports.at(0).where, QStringLiteral("InputWindow.Field.Modified"));
    QVERIFY2(reports.at(0).trace.endsWith(QStringLiteral("UndoableEditField.KeyDown")),
        qPrintable(reports.at(0).trace));
    QCOMPARE(reports.at(1).where, QStringLiteral("Nested.Handler"));
    QCOMPARE(reports.at(1).trace, QString());
}

QTEST_MAIN(TestClassWindowTraces)
#include "tst_classwindowtraces.moc"
