#pragma once

#include <QByteArray>
#include <QPageLayout>

class QPrinter;

// The one page setup of the run: a printer that every Page Setup, Print,
// Print Preview and PDF export works on, so that the paper and orientation
// chosen once hold for all of them until the application quits. Its
// flattened text is Globals::gPrintSettings.
class PrintSetup {
public:
    // Made on first use when start-up has not made it yet.
    static QPrinter *printer();

    // A fresh page setup; when the preferences hold a default one, the
    // printer takes it and gPrintSettings becomes its text. A stored text
    // that cannot be read leaves the print system's defaults.
    static void applyStoredDefault();

    // Gives the printer the layout a setup text describes; an empty or
    // unreadable text changes nothing. True when the layout was taken.
    static bool applyText(const QByteArray &text);
    // The printer's layout as a setup text.
    static QByteArray currentText();

    // The paper as the page setup has it for its orientation.
    static QPageLayout pageLayout();
    static bool isPortrait();

    // Drops the printer, so that the next use starts from the defaults.
    static void release();
};
