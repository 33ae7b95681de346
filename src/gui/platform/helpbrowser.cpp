#include "gui/platform/helpbrowser.h"

#include <QDesktopServices>

namespace {

struct Script {
    bool on = false;
    bool answer = true;
    QList<QUrl> opened;
};

Script &script()
{
    static Script s;
    return s;
}

} // namespace

bool HelpBrowser::openUrl(const QUrl &url)
{
    Script &s = script();
    if (s.on) {
        s.opened << url;
        return s.answer;
    }
    return QDesktopServices::openUrl(url);
}

void HelpBrowser::setScripted(bool on)
{
    script().on = on;
}

bool HelpBrowser::isScripted()
{
    return script().on;
}

void HelpBrowser::setScriptedAnswer(bool opened)
{
    script().answer = opened;
}

QList<QUrl> HelpBrowser::openedUrls()
{
    return script().opened;
}

void HelpBrowser::clear()
{
    script().opened.clear();
    script().answer = true;
}
