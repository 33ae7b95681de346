#pragma once

#include <QByteArray>
#include <QPageLayout>

#include <memory>
#include <optional>

class QPrinter;
class QWidget;
class prefs;

// The page setup of the run: the paper and orientation the teacher last
// confirmed in a page setup dialog (or stored as the default in the
// preferences), which every Print, Print Preview and PDF export starts
// from until the application quits. The application owns the one instance
// and hands it on.
//
// A print dialog or a preview may change the paper of its own job; a Job
// gives the printer back its confirmed setup when the job is over, so a
// choice made there never becomes everybody's page setup.
class PrintSetup {
public:
    PrintSetup();
    ~PrintSetup();
    PrintSetup(const PrintSetup &) = delete;
    PrintSetup &operator=(const PrintSetup &) = delete;

    // The printer of the run's jobs, made on first use: asking the print
    // system for its printers would slow every start-up. Between jobs it
    // holds the confirmed setup.
    QPrinter *printer();

    // A fresh page setup; when the preferences hold a default one, the
    // printer takes it and it becomes the confirmed setup. A stored text
    // that cannot be read leaves the print system's defaults.
    void applyDefault(const prefs &preferences);

    // The layout a setup text describes becomes the confirmed setup; an
    // empty or unreadable text changes nothing. True when it was taken.
    bool applyText(const QByteArray &text);
    // The printer's layout as a setup text.
    QByteArray currentText();

    // The confirmed setup in its flattened text form; empty while the
    // print system's defaults hold.
    QByteArray chosenText() const { return m_chosen; }
    // The printer goes back to the confirmed setup.
    void restoreChosen();
    // The printer's present layout becomes the confirmed setup.
    void keepChosen();

    // The page setup dialog, starting from the confirmed setup. True when
    // the user confirmed it; the new setup is then the confirmed one, and
    // a cancelled dialog leaves everything as it was.
    bool pageSetupDialog(QWidget *parent);

    // The paper of the confirmed setup, for its orientation.
    QPageLayout pageLayout();
    bool isPortrait();

    // Drops the printer and the confirmed setup, so that the next use
    // starts from the defaults.
    void release();

    // One print job on the run's printer: it starts from the confirmed
    // setup, and whatever its dialogs change in the paper and orientation
    // is undone when the job ends.
    class Job {
    public:
        explicit Job(PrintSetup &setup);
        ~Job();
        Job(const Job &) = delete;
        Job &operator=(const Job &) = delete;

        QPrinter *printer() const { return m_printer; }

    private:
        PrintSetup &m_setup;
        QPrinter *m_printer;
    };

private:
    void setLayout(const QPageLayout &layout);

    std::unique_ptr<QPrinter> m_printer;
    // The layout the printer holds between jobs.
    std::optional<QPageLayout> m_confirmed;
    QByteArray m_chosen;
};
