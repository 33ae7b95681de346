/*
 * Tests ExceptionReporter. contain and shield run a callable, stop whatever it throws and hand one
 * Report (where, message and trace) to the installed handler. init installs a handler that
 * collects reports into a member list, and cleanup installs an empty one. The rows nest
 * RuntimeExceptionPlus::guard calls to check how guard's trace names reach the report. describe
 * turns a Report into the text a user would see.
 */
#include "core/undo/exceptionreporter.h"

#include <QTest>

#include <new>

using ExceptionReporter::Report;

class TestExceptionReporter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void containPassesResultsThrough();
    void containEndsTheChain_data();
    void containEndsTheChain();
    void shieldNamesItselfOnce();
    void failingReporterStillContains();
    void emptyHandlerRestoresTheDefault();
    void describeShowsOneTraceNamePerLine();

private:
    // Filled by the handler installed in init and cleared before each test function.
    QList<Report> reports;
};

void TestExceptionReporter::init()
{
    reports.clear();
    // The lambda captures this, so cleanup replaces it once each test function ends.
    ExceptionReporter::setHandler([this](const Report &report) { reports.append(report); });
}

void TestExceptionReporter::cleanup()
{
    ExceptionReporter::setHandler({});
}

void TestExceptionReporter::containPassesResultsThrough()
{
    QCOMPARE(ExceptionReporter::contain("Here", [] { return 7; }), 7);
    QVERIFY(reports.isEmpty());
}

// The kind of exception each data row throws inside contain.
enum class Thrown { Runtime, Traced, Foreign, Unknown };
Q_DECLARE_METATYPE(Thrown)

void TestExceptionReporter::containEndsTheChain_data()
{
    QTest::addColumn<Thrown>("thrown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("trace");
    QTest::newRow("kit exception") << Thrown::Runtime << "boom" << "";
    // Trace names are each preceded by '\r'. Here only the inner guard's name appears, because
    // contain adds none of its own.
    QTest::newRow("kit exception with a trace") << Thrown::Traced << "boom" << "\rUndoStack.Record";
    // A standard exception's message is its what() text, taken at run time, and guard still adds a
    // trace to it.
    QTest::newRow("standard exception with a trace")
        << Thrown::Foreign << QString::fromLatin1(std::bad_alloc().what()) << "\rUndoStack.Record";
    // A throw that is not an exception type is reported with this fixed message and an empty
    // trace.
    QTest::newRow("anything else") << Thrown::Unknown << "An unknown error occurred." << "";
}

// Whatever is thrown stops in contain, which reports it once, as it is,
// adds nothing to its trace and answers a value-initialised result.
void TestExceptionReporter::containEndsTheChain()
{
    QFETCH(Thrown, thrown);
    QFETCH(QString, message);
    QFETCH(QString, trace);

    // The callable returns int, so contain returns int. Every row throws, so the expected result
    // is a value-initialised 0.
    const int result = ExceptionReporter::contain("Window.keyPressEvent", [&]() -> int {
        switch (thrown) {
        case Thrown::Runtime:
            throw RuntimeException(QStringLiteral("boom"));
        case Thrown::Traced:
            return RuntimeExceptionPlus::guard("UndoStack.Record", []() -> int {
                throw RuntimeException(QStringLiteral("boom"));
            });
        case Thrown::Foreign:
            return RuntimeExceptionPlus::guard("UndoStack.Record",
                                               []() -> int { throw std::bad_alloc(); });
        case Thrown::Unknown:
            throw 42;
        }
        // No row reaches this return. It only gives the lambda a result on every path.
        return 7;
    });

    QCOMPARE(result, 0);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().where, QStringLiteral("Window.keyPressEvent"));
    QCOMPARE(reports.first().message, message);
    QCOMPARE(reports.first().trace, trace);
}

void TestExceptionReporter::shieldNamesItselfOnce()
{
    // Unlike contain, shield adds its own name to the trace, after the inner guard's name. It
    // answers false when an exception was stopped.
    const bool taken = ExceptionReporter::shield("UndoableEditField.KeyDown", []() -> bool {
        return RuntimeExceptionPlus::guard("UndoableEditField.Typed", []() -> bool {
            throw RuntimeException(QStringLiteral("refused"));
        });
    });

    QVERIFY(!taken);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().where, QStringLiteral("UndoableEditField.KeyDown"));
    QCOMPARE(reports.first().trace,
             QStringLiteral("\rUndoableEditField.Typed\rUndoableEditField.KeyDown"));
}

// A dialog that fails to show must not let the exception go on after all.
void TestExceptionReporter::failingReporterStillContains()
{
    int calls = 0;
    // This handler itself throws. contain must swallow that exception as well and must not call
    // the handler a second time.
    ExceptionReporter::setHandler([&](const Report &) {
        ++calls;
        throw std::runtime_error("no dialog");
    });
    // An exception let out here would fail the test as unhandled.
    ExceptionReporter::contain("Here", [] { throw RuntimeException(QStringLiteral("boom")); });
    QCOMPARE(calls, 1);
}

void TestExceptionReporter::emptyHandlerRestoresTheDefault()
{
    // An empty handler means nothing reaches the test's list. cleanup sets it again afterwards,
    // which does no harm.
    ExceptionReporter::setHandler({});
    ExceptionReporter::contain("Here", [] { throw RuntimeException(QStringLiteral("boom")); });
    QVERIFY(reports.isEmpty());
}

void TestExceptionReporter::describeShowsOneTraceNamePerLine()
{
    // describe writes "Unexpected error in <where>: <message>". When the trace is not empty it
    // adds "Trace:" and turns each '\r' into a line break.
    QCOMPARE(ExceptionReporter::describe({QStringLiteral("UndoWindow.EditUndo"),
                                          QStringLiteral("cannot reverse"),
                                          QStringLiteral("\rUndoStack.Undo\rUndoWindow.EditUndo")}),
             QStringLiteral("Unexpected error in UndoWindow.EditUndo: cannot reverse\n"
                            "Trace:\nUndoStack.Undo\nUndoWindow.EditUndo"));
    // An empty trace leaves out the Trace section altogether.
    QCOMPARE(ExceptionReporter::describe({QStringLiteral("Here"), QStringLiteral("boom"), {}}),
             QStringLiteral("Unexpected error in Here: boom"));
}

QTEST_GUILESS_MAIN(TestExceptionReporter)
#include "tst_exceptionreporter.moc"
