/*
 * Assembles the class window from the pupil list commands, the pupil entry panel and its own
 * class-name, weekday and count controls, and keeps them in step with a ClassDocument. The
 * constructor builds the widgets and copies the components' controls into the window's own
 * members. It then names them, gives them tips and connects them, follows the document, and fills
 * the controls from it. Edits write through to the document, whose change signals come back to the
 * show methods; these skip or block updates that would echo. The window is the document state's
 * undo view while it exists, and hooks can extend its close and menu rules.
 */
#include "gui/classwindow/inputwindow.h"

#include "core/documents/classdocument.h"
#include "core/documents/documentstate.h"
#include "core/undo/exceptionreporter.h"
#include "core/undo/undoableaction.h"
#include "core/undo/undostack.h"
#include "gui/classwindow/hoverlistbox.h"
#include "gui/classwindow/inputwindowtexts.h"
#include "gui/classwindow/pupilentry.h"
#include "gui/classwindow/pupillistcommands.h"
#include "gui/classwindow/selectallfield.h"
#include "gui/platform/valuelabelaccessible.h"
#include "gui/windowkit/tooltipswitch.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using ExceptionReporter::contain;
using namespace InputWindowTexts;

InputWindow::InputWindow(ClassDocument &document, const Preferences &preferences, QWidget *parent)
    : UndoWindow(document.state().undoStack(), parent)
    , m_document(document)
    , m_entry(new PupilEntry(document, preferences, this))
    , m_list(new PupilListCommands(document, *m_entry, this))
{
    // Cleared again in the destructor, so the state does not keep pointing at this window after it
    // is gone.
    m_document.state().setUndoView(this);
    buildControls();
    // Runs after buildControls, since the widgets copied here are made by the components' build
    // calls.
    takeComponentControls();
    nameControls();
    giveToolTips();
    connectControls();
    followDocument();
    showDocument();
    setMinimumSize(minimumSizeHint());
    // 635 by 485 when made, or larger where the fonts need it to show every
    // control; the width then stays and only the height may grow.
    const QSize initial = QSize(635, 485).expandedTo(minimumSize());
    resize(initial);
    setFixedWidth(initial.width());
    setMaximumHeight(32000);
}

InputWindow::~InputWindow()
{
    m_document.state().setUndoView(nullptr);
}

void InputWindow::buildControls()
{
    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    // The list takes any spare width; the details column keeps its size hint.
    layout->addWidget(m_list->build(central), 1);
    layout->addWidget(buildDetailsColumn(), 0);
    setCentralWidget(central);
}

QWidget *InputWindow::buildDetailsColumn()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildClassDetails());
    layout->addWidget(buildDays());
    layout->addWidget(m_entry->build(column));
    layout->addStretch(1);

    auto *count = new QHBoxLayout;
    StaticText4 = new QLabel(tr("Number of students in the list = "), column);
    // Starts at "0" so the first updateNumberOfStudents treats the list as having been empty.
    numberOfStudentsinTheList = new QLabel(QStringLiteral("0"), column);
    count->addWidget(StaticText4);
    count->addWidget(numberOfStudentsinTheList);
    count->addStretch(1);
    layout->addLayout(count);
    // Keeps the count level with the Clear button under the list.
    layout->addSpacing(m_list->clearListBox->sizeHint().height());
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
    // The field takes four fifths of the row's spare width and the stretch one fifth.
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
    // Each box spans two grid columns: Monday 0–1, Tuesday 2–3, Wednesday 4–5, Thursday 1–2 and
    // Friday 3–4.
    const int rows[] = { 0, 0, 0, 1, 1 };
    const int columns[] = { 0, 2, 4, 1, 3 };
    for (int i = 0; i < 5; ++i) {
        daySeen[i] = new QCheckBox(names.at(i), GroupBox1);
        grid->addWidget(daySeen[i], rows[i], columns[i], 1, 2);
    }
    return GroupBox1;
}

