#pragma once

#include "core/documents/nameexport.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QPushButton;

// The choice of the fields to export: forenames, surname, full name and
// form class. Export closes the window with the fields chosen, Cancel
// closes it without.
class exportWindow : public QDialog {
    Q_OBJECT

public:
    // Opens with every box unchecked.
    explicit exportWindow(QWidget *parent = nullptr);

    // Shows the window until it is closed: the fields chosen, or none when
    // the export was cancelled.
    static std::optional<NameExport::Fields> chooseFields(QWidget *parent);

    bool theresACheckBoxOn() const;
    // The fields whose boxes are checked now.
    NameExport::Fields fields() const;

private:
    QCheckBox *makeCheckBox(const QString &name, const QString &caption, const QString &tip);
    QPushButton *makeButton(const QString &name, const QString &caption, const QString &tip);
    void boxChanged();

    void PushButton1_Action();
    void PushButton2_Action();

    QCheckBox *CheckBox1;
    QCheckBox *CheckBox2;
    QCheckBox *CheckBox3;
    QCheckBox *CheckBox4;
    QPushButton *PushButton1;
    QPushButton *PushButton2;
};
