/*
 * Builds and runs the frameless pop-up calendar. The constructor makes, lays out and wires the
 * controls, then load fills the grid from the given date. The state is m_whichDate, always the
 * first of the shown month, and m_daySelected, the highlighted day number. showMonth sets the
 * month and calls update, which refills the cells and the year and month controls, then
 * setSelected, which highlights the day and rewrites the label. Buttons, the month menu, the year
 * field, cell clicks and grid keys all lead to one of these, and confirm stores shownDate in
 * m_chosen before accepting, which ask returns once exec ends.
 */
#include "gui/dates/calendarpu.h"

#include "core/dates/calendarmonth.h"
#include "core/model/dates.h"
#include "core/undo/exceptionreporter.h"
#include "gui/dates/daycell.h"
#include "gui/platform/clock.h"
#include "gui/windowkit/helpkey.h"
#include "gui/windowkit/tooltipswitch.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString HelpPage = QStringLiteral("calendar.htm");

// The accessible name doubles as the tooltip, so a screen reader and the mouse give the same
// words; strong focus lets Tab reach the arrows in the order buildLayout sets.
QToolButton *arrowButton(
    QWidget *parent, const char *name, Qt::ArrowType arrow, const QString &accessibleName)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setArrowType(arrow);
    b->setAccessibleName(accessibleName);
    ToolTipSwitch::setTip(b, accessibleName);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

// Auto default is off so that a focused Cancel or Today does not take Return from OK, the only
// default button.
QPushButton *bevelButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(caption);
    b->setAutoDefault(false);
    return b;
}

} // namespace

calendarPU::calendarPU(QDate date, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_given(date)
{
    setObjectName(QStringLiteral("calendarPU"));
    HelpKey::install(this, [] { return HelpPage; });
    // No frame shows it, but a screen reader and the window list announce
    // the title.
    setWindowTitle(tr("Calendar"));
    setAccessibleName(tr("Calendar"));
    // Application modal, so no other window of the application takes input while the calendar is
    // open.
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The order matters: the layout places controls that must already exist, and load calls update
    // and setSelected, which touch every control.
    buildControls();
    buildLayout();
    connectControls();
    load();
}

void calendarPU::buildControls()
{
    m_decYear = arrowButton(this, "decYearButton", Qt::LeftArrow, tr("Year back"));
    m_yearField = new QLineEdit(this);
    m_yearField->setObjectName(QStringLiteral("yearField"));
    m_yearField->setAccessibleName(tr("Year"));
    m_yearField->setMaxLength(4);
    // Up to four digits pass the validator, so a year can be typed one digit at a time;
    // yearField_TextChange acts only once there are four.
    m_yearField->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), this));
    m_yearField->setAlignment(Qt::AlignCenter);
    m_yearField->setMinimumWidth(
        m_yearField->fontMetrics().horizontalAdvance(QStringLiteral("88888")));
    // Filtered so that leaving the field with a partial year can restore the shown one.
    m_yearField->installEventFilter(this);
    m_incYear = arrowButton(this, "incYearButton", Qt::RightArrow, tr("Year forward"));

    m_decMonth = arrowButton(this, "decMonthButton", Qt::LeftArrow, tr("Month back"));
    m_popupMonth = new QComboBox(this);
    m_popupMonth->setObjectName(QStringLiteral("PopupMonth"));
    m_popupMonth->setAccessibleName(tr("Month"));
    // The desktop's month names, as the date below the grid has them.
    const QLocale locale;
    // Item index runs 0 to 11 for months 1 to 12; update sets month minus one and
    // PopupMonth_Change adds one back.
    for (int m = 1; m <= 12; ++m)
        m_popupMonth->addItem(locale.standaloneMonthName(m, QLocale::LongFormat));
    m_incMonth = arrowButton(this, "incMonthButton", Qt::RightArrow, tr("Month forward"));

    // The grid takes the keyboard focus for the whole month, since the
    // cells themselves never take it.
    m_grid = new QWidget(this);
    m_grid->setObjectName(QStringLiteral("dayGrid"));
    m_grid->setAccessibleName(tr("Days of the month"));
    m_grid->setFocusPolicy(Qt::StrongFocus);
    m_grid->setAutoFillBackground(true);
    m_grid->installEventFilter(this);
    // Sunday first, as the grid has always been laid out.
    QStringList initials;
    // standaloneDayName counts Monday as 1 and Sunday as 7, so this list gives Sunday to Saturday
    // for columns 0 to 6.
    for (const int day : { 7, 1, 2, 3, 4, 5, 6 })
        initials << locale.standaloneDayName(day, QLocale::NarrowFormat);

    for (int k = 0; k < 7; ++k) {
        auto *name = new QLabel(initials.at(k), m_grid);
        name->setObjectName(QStringLiteral("StaticText1%1").arg(k));
        name->setProperty("controlIndex", k);
        name->setAlignment(Qt::AlignCenter);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        QPalette p = name->palette();
        p.setColor(QPalette::WindowText,
            (k == 0 || k == 6) ? QColor(0xff, 0x00, 0x02) : QColor(0x47, 0x50, 0xff));
        name->setPalette(p);
        m_dayNames[k] = name;
    }
    // Each cell's column is its index modulo seven, so cell 12 sits in column 5, a Friday, and
    // cell 36, the last, in column 1 of the sixth week row.
    for (int i = 0; i < CellCount; ++i) {
        auto *cell = new DayCell(m_grid);
        cell->setObjectName(QStringLiteral("dayField%1").arg(i));
        cell->setProperty("controlIndex", i);
        const int column = i % CalendarMonth::Columns;
        cell->setWeekend(column == 0 || column == 6);
        m_dayField[i] = cell;
    }

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("StaticText2"));
    m_label->setAlignment(Qt::AlignCenter);

    m_cancel = bevelButton(this, "cancelButton", tr("Cancel"));
    m_today = bevelButton(this, "todayButton", tr("Today"));
    m_ok = bevelButton(this, "okButton", tr("OK"));
    // As default, OK takes Return from anywhere in the dialog except where a control consumes it.
    m_ok->setDefault(true);
}

