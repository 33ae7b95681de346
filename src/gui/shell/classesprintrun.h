#pragma once

#include "core/model/prefs.h"
#include "gui/platform/sheetoutput.h"

#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// The register sheets of several documents printed as one run, as a
// teacher prints every class of a timetable: each document is read from its
// file (the open document is never involved), checked as Print checks the
// open one, and laid out on the one paper of the run. What cannot be read or
// printed is left out and kept with its reason, so that it is named once
// the others are printed.
class ClassesPrintRun {
public:
    struct Problem {
        QString document;
        // A sentence that names the document's file.
        QString reason;
    };

    // Reads every document, in the list's order. The sheets follow the
    // working areas of preferences.
    ClassesPrintRun(const QStringList &documents, const prefs &preferences);

    // Lays the classes out on that paper, copies times each.
    void layOut(const QPageLayout &layout, int copies = 1);
    const QPageLayout &pageLayout() const { return m_layout; }

    // The sheets that print, in the list's order, and their documents.
    QList<SheetOutput::ClassSheet> &sheets() { return m_sheets; }
    QStringList printedDocuments() const { return m_printed; }
    // Everything that does not print, in the list's order.
    QList<Problem> problems() const;

    // One job of every sheet on the device; false when it would not paint.
    bool drawOn(QPagedPaintDevice *device);
    // Every sheet in one PDF, written whole or not at all.
    bool writePdf(const QString &path, QString *error);

    // The names of the PDFs of one PDF for each document: the document's
    // own name with ".pdf", made unique within the run with " (2)", " (3)".
    static QStringList pdfFileNames(const QStringList &documents);

    // The reasons, one line each; empty when nothing was left out.
    static QString problemList(const QList<Problem> &problems);

private:
    struct Read {
        QString document;
        aClass theClass;
        QString problem;
    };

    static QString refusalOf(const QString &document, const aClass &theClass);
    static QString named(const QString &document, const QString &reason);
    static QString emptySheetReason(const SheetInputs &inputs);

    prefs m_preferences;
    QList<Read> m_read;
    QPageLayout m_layout;
    QList<SheetOutput::ClassSheet> m_sheets;
    QStringList m_printed;
    // Reasons by place in the list, for classes with no page on the paper.
    QHash<int, QString> m_layoutProblems;
};
