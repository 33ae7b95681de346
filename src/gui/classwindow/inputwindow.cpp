#include "gui/classwindow/inputwindow.h"

#include "core/model/globals.h"
#include "core/names/formyear.h"
#include "core/names/namerules.h"
#include "core/undo/exceptionreporter.h"
#include "core/undo/undostack.h"
#include "gui/classwindow/hoverlistbox.h"
#include "gui/classwindow/importaction.h"
#include "gui/classwindow/selectallfield.h"
#include "gui/dates/dateswindow.h"
#include "gui/dates/inputbox.h"
#include "gui/platform/dialogservice.h"
#include "gui/platform/valuelabelaccessible.h"
#include "gui/shell/app.h"
#include "gui/shell/tooltipswitch.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

using ExceptionReporter::contain;

namespace {

const QString ClearCaption = QStringLiteral("Clear List");
const QString UndoClearCaption = QStringLiteral("Undo Clear");
constexpr int FormClassLength = 6;

bool isReturnOrEnter(const QString &key)
{
    return key == QString(QChar(13)) || key == QString(QChar(3));
}

bool isHelpKey(const QString &key)
{
    return key == QString(QChar(5));
}

} // namespace

InputWindow::InputWindow(QWidget *parent)
    : UndoWindow(0, parent)
{
    buildControls();
    nameControls();
    connectControls();
    setMinimumSize(minimumSizeHint());
    // 635 by 485 when made, or larger where the fonts need it to show every
    // control; the width then stays and only the height may grow.
    const QSize initial = QSize(635, 485).expandedTo(minimumSize());
    resize(initial);
    setFixedWidth(initial.width());
    setMaximumHeight(32000);
}

InputWindow::~InputWindow() = default;

void InputWindow::buildControls()
{
    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->addWidget(buildListColumn(), 1);
    layout->addWidget(buildDetailsColumn(), 0);
    setCentralWidget(central);

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);

    FormClassEditFieldContextMenu = new QMenu(this);
    for (const QString &row : QStringLiteral("Undo,-,Cut,Copy,Paste").split(QLatin1Char(','))) {
        if (row == QLatin1String("-"))
            FormClassEditFieldContextMenu->addSeparator();
        else
            FormClassEditFieldContextMenu->addAction(row)->setObjectName(row);
    }

    // Besides Import and Export, the menu gives the keyboard what the mouse
    // does with a double click on a row and a click on a heading.
    ListBox1ContextMenu = new QMenu(this);
    for (const QString &row : { QStringLiteral("Import"), QStringLiteral("Export") })
        ListBox1ContextMenu->addAction(row)->setObjectName(row);
    ListBox1ContextMenu->addSeparator();
    ListBox1ContextMenu->addAction(QStringLiteral("Edit Pupil"))
        ->setObjectName(QStringLiteral("EditPupil"));
    ListBox1ContextMenu->addAction(QStringLiteral("Sort"))->setObjectName(QStringLiteral("Sort"));
}

