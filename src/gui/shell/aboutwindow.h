#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: the logo, the product's name, the version of this build
// and a notice line. Modal over the window that opens it; OK or Return
// closes it.
class aboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit aboutWindow(QWidget *parent = nullptr);

    // Shows a fresh About box modally on parent and returns when it closes.
    static void showModal(QWidget *parent);

    // "Version 0.1.0 for Linux": the version the application reports, else
    // the one it was built as.
    static QString versionText();

public Q_SLOTS:
    void PushButton1_Action();

private:
    QLabel *makeLogo();
    QLabel *makeLabel(const QString &name, const QString &text, const QFont &font);
    void layOut(QLabel *logo, QLabel *name, QLabel *version, const QList<QLabel *> &notices,
        QPushButton *ok);
    static QString translationCredits();
};
