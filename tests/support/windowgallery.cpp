/*
 * Builds, one at a time, each window named in the test data rows and shows it on the chosen tab,
 * as a gallery of the program's windows. The class window comes from a started AppFixture; every
 * other window is made here, given m_parent as its parent (except the calendar pop-up), and held
 * in m_window until the next one replaces it. open() makes the window, picks its tab, waits until
 * it is exposed and, when QUILLORY_SCREENSHOTS names a folder, saves a picture of it there. The
 * destructor tears down in order: window, parent, then the application.
 */
#include "support/windowgallery.h"

#include "core/dates/calendarentry.h"
#include "core/names/classlistfile.h"
#include "core/names/xmlworkbookreader.h"
#include "gui/classwindow/classlistpreview.h"
#include "gui/classwindow/exportwindow.h"
#include "gui/dates/calendarpu.h"
#include "gui/dates/dateswindow.h"
#include "gui/dates/icalendarpreview.h"
#include "gui/shell/aboutwindow.h"
#include "gui/shell/prefswindow.h"
#include "gui/shell/printseveralwindow.h"
#include "gui/windowkit/inputbox.h"

#include <QDir>
#include <QTabWidget>
#include <QTest>

// pictureTag starts the name of every saved picture, so galleries that save into the same folder
// do not overwrite each other's pictures.
WindowGallery::WindowGallery(const QString &pictureTag)
    : m_pictureTag(pictureTag)
    , m_parent(std::make_unique<QWidget>())
{
}

WindowGallery::~WindowGallery()
{
    // The windows go before their parent, and the application after them
    // with no recovery copy left behind.
    m_window.reset();
    m_parent.reset();
    m_app.stop();
}

void WindowGallery::addWindowRows()
{
    // Each row pairs a window name, which make() compares against, with a tab index; the index
    // counts from 0 within the window's first QTabWidget and is 0 for windows that have none.
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("tab");
    QTest::newRow("class window") << "class window" << 0;
    QTest::newRow("dates window, session") << "dates window" << 0;
    QTest::newRow("dates window, holidays") << "dates window" << 1;
    QTest::newRow("dates window, events") << "dates window" << 2;
    QTest::newRow("preferences, printing") << "preferences window" << 0;
    QTest::newRow("preferences, form class") << "preferences window" << 1;
    QTest::newRow("preferences, tool tips") << "preferences window" << 2;
    QTest::newRow("preferences, recovery") << "preferences window" << 3;
    QTest::newRow("preferences, language") << "preferences window" << 4;
    QTest::newRow("about window") << "about window" << 0;
    QTest::newRow("export window") << "export window" << 0;
    QTest::newRow("calendar pop-up") << "calendar pop-up" << 0;
    QTest::newRow("name dialog") << "name dialog" << 0;
    QTest::newRow("print several classes") << "print several window" << 0;
    QTest::newRow("class list preview") << "class list preview" << 0;
    QTest::newRow("calendar import preview") << "calendar import preview" << 0;
}

QWidget *WindowGallery::open(const QString &window, int tab)
{
    QWidget *shown = make(window);
    if (!shown)
        return nullptr;
    // The tab is chosen before show(), so the picture taken once the window is exposed already
    // shows it; a window with no QTabWidget ignores tab.
    if (auto *tabs = shown->findChild<QTabWidget *>())
        tabs->setCurrentIndex(tab);
    shown->show();
    // A window not exposed within QTest's wait gives null, and no picture is kept.
    if (!QTest::qWaitForWindowExposed(shown))
        return nullptr;
    keepPicture(shown, window, tab);
    return shown;
}

QWidget *WindowGallery::make(const QString &window)
{
    // The class window belongs to the application, so it is not held in m_window and is torn down
    // by m_app.stop().
    if (window == QLatin1String("class window")) {
        m_app.start();
        return m_app.window;
    }
    if (window == QLatin1String("dates window")) {
        // Assigning m_window destroys any window an earlier call made.
        m_window = std::make_unique<DatesWindow>(m_document, m_preferences, m_parent.get());
    } else if (window == QLatin1String("preferences window")) {
        m_window = std::make_unique<prefsWindow>(
            m_preferences, m_printSetup, m_settings, m_parent.get());
    } else if (window == QLatin1String("about window")) {
        m_window = std::make_unique<aboutWindow>(m_parent.get());
    } else if (window == QLatin1String("export window")) {
        m_window = std::make_unique<exportWindow>(m_parent.get());
    } else if (window == QLatin1String("calendar pop-up")) {
        // The pop-up has no parent and is placed at a fixed point, so each run pictures it in the
        // same spot.
        auto calendar = std::make_unique<calendarPU>(QDate(2006, 9, 27));
        calendar->placeAt(QPoint(10, 10));
        m_window = std::move(calendar);
    } else if (window == QLatin1String("name dialog")) {
        auto box = std::make_unique<inputBox>(m_parent.get());
        box->setPrompt(DatesWindow::tr(
            "Type in the new name for this holiday and then click on the 'OK' button."));
        m_window = std::move(box);
    } else if (window == QLatin1String("print several window")) {
        auto several = std::make_unique<PrintSeveralWindow>(
            m_preferences, m_printSetup, m_settings, m_parent.get());
        several->addDocuments({ QStringLiteral("/school/7A Maths.qld") });
        m_window = std::move(several);
    } else if (window == QLatin1String("class list preview")) {
        // The last line has only one field against three headings.
        ClassListFile file = ClassListFile::fromBytes("Forename,Surname,Form\nAnn,Smith,7A\nBob\n",
            QStringLiteral("pupils.csv"), XmlWorkbookReader());
        m_window = std::make_unique<ClassListPreview>(
            std::move(file), QStringList(), false, m_parent.get());
    } else if (window == QLatin1String("calendar import preview")) {
        // One week-long holiday and one single-day event, both inside the 2006-09-01 to 2007-07-20
        // range passed to the preview.
        const QList<CalendarEntry> entries = {
            { CalendarEntry::Kind::Holiday, QDate(2006, 10, 23), QDate(2006, 10, 27),
                QStringLiteral("Half term") },
            { CalendarEntry::Kind::Event, QDate(2006, 11, 2), QDate(2006, 11, 2),
                QStringLiteral("Parents' evening") },
        };
        m_window = std::make_unique<ICalendarPreview>(entries, QStringLiteral("term.ics"),
            QDate(2006, 9, 1), QDate(2007, 7, 20), m_parent.get());
    }
    return m_window.get();
}

void WindowGallery::keepPicture(QWidget *shown, const QString &window, int tab) const
{
    // An unset or empty variable means no pictures are saved at all.
    const QString dir = qEnvironmentVariable("QUILLORY_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    // With tag "gallery", window "dates window" and tab 1 the file is
    // "gallery-dates-window-1.png".
    const QString name = QString(window).replace(QLatin1Char(' '), QLatin1Char('-'));
    shown->grab().save(
        QDir(dir).filePath(QStringLiteral("%1-%2-%3.png").arg(m_pictureTag, name).arg(tab)));
}
