/*
 * Builds the class window's widgets, then names them and gives them tool tips; the file creates
 * and arranges controls and holds no document logic. buildControls makes the list column, then the
 * details column, then the timer and both context menus, storing each widget in the public member
 * its tests and handlers use. nameControls and giveToolTips dereference those members, so they
 * must run only after buildControls. The details column reads the Clear button's size, so the list
 * column has to be built first.
 */
#include "gui/classwindow/inputwindow.h"

#include "core/model/globals.h"
#include "gui/classwindow/hoverlistbox.h"
#include "gui/classwindow/inputwindowtexts.h"
#include "gui/classwindow/selectallfield.h"
#include "gui/platform/valuelabelaccessible.h"
#include "gui/windowkit/tooltipswitch.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// Building, naming and explaining the class window's controls: the list in
// the left column, the class and pupil details in the right one.

using namespace InputWindowTexts;

void InputWindow::buildControls()
{
    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    // The list column is built before the details column on purpose, because buildDetailsColumn
    // reads clearListBox's size hint. The list takes all spare width (stretch 1), while the
    // details column keeps its preferred width (stretch 0).
    layout->addWidget(buildListColumn(), 1);
    layout->addWidget(buildDetailsColumn(), 0);
    setCentralWidget(central);

    // Only the 100 ms interval is set here; nothing in this file starts the timer.
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);

    // The handlers in the form-class and list files match a chosen row by its object name, such as
    // "Cut" or "EditPupil", never by its translated caption.
    FormClassEditFieldContextMenu = new QMenu(this);
    // The rows are told apart by their object names, which stay English.
    const std::pair<QString, QString> formClassRows[] = {
        { QStringLiteral("Undo"), tr("Undo") },
        { QString(), QString() },
        { QStringLiteral("Cut"), tr("Cut") },
        { QStringLiteral("Copy"), tr("Copy") },
        { QStringLiteral("Paste"), tr("Paste") },
    };
    for (const auto &[name, caption] : formClassRows) {
        // A row with an empty name stands for a separator, so the Undo row sits apart from Cut,
        // Copy and Paste.
        if (name.isEmpty())
            FormClassEditFieldContextMenu->addSeparator();
        else
            FormClassEditFieldContextMenu->addAction(caption)->setObjectName(name);
    }

    // Besides Import and Export, the menu gives the keyboard what the mouse
    // does with a double click on a row and a click on a heading.
    ListBox1ContextMenu = new QMenu(this);
    //: A row of the pupil list's context menu: import pupils from a file.
    ListBox1ContextMenu->addAction(tr("Import"))->setObjectName(QStringLiteral("Import"));
    //: A row of the pupil list's context menu: export the names to a file.
    ListBox1ContextMenu->addAction(tr("Export"))->setObjectName(QStringLiteral("Export"));
    ListBox1ContextMenu->addSeparator();
    ListBox1ContextMenu->addAction(tr("Edit Pupil"))->setObjectName(QStringLiteral("EditPupil"));
    //: A row of the pupil list's context menu: sort the list by name.
    ListBox1ContextMenu->addAction(tr("Sort"))->setObjectName(QStringLiteral("Sort"));
}

QWidget *InputWindow::buildListColumn()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    ListBox1 = new HoverListbox(column);
    ListBox1->setColumnCount(3);
    ListBox1->setHeaderLabels(
        //: The pupil list's column of form classes (a pupil's registration group).
        { tr("Forenames"), tr("Surname"), tr("Class", "form class column") });
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view's own sorting stays off so that row order always matches the document's pupil
    // order. Heading clicks still reach the window because the sections remain clickable.
    ListBox1->setSortingEnabled(false);
    ListBox1->header()->setSortIndicatorShown(false);
    ListBox1->header()->setSectionsClickable(true);
    ListBox1->header()->setSectionResizeMode(QHeaderView::Stretch);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The minimum width is 18 times the width of 'M'. With the horizontal scroll bar off and
    // stretched sections, this keeps the three columns readable.
    ListBox1->setMinimumWidth(ListBox1->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 18);
    layout->addWidget(ListBox1, 1);

    auto *bottom = new QHBoxLayout;
    CheckBox1 = new QCheckBox(tr("Show Grid"), column);
    clearListBox = new QPushButton(clearCaption(), column);
    // The button starts disabled because a new list has no rows. listChangedAsAWhole enables it
    // once rows exist, and removeSelectedRows disables it again when the list empties.
    clearListBox->setEnabled(false);
    // With auto-default off, the button never becomes the default that a Return key could press.
    clearListBox->setAutoDefault(false);
    bottom->addWidget(CheckBox1);
    bottom->addStretch(1);
    bottom->addWidget(clearListBox);
    layout->addLayout(bottom);
    return column;
}

