#pragma once

#include <QList>
#include <QUrl>

// Opens help pages in the user's web browser. Tests switch it to scripted,
// where it records the URLs it was asked to open and opens nothing, so a
// test never starts a browser.
class HelpBrowser {
public:
    // False when the desktop could not open the URL. While scripted, the
    // answer is the one set with setScriptedAnswer (true unless changed).
    static bool openUrl(const QUrl &url);

    static void setScripted(bool on);
    static bool isScripted();
    static void setScriptedAnswer(bool opened);
    static QList<QUrl> openedUrls();
    // Forgets the recorded URLs and restores the scripted answer.
    static void clear();
};
