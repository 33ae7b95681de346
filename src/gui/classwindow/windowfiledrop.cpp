/*
 * Routes local files dropped on the class window to signals chosen by file suffix, or refuses them
 * with a note. The constructor installs this object as an event filter on the window, the pupil
 * list's viewport and three fields. eventFilter accepts any drag that carries local files and, on
 * drop, hands it to take. take defers the decision to the event loop, so signals and dialogs come
 * after the drag ends. A class list counts only when it lands on the list's viewport.
 */
#include "gui/classwindow/windowfiledrop.h"

#include "gui/classwindow/hoverlistbox.h"
#include "gui/classwindow/inputwindow.h"
#include "gui/classwindow/selectallfield.h"
#include "gui/platform/dialogservice.h"
#include "gui/windowkit/droppedfiles.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QTimer>

namespace {

// Compares only the text after the last dot, ignoring case: "Class.QLD" matches "qld", but
// "list.csv.bak" has the suffix "bak" and matches none, and a name with no dot matches nothing.
bool hasSuffix(const QString &path, std::initializer_list<const char *> suffixes)
{
    const QString suffix = QFileInfo(path).suffix();
    for (const char *s : suffixes) {
        if (suffix.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

WindowFileDrop::WindowFileDrop(InputWindow *window)
    : QObject(window)
    , m_window(window)
{
    // The window takes what lands on its labels and boxes; the list and the
    // fields, which take drops of their own, are watched so that a file is
    // never typed into a field as its address.
    window->setAcceptDrops(true);
    watch(window);
    // An item view's drag events arrive at its viewport, not the view itself, which is why take
    // compares the watched object with this viewport.
    watch(window->ListBox1->viewport());
    for (QWidget *field :
        { static_cast<QWidget *>(window->className), static_cast<QWidget *>(window->nameEditField),
            static_cast<QWidget *>(window->regClass) })
        watch(field);
}

void WindowFileDrop::watch(QWidget *widget)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

// The checks run in order on the name alone and the file's contents are never read, so a renamed
// file is classed by its new suffix.
WindowFileDrop::Kind WindowFileDrop::kindOf(const QString &path)
{
    if (hasSuffix(path, { "qld" }))
        return Kind::Document;
    if (hasSuffix(path, { "ics", "ical", "ifb" }))
        return Kind::Calendar;
    if (hasSuffix(path, { "csv", "txt", "xlsx", "ods" }))
        return Kind::ClassList;
    return Kind::Unknown;
}

bool WindowFileDrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        // A drag without local files, such as dragged text, goes to the base filter, which lets
        // the watched widget handle it as usual.
        if (DroppedFiles::localFiles(drag->mimeData()).isEmpty())
            return QObject::eventFilter(watched, event);
        // Every file is taken in, so that one that cannot be used is told
        // why rather than met with a silent "no entry" sign.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        // Returning true keeps the watched widget from handling the event, so a field never
        // inserts the file's path as text.
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (DroppedFiles::localFiles(drop->mimeData()).isEmpty())
            return QObject::eventFilter(watched, event);
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        take(watched, *drop);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void WindowFileDrop::take(QObject *watched, const QDropEvent &drop)
{
    // The file list is read again from the drop's data while the event still exists; the lambda
    // captures its own copy.
    const QStringList files = DroppedFiles::localFiles(drop.mimeData());
    const bool onTheList = watched == m_window->ListBox1->viewport();
    // A zero-delay timer runs the body after the drop event has returned, outside the drag loop;
    // with this object as context, the call is dropped if this object is destroyed first.
    QTimer::singleShot(0, this, [this, files, onTheList] {
        // Two or more files refuse the whole drop. An empty list cannot reach here, because
        // eventFilter passes it on before take is called.
        if (files.size() != 1) {
            refuse(tr("Drop one file at a time."),
                tr("To print several classes, use File > Print Several Classes and drop "
                   "their documents on its list."));
            return;
        }
        const QString path = files.first();
        switch (kindOf(path)) {
        case Kind::Document:
            Q_EMIT documentDropped(path);
            return;
        case Kind::Calendar:
            Q_EMIT calendarDropped(path);
            return;
        case Kind::ClassList:
            // A class list dropped anywhere but the pupil list is refused rather than imported.
            if (onTheList) {
                Q_EMIT classListDropped(path);
                return;
            }
            refuse(tr("“%1” was not imported.").arg(QFileInfo(path).fileName()),
                tr("To import the pupils of a class list, drop it on the list of pupils."));
            return;
        case Kind::Unknown:
            // Unknown leaves the switch and falls through to the general refusal below.
            break;
        }
        refuse(tr("Quillory cannot use “%1”.").arg(QFileInfo(path).fileName()),
            tr("Drop a register document (.qld) to open it, a calendar (.ics) to import its "
               "dates, or a class list (.csv, .txt, .xlsx, .ods) on the list of pupils."));
    });
}

void WindowFileDrop::refuse(const QString &message, const QString &explanation)
{
    DialogService::tell(
        m_window, DialogService::Icon::Note, tr("File not used"), message, explanation);
}
