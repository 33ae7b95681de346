#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAbstractItemView;

// Lets a class list file be dropped onto the pupil list: a drag that brings
// one local file is accepted, and its path goes to open once the drop has
// ended, so that the preview it leads to is not shown inside the platform's
// drag loop. The list's own row dragging is left as it is.
class ClassListDrop : public QObject {
public:
    ClassListDrop(QAbstractItemView *list, std::function<void(const QString &)> open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QString &)> m_open;
};
