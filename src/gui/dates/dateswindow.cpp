/*
 * Runs the Set Dates dialog over one ClassDocument. Every date field, check box and name label
 * writes straight into the document through its setters and emits documentModified. m_backUp keeps
 * a copy of the dates taken on opening, for Reset. The constructor builds and connects the
 * controls, then calls Open, which fills them from the class record and takes that copy. Each date
 * field is tied to a DatePlace, a getter and setter pair for one date in the document, which
 * chooseDate uses to open the calendar pop-up and store its answer.
 */
#include "gui/dates/dateswindow.h"

#include "core/dates/calendarmonth.h"
#include "core/documents/classdocument.h"
#include "core/documents/preferences.h"
#include "core/undo/exceptionreporter.h"
#include "gui/dates/calendarpu.h"
#include "gui/dates/datefield.h"
#include "gui/dates/namelabel.h"
#include "gui/platform/clock.h"
#include "gui/platform/dialogservice.h"
#include "gui/windowkit/helpkey.h"
#include "gui/windowkit/inputbox.h"
#include "gui/windowkit/tooltipswitch.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The window's help key follows the current tab through helpPageOfTab, while each date field keeps
// the page of its own kind.
const QString SessionHelp = QStringLiteral("start_and_stop_dates.htm");
const QString HolidayHelp = QStringLiteral("holiday_dates.htm");
const QString EventHelp = QStringLiteral("event_dates.htm");

// The calendar's place beside each kind of field.
const QPoint StartAndEventOffset(20, 40);
// In chooseDate the offset is added to the field's top-left on screen, with the field's height
// taken off the y.
const QPoint StopAndHolidayOffset(8, 45);

QString HolidayPrompt()
{
    return DatesWindow::tr(
        "Type in the new name for this holiday and then click on the 'OK' button.");
}

QString EventPrompt()
{
    return DatesWindow::tr(
        "Type in the new name for this event and then click on the 'OK' button.");
}

} // namespace

// The controls must exist before connectControls takes their pointers, and Open comes last so that
// the fields and the snapshot start from the same record.
DatesWindow::DatesWindow(ClassDocument &document, Preferences &preferences, QWidget *parent)
    : QDialog(parent)
    , m_document(document)
    , m_preferences(preferences)
{
    setObjectName(QStringLiteral("DatesWindow"));
    // The page is asked for each time the key is pressed, so it follows whichever tab is in view.
    HelpKey::install(this, [this] { return helpPageOfTab(); });
    setWindowTitle(tr("Set Dates"));
    setWindowModality(Qt::WindowModal);
    buildTabs();
    buildButtons();
    buildLayout();
    connectControls();
    ExceptionReporter::contain("DatesWindow.Open", [&] { Open(); });
}