QWidget *InputWindow::buildListColumn()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    ListBox1 = new HoverListbox(column);
    ListBox1->setColumnCount(3);
    ListBox1->setHeaderLabels(
        { QStringLiteral("Forenames"), QStringLiteral("Surname"), QStringLiteral("Class") });
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1->setSortingEnabled(false);
    ListBox1->header()->setSortIndicatorShown(false);
    ListBox1->header()->setSectionsClickable(true);
    ListBox1->header()->setSectionResizeMode(QHeaderView::Stretch);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setMinimumWidth(ListBox1->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 18);
    layout->addWidget(ListBox1, 1);

    auto *bottom = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("Show Grid"), column);
    clearListBox = new QPushButton(ClearCaption, column);
    clearListBox->setEnabled(false);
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
    StaticText4 = new QLabel(QStringLiteral("Number of students in the list = "), column);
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
    GroupBox3 = new QGroupBox(QStringLiteral("Class details"), this);
    auto *layout = new QVBoxLayout(GroupBox3);
    StaticText3 = new QLabel(QStringLiteral("Class name"), GroupBox3);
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
    GroupBox1 = new QGroupBox(QStringLiteral("Days that you see this class"), this);
    auto *grid = new QGridLayout(GroupBox1);
    const QStringList names = { QStringLiteral("Monday"), QStringLiteral("Tuesday"),
        QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday") };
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
    GroupBox2 = new QGroupBox(QStringLiteral("Student details"), this);
    auto *grid = new QGridLayout(GroupBox2);
    StaticText1 = new QLabel(QStringLiteral("Student name"), GroupBox2);
    nameEditField = new SelectAllField(GroupBox2);
    StaticText1->setBuddy(nameEditField);
    StaticText2 = new QLabel(QStringLiteral("Form class"), GroupBox2);
    regClass = new SelectAllField(GroupBox2);
    regClass->setMaxLength(FormClassLength);
    QFont bold = regClass->font();
    bold.setBold(true);
    regClass->setFont(bold);
    regClass->setMinimumWidth(regClass->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")));
    StaticText2->setBuddy(regClass);
    formAllSameBtn
        = new QCheckBox(QStringLiteral("All students have the same form class"), GroupBox2);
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
    for (const auto &[widget, name] : controls)
        widget->setObjectName(name);
    for (int i = 0; i < 5; ++i) {
        daySeen[i]->setObjectName(QStringLiteral("daySeen%1").arg(i));
        daySeen[i]->setAccessibleName(daySeen[i]->text());
    }
    Timer1->setObjectName(QStringLiteral("Timer1"));
    FormClassEditFieldContextMenu->setObjectName(QStringLiteral("FormClassEditFieldContextMenu"));
    ListBox1ContextMenu->setObjectName(QStringLiteral("ListBox1ContextMenu"));

    ListBox1->setAccessibleName(QStringLiteral("Pupils"));
    className->setAccessibleName(QStringLiteral("Class name"));
    nameEditField->setAccessibleName(QStringLiteral("Student name"));
    regClass->setAccessibleName(QStringLiteral("Form class"));
    formAllSameBtn->setAccessibleName(formAllSameBtn->text());
    ValueLabelAccessible::describe(
        numberOfStudentsinTheList, QStringLiteral("Number of students in the list"));
    StaticText4->setAccessibleName(StaticText4->text().trimmed());
    clearListBox->setAccessibleName(QStringLiteral("Clear List"));
    CheckBox1->setAccessibleName(CheckBox1->text());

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

void InputWindow::connectControls()
{
    connectRecording(nameEditField, QStringLiteral("Student Name Field Text"));
    connectRecording(regClass, QStringLiteral("Form Class Field Text"));
    connectRecording(className, QStringLiteral("Class Name Field Text"));
    connect(ListBox1, &UndoableListbox::Modified, this,
        [this](const std::shared_ptr<UndoableAction> &action) {
            contain("InputWindow.ListBox1.Modified", [&] { listBoxModified(action); });
        });

    const auto keyHandler = [this](const QString &key) {
        return contain("InputWindow.handleKeyDown", [&] { return handleKeyDown(key); });
    };
    nameEditField->setKeyDownHandler(keyHandler);
    regClass->setKeyDownHandler(keyHandler);
    regClass->installEventFilter(this);

    for (int i = 0; i < 5; ++i) {
        connect(daySeen[i], &QCheckBox::clicked, this,
            [this, i] { contain("InputWindow.daySeen.Action", [&] { daySeen_Action(i); }); });
    }
    connect(formAllSameBtn, &QCheckBox::toggled, this,
        [this] { contain("InputWindow.formAllSameBtn.Action", [&] { formAllSameBtn_Action(); }); });
    connect(clearListBox, &QPushButton::clicked, this,
        [this] { contain("InputWindow.clearListBox.Action", [&] { clearListBox_Action(); }); });
    connect(CheckBox1, &QCheckBox::toggled, this,
        [this] { contain("InputWindow.CheckBox1.Action", [&] { CheckBox1_Action(); }); });
    connect(Timer1, &QTimer::timeout, this,
        [this] { contain("InputWindow.Timer1.Action", [&] { Timer1_Action(); }); });
    connect(ListBox1->header(), &QHeaderView::sectionClicked, this,
        [this] { contain("InputWindow.ListBox1.SortColumn", [&] { sortTheList(); }); });
    connect(ListBox1, &QTreeWidget::itemDoubleClicked, this,
        [this] { contain("InputWindow.ListBox1.DoubleClick", [&] { ListBox1_DoubleClick(); }); });
    connect(ListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        contain("InputWindow.ListBox1.ConstructContextualMenu", [&] { showListMenu(pos); });
    });
    connect(FormClassEditFieldContextMenu, &QMenu::triggered, this, [this](QAction *action) {
        contain("InputWindow.FormClassEditFieldContextMenu.Action",
            [&] { FormClassEditFieldContextMenu_Action(action->text()); });
    });
    ListBox1->installEventFilter(this);

    for (const QKeySequence &keys : { QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_Help) }) {
        auto *help = new QShortcut(keys, this);
        connect(help, &QShortcut::activated, this, [this] {
            contain(
                "InputWindow.HelpKey", [&] { openHelp(QStringLiteral("input_dialog_box.htm")); });
        });
    }
}

