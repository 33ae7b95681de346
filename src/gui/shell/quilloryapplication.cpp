/*
 * Wraps event delivery in a try block, so an exception leaving a handler is reported instead of
 * ending the program.
 */
#include "gui/shell/quilloryapplication.h"

#include "core/undo/exceptionreporter.h"

QuilloryApplication::QuilloryApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool QuilloryApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ExceptionReporter::report(e, QStringLiteral("QApplication::notify"));
    } catch (...) {
        ExceptionReporter::reportUnknown(QStringLiteral("QApplication::notify"));
    }
    // Reached only after a report: the event counts as unhandled.
    return false;
}