void DatesWindow::connectControls()
{
    // The DatePlace lambdas outlive this call and reach the document through this pointer. Since
    // the window holds the document by reference, the document must outlive the window.
    ClassDocument *doc = &m_document;
    connectDateField(m_sessionStart,
        { [doc] { return doc->theClass().sessionStartDate(); },
            [doc](QDate d) { doc->setSessionStartDate(d); } },
        StartAndEventOffset, SessionHelp);
    connectDateField(m_sessionStop,
        { [doc] { return doc->theClass().sessionStopDate(); },
            [doc](QDate d) { doc->setSessionStopDate(d); } },
        StopAndHolidayOffset, SessionHelp);
    // Each closure captures its row i, so row 3's stop field reads HolidayStopDate(3) and writes
    // setHolidayStopDate(3, d).
    for (int i = 0; i < Rows; ++i) {
        HolidayRow &h = m_holidays[i];
        connectDateField(h.stop,
            { [doc, i] { return doc->theClass().HolidayStopDate(i); },
                [doc, i](QDate d) { doc->setHolidayStopDate(i, d); } },
            StopAndHolidayOffset, HolidayHelp);
        connectDateField(h.start,
            { [doc, i] { return doc->theClass().HolidayStartDate(i); },
                [doc, i](QDate d) { doc->setHolidayStartDate(i, d); } },
            StopAndHolidayOffset, HolidayHelp);
        connect(h.enabled, &QCheckBox::toggled, this, [this, i](bool on) {
            ExceptionReporter::contain(
                "DatesWindow.holidayDateEnabled_Action", [&] { holidayDateEnabled_Action(i, on); });
        });
        // The label is looked up in m_holidays when the signal arrives; true tells name_MouseUp
        // and rename that the row is a holiday.
        connect(h.name, &NameLabel::released, this, [this, i](const QPoint &at) {
            ExceptionReporter::contain("DatesWindow.HolidayName_MouseUp",
                [&] { name_MouseUp(m_holidays[i].name, true, i, at); });
        });
        connect(h.name, &NameLabel::renameRequested, this, [this, i] {
            ExceptionReporter::contain(
                "DatesWindow.HolidayName_KeyDown", [&] { rename(m_holidays[i].name, true, i); });
        });

        EventRow &e = m_events[i];
        connectDateField(e.date,
            { [doc, i] { return doc->theClass().eventDate(i); },
                [doc, i](QDate d) { doc->setEventDate(i, d); } },
            StartAndEventOffset, EventHelp);
        connect(e.enabled, &QCheckBox::toggled, this, [this, i](bool on) {
            ExceptionReporter::contain(
                "DatesWindow.eventActive_Action", [&] { eventActive_Action(i, on); });
        });
        connect(e.name, &NameLabel::released, this, [this, i](const QPoint &at) {
            ExceptionReporter::contain("DatesWindow.eventName_MouseUp",
                [&] { name_MouseUp(m_events[i].name, false, i, at); });
        });
        connect(e.name, &NameLabel::renameRequested, this, [this, i] {
            ExceptionReporter::contain(
                "DatesWindow.eventName_KeyDown", [&] { rename(m_events[i].name, false, i); });
        });
    }
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        ExceptionReporter::contain("DatesWindow.TabPanel1_Change", [&] { TabPanel1_Change(tab); });
    });
    // Turns a label and a member-function pointer into a slot that runs that member inside
    // ExceptionReporter::contain. All on and All off pass an argument, so they get their own
    // lambdas below.
    auto handler = [this](const char *where, void (DatesWindow::*action)()) {
        return [this, where, action] {
            ExceptionReporter::contain(where, [&] { (this->*action)(); });
        };
    };
    connect(m_makeDefaults, &QPushButton::clicked, this,
        handler("DatesWindow.makeDefaults_Action", &DatesWindow::makeDefaults_Action));
    connect(m_reset, &QPushButton::clicked, this,
        handler("DatesWindow.ResetButton_Action", &DatesWindow::ResetButton_Action));
    connect(m_sort, &QPushButton::clicked, this,
        handler("DatesWindow.Sort_Action", &DatesWindow::Sort_Action));
    connect(m_allOn, &QPushButton::clicked, this, [this] {
        ExceptionReporter::contain("DatesWindow.AllOn_Action", [&] { allFlags(true); });
    });
    connect(m_allOff, &QPushButton::clicked, this, [this] {
        ExceptionReporter::contain("DatesWindow.AllOff_Action", [&] { allFlags(false); });
    });
    connect(m_close, &QPushButton::clicked, this,
        handler("DatesWindow.closeDatesWindow_Action", &DatesWindow::closeDatesWindow_Action));
}

// A request for the calendar on this field opens it over the field's DatePlace. The help page is
// captured by value, so the lambda keeps its own copy.
void DatesWindow::connectDateField(
    DateField *field, DatePlace place, QPoint offset, const QString &help)
{
    connect(field, &DateField::calendarRequested, this, [this, field, place, offset] {
        ExceptionReporter::contain(
            "DatesWindow.DateField_MouseUp", [&] { chooseDate(field, place, offset); });
    });
    HelpKey::install(field, [help] { return help; });
}