void InputWindow::connectRecording(SelectAllField *field, const QString &menuText)
{
    connect(field, &UndoableEditField::Modified, this,
        [this, field, menuText](const std::shared_ptr<UndoableAction> &action) {
            contain("InputWindow.Field.Modified", [&] {
                uMgr->Record(action, menuText);
                // The class name is part of the document.
                if (field == className)
                    markModified();
            });
        });
}

void InputWindow::listBoxModified(const std::shared_ptr<UndoableAction> &action)
{
    uMgr->Record(action, QStringLiteral("List Box Delete"));
    if (ListBox1->rowCount() > 0) {
        clearListBox->setEnabled(true);
        if (clearListBox->text() == ClearCaption)
            Timer1->start();
    }
}

void InputWindow::showEvent(QShowEvent *event)
{
    UndoWindow::showEvent(event);
    if (m_opened)
        return;
    m_opened = true;
    contain("InputWindow.Open", [&] {
        nameEditField->setFocus();
        formClassTheSame = false;
        applyToolTips(ToolTipSwitch::areOn());
        Timer1->stop();
    });
}

void InputWindow::applyToolTips(bool on)
{
    const QString cr = Globals::CR();
    auto tip = [on](QWidget *w, const QString &text) {
        w->setToolTip(on ? ToolTipSwitch::lines(text) : QString());
    };
    tip(ListBox1,
        QStringLiteral("The list of students.") + Globals::CR2()
            + QStringLiteral("Double click on a name to edit it."));
    tip(className,
        QStringLiteral("Type the class name here.") + cr
            + QStringLiteral("e.g. Physics 5, Maths 3 etc."));
    const QStringList days = { QStringLiteral("Monday"), QStringLiteral("Tuesday"),
        QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday") };
    for (int i = 0; i < 5; ++i)
        tip(daySeen[i],
            QStringLiteral("Click here to select %1 as").arg(days.at(i)) + cr
                + QStringLiteral("a day that you see this class."));
    tip(nameEditField, QStringLiteral("Type in the student's full name"));
    tip(regClass, QStringLiteral("Type in the student's form class"));
    tip(formAllSameBtn, QStringLiteral("All students have the same form class"));
    const QString total = QStringLiteral("Shows the total number") + cr
        + QStringLiteral("of students in the list.");
    tip(StaticText4, total);
    tip(numberOfStudentsinTheList, total);
    tip(clearListBox,
        QStringLiteral("Click this to delete, or undelete,") + cr
            + QStringLiteral("all the names in the list"));
    tip(CheckBox1,
        QStringLiteral("When checked, a grid will") + cr
            + QStringLiteral("be displayed in the list box."));
}

void InputWindow::fillListBox()
{
    QList<QStringList> rows;
    const int count = std::min(Globals::gNumberOfPupils, Globals::theClass.pupilCount());
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const pupil p = Globals::theClass.thePupil(i);
        rows.append(QStringList { p.forename(), p.surname(), p.regClass() });
    }
    ListBox1->replaceAllRows(rows);
    for (int i = 0; i < 5; ++i)
        daySeen[i]->setChecked(Globals::theClass.daysClassIsSeen(i));
    className->setText(Globals::theClass.className());
}

