#include "gui/classwindow/pupillistcommands.h"

#include "core/documents/classdocument.h"
#include "core/documents/pupillistmodel.h"
#include "core/names/namerules.h"
#include "core/undo/exceptionreporter.h"
#include "core/undo/undostack.h"
#include "gui/classwindow/hoverlistbox.h"
#include "gui/classwindow/importaction.h"
#include "gui/classwindow/inputwindowtexts.h"
#include "gui/classwindow/pupilentry.h"
#include "gui/windowkit/tooltipswitch.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// The texts are the class window's, where its translators find them.

using ExceptionReporter::contain;
using namespace InputWindowTexts;

PupilListCommands::PupilListCommands(ClassDocument &document, PupilEntry &entry, QWidget *window)
    : QObject(window)
    , m_document(document)
    , m_entry(entry)
    , m_window(window)
{
}

PupilListCommands::~PupilListCommands() = default;

QWidget *PupilListCommands::build(QWidget *parent)
{
    auto *column = new QWidget(parent);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    ListBox1 = new HoverListbox(column);
    m_model = new PupilListModel(m_document, ListBox1);
    ListBox1->setModel(m_model);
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
    CheckBox1 = new QCheckBox(QCoreApplication::translate("InputWindow", "Show Grid"), column);
    clearListBox = new QPushButton(clearCaption(), column);
    clearListBox->setEnabled(false);
    clearListBox->setAutoDefault(false);
    bottom->addWidget(CheckBox1);
    bottom->addStretch(1);
    bottom->addWidget(clearListBox);
    layout->addLayout(bottom);

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);

    // Besides Import and Export, the menu gives the keyboard what the mouse
    // does with a double click on a row and a click on a heading.
    ListBox1ContextMenu = new QMenu(m_window);
    //: A row of the pupil list's context menu: import pupils from a file.
    ListBox1ContextMenu->addAction(QCoreApplication::translate("InputWindow", "Import"))
        ->setObjectName(QStringLiteral("Import"));
    //: A row of the pupil list's context menu: export the names to a file.
    ListBox1ContextMenu->addAction(QCoreApplication::translate("InputWindow", "Export"))
        ->setObjectName(QStringLiteral("Export"));
    ListBox1ContextMenu->addSeparator();
    ListBox1ContextMenu->addAction(QCoreApplication::translate("InputWindow", "Edit Pupil"))
        ->setObjectName(QStringLiteral("EditPupil"));
    //: A row of the pupil list's context menu: sort the list by name.
    ListBox1ContextMenu->addAction(QCoreApplication::translate("InputWindow", "Sort"))
        ->setObjectName(QStringLiteral("Sort"));
    connectControls();
    return column;
}

