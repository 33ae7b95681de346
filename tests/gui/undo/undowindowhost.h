#pragma once

#include "core/undo/undostack.h"
#include "gui/undo/saveprompt.h"
#include "gui/undo/undowindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

// An undo window as a document window uses it: it records what its controls
// and its radio buttons report, and asks before closing with changes.
class HostWindow : public UndoWindow
{
public:
    explicit HostWindow(int limit = 0)
        : UndoWindow(limit)
    {
        setWindowTitle(QStringLiteral("Host[*]"));
        setCentralWidget(new QWidget(this));
        new QVBoxLayout(centralWidget());
    }

    // Lays the control out on the window and records its Modified reports.
    template<typename Control>
    Control *add(Control *control, const QString &menuText = QString())
    {
        centralWidget()->layout()->addWidget(control);
        connect(control, &Control::Modified, this,
                [this, menuText](const std::shared_ptr<UndoableAction> &action) {
                    uMgr->Record(action, menuText);
                });
        return control;
    }

    UndoStack &stack() { return *uMgr; }

    bool askOnClose = true;
    int closes = 0;
    std::function<void()> enabling;
    std::function<void()> modifiedFault;
    std::function<void()> closeFault;

protected:
    bool onCancelClose() override
    {
        if (closeFault)
            closeFault();
        return askOnClose && PromptToSaveChanges();
    }
    void onClose() override { ++closes; }
    void onEnableMenuItems() override
    {
        if (enabling)
            enabling();
    }
    void onModified(const std::shared_ptr<UndoableAction> &action) override
    {
        if (modifiedFault)
            modifiedFault();
        uMgr->Record(action, QString());
    }
};

// Clicks the button's indicator: a check box or radio button laid out wider
// than its caption ignores clicks in the empty space beside it.
inline void clickIndicator(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle::SubElement indicator = button->inherits("QRadioButton")
                                             ? QStyle::SE_RadioButtonIndicator
                                             : QStyle::SE_CheckBoxIndicator;
    const QRect area = button->style()->subElementRect(indicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, area.center());
}

// Acts on the next save prompt once it is on screen, from inside the modal
// loop that shows it, the way a user would answer it.
class PromptAnswerer : public QObject
{
public:
    explicit PromptAnswerer(std::function<void(SavePrompt *)> act)
        : m_act(std::move(act))
    {
        connect(&m_poll, &QTimer::timeout, this, &PromptAnswerer::poll);
        m_poll.start(10);
    }

    // The answer given when the act leaves the prompt open, so that a test
    // fails instead of waiting for ever.
    static constexpr int StillOpen = 99;

    bool wasShown() const { return m_shown; }

    static void press(SavePrompt *prompt, QKeyCombination key)
    {
        QWidget *target = prompt->focusWidget() ? prompt->focusWidget() : prompt;
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }

    static void click(SavePrompt *prompt, const QString &buttonName)
    {
        QTest::mouseClick(prompt->findChild<QWidget *>(buttonName), Qt::LeftButton);
    }

private:
    void poll()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            auto *prompt = qobject_cast<SavePrompt *>(window);
            if (prompt && prompt->isVisible()) {
                m_poll.stop();
                m_shown = true;
                m_act(prompt);
                if (prompt->isVisible())
                    prompt->done(StillOpen);
                return;
            }
        }
    }

    std::function<void(SavePrompt *)> m_act;
    QTimer m_poll;
    bool m_shown = false;
};
