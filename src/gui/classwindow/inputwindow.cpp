#include "gui/classwindow/inputwindow.h"

#include "core/documents/classdocument.h"
#include "core/documents/documentstate.h"
#include "core/model/globals.h"
#include "core/names/namerules.h"
#include "core/undo/exceptionreporter.h"
#include "core/undo/undoableaction.h"
#include "core/undo/undostack.h"
#include "gui/classwindow/hoverlistbox.h"
#include "gui/classwindow/inputwindowtexts.h"
#include "gui/classwindow/selectallfield.h"
#include "gui/platform/dialogservice.h"
#include "gui/windowkit/helpkey.h"
#include "gui/windowkit/tooltipswitch.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

// The window as a whole: making it, wiring its controls, adding typed
// pupils, and keeping the document and its state told. Building the
// controls, the pupil list's commands and the form-class tools each have a
// file of their own.

using ExceptionReporter::contain;
using namespace InputWindowTexts;

namespace {

bool isReturnOrEnter(const QString &key)
{
    return key == QString(QChar(13)) || key == QString(QChar(3));
}

} // namespace

InputWindow::InputWindow(ClassDocument &document, const Preferences &preferences, QWidget *parent)
    : UndoWindow(0, parent)
    , m_document(document)
    , m_preferences(preferences)
{
    buildControls();
    nameControls();
    giveToolTips();
    connectControls();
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
    if (m_document.state().undoStack() == uMgr.get())
        m_document.state().attachUndoStack(nullptr);
}

void InputWindow::connectControls()
{
    connectRecording(
        nameEditField, QCoreApplication::translate("UndoStack", "Student Name Field Text"));
    connectRecording(regClass, QCoreApplication::translate("UndoStack", "Form Class Field Text"));
    connectRecording(className, QCoreApplication::translate("UndoStack", "Class Name Field Text"));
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
        // Whatever moves the box (a click, a key, assistive technology), the
        // document follows it; the window's own updates block the signal.
        connect(daySeen[i], &QCheckBox::toggled, this,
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
            [&] { FormClassEditFieldContextMenu_Action(action->objectName()); });
    });
    ListBox1->installEventFilter(this);

    // Only the two entry fields have the page; the rest of the window has none.
    for (SelectAllField *field : { nameEditField, regClass })
        HelpKey::install(field, [] { return QStringLiteral("input_dialog_box.htm"); });
}

void InputWindow::connectRecording(SelectAllField *field, const QString &menuText)
{
    connect(field, &UndoableEditField::Modified, this,
        [this, menuText](const std::shared_ptr<UndoableAction> &action) {
            contain("InputWindow.Field.Modified", [&] { uMgr->Record(action, menuText); });
        });
}

void InputWindow::listBoxModified(const std::shared_ptr<UndoableAction> &action)
{
    uMgr->Record(action, QCoreApplication::translate("UndoStack", "List Box Delete"));
    if (ListBox1->rowCount() > 0) {
        clearListBox->setEnabled(true);
        if (clearListBox->text() == clearCaption())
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
        Timer1->stop();
    });
}

void InputWindow::fillListBox()
{
    const aClass &record = m_document.theClass();
    QList<QStringList> rows;
    rows.reserve(record.pupilCount());
    for (int i = 0; i < record.pupilCount(); ++i) {
        const pupil p = record.thePupil(i);
        rows.append(QStringList { p.forename(), p.surname(), p.regClass() });
    }
    ListBox1->replaceAllRows(rows);
    setDaysFromTheClass();
    className->setText(record.className());
}

void InputWindow::setDaysFromTheClass()
{
    for (int i = 0; i < 5; ++i) {
        const QSignalBlocker quiet(daySeen[i]);
        daySeen[i]->setChecked(m_document.theClass().daysClassIsSeen(i));
    }
}

void InputWindow::fillTheClass()
{
    m_document.copyFromWindow(listedPupils(), className->text());
}

aClass InputWindow::recordAsShown() const
{
    aClass record = m_document.theClass();
    const QList<pupil> pupils = listedPupils();
    record.redimPupils(int(pupils.size()));
    for (int i = 0; i < pupils.size(); ++i)
        record.setThePupil(i, pupils.at(i));
    record.setClassName(className->text());
    return record;
}

