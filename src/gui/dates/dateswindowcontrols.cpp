/*
 * Builds the dates window's widgets. buildTabs creates the three tab pages in the order of the Tab
 * enum, buildButtons makes the row of push buttons, and buildLayout places them and sets the
 * keyboard order. setToolTips, called from Open, gives each control its tip through ToolTipSwitch.
 * Every control goes through named, which sets its object name, row index and accessible name, so
 * the controls of each of the ten holiday and ten event rows have names of their own. The
 * constructor runs the build steps before connectControls, which uses the pointers they store in
 * m_holidays, m_events and the button members.
 */
#include "gui/dates/datefield.h"
#include "gui/dates/dateswindow.h"
#include "gui/dates/namelabel.h"
#include "gui/platform/valuelabelaccessible.h"
#include "gui/windowkit/tooltipswitch.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The dates window's controls: the three tabs, the buttons below them, the
// layout and the tool tips. What the controls do is in dateswindow.cpp.

namespace {

// Sets the object name, the row index and the accessible name, then returns the widget for
// chaining. With index 3, "HolStopDate" becomes "HolStopDate3" and controlIndex is 3; with the
// default -1 there is no suffix and no property.
template <typename Widget>
Widget *named(Widget *w, const QString &name, const QString &accessibleName, int index = -1)
{
    w->setObjectName(index < 0 ? name : name + QString::number(index));
    if (index >= 0)
        w->setProperty("controlIndex", index);
    w->setAccessibleName(accessibleName);
    return w;
}

// A name is the value the label shows: a screen reader reads what it is
// and the name itself.
NameLabel *nameLabel(QWidget *parent, const QString &objectName, const QString &what, int index)
{
    // The accessible name is left empty, and ValueLabelAccessible::describe supplies what the
    // label is.
    auto *label = named(new NameLabel(parent), objectName, QString(), index);
    ValueLabelAccessible::describe(label, what);
    return label;
}

QLabel *columnLabel(const QString &text, const QString &name, QWidget *parent)
{
    // A header's accessible name is its own text.
    auto *label = named(new QLabel(text, parent), name, text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

void DatesWindow::buildTabs()
{
    // The pages are added in the order of SessionTab, HolidayTab and EventTab, which the window's
    // tab switches rely on.
    m_tabs = named(new QTabWidget(this), QStringLiteral("TabPanel1"), tr("Dates"));
    m_tabs->addTab(buildSessionTab(), tr("Session dates"));
    m_tabs->addTab(buildHolidayTab(), tr("Holiday dates"));
    m_tabs->addTab(buildEventTab(), tr("Event dates"));
}

QWidget *DatesWindow::buildSessionTab()
{
    // The page has no parent until addTab, where the tab widget takes it over.
    auto *page = new QWidget;
    m_sessionStart
        = named(new DateField(page), QStringLiteral("sessionStartDate"), tr("Session Start Date"));
    m_sessionStop
        = named(new DateField(page), QStringLiteral("sessionStopDate"), tr("Session Stop Date"));
    auto *grid = new QGridLayout;
    // Six average character widths separate the start and stop columns.
    grid->setHorizontalSpacing(fontMetrics().averageCharWidth() * 6);
    grid->addWidget(
        columnLabel(tr("Session Start Date"), QStringLiteral("StaticText3"), page), 0, 0);
    grid->addWidget(
        columnLabel(tr("Session Stop Date"), QStringLiteral("StaticText4"), page), 0, 1);
    grid->addWidget(m_sessionStart, 1, 0);
    grid->addWidget(m_sessionStop, 1, 1);

    // Equal stretches on both sides centre the grid; below, a line's height of space sits above it
    // and a stretch underneath keeps it at the top.
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addLayout(grid);
    centred->addStretch(1);
    auto *layout = new QVBoxLayout(page);
    layout->addSpacing(fontMetrics().height());
    layout->addLayout(centred);
    layout->addStretch(1);
    return page;
}

QWidget *DatesWindow::buildHolidayTab()
{
    auto *page = new QWidget;
    // Row 0 holds the headers over columns 1 and 2, so holiday i sits in grid row i + 1, from row
    // 1 to row 10, and the stretch goes in row 11.
    auto *grid = new QGridLayout(page);
    grid->addWidget(columnLabel(tr("Stopping Date"), QStringLiteral("StaticText1"), page), 0, 1);
    grid->addWidget(columnLabel(tr("Start Back date"), QStringLiteral("StaticText2"), page), 0, 2);
    for (int i = 0; i < Rows; ++i) {
        HolidayRow &row = m_holidays[i];
        // n counts from 1 for the accessible names while object names use i, so the third row has
        // "HolStopDate2" and "Stopping date of holiday 3".
        const QString n = QString::number(i + 1);
        row.name
            = nameLabel(page, QStringLiteral("HolidayName"), tr("Name of holiday %1").arg(n), i);
        row.stop = named(new DateField(page), QStringLiteral("HolStopDate"),
            tr("Stopping date of holiday %1").arg(n), i);
        row.start = named(new DateField(page), QStringLiteral("HolStartDate"),
            tr("Start back date of holiday %1").arg(n), i);
        row.enabled = named(new QCheckBox(page), QStringLiteral("holidayDateEnabled"),
            tr("Holiday %1 enabled").arg(n), i);
        grid->addWidget(row.name, i + 1, 0);
        grid->addWidget(row.stop, i + 1, 1);
        grid->addWidget(row.start, i + 1, 2);
        grid->addWidget(row.enabled, i + 1, 3);
    }
    // Column 0 takes the spare width, leaving long names room.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(Rows + 1, 1);
    return page;
}

QWidget *DatesWindow::buildEventTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout;
    // The event tab has no header row, so event i sits in grid row i.
    for (int i = 0; i < Rows; ++i) {
        EventRow &row = m_events[i];
        const QString n = QString::number(i + 1);
        row.name = nameLabel(page, QStringLiteral("eventName"), tr("Name of event %1").arg(n), i);
        row.date = named(
            new DateField(page), QStringLiteral("eventDate"), tr("Date of event %1").arg(n), i);
        row.enabled = named(
            new QCheckBox(page), QStringLiteral("eventActive"), tr("Event %1 enabled").arg(n), i);
        grid->addWidget(row.name, i, 0);
        grid->addWidget(row.date, i, 1);
        grid->addWidget(row.enabled, i, 2);
    }
    // The names column is kept at least 24 average characters wide.
    grid->setColumnMinimumWidth(0, fontMetrics().averageCharWidth() * 24);
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    // Stretches of 1, 4 and 2 split the spare width in sevenths: one to the left, four to the grid
    // and two to the right, which sets the grid left of centre.
    centred->addLayout(grid, 4);
    centred->addStretch(2);
    auto *layout = new QVBoxLayout(page);
    layout->addSpacing(fontMetrics().height());
    layout->addLayout(centred);
    layout->addStretch(1);
    return page;
}

void DatesWindow::buildButtons()
{
    // autoDefault is off, so focus does not make a button the default; only Close is the default.
    auto button = [this](const QString &caption, const char *name) {
        auto *b = named(new QPushButton(caption, this), QLatin1String(name), caption);
        b->setAutoDefault(false);
        return b;
    };
    // The caption starts as the session one, matching the tab shown on opening.
    m_makeDefaults = button(tr("Set as default session dates"), "makeDefaults");
    // The caption changes with the tab: room for the longest of the three.
    m_makeDefaults->setMinimumWidth(m_makeDefaults->fontMetrics().horizontalAdvance(
                                        tr("Set as default holiday names and dates"))
        + m_makeDefaults->fontMetrics().averageCharWidth() * 4);
    m_reset = button(tr("Reset"), "ResetButton");
    m_sort = button(tr("Sort"), "Sort");
    m_allOn = button(tr("All on"), "AllOn");
    m_allOff = button(tr("All off"), "AllOff");
    //: A button that closes the dates window.
    m_close = button(tr("Close"), "closeDatesWindow");
    // Close is the dialog's default button, so Enter presses Close.
    m_close->setDefault(true);
}

void DatesWindow::buildLayout()
{
    // The stretch before Close pushes it to the right end of the row.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_makeDefaults);
    buttons->addWidget(m_reset);
    buttons->addWidget(m_sort);
    buttons->addWidget(m_allOn);
    buttons->addWidget(m_allOff);
    buttons->addStretch(1);
    buttons->addWidget(m_close);

    auto *layout = new QVBoxLayout(this);
    // The tabs take all extra height, and the buttons keep their natural height below them.
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);

    // chain links each widget after the one before it and moves previous on, starting from the tab
    // bar. The order runs session start, session stop, then each holiday row left to right, each
    // event row, and finally the buttons.
    QWidget *previous = m_tabs->tabBar();
    auto chain = [&previous, this](QWidget *next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(m_sessionStart);
    chain(m_sessionStop);
    for (const HolidayRow &row : m_holidays) {
        chain(row.name);
        chain(row.stop);
        chain(row.start);
        chain(row.enabled);
    }
    for (const EventRow &row : m_events) {
        chain(row.name);
        chain(row.date);
        chain(row.enabled);
    }
    // The casts give the initializer list a single element type.
    for (QWidget *b : { static_cast<QWidget *>(m_makeDefaults), static_cast<QWidget *>(m_reset),
             static_cast<QWidget *>(m_sort), static_cast<QWidget *>(m_allOn),
             static_cast<QWidget *>(m_allOff), static_cast<QWidget *>(m_close) })
        chain(b);
}

void DatesWindow::setToolTips()
{
    // The Set as default button's tip is not set here, because Open and TabPanel1_Change set it to
    // match the tab.
    for (const HolidayRow &h : m_holidays) {
        ToolTipSwitch::setTip(
            h.name, tr("The name of this holiday. Double click on the name to edit it."));
        ToolTipSwitch::setTip(h.stop,
            tr("The date that we stop for this holiday. Click on this edit field "
               "to display the calendar and set the date."));
        ToolTipSwitch::setTip(h.start,
            tr("The date that we start back after this holiday. Click on this edit "
               "field to display the calendar and set the date."));
        ToolTipSwitch::setTip(h.enabled, tr("Click here to enable or disable this holiday"));
    }
    for (const EventRow &e : m_events) {
        ToolTipSwitch::setTip(
            e.name, tr("The name of this event. Double click on the name to edit it."));
        ToolTipSwitch::setTip(e.date,
            tr("The date of this event. Click on this edit field to "
               "display the calendar and set the date."));
        ToolTipSwitch::setTip(e.enabled, tr("Click here to enable or disable this event"));
    }
    ToolTipSwitch::setTip(m_sessionStart,
        tr("The date on which you want the register sheet to commence. Click on "
           "this edit field to display the calendar and set the date."));
    ToolTipSwitch::setTip(m_sessionStop,
        tr("The date on which you want the register sheet to finish. Click on this "
           "edit field to display the calendar and set the date."));
    ToolTipSwitch::setTip(m_reset,
        tr("Click here to set the contents of this tab back to the "
           "values that existed when the window was opened"));
    // The "\n" splits this tip over two lines.
    ToolTipSwitch::setTip(
        m_sort, tr("Click here to sort the above dates\ninto chronological order"));

    ToolTipSwitch::setTip(m_allOn, tr("Click here to enable all of the above dates"));
    ToolTipSwitch::setTip(m_allOff, tr("Click here to disable all of the above dates"));
    ToolTipSwitch::setTip(m_close, tr("Click here to close the window"));
}
