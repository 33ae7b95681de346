#include "gui/printjob/sheetoutput.h"

#include "core/documents/safesave.h"
#include "gui/printjob/sheetrun.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRect>

namespace SheetOutput {

SheetInputs inputsFor(const aClass &theClass, const prefs &preferences, const QPageLayout &layout)
{
    SheetInputs in = SheetInputs::forClass(theClass, preferences);
    const QRect paper = layout.fullRectPoints();
    const QRect printable = layout.paintRectPoints();
    in.paperWidth = paper.width();
    in.paperHeight = paper.height();
    in.paperLeft = paper.left() - printable.left();
    in.paperTop = paper.top() - printable.top();
    return in;
}

bool draw(QPagedPaintDevice *device, const SheetInputs &inputs, const aClass &theClass)
{
    SheetRun run(device);
    run.add(inputs, theClass);
    return run.end();
}

bool writePdf(const QString &path, const QPageLayout &layout, const QString &title,
    const DrawPdf &drawOn, QString *error)
{
    return SafeSave::replace(
        path,
        [&](QIODevice *device) {
            QPdfWriter writer(device);
            writer.setPageLayout(layout);
            writer.setCreator(QStringLiteral("Quillory"));
            writer.setTitle(title);
            return drawOn(&writer);
        },
        error, QCoreApplication::translate("SheetOutput", "the PDF could not be drawn"));
}

bool writePdf(const QString &path, const QPageLayout &layout, const SheetInputs &inputs,
    const aClass &theClass, QString *error)
{
    return writePdf(
        path, layout, theClass.className(),
        [&](QPagedPaintDevice *device) { return draw(device, inputs, theClass); }, error);
}

} // namespace SheetOutput