void InputWindow::fillTheClass()
{
    const int rows = ListBox1->rowCount();
    Globals::theClass.redimPupils(rows);
    for (int i = 0; i < rows; ++i) {
        pupil p;
        p.setForename(ListBox1->cell(i, 0));
        p.setSurname(ListBox1->cell(i, 1));
        p.setFullname(NameRules::fullName(p.forename(), p.surname()));
        p.setRegClass(ListBox1->cell(i, 2));
        Globals::theClass.setThePupil(i, p);
    }
    Globals::theClass.setClassName(className->text());
}

void InputWindow::updateNumberOfStudents()
{
    numberOfStudentsinTheList->setText(QString::number(ListBox1->rowCount()));
}

// Every heading sorts the same way: by surname, then forenames, without
// regard to case, keeping the order of pupils equal in both. The record is
// sorted and the list shows it again; its rows are moved rather than made
// anew, which keeps a list of thousands quick to sort.
void InputWindow::sortTheList()
{
    markModified();
    fillTheClass();
    const int n = ListBox1->rowCount();
    QList<pupil> pupils;
    pupils.reserve(n);
    for (int i = 0; i < n; ++i)
        pupils.append(Globals::theClass.thePupil(i));
    QList<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&pupils](int a, int b) {
        const pupil &x = pupils.at(a);
        const pupil &y = pupils.at(b);
        const int bySurname = x.surname().compare(y.surname(), Qt::CaseInsensitive);
        if (bySurname != 0)
            return bySurname < 0;
        return x.forename().compare(y.forename(), Qt::CaseInsensitive) < 0;
    });
    for (int i = 0; i < n; ++i)
        Globals::theClass.setThePupil(i, pupils.at(order.at(i)));
    Globals::gNumberOfPupils = n;
    ListBox1->reorderRows(order);
    for (int i = 0; i < 5; ++i)
        daySeen[i]->setChecked(Globals::theClass.daysClassIsSeen(i));
    className->setText(Globals::theClass.className());
}

bool InputWindow::handleKeyDown(const QString &key)
{
    if (isReturnOrEnter(key)) {
        tryToAddNameToList();
        nameEditField->setFocus();
        return true;
    }
    if (isHelpKey(key)) {
        openHelp(QStringLiteral("input_dialog_box.htm"));
        return true;
    }
    return false;
}

void InputWindow::tryToAddNameToList()
{
    if (nameEditField->text().isEmpty()) {
        refuse(QStringLiteral("No Student Name"),
            QStringLiteral("The student name edit field is empty"),
            QStringLiteral("You must first have a name in the student name edit field before "
                           "you can enter it into the list."));
        return;
    }
    nameEditField->setText(NameRules::trimmed(nameEditField->text()));
    nameEditField->setText(NameRules::removedDoubleSpaces(nameEditField->text()));
    const QString entry = nameEditField->text();
    if (!nameHasFandS(entry) || !nameIsUnique(entry))
        return;

    QString forenames;
    QString surname;
    NameRules::separateNames(entry, forenames, surname);
    NameRules::capitaliseNames(forenames, surname);
    if (!(QGuiApplication::keyboardModifiers() & Qt::AltModifier))
        NameRules::mcMacONames(surname);
    addPupilRow(forenames, surname, regClass->text());

    Globals::gNumberOfPupils = ListBox1->rowCount();
    sortTheList();
    nameEditField->setText(QString());
    if (!formAllSameBtn->isChecked())
        regClass->setText(QString());
    markModified();
    updateNumberOfStudents();
    clearListBox->setEnabled(true);
    clearListBox->setText(ClearCaption);
    ResetUndo();
}

