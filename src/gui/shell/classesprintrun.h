#pragma once

#include "core/model/prefs.h"
#include "core/printing/sheetgeometry.h"

#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class aClass;

// The register sheets of several documents printed as one run, as a
// teacher prints every class of a timetable, or a school office every class
// of the school: each document is read from its file (the open document is
// never involved), checked as Print checks the open one, and laid out on the
// one paper of the run. What cannot be read or printed is left out and kept
// with its reason, so that it is named once the others are printed.
//
// A run holds no class longer than it takes to check or draw it: laying
// out reads each document and keeps only whether it prints; drawing reads
// each again, draws its pages (which the device sends on) and lets it go.
// So three hundred classes take the memory of one.
class ClassesPrintRun {
public:
    struct Problem {
        QString document;
        // A sentence that names the document's file.
        QString reason;
    };

    // Told before each class is drawn: how many classes of the run are done
    // and how many it prints. Returning false stops the run there.
    using Progress = std::function<bool(int done, int total)>;

    // The documents in the list's order; the sheets follow the working
    // areas of preferences.
    ClassesPrintRun(const QStringList &documents, const prefs &preferences);

    // Reads and checks every document for that paper, copies times each.
    void layOut(const QPageLayout &layout, int copies = 1);
    const QPageLayout &pageLayout() const { return m_layout; }

    // The documents that print, in the list's order.
    const QStringList &printedDocuments() const { return m_printed; }
    bool printsAnything() const { return !m_printed.isEmpty(); }
    // Everything that does not print, in the list's order.
    QList<Problem> problems() const;

    void setProgress(const Progress &progress) { m_progress = progress; }
    // Whether the last drawing was stopped by its progress.
    bool wasCancelled() const { return m_cancelled; }

    // One job of every sheet on the device; false when it would not paint
    // or was cancelled. A printer's cancelled job is aborted.
    bool drawOn(QPagedPaintDevice *device);
    // Every sheet in one PDF, written whole or not at all: a cancelled run
    // leaves the file at path as it was.
    bool writePdf(const QString &path, QString *error);
    // A PDF of the run that could not be written: its file name and the
    // system's reason.
    struct Unwritten {
        QString pdf;
        QString reason;
    };
    // One PDF for each printed document in folder, named names (one for
    // each of printedDocuments()); returns those that could not be written.
    // A cancelled run stops between two PDFs: those written stay, each whole.
    QList<Unwritten> writePdfs(const QString &folder, const QStringList &names);

    // The names of the PDFs of one PDF for each document: the document's
    // own name with ".pdf", made unique within the run with " (2)", " (3)".
    static QStringList pdfFileNames(const QStringList &documents);

    // The reasons, one line each; empty when nothing was left out.
    static QString problemList(const QList<Problem> &problems);

private:
    // Reads the document at index of the list and lays it out; false,
    // with its reason kept, when it does not print.
    bool readSheet(int index, aClass &theClass, SheetInputs &inputs);
    // Reads every printed document in turn and hands it to draw; false
    // when the progress stopped the run.
    bool forEachSheet(const std::function<void(int, const SheetInputs &, const aClass &)> &draw);

    static QString refusalOf(const QString &document, const aClass &theClass);

    QStringList m_documents;
    prefs m_preferences;
    QPageLayout m_layout;
    int m_copies = 1;
    // Why each document of the list does not print; empty when it does.
    QStringList m_reasons;
    // Places in the list of the documents that print.
    QList<int> m_printedPlaces;
    QStringList m_printed;
    Progress m_progress;
    bool m_cancelled = false;
};
