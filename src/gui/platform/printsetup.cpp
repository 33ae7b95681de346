#include "gui/platform/printsetup.h"

#include "core/model/prefs.h"
#include "gui/platform/pagesetuptext.h"

#include <QPrinter>

PrintSetup::PrintSetup() = default;

PrintSetup::~PrintSetup() = default;

QPrinter *PrintSetup::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}

void PrintSetup::applyDefault(const prefs &preferences)
{
    release();
    if (!preferences.pDefaultOrientationSet)
        return;
    if (applyText(preferences.pPrintSettings))
        m_chosen = preferences.pPrintSettings;
}

void PrintSetup::restoreChosen()
{
    applyText(m_chosen);
}

void PrintSetup::keepChosen()
{
    m_chosen = currentText();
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
    m_printer.reset();
    m_chosen.clear();
}
