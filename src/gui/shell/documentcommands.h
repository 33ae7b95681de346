#pragma once

#include <QString>

#include <functional>

class ClassDocument;
class Preferences;
class InputWindow;
class QIODevice;
struct ReadResult;
struct RecoveryCopy;

// The commands that create, open, save and drop documents, and the one save
// question they share. The document's changed state lives in its state
// object; these commands are the only ones that move its saved point, and
// only once a file is really written or read.
class DocumentCommands {
public:
    enum class SaveAnswer { Save, DontSave, Cancel };

    DocumentCommands(ClassDocument &document, const Preferences &preferences, InputWindow *window);

    void newDocument();
    void open();
    // The desktop's request to open path, already in its turn.
    void openRequested(const QString &path);
    void revert();
    // Each is true when the document is now safely in its file.
    bool save();
    bool saveAs();
    // save, or saveAs while the document has no file.
    bool saveDocument();
    // True when the window may close: nothing unsaved, or the teacher chose.
    bool mayQuit();

    SaveAnswer askToSave(const QString &message) const;
    // The save question before another document replaces this one; true
    // when it may go on.
    bool mayReplaceDocument();

    // Asked before a file is opened: true when it opened a recovery copy
    // of the file instead.
    void setRecoveryHook(std::function<bool(const QString &path)> hook);
    // A recovery copy as the document, changed and not yet saved: Save
    // writes it to its file, or asks for one when it has none.
    bool openRecoveryCopy(const RecoveryCopy &copy);
    // False when the file could not be read; the open document is then as
    // it was.
    bool readDocument(const QString &path);

private:
    bool answerSaveQuestion(const QString &message);
    void openFile(const QString &path);
    bool writeDocument(const QString &path);
    bool writeTo(QIODevice *device);
    void tellDateNotices(const ReadResult &result) const;
    void reportFailure(const QString &title, const QString &message,
        const QString &explanation) const;

    ClassDocument &m_document;
    const Preferences &m_preferences;
    InputWindow *m_window;
    std::function<bool(const QString &path)> m_recoveryHook;
};
