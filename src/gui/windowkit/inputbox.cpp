/*
 * Builds a dialog with a prompt, a name field and Cancel and OK buttons. Each time it is shown, it
 * fills the field from the stored name. It records the field's text as the answer only when OK is
 * pressed. ask() clears any earlier answer, runs the dialog modally and returns what OK stored, so
 * Cancel, Escape or Control-period leave it empty. The OK and show handlers run inside
 * ExceptionReporter::contain under labels naming the action.
 */
#include "gui/windowkit/inputbox.h"

#include "core/undo/exceptionreporter.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

inputBox::inputBox(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("New Holiday Name"));
    setWindowModality(Qt::WindowModal);
    buildLayout();
}

void inputBox::buildLayout()
{
    m_prompt = new QLabel(this);
    // Tests find the controls by these object names, which the accessor methods in the header also
    // echo.
    m_prompt->setObjectName(QStringLiteral("StaticText1"));
    // No accessible name of its own: a screen reader reads the prompt.
    m_prompt->setWordWrap(true);

    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("EditField1"));
    m_field->setAccessibleName(tr("Name"));
    // The buddy lets the label's mnemonic, if the prompt has one, move focus to the field.
    m_prompt->setBuddy(m_field);

    // Cancel stays to the left of OK on every platform, as the window was drawn.
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("PushButton2"));
    m_cancel->setAccessibleName(tr("Cancel"));
    // Without auto-default, a focused Cancel does not take over Return, so Return still means OK.
    m_cancel->setAutoDefault(false);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_ok->setAccessibleName(tr("OK"));
    m_ok->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_field);
    layout->addLayout(buttons);
    // The dialog cannot shrink below its layout's minimum, so a long wrapped prompt keeps its
    // room.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    setMinimumWidth(fontMetrics().averageCharWidth() * 48);

    // Tab goes from the field to Cancel to OK, the order of the buttons on screen.
    setTabOrder(m_field, m_cancel);
    setTabOrder(m_cancel, m_ok);

    connect(m_ok, &QPushButton::clicked, this, [this] {
        ExceptionReporter::contain("inputBox.OKButton_Action", [&] { OKButton_Action(); });
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Command-period cancels as Escape does; Control stands for Command here.
    auto *commandPeriod = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Period), this);
    connect(commandPeriod, &QShortcut::activated, this, &QDialog::reject);
}

void inputBox::setPrompt(const QString &prompt)
{
    m_prompt->setText(prompt);
}

QString inputBox::prompt() const
{
    return m_prompt->text();
}

void inputBox::setName(const QString &name)
{
    m_name = name;
}

std::optional<QString> inputBox::ask()
{
    // Reset first, so an answer from an earlier run is not returned after Cancel.
    m_answer.reset();
    exec();
    return m_answer;
}

int inputBox::exec()
{
    // Set again because exec is public and can be called without ask; each run is then
    // window-modal even if the modality was changed after construction.
    setWindowModality(Qt::WindowModal);
    return QDialog::exec();
}

void inputBox::showEvent(QShowEvent *event)
{
    ExceptionReporter::contain("inputBox.Open", [&] {
        // Refilled on every show, so a reopened dialog shows the current name fully selected and
        // typing replaces it.
        m_field->setText(m_name);
        m_field->selectAll();
        m_field->setFocus(Qt::OtherFocusReason);
    });
    QDialog::showEvent(event);
}

void inputBox::OKButton_Action()
{
    // Taken untrimmed; an empty field answers with an empty string, which differs from no answer.
    m_answer = m_field->text();
    accept();
}
