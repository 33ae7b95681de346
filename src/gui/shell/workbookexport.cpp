#include "gui/shell/workbookexport.h"

#include "core/documents/classdocument.h"
#include "core/model/filetypes.h"
#include "core/printing/registerworkbook.h"
#include "gui/platform/dialogservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

WorkbookExport::WorkbookExport(const ClassDocument &document, QWidget *parent)
    : m_document(document)
    , m_parent(parent)
{
}

bool WorkbookExport::run()
{
    const QString path = choosePath();
    if (path.isEmpty())
        return true;
    QString error;
    if (!RegisterWorkbook::save(m_document.theClass(), m_document.title(), path, &error)) {
        DialogService::tell(m_parent, DialogService::Icon::Note,
            QCoreApplication::translate("WorkbookExport", "Export Register as Spreadsheet"),
            QCoreApplication::translate("WorkbookExport", "“%1” could not be written")
                .arg(QFileInfo(path).fileName()),
            QCoreApplication::translate("WorkbookExport", "%1: %2. Nothing was written.")
                .arg(QDir::toNativeSeparators(path), error));
    }
    return true;
}

QString WorkbookExport::suggestedName(const QString &className)
{
    QString name = className.trimmed();
    // A class called "7/8 Maths" must not send the file into a folder.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QCoreApplication::translate("WorkbookExport", "Register"));
    return name + FileTypes::pSpreadsheetWorkbook().extension;
}

QString WorkbookExport::choosePath() const
{
    const QString file = m_document.file();
    const QString folder = file.isEmpty() ? QDir::homePath() : QFileInfo(file).absolutePath();
    const QString suggested
        = QDir(folder).filePath(suggestedName(m_document.theClass().className()));
    const QString chosen = DialogService::getSaveFileName(m_parent,
        QCoreApplication::translate("WorkbookExport", "Export Register as Spreadsheet"), suggested,
        FileTypes::pSpreadsheetWorkbook());
    if (chosen.isEmpty())
        return QString();
    const QString path = FileTypes::withExtension(chosen, FileTypes::pSpreadsheetWorkbook());
    if (chosen != path && QFileInfo::exists(path)
        && !DialogService::confirmReplace(
            m_parent, path, QCoreApplication::translate("WorkbookExport", "the register workbook")))
        return QString();
    return path;
}