// The window keeps every control under its own name, wherever it is made.
void InputWindow::takeComponentControls()
{
    ListBox1 = m_list->ListBox1;
    clearListBox = m_list->clearListBox;
    CheckBox1 = m_list->CheckBox1;
    Timer1 = m_list->Timer1;
    ListBox1ContextMenu = m_list->ListBox1ContextMenu;
    GroupBox2 = m_entry->GroupBox2;
    StaticText1 = m_entry->StaticText1;
    nameEditField = m_entry->nameEditField;
    StaticText2 = m_entry->StaticText2;
    regClass = m_entry->regClass;
    formAllSameBtn = m_entry->formAllSameBtn;
    FormClassEditFieldContextMenu = m_entry->FormClassEditFieldContextMenu;
}

void InputWindow::nameControls()
{
    m_list->nameControls();
    m_entry->nameControls();
    const QList<std::pair<QWidget *, QString>> controls = {
        { GroupBox3, QStringLiteral("GroupBox3") },
        { StaticText3, QStringLiteral("StaticText3") },
        { className, QStringLiteral("className") },
        { GroupBox1, QStringLiteral("GroupBox1") },
        { StaticText4, QStringLiteral("StaticText4") },
        { numberOfStudentsinTheList, QStringLiteral("numberOfStudentsinTheList") },
    };
    for (const auto &[widget, name] : controls)
        widget->setObjectName(name);
    for (int i = 0; i < 5; ++i) {
        daySeen[i]->setObjectName(QStringLiteral("daySeen%1").arg(i));
        // Each day box is read out by its weekday name.
        daySeen[i]->setAccessibleName(daySeen[i]->text());
    }
    className->setAccessibleName(tr("Class name"));
    ValueLabelAccessible::describe(numberOfStudentsinTheList, tr("Number of students in the list"));
    // trimmed drops the trailing space before the count.
    StaticText4->setAccessibleName(StaticText4->text().trimmed());

    // Tab runs from the list to the class name, Monday to Friday, the name entry, form class, the
    // form-all-same button, Clear, then CheckBox1.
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
    auto tip = [](QWidget *w, const QString &text) { ToolTipSwitch::setTip(w, text); };
    m_list->giveToolTips();
    tip(className, tr("Type the class name here.\ne.g. Physics 5, Maths 3 etc."));
    const QStringList days = weekdayNames();
    for (int i = 0; i < 5; ++i)
        //: %1 is a weekday, e.g. Monday.
        tip(daySeen[i],
            tr("Click here to select %1 as\na day that you see this class.").arg(days.at(i)));
    m_entry->giveToolTips();
    const QString total = tr("Shows the total number\nof students in the list.");
    tip(StaticText4, total);
    tip(numberOfStudentsinTheList, total);
}

// The class name and the weekdays write through to the document; the
// class name's typing is recorded on the document's history, which counts
// it, so undoing it back to the saved point leaves nothing to save.
void InputWindow::connectControls()
{
    connect(className, &UndoableEditField::Modified, this,
        [this](const std::shared_ptr<UndoableAction> &action) {
            contain("InputWindow.Field.Modified", [&] {
                // Each Modified action goes on the undo history with Class Name Field Text as its
                // menu text.
                uMgr->Record(
                    action, QCoreApplication::translate("UndoStack", "Class Name Field Text"));
            });
        });
    connect(className, &QLineEdit::textChanged, this, [this](const QString &text) {
        contain("InputWindow.className.TextChange",
            [&] { m_document.setClassName(text, ClassDocument::Mark::ByHistory); });
    });
    for (int i = 0; i < 5; ++i) {
        // Whatever moves the box (a click, a key, assistive technology), the
        // document follows it; the window's own updates block the signal.
        connect(daySeen[i], &QCheckBox::toggled, this, [this, i] {
            contain("InputWindow.daySeen.Action",
                [&] { m_document.setDaySeen(i, daySeen[i]->isChecked()); });
        });
    }
    connect(m_list, &PupilListCommands::importRequested, this, &InputWindow::importRequested);
    connect(m_list, &PupilListCommands::exportRequested, this, &InputWindow::exportRequested);
    // A pupil added in the entry panel is passed to the list commands.
    connect(m_entry, &PupilEntry::pupilAdded, m_list, &PupilListCommands::pupilAdded);
}

