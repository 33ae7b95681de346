/*
 * Routes every message box and file dialog through one switch. While the process-wide Script is
 * on, each call records what it would show and answers from a queue; otherwise the real
 * QMessageBox or QFileDialog runs. Button answers come from one queue, and single paths, folders
 * and save names share fileNames, so tests must queue answers in the order the dialogs appear.
 * tell and confirmReplace build a Message and pass it to showMessage. The getters return copies of
 * the records, and clearScript empties everything except the on switch.
 */
#include "gui/platform/dialogservice.h"

#include "core/model/filetypes.h"
#include "core/model/linebreaks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace {

// The queues are consumed front first, and the record lists only grow until clearScript.
struct Script {
    bool on = false;
    QQueue<int> buttons;
    QQueue<QString> fileNames;
    QQueue<QStringList> fileNameLists;
    QList<DialogService::Message> shown;
    QStringList fileDialogs;
    QStringList fileFilters;
    QStringList saveSuggestions;
};

Script &script()
{
    // A function-local static, built on first use and shared by every caller.
    static Script s;
    return s;
}

// The type's own files first; "Any File" lets a file without the
// extension be chosen too.
QString filterFor(const FileType &type)
{
    return DialogService::fileFilter({ type });
}

// The default suffix goes on before the dialog asks whether to replace an
// existing file, so the question is about the file that will be written.
QString runSaveDialog(
    QWidget *parent, const QString &caption, const QString &suggestedPath, const FileType &type)
{
    QFileDialog dialog(parent, caption, suggestedPath, filterFor(type));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Only the first of the space-separated extensions is used, without its first character: ".qld
    // .txt" gives "qld".
    const QString suffix = type.extension.section(QLatin1Char(' '), 0, 0).mid(1);
    dialog.setDefaultSuffix(suffix);
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string when no file is selected.
    return dialog.selectedFiles().value(0);
}

int runMessageBox(QWidget *parent, const DialogService::Message &m)
{
    QMessageBox box(parent);
    box.setWindowTitle(m.title);
    // Messages carry file names and names from documents, which may hold
    // anything: as rich text "<b>x</b>.qld" would lose its brackets.
    box.setTextFormat(Qt::PlainText);
    box.setText(m.message);
    box.setInformativeText(LineBreaks::shown(m.explanation));
    // The explanation's label has no setter of its own for the format.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
    box.setIcon(
        m.icon == DialogService::Icon::Caution ? QMessageBox::Warning : QMessageBox::Information);
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    QList<QPushButton *> pushButtons;
    // Buttons are added in the Message's order, so the button at i answers i; a defaultButton or
    // cancelButton outside the range matches no button.
    for (int i = 0; i < m.buttons.size(); ++i) {
        QPushButton *b = box.addButton(m.buttons.at(i), QMessageBox::ActionRole);
        pushButtons << b;
        if (i == m.defaultButton)
            box.setDefaultButton(b);
        if (i == m.cancelButton)
            box.setEscapeButton(b);
    }
    box.exec();
    // A box closed without one of these buttons gives indexOf -1, and the cancel index is returned
    // instead, which may itself be -1.
    const int pressed = int(pushButtons.indexOf(static_cast<QPushButton *>(box.clickedButton())));
    return pressed >= 0 ? pressed : m.cancelButton;
}

} // namespace

int DialogService::showMessage(QWidget *parent, const Message &message)
{
    // The beep sounds even while scripted.
    if (message.beep)
        QApplication::beep();
    Script &s = script();
    if (s.on) {
        s.shown << message;
        // A queued index is returned as it stands, without a check against the button count.
        return s.buttons.isEmpty() ? message.cancelButton : s.buttons.dequeue();
    }
    return runMessageBox(parent, message);
}

void DialogService::tell(QWidget *parent, Icon icon, const QString &title, const QString &message,
    const QString &explanation)
{
    Message m;
    m.title = title;
    m.message = message;
    m.explanation = explanation;
    m.icon = icon;
    // One button serves as both default and escape, so every way of closing answers 0; the result
    // is dropped.
    m.buttons = { QCoreApplication::translate("DialogService", "&OK") };
    m.defaultButton = 0;
    m.cancelButton = 0;
    showMessage(parent, m);
}

