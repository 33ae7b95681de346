#pragma once

class QDialog;
class QDialogButtonBox;

// The OK, Cancel and Help buttons that close a preview or choice dialog:
// named for tests and screen readers (okButton, cancelButton, helpButton),
// OK the default, and wired to the dialog: OK accepts, Cancel rejects and
// Help opens the dialog's help page.
namespace DialogButtons {

QDialogButtonBox *okCancelHelp(QDialog *dialog);

} // namespace DialogButtons
