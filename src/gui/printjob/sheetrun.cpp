#include "gui/printjob/sheetrun.h"

#include "core/model/aclass.h"
#include "core/printing/printcheck.h"
#include "core/printing/registersheet.h"
#include "core/printing/signinsheet.h"

#include <QPagedPaintDevice>

SheetRun::SheetRun(QPagedPaintDevice *device)
    : m_surface(device)
    , m_painted(m_surface.isActive())
{
}

bool SheetRun::isActive() const
{
    return m_painted;
}

void SheetRun::add(const SheetInputs &inputs, const aClass &theClass)
{
    if (!m_painted || !PrintCheck::hasPages(inputs))
        return;
    // The sheet counts on a fresh surface's pen and colour: the next class
    // must look as it does when printed alone.
    if (m_drewPages) {
        m_surface.nextPage();
        m_surface.restoreStartingState();
    }
    if (inputs.signInDate.isValid())
        SignInSheet(m_surface, inputs, theClass).printPage();
    else
        RegisterSheet(m_surface, inputs, theClass).printPage();
    m_drewPages = true;
}

bool SheetRun::end()
{
    return m_surface.end() && m_painted;
}
