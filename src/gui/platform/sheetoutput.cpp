#include "gui/platform/sheetoutput.h"

#include "core/documents/safesave.h"
#include "core/model/aclass.h"
#include "core/printing/registersheet.h"
#include "gui/platform/paintersurface.h"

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

bool draw(QPagedPaintDevice *device, const SheetInputs &inputs, aClass &theClass)
{
    PainterSurface surface(device);
    const bool painted = surface.isActive();
    if (painted)
        RegisterSheet(surface, inputs, theClass).printPage();
    return surface.end() && painted;
}

bool writePdf(const QString &path, const QPageLayout &layout, const SheetInputs &inputs,
    aClass &theClass, QString *error)
{
    return SafeSave::replace(
        path,
        [&](QIODevice *device) {
            QPdfWriter writer(device);
            writer.setPageLayout(layout);
            writer.setCreator(QStringLiteral("Quillory"));
            writer.setTitle(theClass.className());
            return draw(&writer, inputs, theClass);
        },
        error, QCoreApplication::translate("SheetOutput", "the PDF could not be drawn"));
}

} // namespace SheetOutput