void InputWindow::followDocument()
{
    connect(&m_document, &ClassDocument::classNameChanged, this, &InputWindow::showClassName);
    connect(&m_document, &ClassDocument::daysChanged, this, &InputWindow::showDays);
    // pupilsChanged feeds the count and, through it, the Export Names rule.
    connect(&m_document, &ClassDocument::pupilsChanged, this, &InputWindow::updateNumberOfStudents);
    connect(&m_document, &ClassDocument::documentReplaced, this, &InputWindow::showDocument);
    connect(
        &m_document, &ClassDocument::newDocumentStarted, m_entry, &PupilEntry::clearForNewDocument);
}

void InputWindow::showClassName()
{
    // Compared first so an echo of the user's own typing is not set back, which would move the
    // cursor and emit textChanged again.
    if (className->text() != m_document.theClass().className())
        className->setText(m_document.theClass().className());
}

void InputWindow::showDays()
{
    for (int i = 0; i < 5; ++i) {
        // Blocked so showing the document's days does not write them back through toggled.
        const QSignalBlocker quiet(daySeen[i]);
        daySeen[i]->setChecked(m_document.theClass().daysClassIsSeen(i));
    }
}

// A document just opened or begun: its name, days and count, and a Clear
// button that starts afresh.
void InputWindow::showDocument()
{
    showClassName();
    showDays();
    updateNumberOfStudents();
    m_list->documentShown();
    // The menu rules run for every document shown, whatever its count.
    EnableMenuItems();
}

// Export Names follows the list's emptiness, so the menu rules run again
// when it changes.
void InputWindow::updateNumberOfStudents()
{
    const QString count = QString::number(m_document.pupilCount());
    // An unchanged count ends here, so the menu rules do not run on every pupilsChanged.
    if (numberOfStudentsinTheList->text() == count)
        return;
    // Read before the text is replaced, so it reflects the old count.
    const bool wasEmpty = numberOfStudentsinTheList->text() == QLatin1String("0");
    numberOfStudentsinTheList->setText(count);
    // Going from 0 to 3 pupils flips emptiness and runs the rules; going from 3 to 4 only changes
    // the text.
    if (wasEmpty != (m_document.pupilCount() == 0))
        EnableMenuItems();
}

void InputWindow::showEvent(QShowEvent *event)
{
    UndoWindow::showEvent(event);
    // Only the first show opens the entry panel and stops Timer1; showing again after a hide does
    // nothing more.
    if (m_opened)
        return;
    m_opened = true;
    contain("InputWindow.Open", [&] {
        m_entry->opened();
        Timer1->stop();
    });
}

bool InputWindow::OptionsIncreaseFormyear_Action()
{
    // Form year changes are handled by the entry panel.
    return m_entry->OptionsIncreaseFormyear_Action();
}

bool InputWindow::OptionsDecreaseFormYear_Action()
{
    return m_entry->OptionsDecreaseFormYear_Action();
}

void InputWindow::addImportedPupils(const QList<pupil> &pupils)
{
    m_list->addImportedPupils(pupils);
}

QStringList InputWindow::fullNames() const
{
    return m_list->fullNames();
}

bool InputWindow::FileSave_Action()
{
    return false;
}

void InputWindow::setCloseHook(std::function<bool()> hook)
{
    m_closeHook = std::move(hook);
}

bool InputWindow::onCancelClose()
{
    // False when no hook is set; otherwise the hook's answer.
    return m_closeHook && m_closeHook();
}

void InputWindow::setMenuRulesHook(std::function<void()> hook)
{
    m_menuRulesHook = std::move(hook);
}

void InputWindow::onEnableMenuItems()
{
    // Looked up by object name among the window's children; when no such action exists, only the
    // hook runs.
    if (QAction *exportNames = findChild<QAction *>(QStringLiteral("FileExportNames")))
        exportNames->setEnabled(m_document.pupilCount() > 0);
    if (m_menuRulesHook)
        m_menuRulesHook();
}

QString InputWindow::ClassName() const
{
    return QStringLiteral("InputWindow");
}
