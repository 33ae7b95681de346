#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a new name. The current name comes in through Globals::gNameText
// and OK hands the typed text back there exactly as typed; Cancel leaves it
// alone. The caller judges the name.
class inputBox : public QDialog {
    Q_OBJECT

public:
    explicit inputBox(QWidget *parent = nullptr);

    void setPrompt(const QString &prompt);
    QString prompt() const;

    // Window-modal over the parent, as a sheet is.
    int exec() override;

    QLabel *StaticText1() const { return m_prompt; }
    QLineEdit *EditField1() const { return m_field; }
    QPushButton *PushButton2() const { return m_cancel; }
    QPushButton *OKButton() const { return m_ok; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OKButton_Action();
    void buildLayout();

    QLabel *m_prompt = nullptr;
    QLineEdit *m_field = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
};