// setCurrentIndex emits currentChanged only when the index changes, and the tab widget is already
// on its first tab after being built. The explicit TabPanel1_Change call therefore sets the button
// captions and enabled states.
void DatesWindow::Open()
{
    showRows();
    showSession();
    takeSnapshot();
    setToolTips();
    m_tabs->setCurrentIndex(SessionTab);
    TabPanel1_Change(SessionTab);
    // On opening the tip is the one-line text; the tab handler's two-line
    // session tip comes only when the teacher comes back to the tab.
    ToolTipSwitch::setTip(m_makeDefaults,
        tr("Click here to make the above dates the default dates for all new register sheets"));
}

// Fills every row from the class record. The flags are set without running
// their handler, so opening or sorting does not mark the document modified
// by itself; the fields still follow the flags.
void DatesWindow::showRows()
{
    const aClass &c = m_document.theClass();
    for (int i = 0; i < Rows; ++i) {
        HolidayRow &h = m_holidays[i];
        h.stop->showDate(c.HolidayStopDate(i));
        h.start->showDate(c.HolidayStartDate(i));
        h.name->setText(c.holidayName(i));
        // The flag is set quietly, then the row's date fields are enabled to match the record's
        // flag.
        setRowFlag(h.enabled, c.holidayDateEnabled(i));
        enableHolidayRow(i, c.holidayDateEnabled(i));

        EventRow &e = m_events[i];
        e.date->showDate(c.eventDate(i));
        e.name->setText(c.eventName(i));
        setRowFlag(e.enabled, c.eventDateEnabled(i));
        enableEventRow(i, c.eventDateEnabled(i));
    }
}

void DatesWindow::showSession()
{
    m_sessionStop->showDate(m_document.theClass().sessionStopDate());
    m_sessionStart->showDate(m_document.theClass().sessionStartDate());
}

void DatesWindow::takeSnapshot()
{
    // Reset restores each tab from this copy, so it holds the dates as they were before any change
    // made in this window.
    m_backUp.copyDatesFrom(m_document.theClass(), Rows - 1);
}

void DatesWindow::setRowFlag(QCheckBox *box, bool on)
{
    // The blocker stops toggled for its lifetime and restores the box's earlier blocking state on
    // return, so the row's flag handler does not run.
    const QSignalBlocker quiet(box);
    box->setChecked(on);
}

// A disabled row's fields ignore clicks, because chooseDate returns early for a disabled field.
void DatesWindow::enableHolidayRow(int i, bool on)
{
    m_holidays[i].stop->setEnabled(on);
    m_holidays[i].start->setEnabled(on);
}

void DatesWindow::enableEventRow(int i, bool on)
{
    m_events[i].date->setEnabled(on);
}

void DatesWindow::TabPanel1_Change(int tab)
{
    // Sort, All on and All off act only on rows, so they are disabled on the session tab.
    const bool rows = tab != SessionTab;
    m_sort->setEnabled(rows);
    m_allOn->setEnabled(rows);
    m_allOff->setEnabled(rows);
    switch (tab) {
    case HolidayTab:
        m_makeDefaults->setText(tr("Set as default holiday names and dates"));
        ToolTipSwitch::setTip(m_makeDefaults,
            tr("Click here to make the above names and dates the default holiday "
               "names and dates for all new register sheets"));
        break;
    case EventTab:
        m_makeDefaults->setText(tr("Set as default event names and dates"));
        ToolTipSwitch::setTip(m_makeDefaults,
            tr("Click here to make the above names and dates the default event "
               "names and dates for all new register sheets"));
        break;
    default:
        m_makeDefaults->setText(tr("Set as default session dates"));
        ToolTipSwitch::setTip(m_makeDefaults,
            tr("Click here to make the above dates the\ndefault dates for all new register "
               "sheets"));
        break;
    }
    // The accessible name follows the caption, so a screen reader reads the wording of the current
    // tab.
    m_makeDefaults->setAccessibleName(m_makeDefaults->text());
}

void DatesWindow::holidayDateEnabled_Action(int i, bool on)
{
    enableHolidayRow(i, on);
    m_document.setHolidayEnabled(i, on);
    Q_EMIT documentModified();
}

