/*
 * Tests RuntimeExceptionPlus, which adds a trace of names to an exception as it leaves each guard
 * call. Names go in innermost first, each preceded by '\r'. This works for RuntimeException and
 * for standard exceptions such as std::bad_alloc, and the exception keeps its own type and
 * message. Cascade appends one name and then always rethrows.
 */
#include "core/undo/runtimeexceptionplus.h"

#include <QTest>

#include <new>

class TestRuntimeExceptionPlus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshExceptionHasNoTrace();
    void cascadesAppendInnermostFirst();
    void cascadeAlwaysRethrows();
    void foreignExceptionsKeepATraceToo();
};

namespace {

// The inner guard adds "UndoStack.Record" first, so it comes first in the trace.
void inner()
{
    RuntimeExceptionPlus::guard("UndoStack.Record", [] { throw RuntimeException(QStringLiteral("boom")); });
}

// The outer guard adds its name second, giving "\rUndoStack.Record\rUndoableEditField.KeyDown".
void outer()
{
    RuntimeExceptionPlus::guard("UndoableEditField.KeyDown", [] { inner(); });
}

} // namespace

void TestRuntimeExceptionPlus::freshExceptionHasNoTrace()
{
    const RuntimeException e;
    // A default-constructed exception has an empty trace.
    QCOMPARE(RuntimeExceptionPlus::stackTrace(e), QString());
}

void TestRuntimeExceptionPlus::cascadesAppendInnermostFirst()
{
    try {
        outer();
        QFAIL("the exception was swallowed");
    } catch (const RuntimeException &e) {
        QCOMPARE(RuntimeExceptionPlus::stackTrace(e),
                 QStringLiteral("\rUndoStack.Record\rUndoableEditField.KeyDown"));
        // The guards change only the trace, never the message.
        QCOMPARE(QString::fromStdString(e.what()), QStringLiteral("boom"));
    }
}

void TestRuntimeExceptionPlus::cascadeAlwaysRethrows()
{
    bool afterCascade = false;
    bool caught = false;
    try {
        try {
            throw RuntimeException();
        } catch (const std::exception &e) {
            // Cascade is given a std::exception reference, yet the outer handler still catches a
            // RuntimeException, so the original exception is rethrown. Control never returns to
            // the next line.
            RuntimeExceptionPlus::Cascade(e, QStringLiteral("A"));
            afterCascade = true;
        }
    } catch (const RuntimeException &e) {
        caught = true;
        QCOMPARE(e.trace, QStringLiteral("\rA"));
    }
    QVERIFY(caught);
    QVERIFY(!afterCascade);
}

void TestRuntimeExceptionPlus::foreignExceptionsKeepATraceToo()
{
    try {
        RuntimeExceptionPlus::guard("B", [] {
            // The exception is caught as std::bad_alloc, so the guards let a standard exception go
            // on with its type unchanged, and stackTrace still finds both names.
            RuntimeExceptionPlus::guard("A", []() -> int { throw std::bad_alloc(); });
        });
    } catch (const std::bad_alloc &e) {
        QCOMPARE(RuntimeExceptionPlus::stackTrace(e), QStringLiteral("\rA\rB"));
        return;
    }
    QFAIL("no exception arrived");
}

QTEST_GUILESS_MAIN(TestRuntimeExceptionPlus)
#include "tst_runtimeexceptionplus.moc"
