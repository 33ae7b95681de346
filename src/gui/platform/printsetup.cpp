/*
 * Keeps one high-resolution printer, made on first use, together with the layout last confirmed
 * for it, so that dialogs and jobs can change the printer and then be put back. applyText and
 * keepChosen record a confirmed layout and its text. restoreChosen writes that layout back onto
 * the printer; pageSetupDialog calls it before the dialog and after a cancelled one, and Job calls
 * it when it is made and when it is destroyed. pageLayout reports the confirmed layout, not
 * whatever the printer holds at the moment.
 */
#include "gui/platform/printsetup.h"

#include "core/model/prefs.h"
#include "gui/platform/printdialogs.h"
#include "gui/printjob/pagesetuptext.h"

#include <QPrinter>

PrintSetup::PrintSetup() = default;

PrintSetup::~PrintSetup() = default;

QPrinter *PrintSetup::printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Until a setup is confirmed, the print system's defaults are it.
        m_confirmed = m_printer->pageLayout();
    }
    return m_printer.get();
}

void PrintSetup::applyDefault(const prefs &preferences)
{
    // Released first, so that preferences without a default still start from the print system's
    // defaults rather than from an earlier setup.
    release();
    if (preferences.pDefaultOrientationSet)
        applyText(preferences.pPrintSettings);
}

bool PrintSetup::applyText(const QByteArray &text)
{
    const auto layout = PageSetupText::fromText(text);
    if (!layout)
        return false;
    setLayout(*layout);
    // Read back from the printer rather than taken from the text, because setLayout may have left
    // the printer's own minimum margins in place of the stored ones.
    m_confirmed = printer()->pageLayout();
    m_chosen = text;
    return true;
}

// A printer that cannot print as close to the edge as the stored margins
// keeps its own minimum there; paper and orientation still apply.
void PrintSetup::setLayout(const QPageLayout &layout)
{
    QPrinter *p = printer();
    if (!p->setPageLayout(layout)) {
        p->setPageSize(layout.pageSize());
        p->setPageOrientation(layout.orientation());
    }
}

void PrintSetup::restoreChosen()
{
    QPrinter *p = printer();
    if (m_confirmed && !(p->pageLayout() == *m_confirmed))
        setLayout(*m_confirmed);
}

void PrintSetup::keepChosen()
{
    m_confirmed = printer()->pageLayout();
    m_chosen = currentText();
}

bool PrintSetup::pageSetupDialog(QWidget *parent)
{
    restoreChosen();
    const bool confirmed = PrintDialogs::pageSetup(parent, printer());
    if (confirmed)
        keepChosen();
    else
        restoreChosen();
    return confirmed;
}

QByteArray PrintSetup::currentText()
{
    return PageSetupText::toText(printer()->pageLayout());
}

QPageLayout PrintSetup::pageLayout()
{
    printer();
    // Calling printer() first makes sure m_confirmed holds a value, even straight after release().
    return *m_confirmed;
}

bool PrintSetup::isPortrait()
{
    const QRect paper = pageLayout().fullRectPoints();
    return paper.width() < paper.height();
}

void PrintSetup::release()
{
    m_printer.reset();
    m_confirmed.reset();
    m_chosen.clear();
}

PrintSetup::Job::Job(PrintSetup &setup)
    : m_setup(setup)
    , m_printer(setup.printer())
{
    m_setup.restoreChosen();
}

PrintSetup::Job::~Job()
{
    m_setup.restoreChosen();
}