QWidget *InputWindow::buildDetailsColumn()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildClassDetails());
    layout->addWidget(buildDays());
    layout->addWidget(buildStudentDetails());
    layout->addStretch(1);

    auto *count = new QHBoxLayout;
    StaticText4 = new QLabel(tr("Number of students in the list = "), column);
    numberOfStudentsinTheList = new QLabel(QStringLiteral("0"), column);
    count->addWidget(StaticText4);
    count->addWidget(numberOfStudentsinTheList);
    count->addStretch(1);
    layout->addLayout(count);
    // Keeps the count level with the Clear button under the list.
    layout->addSpacing(clearListBox->sizeHint().height());
    return column;
}

QGroupBox *InputWindow::buildClassDetails()
{
    GroupBox3 = new QGroupBox(tr("Class details"), this);
    auto *layout = new QVBoxLayout(GroupBox3);
    //: The name of the taught class, e.g. "Physics 5".
    StaticText3 = new QLabel(tr("Class name"), GroupBox3);
    className = new SelectAllField(GroupBox3);
    StaticText3->setBuddy(className);
    layout->addWidget(StaticText3);
    auto *row = new QHBoxLayout;
    row->addWidget(className, 4);
    row->addStretch(1);
    layout->addLayout(row);
    return GroupBox3;
}

// Monday to Wednesday on the first line; Thursday and Friday between them on
// the second.
QGroupBox *InputWindow::buildDays()
{
    GroupBox1 = new QGroupBox(tr("Days that you see this class"), this);
    auto *grid = new QGridLayout(GroupBox1);
    const QStringList names = weekdayNames();
    // Each box spans two grid columns. Monday to Wednesday take columns 0–1, 2–3 and 4–5. Thursday
    // (i=3, column 1) spans 1–2 and so straddles Monday and Tuesday. Friday (column 3) spans 3–4
    // and straddles Tuesday and Wednesday. weekdayNames must hold at least five names.
    const int rows[] = { 0, 0, 0, 1, 1 };
    const int columns[] = { 0, 2, 4, 1, 3 };
    for (int i = 0; i < 5; ++i) {
        daySeen[i] = new QCheckBox(names.at(i), GroupBox1);
        grid->addWidget(daySeen[i], rows[i], columns[i], 1, 2);
    }
    return GroupBox1;
}