void InputWindow::addPupilRow(const QString &forenames, const QString &surname, const QString &form)
{
    const int row = ListBox1->rowCount();
    ListBox1->uAddRow(forenames);
    ListBox1->setCell(row, 1, surname);
    ListBox1->setCell(row, 2, form);
}

bool InputWindow::nameHasFandS(const QString &text)
{
    if (NameRules::hasSpace(text))
        return true;
    refuse(QStringLiteral("Not enough data"), QStringLiteral("Only one name"),
        QStringLiteral("Each pupil must have at least one forename and a surname"));
    return false;
}

bool InputWindow::nameIsUnique(const QString &text)
{
    const QStringList fullNames = this->fullNames();
    const int existing = NameRules::findFullName(text, fullNames);
    if (existing < 0)
        return true;
    refuse(QStringLiteral("Name already in list"), QStringLiteral("Names must be unique"),
        QStringLiteral("The name '") + fullNames.at(existing) + QStringLiteral("'")
            + QStringLiteral(" already exists in the list.") + Globals::CR2()
            + QStringLiteral("Add a prefix, or suffix, to make the name unique and then "
                             "enter it again."));
    return false;
}

void InputWindow::refuse(const QString &title, const QString &message, const QString &explanation)
{
    DialogService::tell(this, DialogService::Icon::Note, title, message, explanation);
}

void InputWindow::fillListBoxBuffer()
{
    const QStringList lines = rowTexts();
    deletedListBoxContents = lines.join(QLatin1Char('\n'));
    deletedListBoxCount = int(lines.size());
}

QStringList InputWindow::rowTexts() const
{
    QStringList lines;
    lines.reserve(ListBox1->rowCount());
    for (int i = 0; i < ListBox1->rowCount(); ++i)
        lines.append(ListBox1->Row2string(i));
    return lines;
}

QString InputWindow::fullName(int row) const
{
    return NameRules::fullName(ListBox1->cell(row, 0), ListBox1->cell(row, 1));
}

QStringList InputWindow::fullNames() const
{
    QStringList names;
    names.reserve(ListBox1->rowCount());
    for (int i = 0; i < ListBox1->rowCount(); ++i)
        names.append(fullName(i));
    return names;
}

void InputWindow::restoreListBoxFromBuffer()
{
    if (deletedListBoxCount == 0)
        return;
    appendRows(deletedListBoxContents.split(QLatin1Char('\n')).mid(0, deletedListBoxCount));
}

void InputWindow::clearListBox_Action()
{
    ResetUndo();
    if (clearListBox->text() == ClearCaption) {
        fillListBoxBuffer();
        ListBox1->deleteAllRows();
        clearListBox->setText(UndoClearCaption);
    } else {
        restoreListBoxFromBuffer();
        clearListBox->setText(ClearCaption);
    }
    updateNumberOfStudents();
    markModified();
}

void InputWindow::formAllSameBtn_Action()
{
    if (formAllSameBtn->isChecked()) {
        if (!regClass->text().isEmpty()) {
            regClass->setEnabled(false);
        } else {
            Globals::gNameText.clear();
            inputBox prompt(this);
            prompt.setPrompt(QStringLiteral("Type in the form class."));
            prompt.exec();
            if (!Globals::gNameText.isEmpty()) {
                regClass->setText(Globals::gNameText.left(FormClassLength));
                regClass->setEnabled(false);
            } else {
                // Runs this handler again for the unchecked box.
                formAllSameBtn->setChecked(false);
            }
        }
    } else {
        regClass->setText(QString());
        regClass->setEnabled(true);
    }
    formClassTheSame = !regClass->isEnabled();
}

