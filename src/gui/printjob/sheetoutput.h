#pragma once

#include "core/model/aclass.h"
#include "core/printing/sheetgeometry.h"

#include <QString>

#include <functional>
#include <limits>

class QPageLayout;
class QPagedPaintDevice;
class prefs;

// The register sheet put out on the print system's devices. The printer,
// the preview, the PDF of the File menu and quillory --print-pdf all draw
// through here, so they give the same pages.
namespace SheetOutput {

// "All pages", as the print dialog means it: more than any sheet has.
inline constexpr int allPages = std::numeric_limits<int>::max();

// The sheet's inputs for a class on a page layout: the paper as the print
// system reports it for the chosen orientation, in whole points, and its
// edges relative to the printable area, and the preferences' working areas.
// The range and the copies are left for the caller.
SheetInputs inputsFor(const aClass &theClass, const prefs &preferences, const QPageLayout &layout);

// Draws the whole sheet on device; false when the device would not paint.
bool draw(QPagedPaintDevice *device, const SheetInputs &inputs, const aClass &theClass);

// Writes the sheet as a PDF at path. The file appears only once the whole
// PDF is written; on failure error holds the reason and nothing is left.
bool writePdf(const QString &path, const QPageLayout &layout, const SheetInputs &inputs,
    const aClass &theClass, QString *error);

// A PDF titled title of whatever drawOn draws on the writer it is given,
// which sends each page to the file as the next begins. When drawOn returns
// false (it could not draw, or the run was cancelled) nothing is written:
// the old file at path stays as it was and no temporary file is left.
using DrawPdf = std::function<bool(QPagedPaintDevice *)>;
bool writePdf(const QString &path, const QPageLayout &layout, const QString &title,
    const DrawPdf &drawOn, QString *error);

} // namespace SheetOutput