void calendarPU::buildLayout()
{
    auto *year = new QHBoxLayout;
    year->addStretch(1);
    year->addWidget(m_decYear);
    year->addWidget(m_yearField);
    year->addWidget(m_incYear);
    year->addStretch(1);

    auto *month = new QHBoxLayout;
    month->addWidget(m_decMonth);
    month->addWidget(m_popupMonth, 1);
    month->addWidget(m_incMonth);

    auto *cells = new QGridLayout(m_grid);
    cells->setContentsMargins(3, 3, 3, 3);
    cells->setSpacing(2);
    for (int k = 0; k < 7; ++k)
        cells->addWidget(m_dayNames[k], 0, k);
    for (int i = 0; i < CellCount; ++i)
        cells->addWidget(m_dayField[i], 1 + i / 7, i % 7);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_today);
    buttons->addWidget(m_ok);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 5, 8, 6);
    layout->addLayout(year);
    layout->addLayout(month);
    layout->addWidget(m_grid);
    layout->addWidget(m_label);
    layout->addLayout(buttons);
    // Fixes the dialog at its layout's size hint, so it cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab runs from the year controls to the month controls, then the grid, then Cancel, Today and
    // OK.
    setTabOrder(m_decYear, m_yearField);
    setTabOrder(m_yearField, m_incYear);
    setTabOrder(m_incYear, m_decMonth);
    setTabOrder(m_decMonth, m_popupMonth);
    setTabOrder(m_popupMonth, m_incMonth);
    setTabOrder(m_incMonth, m_grid);
    setTabOrder(m_grid, m_cancel);
    setTabOrder(m_cancel, m_today);
    setTabOrder(m_today, m_ok);
}