// Called for contextual presses only: the secondary button, or Control
// with the primary one.
bool InputWindow::regClass_MouseDown(int x, int y)
{
    FormClassEditFieldContextMenu->popup(regClass->mapToGlobal(QPoint(x, y)));
    return true;
}

// The field's context menu is ours, from the mouse and from the keyboard's
// menu key alike.
bool InputWindow::handleRegClassEvent(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const bool contextual = press->button() == Qt::RightButton
            || (press->button() == Qt::LeftButton && (press->modifiers() & Qt::ControlModifier));
        const QPoint at = press->position().toPoint();
        return contextual && regClass_MouseDown(at.x(), at.y());
    }
    if (event->type() == QEvent::ContextMenu) {
        // A contextual press has opened the menu already; the request that
        // follows it is taken without opening it twice.
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        if (menu->reason() == QContextMenuEvent::Mouse)
            return true;
        return regClass_MouseDown(menu->pos().x(), menu->pos().y());
    }
    return false;
}

// The rows act on the field's whole text, not its selection, and are not
// recorded for Undo.
void InputWindow::FormClassEditFieldContextMenu_Action(const QString &row)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (row == QLatin1String("Cut")) {
        clipboard->setText(regClass->text());
        regClass->setText(QString());
    } else if (row == QLatin1String("Copy")) {
        clipboard->setText(regClass->text());
    } else if (row == QLatin1String("Paste")) {
        const QMimeData *data = clipboard->mimeData();
        if (data && data->hasText())
            regClass->setText(data->text().left(FormClassLength));
    }
}

bool InputWindow::OptionsIncreaseFormyear_Action()
{
    changeFormYears(+1);
    return false;
}

bool InputWindow::OptionsDecreaseFormYear_Action()
{
    changeFormYears(-1);
    return false;
}

bool InputWindow::changeFormYears(int step)
{
    const int position = Globals::thePrefs.pFormUpdatePosition;
    bool changed = false;
    for (int row = 0; row < ListBox1->rowCount(); ++row) {
        const QString form = ListBox1->cell(row, 2);
        const auto updated = FormYear::changed(form, position, step,
            Globals::thePrefs.pRegClassMinValue, Globals::thePrefs.pRegClassMaxValue);
        if (!updated)
            continue;
        ListBox1->setCell(row, 2, *updated);
        changed = true;
    }
    if (changed)
        markModified();
    return changed;
}

// The dates window is modal; while it is up the application's menu rules
// keep the document commands disabled.
bool InputWindow::OptionsSetDates_Action()
{
    App *app = App::instance();
    DatesWindow dates(this);
    connect(&dates, &DatesWindow::documentModified, this,
        [this] { contain("InputWindow.DatesWindow.Modified", [&] { markModified(); }); });
    connect(&dates, &DatesWindow::helpRequested, this, [this](const QString &page) {
        contain("InputWindow.DatesWindow.Help", [&] { openHelp(page); });
    });
    if (app)
        app->datesWindowOpen = true;
    dates.exec();
    if (app) {
        app->datesWindowOpen = false;
        app->enableMenuItems();
    }
    return true;
}

void InputWindow::addImportedPupils(const QList<pupil> &pupils)
{
    if (pupils.isEmpty())
        return;
    QStringList rows;
    rows.reserve(pupils.size());
    for (const pupil &p : pupils)
        rows.append(
            QStringList { p.forename(), p.surname(), p.regClass() }.join(QLatin1Char('\t')));
    appendRows(rows);
    listChangedAsAWhole();
    uMgr->Record(std::make_shared<ImportAction>(this, true, rows), QStringLiteral("Import"));
}