QList<pupil> InputWindow::listedPupils() const
{
    const int rows = ListBox1->rowCount();
    QList<pupil> pupils;
    pupils.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        pupil p;
        p.setForename(ListBox1->cell(i, 0));
        p.setSurname(ListBox1->cell(i, 1));
        p.setFullname(NameRules::fullName(p.forename(), p.surname()));
        p.setRegClass(ListBox1->cell(i, 2));
        pupils.append(p);
    }
    return pupils;
}

void InputWindow::updateNumberOfStudents()
{
    numberOfStudentsinTheList->setText(QString::number(ListBox1->rowCount()));
}

bool InputWindow::handleKeyDown(const QString &key)
{
    if (isReturnOrEnter(key)) {
        tryToAddNameToList();
        nameEditField->setFocus();
        return true;
    }
    return false;
}

void InputWindow::tryToAddNameToList()
{
    if (nameEditField->text().isEmpty()) {
        refuse(tr("No Student Name"), tr("The student name edit field is empty"),
            tr("You must first have a name in the student name edit field before "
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
    addPupilRow(forenames, surname, NameRules::formClass(regClass->text()));

    sortTheList();
    nameEditField->setText(QString());
    if (!formAllSameBtn->isChecked())
        regClass->setText(QString());
    markModified();
    updateNumberOfStudents();
    clearListBox->setEnabled(true);
    clearListBox->setText(clearCaption());
    discardHistory();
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
    refuse(tr("Not enough data"), tr("Only one name"),
        tr("Each pupil must have at least one forename and a surname"));
    return false;
}

bool InputWindow::nameIsUnique(const QString &text)
{
    const QStringList fullNames = this->fullNames();
    const int existing = NameRules::findFullName(text, fullNames);
    if (existing < 0)
        return true;
    //: %1 is a pupil's full name.
    refuse(tr("Name already in list"), tr("Names must be unique"),
        tr("The name '%1' already exists in the list.").arg(fullNames.at(existing)) + Globals::CR2()
            + tr("Add a prefix, or suffix, to make the name unique and then enter it again."));

    return false;
}

void InputWindow::refuse(const QString &title, const QString &message, const QString &explanation)
{
    DialogService::tell(this, DialogService::Icon::Note, title, message, explanation);
}

void InputWindow::daySeen_Action(int index)
{
    m_document.setDaySeen(index, daySeen[index]->isChecked());
}

void InputWindow::CheckBox1_Action()
{
    ListBox1->setGridLinesVisible(CheckBox1->isChecked());
}

void InputWindow::Timer1_Action()
{
    if (ListBox1->rowCount() > 0)
        return;
    if (clearListBox->text() == clearCaption())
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

// The window's own updates of its fields are not edits, so they go
// unrecorded; the document state is told by whoever changed the document.
void InputWindow::showDocument()
{
    fillListBox();
    updateNumberOfStudents();
    clearListBox->setText(clearCaption());
    clearListBox->setEnabled(ListBox1->rowCount() > 0);
    deletedListBoxContents.clear();
    deletedListBoxCount = 0;
}

void InputWindow::showNewDocument()
{
    showDocument();
    regClass->setText(QString());
    regClass->setEnabled(true);
    formAllSameBtn->setChecked(false);
    nameEditField->setText(QString());
}

void InputWindow::markModified()
{
    m_document.markModified();
}

// The history is emptied without a save: what it held stays a change.
void InputWindow::discardHistory()
{
    m_document.state().historyAboutToBeDiscarded();
    ResetUndo();
}

void InputWindow::SetAquaChangeFlag()
{
    m_document.state().undoStackChanged();
}

bool InputWindow::isDocumentEdit(const UndoableAction &edit) const
{
    const UndoProvider *sender = edit.sender.get();
    return sender != static_cast<const UndoProvider *>(nameEditField)
        && sender != static_cast<const UndoProvider *>(regClass);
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
    return m_closeHook && m_closeHook();
}

void InputWindow::setMenuRulesHook(std::function<void()> hook)
{
    m_menuRulesHook = std::move(hook);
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
