#pragma once

#include "core/documents/classdocument.h"
#include "core/documents/preferences.h"
#include "core/model/appsettings.h"
#include "gui/platform/printsetup.h"
#include "support/appfixture.h"

#include <QString>
#include <QWidget>

#include <memory>

// Every window and tab of the program, opened by name, for the tests that
// look at all of them in one way (what a screen reader reads, what a
// translation shows). The windows get a document, preferences, a print
// setup and a parent of the gallery's own; the class window comes from a
// started application. One gallery serves one test function: make it in
// init() and drop it in cleanup().
class WindowGallery {
public:
    // pictureTag starts the names of the pictures kept when the run asks
    // for them, so that two tests keep theirs side by side.
    explicit WindowGallery(const QString &pictureTag);
    ~WindowGallery();
    WindowGallery(const WindowGallery &) = delete;
    WindowGallery &operator=(const WindowGallery &) = delete;

    // The columns "window" (a name open() knows) and "tab", and one row
    // for every window and every tab of a window with tabs.
    static void addWindowRows();

    // The window shown on its tab and exposed; nullptr for a name it does
    // not know or a window that never shows. With
    // QUILLORY_SCREENSHOTS=<folder> a picture of it is kept there, at
    // whatever QT_SCALE_FACTOR the run has.
    QWidget *open(const QString &window, int tab);

    // The started application behind the class window.
    AppFixture &app() { return m_app; }

private:
    QWidget *make(const QString &window);
    void keepPicture(QWidget *shown, const QString &window, int tab) const;

    QString m_pictureTag;
    ClassDocument m_document;
    AppSettings m_settings;
    Preferences m_preferences { m_settings };
    PrintSetup m_printSetup;
    AppFixture m_app;
    std::unique_ptr<QWidget> m_parent;
    std::unique_ptr<QWidget> m_window;
};
