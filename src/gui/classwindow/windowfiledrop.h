#pragma once

#include <QObject>
#include <QString>

class InputWindow;
class QDropEvent;

// Files dropped on the class window. A register document asks to be opened,
// a calendar file to have its dates imported, a class list dropped on the
// pupil list to have its pupils imported; the window's owner does each as
// its menu command does, with the same question or preview first. Anything
// else is refused with a short message and changes nothing.
//
// What is asked for is signalled once the drop has ended, so that no
// question or preview is shown inside the platform's drag loop. Text
// dragged into the fields is left to the fields.
class WindowFileDrop : public QObject {
    Q_OBJECT

public:
    enum class Kind { Document, Calendar, ClassList, Unknown };

    explicit WindowFileDrop(InputWindow *window);

    // The kind of a file by its name.
    static Kind kindOf(const QString &path);

Q_SIGNALS:
    void documentDropped(const QString &path);
    void calendarDropped(const QString &path);
    void classListDropped(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *widget);
    void take(QObject *watched, const QDropEvent &drop);
    void refuse(const QString &message, const QString &explanation);

    InputWindow *m_window;
};
