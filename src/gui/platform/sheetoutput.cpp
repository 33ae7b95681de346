/*
 * Turns a class and a page layout into sheet inputs, and draws the sheets of one or several
 * classes through a SheetRun on any paged device. Each draw opens a run, adds each sheet in turn
 * and returns what end() reports. Both PDF writers share one helper. It lets SafeSave::replace
 * supply the output device, then builds a QPdfWriter on it with the layout, creator and title
 * before drawing.
 */
#include "gui/platform/sheetoutput.h"

#include "core/documents/safesave.h"
#include "gui/platform/sheetrun.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRect>

#include <functional>

namespace SheetOutput {

SheetInputs inputsFor(const aClass &theClass, const prefs &preferences, const QPageLayout &layout)
{
    SheetInputs in = SheetInputs::forClass(theClass, preferences);
    const QRect paper = layout.fullRectPoints();
    const QRect printable = layout.paintRectPoints();
    in.paperWidth = paper.width();
    in.paperHeight = paper.height();
    // The result is zero or negative: it is the paper's corner measured from the printable area's
    // corner. For example, a printable area starting 20 points in gives paperLeft = 0 - 20 = -20.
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

bool draw(QPagedPaintDevice *device, const QList<ClassSheet> &sheets)
{
    SheetRun run(device);
    for (const ClassSheet &sheet : sheets)
        run.add(sheet.inputs, sheet.theClass);
    return run.end();
}

namespace {

bool writePdfDrawn(const QString &path, const QPageLayout &layout, const QString &title,
    const std::function<bool(QPagedPaintDevice *)> &drawOn, QString *error)
{
    return SafeSave::replace(
        path,
        [&](QIODevice *device) {
            QPdfWriter writer(device);
            writer.setPageLayout(layout);
            writer.setCreator(QStringLiteral("Quillory"));
            writer.setTitle(title);
            // drawOn's result is what the lambda hands back to SafeSave::replace as the outcome of
            // drawing.
            return drawOn(&writer);
        },
        error, QCoreApplication::translate("SheetOutput", "the PDF could not be drawn"));
}

} // namespace

bool writePdf(const QString &path, const QPageLayout &layout, const SheetInputs &inputs,
    const aClass &theClass, QString *error)
{
    // A single class's PDF takes the class's name as its title.
    return writePdfDrawn(path, layout, theClass.className(),
        [&](QPagedPaintDevice *device) { return draw(device, inputs, theClass); }, error);
}

bool writePdf(const QString &path, const QPageLayout &layout, const QList<ClassSheet> &sheets,
    const QString &title, QString *error)
{
    return writePdfDrawn(path, layout, title,
        [&](QPagedPaintDevice *device) { return draw(device, sheets); }, error);
}

} // namespace SheetOutput
