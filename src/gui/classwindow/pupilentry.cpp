/*
 * Builds and runs the class window's pupil-entry group: a name field, a form-class field and a box
 * that locks one form class for every later pupil. Edits in both fields go on the document's undo
 * stack. Return or Enter in either field calls tryToAddNameToList, which tidies and checks the
 * name, splits it into forenames and surname, adds the pupil, sorts the list, empties the fields
 * and discards the undo history before emitting pupilAdded. takeBackRow does the reverse, moving a
 * listed pupil back into the fields and out of the document. The form-class field gets its own
 * Cut/Copy/Paste menu through an event filter, and changeFormYears moves every pupil's form year
 * up or down. build must run before any method that touches the widgets, since they are created
 * there.
 */
#include "gui/classwindow/pupilentry.h"

#include "core/documents/classdocument.h"
#include "core/documents/preferences.h"
#include "core/model/globals.h"
#include "core/names/formyear.h"
#include "core/names/namerules.h"
#include "core/undo/exceptionreporter.h"
#include "core/undo/undoableaction.h"
#include "core/undo/undostack.h"
#include "gui/classwindow/inputwindowtexts.h"
#include "gui/classwindow/selectallfield.h"
#include "gui/platform/dialogservice.h"
#include "gui/windowkit/helpkey.h"
#include "gui/windowkit/inputbox.h"
#include "gui/windowkit/tooltipswitch.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

// The texts are the class window's, where its translators find them.

using ExceptionReporter::contain;
using namespace InputWindowTexts;

namespace {

// The key arrives as a string, and only an exact one-character match with either code counts; any
// longer or other string gives false.
bool isReturnOrEnter(const QString &key)
{
    return key == QString(QChar(13)) || key == QString(QChar(3));
}

} // namespace

// The window is the QObject parent, so the entry is deleted with it; the document and preferences
// are held by reference and must outlive it.
PupilEntry::PupilEntry(ClassDocument &document, const Preferences &preferences, QWidget *window)
    : QObject(window)
    , m_document(document)
    , m_preferences(preferences)
    , m_window(window)
{
}