bool DialogService::confirmReplace(QWidget *parent, const QString &path, const QString &what)
{
    Message m;
    m.title = QCoreApplication::translate("DialogService", "Replace File");
    m.message = QCoreApplication::translate("DialogService", "“%1” already exists")
                    .arg(QFileInfo(path).fileName());
    m.explanation
        = QCoreApplication::translate("DialogService", "Do you want to replace it with %1?")
              .arg(what);
    m.icon = Icon::Caution;
    m.buttons = { QCoreApplication::translate("DialogService", "&Replace"),
        QCoreApplication::translate("DialogService", "&Cancel") };
    // Cancel is both default and escape, so Return or Escape alone never replaces; only index 0
    // means yes.
    m.defaultButton = 1;
    m.cancelButton = 1;
    return showMessage(parent, m) == 0;
}

QString DialogService::fileFilter(const QList<FileType> &types)
{
    QStringList filters;
    for (const FileType &type : types) {
        QStringList patterns;
        // Each space-separated extension becomes a pattern: a type "Lists" with ".qld .txt" yields
        // "Lists (*.qld *.txt)".
        for (const QString &extension : type.extension.split(u' ', Qt::SkipEmptyParts))
            patterns << u'*' + extension;
        filters << QStringLiteral("%1 (%2)").arg(type.name, patterns.join(u' '));
    }
    filters << QCoreApplication::translate("DialogService", "Any File (*)");
    // QFileDialog separates filters with double semicolons.
    return filters.join(QStringLiteral(";;"));
}

QString DialogService::getOpenFileName(
    QWidget *parent, const QString &caption, const FileType &type)
{
    // The single-type form goes through the list form with a one-element list.
    return getOpenFileName(parent, caption, QList<FileType> { type });
}

QString DialogService::getOpenFileName(
    QWidget *parent, const QString &caption, const QList<FileType> &types)
{
    Script &s = script();
    if (s.on) {
        s.fileDialogs << caption;
        s.fileFilters << fileFilter(types);
        // This answer comes from the fileNames queue, which folder and save dialogs also use.
        return s.fileNames.isEmpty() ? QString() : s.fileNames.dequeue();
    }
    return QFileDialog::getOpenFileName(parent, caption, QString(), fileFilter(types));
}

QStringList DialogService::getOpenFileNames(
    QWidget *parent, const QString &caption, const FileType &type)
{
    Script &s = script();
    if (s.on) {
        s.fileDialogs << caption;
        s.fileFilters << filterFor(type);
        return s.fileNameLists.isEmpty() ? QStringList() : s.fileNameLists.dequeue();
    }
    // The several-file dialog draws from its own queue of lists.
    return QFileDialog::getOpenFileNames(parent, caption, QString(), filterFor(type));
}

QString DialogService::getExistingDirectory(
    QWidget *parent, const QString &caption, const QString &startFolder)
{
    Script &s = script();
    if (s.on) {
        s.fileDialogs << caption;
        // No filter is recorded here, so shownFileFilters gets an entry for each file dialog but
        // none for folder dialogs.
        return s.fileNames.isEmpty() ? QString() : s.fileNames.dequeue();
    }
    return QFileDialog::getExistingDirectory(parent, caption, startFolder);
}

QString DialogService::getSaveFileName(
    QWidget *parent, const QString &caption, const QString &suggestedPath, const FileType &type)
{
    Script &s = script();
    if (s.on) {
        s.fileDialogs << caption;
        s.fileFilters << filterFor(type);
        s.saveSuggestions << suggestedPath;
        return s.fileNames.isEmpty() ? QString() : s.fileNames.dequeue();
    }
    // runSaveDialog adds the default suffix, which QFileDialog::getSaveFileName would not.
    return runSaveDialog(parent, caption, suggestedPath, type);
}

void DialogService::setScripted(bool on)
{
    // Turning scripting off leaves the queues and records as they are.
    script().on = on;
}

bool DialogService::isScripted()
{
    return script().on;
}

void DialogService::queueButton(int index)
{
    script().buttons.enqueue(index);
}

void DialogService::queueFileName(const QString &path)
{
    script().fileNames.enqueue(path);
}

void DialogService::queueFileNames(const QStringList &paths)
{
    script().fileNameLists.enqueue(paths);
}

QList<DialogService::Message> DialogService::shownMessages()
{
    // A copy, so later dialogs do not change the returned list.
    return script().shown;
}

QStringList DialogService::shownFileDialogs()
{
    return script().fileDialogs;
}

QStringList DialogService::shownFileFilters()
{
    return script().fileFilters;
}

QStringList DialogService::shownSaveSuggestions()
{
    return script().saveSuggestions;
}

void DialogService::clearScript()
{
    Script &s = script();
    s.buttons.clear();
    s.fileNames.clear();
    s.fileNameLists.clear();
    s.shown.clear();
    s.fileDialogs.clear();
    s.fileFilters.clear();
    // The on switch is left alone; setScripted(false) is a separate step.
    s.saveSuggestions.clear();
}
