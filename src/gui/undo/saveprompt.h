#pragma once

#include <QDialog>

class QKeyEvent;
class QLabel;
class QPushButton;

// Asks, window-modally over a document window, whether to save its changes
// before it closes. The dialog's result code is the answer: 1 for Save, -1
// for Don't Save, 0 for Cancel (also when the dialog is dismissed).
class SavePrompt : public QDialog
{
    Q_OBJECT

public:
    enum Result { Cancelled = 0, Saved = 1, Discarded = -1 };

    explicit SavePrompt(QWidget *parent = nullptr);

    static QString kSaveChangesPrompt();
    static QString kSaveWarningMessage();

    // Shows the dialog and returns its answer once it has closed.
    int PromptToSave();

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildIcon();
    void buildPrompt();
    void buildWarning();
    void buildDiscard();
    void buildCancel();
    void buildSave();
    QPushButton *addButton(const QString &name, const QString &caption, const QRect &geometry);
    QPushButton *buttonForCommandKey(int key) const;

    void Discard_Action();
    void Cancel_Action();
    void Save_Action();

    QLabel *appIcon = nullptr;
    QLabel *prompt = nullptr;
    QLabel *warning = nullptr;
    QPushButton *Discard = nullptr;
    QPushButton *Cancel = nullptr;
    QPushButton *Save = nullptr;
};
