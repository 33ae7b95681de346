/*
 * Implements the document commands over one ClassDocument. Every command that would drop unsaved
 * changes first goes through answerSaveQuestion, which asks with askToSave and may save. Opening
 * goes through openFile, where the recovery hook may claim the path before readDocument reads it
 * into a separate class. Saving goes through writeDocument, which writes via SafeSave and only
 * then moves the document's file and adds it to the recent files. Read and write failures are
 * shown in a caution dialog and leave the document as it was.
 */
#include "gui/shell/documentcommands.h"

#include "core/documents/classdocument.h"
#include "core/documents/preferences.h"
#include "core/documents/recoverystore.h"
#include "core/documents/registerdocument.h"
#include "core/documents/safesave.h"
#include "core/model/filetypes.h"
#include "core/model/globals.h"
#include "gui/classwindow/inputwindow.h"
#include "gui/platform/dialogservice.h"
#include "gui/shell/recentfiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The save questions; functions, so that they are asked in the language
// of the translation installed at start-up.
QString NewQuestion()
{
    // Each command has its own wording, so the teacher sees what the save is for.
    return QCoreApplication::translate("DocumentCommands",
        "Do you want to save changes to this document before creating a new one?");
}

QString OpenQuestion()
{
    return QCoreApplication::translate("DocumentCommands",
        "Do you want to save changes to this document before opening another one?");
}

QString QuitQuestion()
{
    return QCoreApplication::translate(
        "DocumentCommands", "Do you want to save changes to this document before quitting?");
}

QString OpenRequestQuestion()
{
    return QCoreApplication::translate("DocumentCommands",
        "Do you want to save the changes to the current document before opening another one?");
}

} // namespace

DocumentCommands::DocumentCommands(ClassDocument &document, const Preferences &preferences,
    InputWindow *window, RecentFiles &recent)
    : m_document(document)
    , m_preferences(preferences)
    , m_window(window)
    , m_recent(recent)
{
}

DocumentCommands::SaveAnswer DocumentCommands::askToSave(const QString &message) const
{
    DialogService::Message m;
    m.message = message;
    m.explanation = QCoreApplication::translate(
        "DocumentCommands", "If you don't save, your changes will be lost.");
    m.icon = DialogService::Icon::Caution;
    m.buttons = { QCoreApplication::translate("DocumentCommands", "&Save"),
        QCoreApplication::translate("DocumentCommands", "&Don't Save"),
        QCoreApplication::translate("DocumentCommands", "&Cancel") };
    // Save is the default; askToSave maps any answer other than 0 or 1 to Cancel.
    m.defaultButton = 0;
    m.cancelButton = 2;
    switch (DialogService::showMessage(m_window, m)) {
    case 0:
        return SaveAnswer::Save;
    case 1:
        return SaveAnswer::DontSave;
    default:
        return SaveAnswer::Cancel;
    }
}

