/*
 * Builds an OK, Cancel and Help button box for a dialog, names each button and connects the box's
 * signals to the dialog.
 */
#include "gui/windowkit/dialogbuttons.h"

#include "gui/windowkit/helpkey.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace DialogButtons {

QDialogButtonBox *okCancelHelp(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    buttons->setObjectName(QStringLiteral("buttons"));
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    buttons->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("helpButton"));
    // Drops the ampersands that mark shortcut letters, so a caption "&OK" gives the name "OK".
    for (QAbstractButton *b : buttons->buttons())
        b->setAccessibleName(b->text().remove(u'&'));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Help opens only the page registered for this dialog itself; a dialog with none opens
    // nothing.
    QObject::connect(
        buttons, &QDialogButtonBox::helpRequested, dialog, [dialog] { HelpKey::openFor(dialog); });
    return buttons;
}

} // namespace DialogButtons