void DatesWindow::eventActive_Action(int i, bool on)
{
    enableEventRow(i, on);
    m_document.setEventEnabled(i, on);
    Q_EMIT documentModified();
}

// setChecked emits toggled only for boxes whose state changes, and each such box runs its row
// handler. markModified then marks the document even when every box already matched.
void DatesWindow::allFlags(bool on)
{
    const int tab = m_tabs->currentIndex();
    for (int i = 0; i < Rows; ++i) {
        if (tab == HolidayTab)
            m_holidays[i].enabled->setChecked(on);
        else if (tab == EventTab)
            m_events[i].enabled->setChecked(on);
    }
    markModified();
}

// showRows redisplays both tabs from the sorted record, setting the flags quietly.
void DatesWindow::sortHolidays()
{
    m_document.sortHolidays();
    showRows();
}

void DatesWindow::sortEvents()
{
    m_document.sortEvents();
    showRows();
}

// On the session tab this returns before markModified, so nothing is marked.
void DatesWindow::Sort_Action()
{
    if (m_tabs->currentIndex() == HolidayTab)
        sortHolidays();
    else if (m_tabs->currentIndex() == EventTab)
        sortEvents();
    else
        return;
    markModified();
}

void DatesWindow::name_MouseUp(NameLabel *label, bool holiday, int i, const QPoint &at)
{
    // Each mouse-up is compared with the last one by time and position, and the click is stored
    // whether or not it made a double click. The stored click is shared by every name label on
    // both tabs.
    const int now = Clock::ticks();
    const bool doubleClick = CalendarMonth::isDoubleClick(
        now, m_lastClickTicks, at.x(), at.y(), m_lastClick.x(), m_lastClick.y());
    m_lastClickTicks = now;
    m_lastClick = at;
    if (doubleClick)
        rename(label, holiday, i);
}

void DatesWindow::rename(NameLabel *label, bool holiday, int i)
{
    inputBox box(this);
    box.setPrompt(holiday ? HolidayPrompt() : EventPrompt());
    box.setName(label->text());
    const QString name = box.ask().value_or(QString());
    // A cancelled box gives an empty string through value_or. An empty name, or one that differs
    // only in case (such as "easter" for "Easter"), changes nothing and emits nothing.
    if (name.isEmpty() || name.compare(label->text(), Qt::CaseInsensitive) == 0)
        return;
    label->setText(name);
    if (holiday)
        m_document.setHolidayName(i, name);
    else
        m_document.setEventName(i, name);
    Q_EMIT documentModified();
}

void DatesWindow::chooseDate(DateField *field, const DatePlace &place, QPoint offset)
{
    if (!field->isEnabled())
        return;
    calendarPU calendar(place.get(), this);
    const QPoint fieldTopLeft = field->mapToGlobal(QPoint(0, 0));
    // A field whose top-left is at (100, 200) on screen and which is 24 high, with
    // StartAndEventOffset (20, 40), gets the calendar at (120, 216).
    calendar.placeAt(fieldTopLeft + QPoint(offset.x(), offset.y() - field->height()));
    // A cancelled calendar still counts as a change, as a confirmed one of
    // the same day does.
    if (const std::optional<QDate> chosen = calendar.ask())
        place.set(*chosen);
    else
        m_document.markModified();
    // The field shows place.get(), so after either branch it shows the date the document holds.
    field->showDate(place.get());
    Q_EMIT documentModified();
}