// True when the command may go on. A save that fails stops it as a
// cancelled one does: the changes are still only in the window.
bool DocumentCommands::answerSaveQuestion(const QString &message)
{
    // An unchanged document skips the question entirely.
    if (!m_document.isModified())
        return true;
    switch (askToSave(message)) {
    case SaveAnswer::Save:
        // The save's result becomes the answer, so a Save As dialog that is dismissed also stops
        // the command.
        return saveDocument();
    case SaveAnswer::DontSave:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

void DocumentCommands::newDocument()
{
    if (!answerSaveQuestion(NewQuestion()))
        return;
    // Entries 0 to 9 are the ones the windows show; entry 10 keeps the new
    // record's own.
    m_document.newDocument(m_preferences.defaultClass(), 9);
}

void DocumentCommands::open()
{
    if (!answerSaveQuestion(OpenQuestion()))
        return;
    // The save question comes before this dialog, so a save can happen even if the teacher then
    // cancels the open; an empty path means the dialog was cancelled.
    const QString path = DialogService::getOpenFileName(m_window,
        QCoreApplication::translate("DocumentCommands", "Open", "title of the file dialog"),
        FileTypes::pQuilloryDocument());
    if (!path.isEmpty())
        openFile(path);
}

void DocumentCommands::openRequested(const QString &path)
{
    // Unlike open(), there is no file dialog: the path comes from the request.
    if (answerSaveQuestion(OpenRequestQuestion()))
        openFile(path);
}

bool DocumentCommands::mayReplaceDocument()
{
    return answerSaveQuestion(OpenQuestion());
}

void DocumentCommands::setRecoveryHook(std::function<bool(const QString &)> hook)
{
    m_recoveryHook = std::move(hook);
}

// Changes to the file that a run ended without saving come back when it is
// opened again.
void DocumentCommands::openFile(const QString &path)
{
    // A hook that returns true has opened a recovery copy instead; the file itself is then not
    // read.
    if (m_recoveryHook && m_recoveryHook(path))
        return;
    readDocument(path);
}

bool DocumentCommands::openRecoveryCopy(const RecoveryCopy &copy)
{
    // The copy's bytes are read from memory, so no file is involved.
    QBuffer buffer;
    buffer.setData(copy.document);
    buffer.open(QIODevice::ReadOnly);
    aClass read;
    //: Stands for the file name in "“%1” is not a register document that
    //: Quillory can read: %2."
    const QString name = QCoreApplication::translate("DocumentCommands", "the recovery copy");
    // The translated name stands in for a file name in any read error.
    const ReadResult result = RegisterDocument::read(&buffer, name, read);
    if (!result.ok) {
        reportFailure(QCoreApplication::translate("DocumentCommands", "Not recovered"),
            QCoreApplication::translate(
                "DocumentCommands", "The recovery copy could not be opened."),
            result.error);
        return false;
    }
    // The copy takes its file's place and is marked changed, so Save writes it and quitting asks
    // first.
    m_document.open(read, copy.file);
    m_document.markModified();
    return true;
}

void DocumentCommands::openRecent(const QString &path)
{
    // A missing file is taken off the recent list and reported without asking the save question.
    if (!QFileInfo(path).isFile()) {
        m_recent.remove(path);
        DialogService::tell(m_window, DialogService::Icon::Note,
            QCoreApplication::translate("DocumentCommands", "Not opened"),
            QCoreApplication::translate("DocumentCommands", "“%1” is no longer there.")
                .arg(QFileInfo(path).fileName()),
            QCoreApplication::translate("DocumentCommands",
                "It was moved, renamed or deleted since it was last opened (%1). "
                "It has been taken off File > Open Recent.")
                .arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The save question comes only once the file is known to exist.
    if (answerSaveQuestion(OpenQuestion()))
        readDocument(path);
}

void DocumentCommands::revert()
{
    DialogService::Message m;
    m.message = QCoreApplication::translate(
        "DocumentCommands", "Really throw away all the changes you have made?");
    m.explanation = QCoreApplication::translate("DocumentCommands",
        "This action will revert to the last saved version of the "
        "current file and result in all changes made since it was "
        "last saved being lost");
    m.icon = DialogService::Icon::Caution;
    m.buttons = { QCoreApplication::translate("DocumentCommands", "&Revert"),
        QCoreApplication::translate("DocumentCommands", "&Don't do it") };
    // Both default and cancel are "Don't do it" (index 1), so Return or Escape keeps the changes;
    // only the Revert button rereads.
    m.defaultButton = 1;
    m.cancelButton = 1;
    if (DialogService::showMessage(m_window, m) == 0)
        readDocument(m_document.file());
}

bool DocumentCommands::mayQuit()
{
    return answerSaveQuestion(QuitQuestion());
}

bool DocumentCommands::save()
{
    return writeDocument(m_document.file());
}

bool DocumentCommands::saveDocument()
{
    // A never-saved document has no file to write, so it goes through Save As.
    return m_document.state().isNeverSaved() ? saveAs() : save();
}

// Save As always proposes "Untitled", in the folder of the document's file
// when it has one, so that a copy is never written over the original by a
// hasty Return.
bool DocumentCommands::saveAs()
{
    // A never-saved document starts in the user's documents folder; otherwise in its file's
    // folder.
    const QString folder = m_document.state().isNeverSaved()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : QFileInfo(m_document.file()).absolutePath();
    const QString suggested
        = QDir(folder).filePath(QCoreApplication::translate("ClassDocument", "Untitled"));
    QString path = DialogService::getSaveFileName(m_window,
        QCoreApplication::translate("DocumentCommands", "Save As"), suggested,
        FileTypes::pQuilloryDocument());
    // An empty path means the dialog was cancelled; nothing is written.
    if (path.isEmpty())
        return false;
    // The extension check ignores case, so "7b.REG"-style names are kept as typed.
    const QString extension = FileTypes::pQuilloryDocument().extension;
    if (!path.endsWith(extension, Qt::CaseInsensitive)) {
        // The extension goes on before writing, so the question is about the
        // file that will really be replaced.
        path += extension;
        // Only when the extension was added and that file exists is the teacher asked; declining
        // returns false with nothing written.
        if (QFileInfo::exists(path)
            && !DialogService::confirmReplace(
                m_window, path, QCoreApplication::translate("DocumentCommands", "this document")))
            return false;
    }
    return writeDocument(path);
}

// The saved point moves only once the new file is in place; a failed write
// is reported and leaves the document marked as changed.
bool DocumentCommands::writeDocument(const QString &path)
{
    QString error;
    const bool written
        = SafeSave::save(path, [this](QIODevice *device) { return writeTo(device); }, &error);
    if (!written) {
        reportFailure(QCoreApplication::translate("DocumentCommands", "Not saved"),
            QCoreApplication::translate(
                "DocumentCommands", "The document could not be saved as “%1”.")
                .arg(QDir::toNativeSeparators(path)),
            error + Globals::CR2()
                + QCoreApplication::translate("DocumentCommands",
                    "Your changes are still open in Quillory. Try saving "
                    "to another folder with Save As."));
        return false;
    }
    // Only reached after a successful write: the document takes the new path and the path goes on
    // the recent list.
    m_document.setCurrentFile(path);
    m_recent.add(path);
    return true;
}

bool DocumentCommands::writeTo(QIODevice *device)
{
    return RegisterDocument::write(m_document.theClass(), device);
}

bool DocumentCommands::readDocument(const QString &path)
{
    aClass read;
    // The file is read into a local class, so a failed read never touches the open document.
    const ReadResult result = RegisterDocument::readFile(path, read);
    if (!result.ok) {
        reportFailure(QCoreApplication::translate("DocumentCommands", "Not opened"),
            QCoreApplication::translate("DocumentCommands", "The document could not be opened."),
            result.error);
        return false;
    }
    m_document.open(read, path);
    m_recent.add(path);
    // Notices are told after the open, so the message names the new file through
    // m_document.fileName().
    tellDateNotices(result);
    return true;
}

void DocumentCommands::tellDateNotices(const ReadResult &result) const
{
    if (result.dateNotices.isEmpty())
        return;
    DialogService::tell(m_window, DialogService::Icon::Note,
        result.unreadableDates > 0
            ? QCoreApplication::translate("DocumentCommands", "Some dates replaced")
            : QCoreApplication::translate("DocumentCommands", "Dates read one way of several"),
        QCoreApplication::translate("DocumentCommands", "Check the dates of “%1”.")
            .arg(m_document.fileName()),
        result.dateNotices.join(Globals::CR2()));
}

void DocumentCommands::reportFailure(
    const QString &title, const QString &message, const QString &explanation) const
{
    // Every failure of these commands shares the caution icon.
    DialogService::tell(m_window, DialogService::Icon::Caution, title, message, explanation);
}