void calendarPU::connectControls()
{
    // Wraps a handler so that an exception is contained and reported under the given name; the
    // variadic lambda ignores signal arguments such as the checked flag of clicked.
    auto guarded = [](const char *where, auto body) {
        return [where, body](auto &&...) { ExceptionReporter::contain(where, body); };
    };
    connect(m_decYear, &QToolButton::clicked, this,
        guarded("calendarPU.decYearButton_Action", [this] { moveBy(-1, 0); }));
    connect(m_incYear, &QToolButton::clicked, this,
        guarded("calendarPU.incYearButton_Action", [this] { moveBy(1, 0); }));
    connect(m_decMonth, &QToolButton::clicked, this,
        guarded("calendarPU.decMonthButton_Action", [this] { moveBy(0, -1); }));
    connect(m_incMonth, &QToolButton::clicked, this,
        guarded("calendarPU.incMonthButton_Action", [this] { moveBy(0, 1); }));
    // activated and textEdited come from the teacher only, so the display
    // that update sets does not run these handlers again.
    connect(m_popupMonth, &QComboBox::activated, this, [this](int index) {
        ExceptionReporter::contain(
            "calendarPU.PopupMonth_Change", [&] { PopupMonth_Change(index); });
    });
    connect(m_yearField, &QLineEdit::textEdited, this, [this](const QString &text) {
        ExceptionReporter::contain(
            "calendarPU.yearField_TextChange", [&] { yearField_TextChange(text); });
    });
    connect(m_today, &QPushButton::clicked, this,
        guarded("calendarPU.todayButton_Action", [this] { todayButton_Action(); }));
    connect(m_ok, &QPushButton::clicked, this,
        guarded("calendarPU.okButton_Action", [this] { confirm(); }));
    // Cancel rejects without touching m_chosen, which ask has cleared, so the answer is empty.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (int i = 0; i < CellCount; ++i) {
        connect(m_dayField[i], &DayCell::released, this, [this, i](const QPoint &position) {
            ExceptionReporter::contain(
                "calendarPU.dayField_MouseUp", [&] { dayField_MouseUp(i, position); });
        });
    }
    // Qt maps ControlModifier to Command on macOS, so this is Command-period there.
    auto *commandPeriod = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Period), this);
    connect(commandPeriod, &QShortcut::activated, this, &QDialog::reject);
}

// An invalid given date falls back to today. The month is stored as its first day so that weekday
// gives the first cell's column; for example, 29 February 2024 gives m_whichDate 1 February 2024
// and m_daySelected 29.
void calendarPU::load()
{
    QDate date = m_given;
    if (!date.isValid())
        date = Clock::today();
    m_whichDate = QDate(date.year(), date.month(), 1);
    m_daySelected = date.day();
    update();
    setSelected();
    // The grid takes the focus at once, so the arrow keys work without a click.
    m_grid->setFocus(Qt::OtherFocusReason);
}

std::optional<QDate> calendarPU::ask()
{
    // Cleared first, so an answer from an earlier run never comes back from a cancelled one.
    m_chosen.reset();
    exec();
    return m_chosen;
}

void calendarPU::placeAt(const QPoint &topLeft)
{
    // load runs again, so each placing reopens on the given date, and adjustSize makes the size
    // current before it is measured.
    load();
    adjustSize();
    QScreen *screen = QGuiApplication::screenAt(topLeft);
    if (!screen && parentWidget())
        screen = parentWidget()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QPoint at = topLeft;
    if (screen) {
        const QRect room = screen->availableGeometry();
        const QSize size = frameGeometry().size().expandedTo(sizeHint());
        // The window is clamped inside the screen's free area. With the right edge at 1919 and a
        // width of 300, the largest x is 1620, so an x of 1800 becomes 1620. qMax keeps the upper
        // bound no lower than the left edge, so a calendar wider than the screen sits at its left
        // edge.
        at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() - size.width() + 1)));
        at.setY(qBound(room.top(), at.y(), qMax(room.top(), room.bottom() - size.height() + 1)));
    }
    move(at);
}

QDate calendarPU::shownDate() const
{
    return CalendarMonth::withDay(m_whichDate.year(), m_whichDate.month(), m_daySelected);
}

void calendarPU::update()
{
    const int year = m_whichDate.year();
    const int month = m_whichDate.month();
    m_popupMonth->setCurrentIndex(month - 1);
    const int length = CalendarMonth::monthLength(year, month);
    m_yearField->setText(QString::number(year));
    const int firstWeekday = Dates::weekday(m_whichDate);
    for (int i = 0; i < CellCount; ++i) {
        // A cell whose dayInCell is not positive lies outside the month and is hidden, so shorter
        // months leave blank cells at the grid's ends.
        const int day = CalendarMonth::dayInCell(i, firstWeekday, length);
        if (day > 0)
            m_dayField[i]->setText(QString::number(day));
        m_dayField[i]->setVisible(day > 0);
    }
    // Keeps the selected day within the month: day 31 moved into a 30-day month becomes 30.
    if (length < m_daySelected) {
        m_daySelected = length;
        setSelected();
    }
}

void calendarPU::setSelected()
{
    for (DayCell *cell : m_dayField)
        cell->setHighlighted(cell->day() == m_daySelected);
    showDate();
}

void calendarPU::showDate()
{
    m_label->setText(QLocale().toString(shownDate(), QLocale::LongFormat));
}

void calendarPU::showMonth(int year, int month)
{
    // Always the first of the month, which update relies on to find the first weekday.
    m_whichDate = QDate(year, month, 1);
    update();
    setSelected();
}

