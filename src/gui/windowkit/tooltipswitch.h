#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class AppSettings;
class QAction;
class QWidget;

// Whether the windows show their tool tips: the setting ToolTipsShown of the
// application's settings, which this switch makes visible. Windows give
// their controls tips through setTip; while the switch is there, a tip
// given while tips are off stays hidden, and a change of the setting, from
// the Options menu or the preferences window, shows or hides the tips of
// every open window at once. Without a switch (a window on its own in a
// test) tips show.
class ToolTipSwitch : public QObject {
    Q_OBJECT

public:
    explicit ToolTipSwitch(AppSettings &settings, QObject *parent = nullptr);

    // The menu item's two captions, in the language of the translation
    // installed.
    static QString OffCaption();
    static QString OnCaption();

    bool areOn() const;
    void toggle();
    // Keeps item's caption saying what choosing it does: "Turn Tool Tips
    // Off" while tips show.
    void showOn(QAction *item);

    // Gives widget its tip text, shown while tips are on and hidden while
    // they are off, now and after every change of the setting.
    static void setTip(QWidget *widget, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(const QString &key);
    void showTips();
    void showCaption();

    AppSettings &m_settings;
    QPointer<QAction> m_item;
};
