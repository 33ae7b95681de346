#pragma once

#include "core/printing/sheetgeometry.h"
#include "gui/printjob/paintersurface.h"

class QPagedPaintDevice;
class aClass;

// One print job of register sheets on one device: the sheet of one class,
// or of several one after another, each class starting on a sheet of its
// own. The surface is made once for the whole job, so the fonts and their
// metrics are looked up once, however many classes it prints.
class SheetRun {
public:
    // The device must outlive the run. Painting begins at once.
    explicit SheetRun(QPagedPaintDevice *device);

    // False when the device could not be painted on; nothing is drawn then.
    bool isActive() const;

    // Draws every page of the class's sheet. A class after one that drew
    // pages begins on a new page, drawn as on a fresh surface.
    void add(const SheetInputs &inputs, const aClass &theClass);

    // Ends the job; false when it never began or the device failed to
    // finish it (a PDF that could not be written).
    bool end();

private:
    PainterSurface m_surface;
    bool m_painted;
    bool m_drewPages = false;
};
