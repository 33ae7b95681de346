#pragma once

#include "gui/windowkit/helpkey.h"

#include <QStringList>

// While it lives, the pages that F1 or a Help button would open are
// recorded here instead of shown in the browser.
class HelpRecorder {
public:
    HelpRecorder()
    {
        HelpKey::setOpener([this](QWidget *, const QString &page) { pages << page; });
    }
    ~HelpRecorder() { HelpKey::setOpener({}); }
    HelpRecorder(const HelpRecorder &) = delete;
    HelpRecorder &operator=(const HelpRecorder &) = delete;

    QStringList pages;
};