QGroupBox *InputWindow::buildStudentDetails()
{
    GroupBox2 = new QGroupBox(tr("Student details"), this);
    auto *grid = new QGridLayout(GroupBox2);
    StaticText1 = new QLabel(tr("Student name"), GroupBox2);
    nameEditField = new SelectAllField(GroupBox2);
    StaticText1->setBuddy(nameEditField);
    //: A pupil's form class (registration group), e.g. "2.X".
    StaticText2 = new QLabel(tr("Form class"), GroupBox2);
    regClass = new SelectAllField(GroupBox2);
    // The field takes at most FormClassLength characters. The prompt in formAllSameBtn_Action and
    // the Paste row trim their text to the same limit.
    regClass->setMaxLength(FormClassLength);
    QFont bold = regClass->font();
    bold.setBold(true);
    regClass->setFont(bold);
    // Six 'W' widths keep a full-length form class visible in the bold font. The 5:2 column
    // stretch below still gives most spare width to the name field.
    regClass->setMinimumWidth(regClass->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")));
    StaticText2->setBuddy(regClass);
    formAllSameBtn = new QCheckBox(tr("All students have the same form class"), GroupBox2);
    grid->addWidget(StaticText1, 0, 0);
    grid->addWidget(StaticText2, 0, 1);
    grid->addWidget(nameEditField, 1, 0);
    grid->addWidget(regClass, 1, 1);
    grid->addWidget(formAllSameBtn, 2, 0, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 2);
    return GroupBox2;
}

void InputWindow::nameControls()
{
    const QList<std::pair<QWidget *, QString>> controls = {
        { ListBox1, QStringLiteral("ListBox1") },
        { GroupBox3, QStringLiteral("GroupBox3") },
        { StaticText3, QStringLiteral("StaticText3") },
        { className, QStringLiteral("className") },
        { GroupBox1, QStringLiteral("GroupBox1") },
        { GroupBox2, QStringLiteral("GroupBox2") },
        { StaticText1, QStringLiteral("StaticText1") },
        { nameEditField, QStringLiteral("nameEditField") },
        { StaticText2, QStringLiteral("StaticText2") },
        { regClass, QStringLiteral("regClass") },
        { formAllSameBtn, QStringLiteral("formAllSameBtn") },
        { StaticText4, QStringLiteral("StaticText4") },
        { numberOfStudentsinTheList, QStringLiteral("numberOfStudentsinTheList") },
        { clearListBox, QStringLiteral("clearListBox") },
        { CheckBox1, QStringLiteral("CheckBox1") },
    };
    // Every object name equals its member's name, so tests and lookups through findChild can reach
    // each control.
    for (const auto &[widget, name] : controls)
        widget->setObjectName(name);
    for (int i = 0; i < 5; ++i) {
        // The day boxes are named daySeen0 to daySeen4, matching their index in daySeen.
        daySeen[i]->setObjectName(QStringLiteral("daySeen%1").arg(i));
        daySeen[i]->setAccessibleName(daySeen[i]->text());
    }
    Timer1->setObjectName(QStringLiteral("Timer1"));
    FormClassEditFieldContextMenu->setObjectName(QStringLiteral("FormClassEditFieldContextMenu"));
    ListBox1ContextMenu->setObjectName(QStringLiteral("ListBox1ContextMenu"));

    ListBox1->setAccessibleName(tr("Pupils"));
    className->setAccessibleName(tr("Class name"));
    nameEditField->setAccessibleName(tr("Student name"));
    regClass->setAccessibleName(tr("Form class"));
    formAllSameBtn->setAccessibleName(formAllSameBtn->text());
    ValueLabelAccessible::describe(numberOfStudentsinTheList, tr("Number of students in the list"));
    // The caption ends in "= ", so it is trimmed before serving as a screen reader's name.
    StaticText4->setAccessibleName(StaticText4->text().trimmed());
    clearListBox->setAccessibleName(clearCaption());
    CheckBox1->setAccessibleName(CheckBox1->text());

    // Tab order runs from the list to the class name, the five days in order, the pupil name, the
    // form class, the lock box, Clear and finally Show Grid.
    setTabOrder(ListBox1, className);
    setTabOrder(className, daySeen[0]);
    for (int i = 0; i < 4; ++i)
        setTabOrder(daySeen[i], daySeen[i + 1]);
    setTabOrder(daySeen[4], nameEditField);
    setTabOrder(nameEditField, regClass);
    setTabOrder(regClass, formAllSameBtn);
    setTabOrder(formAllSameBtn, clearListBox);
    setTabOrder(clearListBox, CheckBox1);
}

// The switch shows or hides them with every other window's.
void InputWindow::giveToolTips()
{
    const QString cr = Globals::CR();
    auto tip = [](QWidget *w, const QString &text) { ToolTipSwitch::setTip(w, text); };
    tip(ListBox1, tr("The list of students.\n\nDouble click on a name to edit it."));
    tip(className, tr("Type the class name here.\ne.g. Physics 5, Maths 3 etc."));
    const QStringList days = weekdayNames();
    for (int i = 0; i < 5; ++i)
        //: %1 is a weekday, e.g. Monday.
        tip(daySeen[i],
            tr("Click here to select %1 as\na day that you see this class.").arg(days.at(i)));
    tip(nameEditField, tr("Type in the student's full name"));
    tip(regClass, tr("Type in the student's form class"));
    tip(formAllSameBtn, tr("All students have the same form class"));
    // The label and the number share one tip, so hovering either one explains the count.
    const QString total = tr("Shows the total number\nof students in the list.");
    tip(StaticText4, total);
    tip(numberOfStudentsinTheList, total);
    tip(clearListBox, tr("Click this to delete, or undelete,\nall the names in the list"));
    tip(CheckBox1, tr("When checked, a grid will\nbe displayed in the list box."));
}
