#include "gui/classwindow/exportwindow.h"

#include "core/model/globals.h"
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
    HelpKey::install(
        this, [] { return QStringLiteral("export_names.htm"); },
        [this](const QString &page) { Q_EMIT helpRequested(page); });
    setWindowTitle(QStringLiteral("Export Names"));
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);

    const QString included = QStringLiteral(" of the list of names will be included in the "
                                            "exported file");
    CheckBox1 = makeCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Include Forename(s)"),
        QStringLiteral("When checked, the forenames") + included);
    CheckBox2 = makeCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("Include Surname"),
        QStringLiteral("When checked, the surname") + included);
    CheckBox3 = makeCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("Include Full Name"),
        QStringLiteral("When checked, the full name") + included);
    CheckBox4 = makeCheckBox(QStringLiteral("CheckBox4"), QStringLiteral("Include Form Class"),
        QStringLiteral("When checked, the form class will") + Globals::CR()
            + QStringLiteral("be included in the exported file"));
    PushButton1 = makeButton(QStringLiteral("PushButton1"), QStringLiteral("Export"),
        QStringLiteral("Click here to export the selected items"));
    PushButton2 = makeButton(QStringLiteral("PushButton2"), QStringLiteral("Cancel"),
        QStringLiteral("Click here to close the window") + Globals::CR()
            + QStringLiteral("without exporting"));
    PushButton1->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(PushButton2);
    buttons->addStretch();
    buttons->addWidget(PushButton1);
    auto *layout = new QVBoxLayout(this);
    for (QCheckBox *box : { CheckBox1, CheckBox2, CheckBox3, CheckBox4 })
        layout->addWidget(box);
    layout->addStretch();
    layout->addLayout(buttons);
    setTabOrder(CheckBox4, PushButton1);
    setTabOrder(PushButton1, PushButton2);

    Globals::gForeNamesWanted = false;
    Globals::gSurnameWanted = false;
    Globals::gFullNameWanted = false;
    Globals::gRegClassWanted = false;
    connect(CheckBox1, &QCheckBox::toggled, this,
        [this] { boxChanged(CheckBox1, &Globals::gForeNamesWanted); });
    connect(CheckBox2, &QCheckBox::toggled, this,
        [this] { boxChanged(CheckBox2, &Globals::gSurnameWanted); });
    connect(CheckBox3, &QCheckBox::toggled, this,
        [this] { boxChanged(CheckBox3, &Globals::gFullNameWanted); });
    connect(CheckBox4, &QCheckBox::toggled, this,
        [this] { boxChanged(CheckBox4, &Globals::gRegClassWanted); });
    connect(PushButton1, &QPushButton::clicked, this, &exportWindow::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &exportWindow::PushButton2_Action);
}

QCheckBox *exportWindow::makeCheckBox(
    const QString &name, const QString &caption, const QString &tip)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setAccessibleName(caption);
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

void exportWindow::boxChanged(QCheckBox *box, bool *wanted)
{
    contain("exportWindow.CheckBox_Action", [&] {
        *wanted = box->isChecked();
        PushButton1->setEnabled(theresACheckBoxOn());
    });
}

void exportWindow::PushButton1_Action()
{
    contain("exportWindow.PushButton1_Action", [&] {
        if (!theresACheckBoxOn()) {
            DialogService::tell(this, DialogService::Icon::Note, QStringLiteral("Export Names"),
                QStringLiteral("No items have been selected to export"), QString());
            return;
        }
        Globals::gExportClicked = true;
        accept();
    });
}

void exportWindow::PushButton2_Action()
{
    contain("exportWindow.PushButton2_Action", [&] { reject(); });
}