// Lays out three grid rows: the labels, the two fields below them, and the check box spanning both
// columns on the right. connectControls runs last because the handlers it wires use every widget
// made here.
QGroupBox *PupilEntry::build(QWidget *parent)
{
    GroupBox2
        = new QGroupBox(QCoreApplication::translate("InputWindow", "Student details"), parent);
    auto *grid = new QGridLayout(GroupBox2);
    StaticText1 = new QLabel(QCoreApplication::translate("InputWindow", "Student name"), GroupBox2);
    nameEditField = new SelectAllField(GroupBox2);
    StaticText1->setBuddy(nameEditField);
    //: A pupil's form class (registration group), e.g. "2.X".
    StaticText2 = new QLabel(QCoreApplication::translate("InputWindow", "Form class"), GroupBox2);
    regClass = new SelectAllField(GroupBox2);
    // This limits only typing; the prompt and Paste paths cut their text with
    // left(FormClassLength) themselves.
    regClass->setMaxLength(FormClassLength);
    QFont bold = regClass->font();
    bold.setBold(true);
    regClass->setFont(bold);
    // The six W's match FormClassLength of 6, so the field fits a full-length class; the literal
    // does not follow the constant if that changes.
    regClass->setMinimumWidth(regClass->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")));
    StaticText2->setBuddy(regClass);
    formAllSameBtn = new QCheckBox(
        QCoreApplication::translate("InputWindow", "All students have the same form class"),
        GroupBox2);
    grid->addWidget(StaticText1, 0, 0);
    grid->addWidget(StaticText2, 0, 1);
    grid->addWidget(nameEditField, 1, 0);
    grid->addWidget(regClass, 1, 1);
    grid->addWidget(formAllSameBtn, 2, 0, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 2);

    // The menu's parent is the window, not the group box.
    FormClassEditFieldContextMenu = new QMenu(m_window);
    // The rows are told apart by their object names, which stay English.
    const std::pair<QString, QString> formClassRows[] = {
        { QStringLiteral("Undo"), QCoreApplication::translate("InputWindow", "Undo") },
        { QString(), QString() },
        { QStringLiteral("Cut"), QCoreApplication::translate("InputWindow", "Cut") },
        { QStringLiteral("Copy"), QCoreApplication::translate("InputWindow", "Copy") },
        { QStringLiteral("Paste"), QCoreApplication::translate("InputWindow", "Paste") },
    };
    // An empty name marks a separator. The action's object name, not its translated caption, is
    // what FormClassEditFieldContextMenu_Action compares.
    for (const auto &[name, caption] : formClassRows) {
        if (name.isEmpty())
            FormClassEditFieldContextMenu->addSeparator();
        else
            FormClassEditFieldContextMenu->addAction(caption)->setObjectName(name);
    }
    connectControls();
    return GroupBox2;
}

void PupilEntry::nameControls()
{
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    nameEditField->setObjectName(QStringLiteral("nameEditField"));
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    regClass->setObjectName(QStringLiteral("regClass"));
    formAllSameBtn->setObjectName(QStringLiteral("formAllSameBtn"));
    FormClassEditFieldContextMenu->setObjectName(QStringLiteral("FormClassEditFieldContextMenu"));
    nameEditField->setAccessibleName(QCoreApplication::translate("InputWindow", "Student name"));
    regClass->setAccessibleName(QCoreApplication::translate("InputWindow", "Form class"));
    formAllSameBtn->setAccessibleName(formAllSameBtn->text());
}

void PupilEntry::giveToolTips()
{
    ToolTipSwitch::setTip(nameEditField,
        QCoreApplication::translate("InputWindow", "Type in the student's full name"));
    ToolTipSwitch::setTip(
        regClass, QCoreApplication::translate("InputWindow", "Type in the student's form class"));
    ToolTipSwitch::setTip(formAllSameBtn,
        QCoreApplication::translate("InputWindow", "All students have the same form class"));
}

void PupilEntry::connectControls()
{
    record(nameEditField, QCoreApplication::translate("UndoStack", "Student Name Field Text"));
    record(regClass, QCoreApplication::translate("UndoStack", "Form Class Field Text"));
    // Both fields share this handler; its result tells the field whether the key was consumed.
    const auto keyHandler = [this](const QString &key) {
        return contain("InputWindow.handleKeyDown", [&] { return handleKeyDown(key); });
    };
    nameEditField->setKeyDownHandler(keyHandler);
    regClass->setKeyDownHandler(keyHandler);
    // Only regClass is filtered, and eventFilter also checks which object is watched.
    regClass->installEventFilter(this);
    connect(formAllSameBtn, &QCheckBox::toggled, this,
        [this] { contain("InputWindow.formAllSameBtn.Action", [&] { formAllSameBtn_Action(); }); });
    connect(FormClassEditFieldContextMenu, &QMenu::triggered, this, [this](QAction *action) {
        contain("InputWindow.FormClassEditFieldContextMenu.Action",
            [&] { FormClassEditFieldContextMenu_Action(action->objectName()); });
    });
    // Only the two entry fields have the page; the rest of the window has none.
    for (SelectAllField *field : { nameEditField, regClass })
        HelpKey::install(field, [] { return QStringLiteral("input_dialog_box.htm"); });
}

// Typing that only prepares an entry is undone like any edit, but it does
// not count as a change of the document.
void PupilEntry::record(SelectAllField *field, const QString &menuText)
{
    // menuText is captured by value, so each field's connection keeps its own Undo label.
    connect(field, &UndoableEditField::Modified, this,
        [this, menuText](const std::shared_ptr<UndoableAction> &action) {
            contain("InputWindow.Field.Modified", [&] {
                action->countsAsChange = false;
                m_document.state().undoStack().Record(action, menuText);
            });
        });
}

void PupilEntry::opened()
{
    nameEditField->setFocus();
    formClassTheSame = false;
}

bool PupilEntry::handleKeyDown(const QString &key)
{
    // Focus goes back to the name field whether the name was added or refused.
    if (isReturnOrEnter(key)) {
        tryToAddNameToList();
        nameEditField->setFocus();
        return true;
    }
    return false;
}

void PupilEntry::tryToAddNameToList()
{
    // The empty check is made on the raw text, before any trimming.
    if (nameEditField->text().isEmpty()) {
        refuse(QCoreApplication::translate("InputWindow", "No Student Name"),
            QCoreApplication::translate("InputWindow", "The student name edit field is empty"),
            QCoreApplication::translate("InputWindow",
                "You must first have a name in the student name edit field before "
                "you can enter it into the list."));
        return;
    }
    // The tidied text is written back into the field, so the field, the checks and any refusal
    // dialog all show the same form.
    nameEditField->setText(NameRules::trimmed(nameEditField->text()));
    nameEditField->setText(NameRules::removedDoubleSpaces(nameEditField->text()));
    const QString entry = nameEditField->text();
    // The two-name check comes first. Each check shows its own dialog and stops, so at most one
    // refusal appears.
    if (!nameHasFandS(entry) || !nameIsUnique(entry))
        return;

    pupil p;
    QString forenames;
    QString surname;
    // Alt held keeps the surname as typed: no Mc, O' or Mac rule.
    const bool keepSurnameAsCased = QGuiApplication::keyboardModifiers() & Qt::AltModifier;
    NameRules::shapeName(entry, m_preferences.nameRules(keepSurnameAsCased), forenames, surname);
    p.setForename(forenames);
    p.setSurname(surname);
    p.setFullname(NameRules::fullName(forenames, surname));
    p.setRegClass(NameRules::formClass(regClass->text()));

    // What was typed is now in the list, and the fields' history with it
    // goes: the history is emptied once the pupil is in place.
    m_document.addPupil(p);
    m_document.sortPupils();
    nameEditField->setText(QString());
    // With the box checked, the form class stays for the next pupil.
    if (!formAllSameBtn->isChecked())
        regClass->setText(QString());
    m_document.state().discardHistory();
    Q_EMIT pupilAdded();
}

bool PupilEntry::nameHasFandS(const QString &text)
{
    if (NameRules::hasSpace(text))
        return true;
    refuse(QCoreApplication::translate("InputWindow", "Not enough data"),
        QCoreApplication::translate("InputWindow", "Only one name"),
        QCoreApplication::translate(
            "InputWindow", "Each pupil must have at least one forename and a surname"));
    return false;
}

bool PupilEntry::nameIsUnique(const QString &text)
{
    // Existing names are rebuilt with the same fullName call used for a new pupil, so both sides
    // are compared in one form. findFullName gives an index, or a negative number when there is no
    // match, and the index picks the stored name the dialog quotes.
    const QList<pupil> &pupils = m_document.theClass().pupils();
    QStringList fullNames;
    fullNames.reserve(pupils.size());
    for (const pupil &p : pupils)
        fullNames.append(NameRules::fullName(p.forename(), p.surname()));
    const int existing = NameRules::findFullName(text, fullNames);
    if (existing < 0)
        return true;
    refuse(QCoreApplication::translate("InputWindow", "Name already in list"),
        QCoreApplication::translate("InputWindow", "Names must be unique"),
        //: %1 is a pupil's full name.
        QCoreApplication::translate("InputWindow", "The name '%1' already exists in the list.")
                .arg(fullNames.at(existing))
            + Globals::CR2()
            + QCoreApplication::translate("InputWindow",
                "Add a prefix, or suffix, to make the name unique and then enter it again."));
    return false;
}

void PupilEntry::refuse(const QString &title, const QString &message, const QString &explanation)
{
    DialogService::tell(m_window, DialogService::Icon::Note, title, message, explanation);
}

void PupilEntry::takeBackRow(int row)
{
    // A negative row, or one past the end, leaves everything unchanged.
    if (row < 0 || row >= m_document.pupilCount())
        return;
    if (nameEditField->text().isEmpty()) {
        // With nothing typed, no question is asked; a locked form class is left in place.
        takeRowBack(row, !formClassTheSame);
        return;
    }
    DialogService::Message m;
    m.title = QCoreApplication::translate("InputWindow", "Replace text?");
    m.message = QCoreApplication::translate(
        "InputWindow", "There is text in the student name edit field.");
    m.explanation = QCoreApplication::translate("InputWindow",
                        "The text in the student name edit field will be replaced "
                        "by the name you have just double clicked on.")
        + Globals::CR2()
        + QCoreApplication::translate(
            "InputWindow", "This action cannot be undone. Do you wish to continue?");
    m.icon = DialogService::Icon::Caution;
    m.buttons = { QCoreApplication::translate("InputWindow", "&Replace it"),
        QCoreApplication::translate("InputWindow", "&Don't do it") };
    // Default and cancel are both button 1, "Don't do it", so Enter or Escape keeps the typed
    // text; only index 0 replaces it.
    m.defaultButton = 1;
    m.cancelButton = 1;
    if (DialogService::showMessage(m_window, m) == 0)
        takeRowBack(row, true);
}

void PupilEntry::takeRowBack(int row, bool replaceFormClass)
{
    // p is a copy, so it stays valid after the row is removed below.
    const pupil p = m_document.pupilAt(row);
    nameEditField->setText(NameRules::fullName(p.forename(), p.surname()));
    if (replaceFormClass)
        regClass->setText(p.regClass());
    m_document.removePupils(row, 1);
    nameEditField->setFocus();
    // The cursor is put at the end of the name, ready for typing.
    nameEditField->setCursorPosition(int(nameEditField->text().size()));
}

void PupilEntry::clearForNewDocument()
{
    regClass->setText(QString());
    regClass->setEnabled(true);
    // If the box was checked, unchecking it sends toggled, and formAllSameBtn_Action then empties
    // and unlocks regClass again and clears formClassTheSame.
    formAllSameBtn->setChecked(false);
    nameEditField->setText(QString());
}

// A checked box with a form class present locks it. With an empty field, the class is asked for:
// "10ABCDE" is stored as "10ABCD" and locked, while an empty answer unchecks the box. Unchecking
// empties and unlocks the field. In every case formClassTheSame ends up equal to whether regClass
// is disabled.
void PupilEntry::formAllSameBtn_Action()
{
    if (formAllSameBtn->isChecked()) {
        if (!regClass->text().isEmpty()) {
            regClass->setEnabled(false);
        } else {
            inputBox prompt(m_window);
            prompt.setPrompt(QCoreApplication::translate("InputWindow", "Type in the form class."));
            // A cancelled prompt gives no value, which becomes an empty string and is handled like
            // an empty answer.
            const QString form = prompt.ask().value_or(QString());
            if (!form.isEmpty()) {
                regClass->setText(form.left(FormClassLength));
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

bool PupilEntry::eventFilter(QObject *watched, QEvent *event)
{
    // contain passes on the handler's result; true swallows the event, so the field never sees it.
    if (watched == regClass
        && contain("InputWindow.regClass.MouseDown", [&] { return handleRegClassEvent(event); }))
        return true;
    return QObject::eventFilter(watched, event);
}

// Called for contextual presses only: the secondary button, or Control
// with the primary one.
bool PupilEntry::regClass_MouseDown(int x, int y)
{
    // x and y are field-local, so they are mapped to screen coordinates. popup returns at once,
    // and the chosen row arrives through the menu's triggered signal.
    FormClassEditFieldContextMenu->popup(regClass->mapToGlobal(QPoint(x, y)));
    return true;
}

// The field's context menu is ours, from the mouse and from the keyboard's
// menu key alike.
bool PupilEntry::handleRegClassEvent(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const bool contextual = press->button() == Qt::RightButton
            || (press->button() == Qt::LeftButton && (press->modifiers() & Qt::ControlModifier));
        const QPoint at = press->position().toPoint();
        // Non-contextual presses return false, so the field still handles them, for example to
        // place the cursor.
        return contextual && regClass_MouseDown(at.x(), at.y());
    }
    if (event->type() == QEvent::ContextMenu) {
        // A contextual press has opened the menu already; the request that
        // follows it is taken without opening it twice.
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        // A mouse-reason request is swallowed, which also keeps the field's built-in menu from
        // showing. A keyboard request opens ours at the field-local position it carries.
        if (menu->reason() == QContextMenuEvent::Mouse)
            return true;
        return regClass_MouseDown(menu->pos().x(), menu->pos().y());
    }
    return false;
}

// The rows act on the field's whole text, not its selection, and are not
// recorded for Undo.
void PupilEntry::FormClassEditFieldContextMenu_Action(const QString &row)
{
    // Cut and Copy take the whole text. Paste takes only text, cut to six characters, so a copied
    // "Year 10 Blue" becomes "Year 1".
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

// Both menu actions return false whatever changeFormYears found.
bool PupilEntry::OptionsIncreaseFormyear_Action()
{
    changeFormYears(+1);
    return false;
}

bool PupilEntry::OptionsDecreaseFormYear_Action()
{
    changeFormYears(-1);
    return false;
}

bool PupilEntry::changeFormYears(int step)
{
    // The position, minimum and maximum of the form-year rule come from the preferences' record.
    const prefs &rule = m_preferences.record();
    bool changed = false;
    for (int row = 0; row < m_document.pupilCount(); ++row) {
        // FormYear::changed gives no value when a row's class is to be left alone; those rows are
        // skipped.
        const auto updated = FormYear::changed(m_document.pupilAt(row).regClass(),
            rule.pFormUpdatePosition, step, rule.pRegClassMinValue, rule.pRegClassMaxValue);
        if (!updated)
            continue;
        m_document.setFormClass(row, *updated);
        changed = true;
    }
    // A digit at the position counts as a change even where it stayed.
    if (changed)
        m_document.markModified();
    return changed;
}