void PupilListCommands::nameControls()
{
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    clearListBox->setObjectName(QStringLiteral("clearListBox"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Timer1->setObjectName(QStringLiteral("Timer1"));
    ListBox1ContextMenu->setObjectName(QStringLiteral("ListBox1ContextMenu"));
    ListBox1->setAccessibleName(QCoreApplication::translate("InputWindow", "Pupils"));
    clearListBox->setAccessibleName(clearCaption());
    CheckBox1->setAccessibleName(CheckBox1->text());
}

void PupilListCommands::giveToolTips()
{
    ToolTipSwitch::setTip(ListBox1,
        QCoreApplication::translate(
            "InputWindow", "The list of students.\n\nDouble click on a name to edit it."));
    ToolTipSwitch::setTip(clearListBox,
        QCoreApplication::translate(
            "InputWindow", "Click this to delete, or undelete,\nall the names in the list"));
    ToolTipSwitch::setTip(CheckBox1,
        QCoreApplication::translate(
            "InputWindow", "When checked, a grid will\nbe displayed in the list box."));
}

void PupilListCommands::connectControls()
{
    connect(ListBox1, &UndoableListbox::Modified, this,
        [this](const std::shared_ptr<UndoableAction> &action) {
            contain("InputWindow.ListBox1.Modified", [&] { listBoxModified(action); });
        });
    connect(clearListBox, &QPushButton::clicked, this,
        [this] { contain("InputWindow.clearListBox.Action", [&] { clearListBox_Action(); }); });
    connect(CheckBox1, &QCheckBox::toggled, this,
        [this] { contain("InputWindow.CheckBox1.Action", [&] { CheckBox1_Action(); }); });
    connect(Timer1, &QTimer::timeout, this,
        [this] { contain("InputWindow.Timer1.Action", [&] { Timer1_Action(); }); });
    connect(ListBox1->header(), &QHeaderView::sectionClicked, this,
        [this] { contain("InputWindow.ListBox1.SortColumn", [&] { sortTheList(); }); });
    connect(ListBox1, &QAbstractItemView::doubleClicked, this,
        [this] { contain("InputWindow.ListBox1.DoubleClick", [&] { ListBox1_DoubleClick(); }); });
    connect(ListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        contain("InputWindow.ListBox1.ConstructContextualMenu", [&] { showListMenu(pos); });
    });
    ListBox1->installEventFilter(this);
}

void PupilListCommands::listBoxModified(const std::shared_ptr<UndoableAction> &action)
{
    m_document.state().undoStack().Record(
        action, QCoreApplication::translate("UndoStack", "List Box Delete"));
    if (m_document.pupilCount() > 0) {
        clearListBox->setEnabled(true);
        if (clearListBox->text() == clearCaption())
            Timer1->start();
    }
}

bool PupilListCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        contain("InputWindow.ListBox1.KeyDown",
            [&] { ListBox1_KeyDown(key->key(), key->modifiers()); });
    }
    return QObject::eventFilter(watched, event);
}

// Every heading sorts the same way: by surname, then forenames, without
// regard to case, keeping the order of pupils equal in both. A new order is
// a change of the document that no Undo takes back.
void PupilListCommands::sortTheList()
{
    m_document.sortPupils();
}

QStringList PupilListCommands::rowTexts() const
{
    QStringList lines;
    lines.reserve(ListBox1->rowCount());
    for (int i = 0; i < ListBox1->rowCount(); ++i)
        lines.append(ListBox1->Row2string(i));
    return lines;
}

QStringList PupilListCommands::fullNames() const
{
    QStringList names;
    names.reserve(m_document.pupilCount());
    for (const pupil &p : m_document.theClass().pupils())
        names.append(NameRules::fullName(p.forename(), p.surname()));
    return names;
}

// Nothing either way can be undone afterwards; both are changes of the
// document.
void PupilListCommands::clearListBox_Action()
{
    m_document.state().discardHistory();
    if (clearListBox->text() == clearCaption()) {
        m_document.clearPupils();
        clearListBox->setText(undoClearCaption());
    } else {
        m_document.restoreClearedPupils();
        clearListBox->setText(clearCaption());
    }
    m_document.markModified();
}

void PupilListCommands::documentShown()
{
    clearListBox->setText(clearCaption());
    clearListBox->setEnabled(m_document.pupilCount() > 0);
}

void PupilListCommands::pupilAdded()
{
    clearListBox->setEnabled(true);
    clearListBox->setText(clearCaption());
}

void PupilListCommands::addImportedPupils(const QList<pupil> &pupils)
{
    if (pupils.isEmpty())
        return;
    // Pupils already in the list that were out of order are put in order
    // first, a change of its own; the import itself is then one step that
    // Undo takes back whole.
    sortTheList();
    m_document.insertPupils(m_document.pupilCount(), pupils, ClassDocument::Mark::ByHistory);
    m_document.sortPupils(ClassDocument::Mark::ByHistory);
    recordImport(true, pupils);
}

