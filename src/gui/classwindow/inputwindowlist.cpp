#include "core/documents/classdocument.h"
#include "core/model/globals.h"
#include "core/names/namerules.h"
#include "core/undo/exceptionreporter.h"
#include "core/undo/undostack.h"
#include "gui/classwindow/hoverlistbox.h"
#include "gui/classwindow/importaction.h"
#include "gui/classwindow/inputwindow.h"
#include "gui/classwindow/inputwindowtexts.h"
#include "gui/classwindow/selectallfield.h"
#include "gui/platform/dialogservice.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <numeric>

// The pupil list's commands: sorting, the clear buffer behind Clear List and
// Undo Clear, deleting and taking rows back, imports and their undo, and the
// list's context menu.

using namespace InputWindowTexts;

// Every heading sorts the same way: by surname, then forenames, without
// regard to case, keeping the order of pupils equal in both. A new order is
// a change of the document that no Undo takes back.
void InputWindow::sortTheList()
{
    if (sortRows())
        markModified();
}

// The record is sorted and the list shows it again; its rows are moved
// rather than made anew, which keeps a list of thousands quick to sort.
// True when the order changed.
bool InputWindow::sortRows()
{
    fillTheClass();
    const aClass &record = m_document.theClass();
    const int n = record.pupilCount();
    QList<pupil> pupils;
    pupils.reserve(n);
    for (int i = 0; i < n; ++i)
        pupils.append(record.thePupil(i));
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
    QList<pupil> sorted;
    sorted.reserve(n);
    for (int i = 0; i < n; ++i)
        sorted.append(pupils.at(order.at(i)));
    m_document.copyFromWindow(sorted, record.className());
    setDaysFromTheClass();
    className->setText(record.className());
    if (std::is_sorted(order.begin(), order.end()))
        return false;
    ListBox1->reorderRows(order);
    return true;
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
    discardHistory();
    if (clearListBox->text() == clearCaption()) {
        fillListBoxBuffer();
        ListBox1->deleteAllRows();
        clearListBox->setText(undoClearCaption());
    } else {
        restoreListBoxFromBuffer();
        clearListBox->setText(clearCaption());
    }
    updateNumberOfStudents();
    markModified();
}

void InputWindow::addImportedPupils(const QList<pupil> &pupils)
{
    if (pupils.isEmpty())
        return;
    // Pupils already in the list that were out of order are put in order
    // first, a change of its own; the import itself is then one step that
    // Undo takes back whole.
    sortTheList();
    QStringList rows;
    rows.reserve(pupils.size());
    for (const pupil &p : pupils)
        rows.append(
            QStringList { p.forename(), p.surname(), p.regClass() }.join(QLatin1Char('\t')));
    appendRows(rows);
    listChangedAsAWhole();
    uMgr->Record(std::make_shared<ImportAction>(this, true, rows),
        QCoreApplication::translate("UndoStack", "Import"));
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
    sortRows();
    updateNumberOfStudents();
    clearListBox->setText(clearCaption());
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
        QCoreApplication::translate("UndoStack", "Import"));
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
        m.title = tr("Replace text?");
        m.message = tr("There is text in the student name edit field.");
        m.explanation = tr("The text in the student name edit field will be replaced "
                           "by the name you have just double clicked on.")
            + Globals::CR2() + tr("This action cannot be undone. Do you wish to continue?");
        m.icon = DialogService::Icon::Caution;
        m.buttons = { tr("&Replace it"), tr("&Don't do it") };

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
