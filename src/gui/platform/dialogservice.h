#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
struct FileType;

// Every message and file dialog of the application goes through here, so
// that tests can answer dialogs in advance and read back what was shown.
// With no scripted answer queued, the real Qt dialog runs.
class DialogService {
public:
    enum class Icon { Note, Caution };

    struct Message {
        QString title;
        QString message;
        QString explanation;
        Icon icon = Icon::Note;
        // Captions with "&" before the access key, e.g. "&Save".
        QStringList buttons;
        int defaultButton = 0;
        int cancelButton = -1;
        // The alert sound before the message; a few questions come without.
        bool beep = true;
    };

    // Sounds the alert, shows the message window-modally over parent and
    // returns the index of the button pressed (the cancel button when the
    // dialog is dismissed).
    static int showMessage(QWidget *parent, const Message &message);

    // A message with the one button "&OK": a refusal (Note) or a failure
    // the user must know of (Caution).
    static void tell(QWidget *parent, Icon icon, const QString &title, const QString &message,
        const QString &explanation);

    // Asks before path, which the save dialog did not name, is replaced by
    // what (e.g. "the register sheets"); true to replace it.
    static bool confirmReplace(QWidget *parent, const QString &path, const QString &what);

    // Empty when the user cancels.
    static QString getOpenFileName(QWidget *parent, const QString &caption, const FileType &type);
    // Offers each type in turn, the first chosen at first.
    static QString getOpenFileName(
        QWidget *parent, const QString &caption, const QList<FileType> &types);
    // Several files at once; empty when the user cancels.
    static QStringList getOpenFileNames(
        QWidget *parent, const QString &caption, const FileType &type);
    // An existing folder; empty when the user cancels.
    static QString getExistingDirectory(
        QWidget *parent, const QString &caption, const QString &startFolder);
    // The file dialog's filter for types, then "Any File".
    static QString fileFilter(const QList<FileType> &types);
    static QString getSaveFileName(QWidget *parent, const QString &caption,
        const QString &suggestedPath, const FileType &type);

    // Scripting for tests. While scripted, a dialog with no queued answer is
    // answered with its cancel button (or an empty path) and still recorded,
    // so a test never blocks on a real dialog.
    static void setScripted(bool on);
    static bool isScripted();
    static void queueButton(int index);
    static void queueFileName(const QString &path);
    // The answer of the next dialog that takes several files.
    static void queueFileNames(const QStringList &paths);
    static QList<Message> shownMessages();
    static QStringList shownFileDialogs();
    // The filters the file dialogs offered, in the order shown.
    static QStringList shownFileFilters();
    // The paths the save dialogs proposed, in the order shown.
    static QStringList shownSaveSuggestions();
    static void clearScript();
};
