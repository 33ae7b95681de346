#pragma once

#include "core/model/aclass.h"
#include "core/printing/sheetgeometry.h"

#include <QList>
#include <QString>

class QPageLayout;
class QPagedPaintDevice;
class prefs;

// The register sheet put out on the print system's devices. The printer,
// the preview, the PDF of the File menu and quillory --print-pdf all draw
// through here, so they give the same pages.
namespace SheetOutput {

// The sheet's inputs for a class on a page layout: the paper as the print
// system reports it for the chosen orientation, in whole points, and its
// edges relative to the printable area, and the preferences' working areas.
// The range and the copies are left for the caller.
SheetInputs inputsFor(const aClass &theClass, const prefs &preferences, const QPageLayout &layout);

// One class's sheet in a job of several.
struct ClassSheet {
    SheetInputs inputs;
    aClass theClass;
};

// Draws the whole sheet on device; false when the device would not paint.
bool draw(QPagedPaintDevice *device, const SheetInputs &inputs, const aClass &theClass);
// Draws the sheets one after another as one job, each class from a new
// page; false when the device would not paint.
bool draw(QPagedPaintDevice *device, const QList<ClassSheet> &sheets);

// Writes the sheet as a PDF at path. The file appears only once the whole
// PDF is written; on failure error holds the reason and nothing is left.
bool writePdf(const QString &path, const QPageLayout &layout, const SheetInputs &inputs,
    const aClass &theClass, QString *error);
// The sheets of several classes as one PDF titled title, in their order.
bool writePdf(const QString &path, const QPageLayout &layout, const QList<ClassSheet> &sheets,
    const QString &title, QString *error);

} // namespace SheetOutput
