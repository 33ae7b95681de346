#pragma once

#include "core/undo/undostack.h"
#include "gui/undo/undowindow.h"

#include <QAbstractButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

// An undo window as a document window uses it: it records what its controls
// and its radio buttons report, and answers close requests.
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

    bool refuseClose = false;
    int closes = 0;
    std::function<void()> enabling;
    std::function<void()> modifiedFault;
    std::function<void()> closeFault;

protected:
    bool onCancelClose() override
    {
        if (closeFault)
            closeFault();
        return refuseClose;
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