void PupilListCommands::recordImport(bool adds, const QList<pupil> &pupils)
{
    documentShown();
    m_document.state().undoStack().Record(std::make_shared<ImportAction>(this, adds, pupils),
        QCoreApplication::translate("UndoStack", "Import"));
}

// An import comes back as its inverse, which the stack puts in its place.
void PupilListCommands::Undo(const std::shared_ptr<UndoableAction> &action)
{
    const auto import = std::dynamic_pointer_cast<ImportAction>(action);
    if (!import)
        return;
    if (import->adds)
        m_document.removeEqualPupils(import->pupils, ClassDocument::Mark::ByHistory);
    else
        m_document.insertPupils(
            m_document.pupilCount(), import->pupils, ClassDocument::Mark::ByHistory);
    m_document.sortPupils(ClassDocument::Mark::ByHistory);
    recordImport(!import->adds, import->pupils);
}

void PupilListCommands::FireModifiedEvent(
    const std::shared_ptr<UndoableAction> &action, const QString &menuText)
{
    m_document.state().undoStack().Record(action, menuText);
}

// An import is one action: there is never a run to end.
void PupilListCommands::EndCurrentAction()
{
}

QString PupilListCommands::ClassName() const
{
    return QStringLiteral("InputWindow");
}

void PupilListCommands::ListBox1_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
        removeSelectedRows();
    if (isMenuKey(key, modifiers))
        showListMenu(listMenuPlace());
    if ((modifiers & Qt::ControlModifier) && key == Qt::Key_A)
        ListBox1->selectAll();
}

// Each row goes as an edit of its own, so Undo brings them back one by one;
// the list as it stood is kept for Undo Clear as well.
void PupilListCommands::removeSelectedRows()
{
    if (m_document.pupilCount() > 0)
        m_document.keepPupilsForRestore();
    for (int row = ListBox1->rowCount() - 1; row >= 0; --row) {
        if (ListBox1->isRowSelected(row))
            ListBox1->uRemoveRow(row);
    }
    if (m_document.pupilCount() == 0)
        clearListBox->setEnabled(false);
}

void PupilListCommands::ListBox1_DoubleClick()
{
    m_entry.takeBackRow(ListBox1->selectedRow());
    if (m_document.pupilCount() == 0)
        clearListBox->setEnabled(false);
}

void PupilListCommands::CheckBox1_Action()
{
    ListBox1->setGridLinesVisible(CheckBox1->isChecked());
}

void PupilListCommands::Timer1_Action()
{
    if (m_document.pupilCount() > 0)
        return;
    if (clearListBox->text() == clearCaption())
        clearListBox->setEnabled(false);
    Timer1->stop();
}

void PupilListCommands::showListMenu(const QPoint &pos)
{
    ListBox1ContextMenu->findChild<QAction *>(QStringLiteral("EditPupil"))
        ->setEnabled(ListBox1->selectedRow() >= 0);
    QAction *chosen = ListBox1ContextMenu->exec(ListBox1->viewport()->mapToGlobal(pos));
    if (!chosen)
        return;
    const QString row = chosen->objectName();
    if (row == QLatin1String("Import"))
        Q_EMIT importRequested();
    else if (row == QLatin1String("Export"))
        Q_EMIT exportRequested();
    else if (row == QLatin1String("EditPupil"))
        ListBox1_DoubleClick();
    else if (row == QLatin1String("Sort"))
        sortTheList();
}

// Shift+F10 opens the list's menu at its current row, as the menu key does
// through the desktop's own context-menu request.
bool PupilListCommands::isMenuKey(int key, Qt::KeyboardModifiers modifiers)
{
    return key == Qt::Key_F10 && (modifiers & Qt::ShiftModifier);
}

QPoint PupilListCommands::listMenuPlace() const
{
    const int row = ListBox1->selectedRow();
    if (row < 0)
        return QPoint(0, 0);
    return ListBox1->visualRect(ListBox1->model()->index(row, 0)).bottomLeft();
}