void DatesWindow::makeDefaults_Action()
{
    // The session tab takes both dates from the record. The holiday and event tabs take their
    // dates from the record but their enabled flags and names from the controls. The setters
    // change the preferences in memory, and save then writes them, filling error when it fails.
    const aClass &c = m_document.theClass();
    switch (m_tabs->currentIndex()) {
    case SessionTab:
        m_preferences.setDefaultSession(c.sessionStartDate(), c.sessionStopDate());
        break;
    case HolidayTab:
        for (int i = 0; i < Rows; ++i) {
            m_preferences.setDefaultHoliday(i, c.HolidayStartDate(i), c.HolidayStopDate(i),
                m_holidays[i].enabled->isChecked(), m_holidays[i].name->text());
        }
        break;
    case EventTab:
        for (int i = 0; i < Rows; ++i) {
            m_preferences.setDefaultEvent(
                i, c.eventDate(i), m_events[i].enabled->isChecked(), m_events[i].name->text());
        }
        break;
    }
    QString error;
    if (m_preferences.save(&error))
        return;
    // The new defaults stay in use for this session; only the file missed them.
    DialogService::tell(this, DialogService::Icon::Note, tr("Defaults not saved"),
        tr("The default dates could not be saved in the preferences file."), error);
}

void DatesWindow::ResetButton_Action()
{
    const int tab = m_tabs->currentIndex();
    // Button 0 is "Throw away", and "Don't do it" is both default and cancel button; any answer
    // other than 0 returns without resetting.
    DialogService::Message m;
    m.title = tr("Throw away changes?");
    m.icon = DialogService::Icon::Caution;
    m.buttons = { tr("&Throw away"), tr("&Don't do it") };
    m.defaultButton = 1;
    m.cancelButton = 1;
    // Only the session tab sounds the alert before asking.
    m.beep = tab == SessionTab;
    switch (tab) {
    case HolidayTab:
        m.message = tr("Really throw away all the changes that you have made to the holidays?");
        m.explanation
            = tr("All changes made to the holidays since the window was opened will be lost");
        break;
    case EventTab:
        m.message = tr("Really throw away all the changes that you have made to the events?");
        m.explanation
            = tr("All changes made to the events since the window was opened will be lost");
        break;
    default:
        m.message
            = tr("Really throw away all the changes that you have made to the session dates?");
        m.explanation
            = tr("All changes made to the dates since the window was opened will be lost");
        break;
    }
    if (DialogService::showMessage(this, m) != 0)
        return;
    // Each branch restores only its own tab's part of the snapshot, so resetting one tab keeps
    // changes made on the others.
    if (tab == HolidayTab)
        resetHolidays();
    else if (tab == EventTab)
        resetEvents();
    else
        resetSession();
}

void DatesWindow::resetSession()
{
    // No flag handler runs here, so this path emits no documentModified of its own.
    m_document.restoreSession(m_backUp);
    showSession();
}

// A box that changes state runs its flag handling, which enables the row's
// fields and marks the document modified; the rest of Reset does not.
void DatesWindow::resetHolidays()
{
    m_document.restoreHolidays(m_backUp, Rows - 1);
    const aClass &c = m_document.theClass();
    for (int i = 0; i < Rows; ++i) {
        m_holidays[i].stop->showDate(c.HolidayStopDate(i));
        m_holidays[i].start->showDate(c.HolidayStartDate(i));
        m_holidays[i].name->setText(c.holidayName(i));
        // Unlike showRows, the box is not blocked here, so a flag that changes runs its row
        // handler.
        m_holidays[i].enabled->setChecked(c.holidayDateEnabled(i));
    }
}

void DatesWindow::resetEvents()
{
    m_document.restoreEvents(m_backUp, Rows - 1);
    const aClass &c = m_document.theClass();
    for (int i = 0; i < Rows; ++i) {
        m_events[i].date->showDate(c.eventDate(i));
        m_events[i].name->setText(c.eventName(i));
        m_events[i].enabled->setChecked(c.eventDateEnabled(i));
    }
}

void DatesWindow::closeDatesWindow_Action()
{
    // The calendar is modal, so by the time Close can be pressed it has gone.
    accept();
}

// The document is marked and the window's listeners are told, in that order.
void DatesWindow::markModified()
{
    m_document.markModified();
    Q_EMIT documentModified();
}

QString DatesWindow::helpPageOfTab() const
{
    // The default branch covers the session tab and any other index.
    switch (m_tabs->currentIndex()) {
    case HolidayTab:
        return HolidayHelp;
    case EventTab:
        return EventHelp;
    default:
        return SessionHelp;
    }
}

