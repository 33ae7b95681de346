#pragma once

#include "core/model/filetypes.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

// Writes something of the document to a file the teacher names, the one way
// every export does: the save dialog suggests a name beside the document, the
// type's extension is settled before anything is written (so a failure can
// never leave the contents under the name without it), a file of the
// extended name is replaced only when the teacher says so, the file is
// written through SafeSave, and a failure is reported once, naming the file.
class FileExport {
public:
    struct Kind {
        // The save dialog's caption and the report's title.
        QString title;
        // The file's name as first suggested, without a folder.
        QString suggestedName;
        // The save dialog's filter; its extension ends every exported name.
        FileType type;
        // Names the contents in the question before a file is replaced:
        // "the exported names".
        QString contents;
        // The report's message when the file could not be written.
        QString failure;
    };
    using Contents = std::function<QByteArray()>;
    // Writes the whole file at path, safely, or says why not in reason.
    using Save = std::function<bool(const QString &path, QString *reason)>;

    // Asks for the path and writes the contents there; false when the
    // teacher cancelled or the file could not be written.
    static bool run(
        QWidget *parent, const Kind &kind, const QString &documentPath, const Contents &contents);
    // As run, for a file whose making may fail on its own: save writes it.
    static bool runSaving(
        QWidget *parent, const Kind &kind, const QString &documentPath, const Save &save);

    // The name a file made of a class is suggested under: the class name,
    // made safe as a file name, else fallback, with the type's extension.
    static QString nameForClass(
        const QString &className, const QString &fallback, const FileType &type);

    // suggestedName beside the document at documentPath, or in the home
    // folder for a document never saved (an empty documentPath).
    static QString suggestedPath(const QString &documentPath, const QString &suggestedName);

private:
    static QString choosePath(QWidget *parent, const Kind &kind, const QString &documentPath);
    static bool tellIfNotSaved(
        QWidget *parent, const Kind &kind, const QString &path, bool saved, const QString &reason);
};