void InputWindow::appendRows(const QStringList &rows)
{
    for (const QString &row : rows) {
        const QStringList fields = row.split(QLatin1Char('\t'));
        ListBox1->addRow({ fields.value(0), fields.value(1), fields.value(2) });
    }
}

void InputWindow::removeRows(const QStringList &rows)
{
    QStringList present = rowTexts();
    for (const QString &row : rows) {
        const int at = int(present.indexOf(row));
        if (at < 0)
            continue;
        ListBox1->removeRow(at);
        present.removeAt(at);
    }
}

void InputWindow::listChangedAsAWhole()
{
    Globals::gNumberOfPupils = ListBox1->rowCount();
    sortTheList();
    updateNumberOfStudents();
    clearListBox->setText(ClearCaption);
    clearListBox->setEnabled(ListBox1->rowCount() > 0);
}

// An import comes back as its inverse, which the stack puts in its place.
void InputWindow::Undo(const std::shared_ptr<UndoableAction> &action)
{
    const auto import = std::dynamic_pointer_cast<ImportAction>(action);
    if (!import) {
        UndoWindow::Undo(action);
        return;
    }
    if (import->adds)
        removeRows(import->rows);
    else
        appendRows(import->rows);
    listChangedAsAWhole();
    uMgr->Record(std::make_shared<ImportAction>(this, !import->adds, import->rows),
        QStringLiteral("Import"));
}

void InputWindow::daySeen_Action(int index)
{
    Globals::theClass.setDaysClassIsSeen(index, daySeen[index]->isChecked());
    markModified();
}

void InputWindow::CheckBox1_Action()
{
    ListBox1->setGridLinesVisible(CheckBox1->isChecked());
}

void InputWindow::Timer1_Action()
{
    if (ListBox1->rowCount() > 0)
        return;
    if (clearListBox->text() == ClearCaption)
        clearListBox->setEnabled(false);
    Timer1->stop();
}

bool InputWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == regClass) {
        if (contain("InputWindow.regClass.MouseDown", [&] { return handleRegClassEvent(event); }))
            return true;
    }
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        contain("InputWindow.ListBox1.KeyDown",
            [&] { ListBox1_KeyDown(key->key(), key->modifiers()); });
    }
    return UndoWindow::eventFilter(watched, event);
}

void InputWindow::ListBox1_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
        removeSelectedRows();
    if (isMenuKey(key, modifiers))
        showListMenu(listMenuPlace());
    if ((modifiers & Qt::ControlModifier) && key == Qt::Key_A)
        ListBox1->selectAll();
}

void InputWindow::removeSelectedRows()
{
    if (ListBox1->rowCount() > 0)
        fillListBoxBuffer();
    for (int row = ListBox1->rowCount() - 1; row >= 0; --row) {
        if (ListBox1->topLevelItem(row)->isSelected())
            ListBox1->uRemoveRow(row);
    }
    updateNumberOfStudents();
    if (ListBox1->rowCount() == 0)
        clearListBox->setEnabled(false);
}

void InputWindow::ListBox1_DoubleClick()
{
    const int row = ListBox1->selectedRow();
    if (row < 0)
        return;
    if (nameEditField->text().isEmpty()) {
        takeRowBack(row, !formClassTheSame);
    } else {
        DialogService::Message m;
        m.title = QStringLiteral("Replace text?");
        m.message = QStringLiteral("There is text in the student name edit field.");
        m.explanation = QStringLiteral("The text in the student name edit field will be replaced "
                                       "by the name you have just double clicked on.")
            + Globals::CR2()
            + QStringLiteral("This action cannot be undone. Do you wish to continue?");
        m.icon = DialogService::Icon::Caution;
        m.buttons = { QStringLiteral("&Replace it"), QStringLiteral("&Don't do it") };
        m.defaultButton = 1;
        m.cancelButton = 1;
        if (DialogService::showMessage(this, m) == 0)
            takeRowBack(row, true);
    }
    if (ListBox1->rowCount() == 0)
        clearListBox->setEnabled(false);
}

