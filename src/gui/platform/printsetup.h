#pragma once

#include <QByteArray>
#include <QPageLayout>

#include <memory>

class QPrinter;
class prefs;

// The page setup of the run: a printer that every Page Setup, Print, Print
// Preview and PDF export works on, so that the paper and orientation
// chosen once hold for all of them until the application quits. The
// application owns the one instance and hands it on.
class PrintSetup {
public:
    PrintSetup();
    ~PrintSetup();
    PrintSetup(const PrintSetup &) = delete;
    PrintSetup &operator=(const PrintSetup &) = delete;

    // Made on first use: asking the print system for its printers would
    // slow every start-up.
    QPrinter *printer();

    // A fresh page setup; when the preferences hold a default one, the
    // printer takes it and it becomes the chosen setup. A stored text that
    // cannot be read leaves the print system's defaults.
    void applyDefault(const prefs &preferences);

    // Gives the printer the layout a setup text describes; an empty or
    // unreadable text changes nothing. True when the layout was taken.
    bool applyText(const QByteArray &text);
    // The printer's layout as a setup text.
    QByteArray currentText();

    // The setup last confirmed in a page setup dialog (or the stored
    // default), in its flattened text form. A print dialog may change the
    // printer's paper for one job; Page Setup starts again from this.
    QByteArray chosenText() const { return m_chosen; }
    // The printer goes back to the chosen setup.
    void restoreChosen();
    // The printer's present layout becomes the chosen setup.
    void keepChosen();

    // The paper as the page setup has it for its orientation.
    QPageLayout pageLayout();
    bool isPortrait();

    // Drops the printer and the chosen setup, so that the next use starts
    // from the defaults.
    void release();

private:
    std::unique_ptr<QPrinter> m_printer;
    QByteArray m_chosen;
};
