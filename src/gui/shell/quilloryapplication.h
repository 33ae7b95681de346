#pragma once

#include <QApplication>

// The application whose event delivery is the last catcher: an exception
// that one of our handlers failed to stop ends here, is reported, and the
// run goes on, so the teacher can still save.
class QuilloryApplication : public QApplication {
    Q_OBJECT

public:
    QuilloryApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
