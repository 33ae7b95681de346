#include "gui/shell/classesprintrun.h"

#include "core/documents/readresult.h"
#include "core/documents/registerdocument.h"
#include "core/model/globals.h"
#include "core/printing/sheetgeometry.h"
#include "gui/platform/sheetrun.h"
#include "gui/shell/pdfprintcommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>

ClassesPrintRun::ClassesPrintRun(const QStringList &documents, const prefs &preferences)
    : m_preferences(preferences)
{
    for (const QString &document : documents) {
        Read read { document, aClass(), QString() };
        const ReadResult result = RegisterDocument::readFile(document, read.theClass);
        read.problem = result.ok ? refusalOf(document, read.theClass) : result.error;
        m_read << read;
    }
}

// The Print command's own refusals, in its order.
QString ClassesPrintRun::refusalOf(const QString &document, const aClass &theClass)
{
    const auto refusal = PdfPrintCommand::refusalFor(theClass);
    return refusal ? named(document, refusal->message + QLatin1Char('.')) : QString();
}

QString ClassesPrintRun::named(const QString &document, const QString &reason)
{
    //: A document's file name in quotation marks, then why it was left out.
    return QCoreApplication::translate("ClassesPrintRun", "“%1”: %2")
        .arg(QFileInfo(document).fileName(), reason);
}

void ClassesPrintRun::layOut(const QPageLayout &layout, int copies)
{
    m_layout = layout;
    m_sheets.clear();
    m_printed.clear();
    m_layoutProblems.clear();
    for (int i = 0; i < m_read.size(); ++i) {
        const Read &read = m_read.at(i);
        if (!read.problem.isEmpty())
            continue;
        // Every date page, as Print prints the open class.
        SheetInputs inputs = SheetOutput::inputsFor(read.theClass, m_preferences, layout);
        inputs.firstPage = 1;
        inputs.lastPage = PdfPrintCommand::allPages;
        inputs.copies = qMax(1, copies);
        if (!SheetRun::hasPages(inputs)) {
            m_layoutProblems.insert(i, named(read.document, emptySheetReason(inputs)));
            continue;
        }
        m_sheets << SheetOutput::ClassSheet { inputs, read.theClass };
        m_printed << read.document;
    }
}

QString ClassesPrintRun::emptySheetReason(const SheetInputs &inputs)
{
    const SheetGeometry geometry = Printing::calcSizes(inputs);
    if (geometry.numberOfPagesPerList <= 0 || geometry.actualColumns <= 0)
        return QCoreApplication::translate(
            "ClassesPrintRun", "The paper of the page setup is too small for a register sheet.");
    return QCoreApplication::translate("ClassesPrintRun", "The session ends before it starts.");
}

QList<ClassesPrintRun::Problem> ClassesPrintRun::problems() const
{
    QList<Problem> all;
    for (int i = 0; i < m_read.size(); ++i) {
        const QString reason
            = m_read.at(i).problem.isEmpty() ? m_layoutProblems.value(i) : m_read.at(i).problem;
        if (!reason.isEmpty())
            all << Problem { m_read.at(i).document, reason };
    }
    return all;
}

bool ClassesPrintRun::drawOn(QPagedPaintDevice *device)
{
    return SheetOutput::draw(device, m_sheets);
}

bool ClassesPrintRun::writePdf(const QString &path, QString *error)
{
    return SheetOutput::writePdf(path, m_layout, m_sheets,
        QCoreApplication::translate("ClassesPrintRun", "Register sheets"), error);
}

QString ClassesPrintRun::problemList(const QList<Problem> &problems)
{
    QStringList lines;
    for (const Problem &problem : problems)
        lines << problem.reason;
    return lines.join(Globals::CR());
}

// Names come from the documents' file names, which hold no folder
// separator; two documents of one name in different folders must not
// write the same PDF, the second over the first.
QStringList ClassesPrintRun::pdfFileNames(const QStringList &documents)
{
    QStringList names;
    for (const QString &document : documents) {
        QString base = QFileInfo(document).completeBaseName();
        if (base.isEmpty())
            base = QCoreApplication::translate("ClassesPrintRun", "Register sheets");
        QString name = base + QStringLiteral(".pdf");
        for (int n = 2; names.contains(name, Qt::CaseInsensitive); ++n)
            name = QStringLiteral("%1 (%2).pdf").arg(base).arg(n);
        names << name;
    }
    return names;
}