void InputWindow::takeRowBack(int row, bool replaceFormClass)
{
    nameEditField->setText(fullName(row));
    if (replaceFormClass)
        regClass->setText(ListBox1->cell(row, 2));
    ListBox1->removeRow(row);
    markModified();
    updateNumberOfStudents();
    nameEditField->setFocus();
    nameEditField->setCursorPosition(int(nameEditField->text().size()));
}

void InputWindow::showListMenu(const QPoint &pos)
{
    ListBox1ContextMenu->findChild<QAction *>(QStringLiteral("EditPupil"))
        ->setEnabled(ListBox1->selectedRow() >= 0);
    QAction *chosen = ListBox1ContextMenu->exec(ListBox1->viewport()->mapToGlobal(pos));
    if (!chosen)
        return;
    const QString row = chosen->objectName();
    if (row == QLatin1String("Import") && m_importHook)
        m_importHook();
    else if (row == QLatin1String("Export") && m_exportHook)
        m_exportHook();
    else if (row == QLatin1String("EditPupil"))
        ListBox1_DoubleClick();
    else if (row == QLatin1String("Sort"))
        sortTheList();
}

// Shift+F10 opens the list's menu at its current row, as the menu key does
// through the desktop's own context-menu request.
bool InputWindow::isMenuKey(int key, Qt::KeyboardModifiers modifiers)
{
    return key == Qt::Key_F10 && (modifiers & Qt::ShiftModifier);
}

QPoint InputWindow::listMenuPlace() const
{
    const int row = ListBox1->selectedRow();
    if (row < 0)
        return QPoint(0, 0);
    return ListBox1->visualRect(ListBox1->model()->index(row, 0)).bottomLeft();
}

void InputWindow::clearForNewDocument()
{
    ListBox1->deleteAllRows();
    updateNumberOfStudents();
    for (QCheckBox *day : daySeen)
        day->setChecked(false);
    regClass->setText(QString());
    regClass->setEnabled(true);
    formAllSameBtn->setChecked(false);
    nameEditField->setText(QString());
    className->setText(QString());
    clearListBox->setText(ClearCaption);
    clearListBox->setEnabled(false);
    deletedListBoxContents.clear();
    deletedListBoxCount = 0;
}

void InputWindow::markModified()
{
    Globals::gAppNeedsSaved = true;
    setWindowModified(true);
}

void InputWindow::SetAquaChangeFlag()
{
    setWindowModified(Globals::gAppNeedsSaved || uMgr->HasChanged());
}

void InputWindow::setCloseHook(std::function<bool()> hook)
{
    m_closeHook = std::move(hook);
}

bool InputWindow::onCancelClose()
{
    return m_closeHook && m_closeHook();
}

void InputWindow::setMenuRulesHook(std::function<void()> hook)
{
    m_menuRulesHook = std::move(hook);
}

void InputWindow::setHelpHook(std::function<void(const QString &)> hook)
{
    m_helpHook = std::move(hook);
}

void InputWindow::setListMenuHooks(std::function<void()> import, std::function<void()> exportNames)
{
    m_importHook = std::move(import);
    m_exportHook = std::move(exportNames);
}

void InputWindow::openHelp(const QString &page)
{
    if (m_helpHook)
        m_helpHook(page);
}

void InputWindow::onEnableMenuItems()
{
    if (QAction *exportNames = findChild<QAction *>(QStringLiteral("FileExportNames")))
        exportNames->setEnabled(ListBox1 && ListBox1->rowCount() > 0);
    if (m_menuRulesHook)
        m_menuRulesHook();
}

QString InputWindow::ClassName() const
{
    return QStringLiteral("InputWindow");
}
