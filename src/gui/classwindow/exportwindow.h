#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// The choice of the fields to export: forenames, surname, full name and
// form class. Each box writes its session flag at once; Export closes the
// window with gExportClicked set, Cancel closes it without.
class exportWindow : public QDialog {
    Q_OBJECT

public:
    // Opens with every box unchecked and every wanted flag false.
    explicit exportWindow(QWidget *parent = nullptr);

    bool theresACheckBoxOn() const;

Q_SIGNALS:
    void helpRequested(const QString &page);

private:
    QCheckBox *makeCheckBox(const QString &name, const QString &caption, const QString &tip);
    QPushButton *makeButton(const QString &name, const QString &caption, const QString &tip);
    void boxChanged(QCheckBox *box, bool *wanted);

    void PushButton1_Action();
    void PushButton2_Action();

    QCheckBox *CheckBox1;
    QCheckBox *CheckBox2;
    QCheckBox *CheckBox3;
    QCheckBox *CheckBox4;
    QPushButton *PushButton1;
    QPushButton *PushButton2;
};
