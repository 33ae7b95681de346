/*
 * Opens URLs through QDesktopServices. While the process-wide BrowserScript is on, it only records
 * each URL and returns the set answer.
 */
#include "gui/platform/helpbrowser.h"

#include <QDesktopServices>

namespace {

struct BrowserScript {
    bool on = false;
    bool answer = true;
    QList<QUrl> opened;
};

BrowserScript &browserScript()
{
    static BrowserScript s;
    return s;
}

} // namespace

bool HelpBrowser::openUrl(const QUrl &url)
{
    BrowserScript &s = browserScript();
    if (s.on) {
        // Each call is recorded, repeats included, in the order asked.
        s.opened << url;
        return s.answer;
    }
    return QDesktopServices::openUrl(url);
}

void HelpBrowser::setScripted(bool on)
{
    browserScript().on = on;
}

bool HelpBrowser::isScripted()
{
    return browserScript().on;
}

void HelpBrowser::setScriptedAnswer(bool opened)
{
    browserScript().answer = opened;
}

QList<QUrl> HelpBrowser::openedUrls()
{
    return browserScript().opened;
}

void HelpBrowser::clear()
{
    browserScript().opened.clear();
    // The on switch keeps its state.
    browserScript().answer = true;
}
