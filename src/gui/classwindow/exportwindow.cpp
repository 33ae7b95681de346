/*
 * Builds the Export Names dialog from four field check boxes and Export and Cancel buttons;
 * chooseFields runs it modally and reads the boxes back as NameExport::Fields. Each handler runs
 * inside ExceptionReporter::contain under its own name. Export accepts only while a box is
 * checked; otherwise it shows a note and the dialog stays open. Cancel rejects.
 */
#include "gui/classwindow/exportwindow.h"

#include "core/undo/exceptionreporter.h"
#include "gui/platform/dialogservice.h"
#include "gui/windowkit/helpkey.h"
#include "gui/windowkit/tooltipswitch.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using ExceptionReporter::contain;

exportWindow::exportWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("exportWindow"));
    HelpKey::install(this, [] { return QStringLiteral("export_names.htm"); });
    setWindowTitle(tr("Export Names"));
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);

    CheckBox1 = makeCheckBox(QStringLiteral("CheckBox1"), tr("Include Forename(s)"),
        tr("When checked, the forenames of the list of names will be included in the "
           "exported file"));
    CheckBox2 = makeCheckBox(QStringLiteral("CheckBox2"), tr("Include Surname"),
        tr("When checked, the surname of the list of names will be included in the "
           "exported file"));
    CheckBox3 = makeCheckBox(QStringLiteral("CheckBox3"), tr("Include Full Name"),
        tr("When checked, the full name of the list of names will be included in the "
           "exported file"));
    CheckBox4 = makeCheckBox(QStringLiteral("CheckBox4"), tr("Include Form Class"),
        tr("When checked, the form class will\nbe included in the exported file"));
    //: A button: write the chosen items to a file.
    PushButton1 = makeButton(
        QStringLiteral("PushButton1"), tr("Export"), tr("Click here to export the selected items"));
    PushButton2 = makeButton(QStringLiteral("PushButton2"), tr("Cancel"),
        tr("Click here to close the window\nwithout exporting"));
    // Return presses Export; makeButton clears autoDefault so focusing Cancel does not take the
    // default over.
    PushButton1->setDefault(true);

    // Cancel sits at the left and Export at the right, with the stretch between them.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(PushButton2);
    buttons->addStretch();
    buttons->addWidget(PushButton1);
    auto *layout = new QVBoxLayout(this);
    for (QCheckBox *box : { CheckBox1, CheckBox2, CheckBox3, CheckBox4 })
        layout->addWidget(box);
    layout->addStretch();
    layout->addLayout(buttons);
    // Tab runs from the last box to Export, then to Cancel, the reverse of their places in the
    // row.
    setTabOrder(CheckBox4, PushButton1);
    setTabOrder(PushButton1, PushButton2);

    for (QCheckBox *box : { CheckBox1, CheckBox2, CheckBox3, CheckBox4 })
        connect(box, &QCheckBox::toggled, this, &exportWindow::boxChanged);
    connect(PushButton1, &QPushButton::clicked, this, &exportWindow::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &exportWindow::PushButton2_Action);
}

QCheckBox *exportWindow::makeCheckBox(
    const QString &name, const QString &caption, const QString &tip)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    // Tips go through ToolTipSwitch so the common switch can show or hide them.
    ToolTipSwitch::setTip(box, tip);
    return box;
}

QPushButton *exportWindow::makeButton(
    const QString &name, const QString &caption, const QString &tip)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    ToolTipSwitch::setTip(button, tip);
    button->setAutoDefault(false);
    return button;
}

bool exportWindow::theresACheckBoxOn() const
{
    return CheckBox1->isChecked() || CheckBox2->isChecked() || CheckBox3->isChecked()
        || CheckBox4->isChecked();
}

std::optional<NameExport::Fields> exportWindow::chooseFields(QWidget *parent)
{
    exportWindow window(parent);
    // exec blocks until Export or Cancel closes the window; the boxes are read before the window
    // is destroyed at the end of this scope.
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return window.fields();
}

NameExport::Fields exportWindow::fields() const
{
    // Positional: the boxes fill Fields' members in the order the boxes are listed.
    return { CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked(),
        CheckBox4->isChecked() };
}

void exportWindow::boxChanged()
{
    // Export is disabled while no box is checked; until a box is first toggled it stays enabled,
    // so its handler checks the boxes again.
    contain("exportWindow.CheckBox_Action", [&] { PushButton1->setEnabled(theresACheckBoxOn()); });
}

void exportWindow::PushButton1_Action()
{
    contain("exportWindow.PushButton1_Action", [&] {
        if (!theresACheckBoxOn()) {
            DialogService::tell(this, DialogService::Icon::Note, tr("Export Names"),
                tr("No items have been selected to export"), QString());

            return;
        }
        accept();
    });
}

void exportWindow::PushButton2_Action()
{
    contain("exportWindow.PushButton2_Action", [&] { reject(); });
}

