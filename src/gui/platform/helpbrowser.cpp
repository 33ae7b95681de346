#include "gui/platform/helpbrowser.h"

#include <QDesktopServices>

namespace {

struct HelpScript {
    bool on = false;
    bool answer = true;
    QList<QUrl> opened;
};

HelpScript &helpScript()
{
    static HelpScript s;
    return s;
}

} // namespace

bool HelpBrowser::openUrl(const QUrl &url)
{
    HelpScript &s = helpScript();
    if (s.on) {
        s.opened << url;
        return s.answer;
    }
    return QDesktopServices::openUrl(url);
}

void HelpBrowser::setScripted(bool on)
{
    helpScript().on = on;
}

bool HelpBrowser::isScripted()
{
    return helpScript().on;
}

void HelpBrowser::setScriptedAnswer(bool opened)
{
    helpScript().answer = opened;
}

QList<QUrl> HelpBrowser::openedUrls()
{
    return helpScript().opened;
}

void HelpBrowser::clear()
{
    helpScript().opened.clear();
    helpScript().answer = true;
}