void calendarPU::PopupMonth_Change(int index)
{
    showMonth(m_whichDate.year(), index + 1);
}

void calendarPU::yearField_TextChange(const QString &text)
{
    // Fewer than four digits are ignored while typing; a four-digit year that yearShown rejects is
    // replaced by the shown year.
    if (text.size() != 4)
        return;
    const int year = text.toInt();
    if (CalendarMonth::yearShown(year))
        showMonth(year, m_whichDate.month());
    else
        m_yearField->setText(QString::number(m_whichDate.year()));
}

void calendarPU::yearField_LostFocus()
{
    // Leaving the field with a partial year puts the shown year back, so the field never stays out
    // of step with the grid.
    if (m_yearField->text().size() != 4)
        m_yearField->setText(QString::number(m_whichDate.year()));
}

// The arrows move from what the year field and the month menu show, which
// is where the teacher sees the calendar standing.
void calendarPU::moveBy(int years, int months)
{
    CalendarMonth::YearMonth shown { m_yearField->text().toInt(),
        m_popupMonth->currentIndex() + 1 };
    // A typed year that yearShown rejects falls back to the year of m_whichDate.
    if (!CalendarMonth::yearShown(shown.year))
        shown.year = m_whichDate.year();
    // Only the sign counts: moveBy(-3, 0) moves back one year, just as moveBy(-1, 0) does.
    if (years > 0)
        shown = CalendarMonth::nextYear(shown);
    else if (years < 0)
        shown = CalendarMonth::previousYear(shown);
    if (months > 0)
        shown = CalendarMonth::nextMonth(shown);
    else if (months < 0)
        shown = CalendarMonth::previousMonth(shown);
    showMonth(shown.year, shown.month);
}

void calendarPU::todayButton_Action()
{
    const QDate today = Clock::today();
    // The day is set before showMonth, whose setSelected then highlights it; today's day always
    // exists in today's month, so update's check never changes it.
    m_daySelected = today.day();
    showMonth(today.year(), today.month());
}

void calendarPU::dayField_MouseUp(int cell, const QPoint &position)
{
    m_daySelected = m_dayField[cell]->day();
    setSelected();
    const int now = Clock::ticks();
    // Each click is compared with the one stored before it, then replaces it, so a third quick
    // click can pair with the second and confirm again.
    const bool doubleClick = CalendarMonth::isDoubleClick(
        now, m_lastClickTicks, position.x(), position.y(), m_lastClickX, m_lastClickY);
    m_lastClickTicks = now;
    m_lastClickX = position.x();
    m_lastClickY = position.y();
    if (doubleClick)
        confirm();
}

// Days move within the month shown; crossing its edge moves the month too,
// within the years the calendar can show.
void calendarPU::moveSelection(int days)
{
    // Adding days crosses month and year edges: Right on 31 January gives 1 February, and the
    // month changes. A target whose year yearShown rejects is ignored and the selection stays.
    const QDate target = shownDate().addDays(days);
    if (!CalendarMonth::yearShown(target.year()))
        return;
    // Set before showMonth, so update keeps this day, which the target month always has.
    m_daySelected = target.day();
    if (target.month() != m_whichDate.month() || target.year() != m_whichDate.year())
        showMonth(target.year(), target.month());
    else
        setSelected();
}

void calendarPU::confirm()
{
    // The answer is the highlighted day of the shown month, the same date the label displays.
    m_chosen = shownDate();
    accept();
}

bool calendarPU::eventFilter(QObject *watched, QEvent *event)
{
    return ExceptionReporter::contain("calendarPU.eventFilter", [&] {
        // A focus-out on the year field still returns false below, so the field loses the focus as
        // usual.
        if (watched == m_yearField && event->type() == QEvent::FocusOut)
            yearField_LostFocus();
        // Only key presses on the grid are handled; Return, Escape and Tab go on to the dialog.
        if (watched != m_grid || event->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Left:
            moveSelection(-1);
            return true;
        case Qt::Key_Right:
            moveSelection(1);
            return true;
        case Qt::Key_Up:
            moveSelection(-7);
            return true;
        case Qt::Key_Down:
            moveSelection(7);
            return true;
        case Qt::Key_PageUp:
            moveBy(0, -1);
            return true;
        case Qt::Key_PageDown:
            moveBy(0, 1);
            return true;
        // Space confirms here, while Return confirms through the default OK button.
        case Qt::Key_Space:
            confirm();
            return true;
        default:
            return false;
        }
    });
}
