#include "gui/platform/printsetup.h"

#include "core/model/globals.h"
#include "gui/platform/pagesetuptext.h"

#include <QPrinter>

#include <memory>

namespace {

std::unique_ptr<QPrinter> &thePrinter()
{
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

} // namespace

QPrinter *PrintSetup::printer()
{
    std::unique_ptr<QPrinter> &p = thePrinter();
    if (!p)
        p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return p.get();
}

void PrintSetup::applyStoredDefault()
{
    release();
    // The printer is made when first needed: asking the print system for
    // its printers would slow every start-up.
    if (!Globals::thePrefs.pDefaultOrientationSet)
        return;
    if (applyText(Globals::thePrefs.pPrintSettings))
        Globals::gPrintSettings = Globals::thePrefs.pPrintSettings;
}

bool PrintSetup::applyText(const QByteArray &text)
{
    const auto layout = PageSetupText::fromText(text);
    if (!layout)
        return false;
    // A printer that cannot print as close to the edge as the stored margins
    // keeps its own minimum there; paper and orientation still apply.
    QPrinter *p = printer();
    if (!p->setPageLayout(*layout)) {
        p->setPageSize(layout->pageSize());
        p->setPageOrientation(layout->orientation());
    }
    return true;
}

QByteArray PrintSetup::currentText()
{
    return PageSetupText::toText(pageLayout());
}

QPageLayout PrintSetup::pageLayout()
{
    return printer()->pageLayout();
}

bool PrintSetup::isPortrait()
{
    const QRect paper = pageLayout().fullRectPoints();
    return paper.width() < paper.height();
}

void PrintSetup::release()
{
    thePrinter().reset();
}
