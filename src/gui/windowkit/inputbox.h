#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a new name. The field starts with the current name; OK answers
// with the text exactly as typed, Cancel with nothing. The caller judges
// the name.
class inputBox : public QDialog {
    Q_OBJECT

public:
    explicit inputBox(QWidget *parent = nullptr);

    void setPrompt(const QString &prompt);
    QString prompt() const;
    // The name the field shows when the dialog opens.
    void setName(const QString &name);

    // Shows the dialog and waits for the answer.
    std::optional<QString> ask();
    // What OK handed back; nothing before OK, or after Cancel.
    std::optional<QString> answer() const { return m_answer; }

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
    QString m_name;
    std::optional<QString> m_answer;
};
