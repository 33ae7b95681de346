/*
 * Keeps an ordered list of register documents and prints, previews or exports them together
 * through a ClassesPrintRun built afresh from that list for each command. The list holds absolute
 * paths, is written to the application settings after every change, and is read back when the
 * window opens. Each command lays the run out on paper, stops with a message when no class would
 * give a sheet, then draws. Printing and both exports draw inside withProgress, which sets
 * m_running so that keys, drops, closing and the other commands are ignored until the run ends.
 * Problems with single classes are told once the run is over.
 */
#include "gui/shell/printseveralwindow.h"

#include "core/documents/preferences.h"
#include "core/model/appsettings.h"
#include "core/model/filetypes.h"
#include "core/model/globals.h"
#include "core/undo/exceptionreporter.h"
#include "gui/platform/dialogservice.h"
#include "gui/platform/printdialogs.h"
#include "gui/platform/printsetup.h"
#include "gui/printjob/sheetoutput.h"
#include "gui/shell/classesprintrun.h"
#include "gui/windowkit/droppedfiles.h"
#include "gui/windowkit/helpkey.h"
#include "gui/windowkit/widgetnames.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

using ExceptionReporter::contain;
using WidgetNames::named;

namespace {

// Each item shows only the file name, while its absolute path is kept under this role; documents()
// reads the role, so two files of the same name in different folders stay apart.
constexpr int pathRole = Qt::UserRole;

// With autoDefault off, focusing a button does not make it the default, so Enter keeps going to
// printButton.
QPushButton *button(const QString &name, const QString &caption, const QString &accessibleName)
{
    auto *b = named(new QPushButton(caption), name, accessibleName);
    b->setAutoDefault(false);
    return b;
}

bool isDocumentPath(const QString &path)
{
    // Used only to sort dropped files; files chosen in the Add dialog are not checked here.
    return path.endsWith(FileTypes::pQuilloryDocument().extension, Qt::CaseInsensitive);
}

// Copies the print system makes itself must not be made twice.
int copiesToDraw(const QPrinter &printer)
{
    // For example, with three copies asked for, a printer that makes copies itself gets 1 drawn,
    // one that does not gets 3, and a copy count of 0 still draws 1.
    return printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount());
}

} // namespace

PrintSeveralWindow::PrintSeveralWindow(
    const Preferences &preferences, PrintSetup &setup, AppSettings &settings, QWidget *parent)
    : QDialog(parent)
    , m_preferences(preferences)
    , m_setup(setup)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("PrintSeveralWindow"));
    setWindowTitle(tr("Print Several Classes"));
    // Modal over its parent window when it has one, otherwise over the whole application.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    HelpKey::install(this, [] { return helpPage; });
    buildControls();
    connectControls();
    const QStringList remembered = m_settings.value(AppSettings::PrintSeveralDocuments);
    // addDocuments drops empty and duplicate paths from the remembered list and writes the cleaned
    // list back.
    addDocuments(remembered);
    // Row -1 when the list is empty leaves nothing selected, so Remove and the move buttons start
    // disabled.
    documentList->setCurrentRow(documentList->count() > 0 ? 0 : -1);
    updateButtons();
}

void PrintSeveralWindow::buildControls()
{
    documentList = named(new QListWidget, QStringLiteral("documentList"), tr("Classes to print"));
    documentList->setSelectionMode(QAbstractItemView::SingleSelection);
    documentList->setAcceptDrops(true);
    // Drag and drop events reach the viewport, not the list itself; the filter on the viewport
    // handles drops, and the one on the list handles keys.
    documentList->viewport()->setAcceptDrops(true);
    documentList->viewport()->installEventFilter(this);
    documentList->installEventFilter(this);
    // Room for about 40 average characters across and 10 lines down.
    documentList->setMinimumSize(documentList->fontMetrics().averageCharWidth() * 40,
        documentList->fontMetrics().height() * 10);

    // A reader reads the label as it stands, so its name is its text.
    const QString introText = tr("&Classes to print, in this order (each starts on a new sheet; "
                                 "drop register documents here to add them):");
    auto *intro = named(new QLabel(introText), QStringLiteral("introText"),
        QString(introText).remove(QLatin1Char('&')));
    intro->setWordWrap(true);
    // The label's mnemonic moves the focus to the list.
    intro->setBuddy(documentList);

    auto *listRow = new QHBoxLayout;
    listRow->addWidget(documentList, 1);
    listRow->addWidget(buildListButtons());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(listRow, 1);
    layout->addWidget(buildRunButtons());

    // Tab goes from the list through its own buttons, then Help and the run buttons, ending at
    // Print.
    setTabOrder(documentList, addButton);
    setTabOrder(addButton, removeButton);
    setTabOrder(removeButton, moveUpButton);
    setTabOrder(moveUpButton, moveDownButton);
    setTabOrder(moveDownButton, helpButton);
    setTabOrder(helpButton, previewButton);
    setTabOrder(previewButton, exportPdfButton);
    setTabOrder(exportPdfButton, exportFolderButton);
    setTabOrder(exportFolderButton, closeButton);
    setTabOrder(closeButton, printButton);
}

QWidget *PrintSeveralWindow::buildListButtons()
{
    addButton = button(QStringLiteral("addButton"), tr("&Add..."), tr("Add documents"));
    removeButton = button(QStringLiteral("removeButton"), tr("&Remove"), tr("Remove"));
    moveUpButton = button(QStringLiteral("moveUpButton"), tr("Move &Up"), tr("Move up"));
    moveDownButton = button(QStringLiteral("moveDownButton"), tr("Move Do&wn"), tr("Move down"));
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    // No margins, so the column lines up with the list beside it.
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *b : { addButton, removeButton, moveUpButton, moveDownButton })
        layout->addWidget(b);
    // The stretch keeps the four buttons at the top of the column.
    layout->addStretch();
    return column;
}

QWidget *PrintSeveralWindow::buildRunButtons()
{
    helpButton = button(QStringLiteral("helpButton"), tr("&Help"), tr("Help"));
    previewButton = button(QStringLiteral("previewButton"), tr("Pre&view..."), tr("Print preview"));
    exportPdfButton = button(
        QStringLiteral("exportPdfButton"), tr("Export as P&DF..."), tr("Export as one PDF"));
    exportFolderButton = button(QStringLiteral("exportFolderButton"), tr("One PDF &Each..."),
        tr("Export one PDF for each class into a folder"));
    closeButton = button(QStringLiteral("closeButton"), tr("Close"), tr("Close"));
    printButton = button(QStringLiteral("printButton"), tr("&Print..."), tr("Print"));
    printButton->setDefault(true);
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(helpButton);
    // The stretch keeps Help on the left and pushes the other buttons to the right.
    layout->addStretch();
    for (QPushButton *b :
        { previewButton, exportPdfButton, exportFolderButton, closeButton, printButton })
        layout->addWidget(b);
    return row;
}

void PrintSeveralWindow::connectControls()
{
    // A run lets events through to show its progress; no command of the
    // window may start meanwhile.
    const auto guarded = [this](const char *trace, void (PrintSeveralWindow::*action)()) {
        // Each wrapped action is skipped while a run goes, and otherwise runs inside contain under
        // its trace name. The move buttons are not wrapped because move() checks m_running itself.
        return [this, trace, action] {
            if (!m_running)
                contain(trace, [&] { (this->*action)(); });
        };
    };
    connect(addButton, &QPushButton::clicked, this,
        guarded("PrintSeveralWindow.addButton_Action", &PrintSeveralWindow::addButton_Action));
    connect(removeButton, &QPushButton::clicked, this,
        guarded(
            "PrintSeveralWindow.removeButton_Action", &PrintSeveralWindow::removeButton_Action));
    connect(moveUpButton, &QPushButton::clicked, this, [this] { move(-1); });
    connect(moveDownButton, &QPushButton::clicked, this, [this] { move(1); });
    connect(printButton, &QPushButton::clicked, this,
        guarded("PrintSeveralWindow.printButton_Action", &PrintSeveralWindow::printButton_Action));
    connect(previewButton, &QPushButton::clicked, this,
        guarded(
            "PrintSeveralWindow.previewButton_Action", &PrintSeveralWindow::previewButton_Action));
    connect(exportPdfButton, &QPushButton::clicked, this,
        guarded("PrintSeveralWindow.exportPdfButton_Action",
            &PrintSeveralWindow::exportPdfButton_Action));
    connect(exportFolderButton, &QPushButton::clicked, this,
        guarded("PrintSeveralWindow.exportFolderButton_Action",
            &PrintSeveralWindow::exportFolderButton_Action));
    // accept() ends in done(), which refuses to close while a run goes; the same holds for Escape
    // and the Close shortcut.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(helpButton, &QPushButton::clicked, this, [this] { HelpKey::openFor(this); });
    connect(documentList, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });

    // QKeySequence::Close is the platform's standard key for closing a window.
    auto *close = new QShortcut(QKeySequence::Close, this);
    close->setObjectName(QStringLiteral("FileClose"));
    connect(close, &QShortcut::activated, this, &QDialog::accept);
}

QStringList PrintSeveralWindow::documents() const
{
    QStringList paths;
    // The order of the list is the order of the run.
    for (int i = 0; i < documentList->count(); ++i)
        paths << documentList->item(i)->data(pathRole).toString();
    return paths;
}

void PrintSeveralWindow::addDocuments(const QStringList &paths)
{
    QStringList listed = documents();
    QListWidgetItem *first = nullptr;
    for (const QString &path : paths) {
        // The absolute path is what is compared, so a relative and an absolute path to the same
        // file count as one.
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (path.isEmpty() || listed.contains(absolute))
            continue;
        // listed grows as items are added, so a path given twice in the same call is added only
        // once.
        listed << absolute;
        auto *item = new QListWidgetItem(QFileInfo(absolute).fileName(), documentList);
        item->setData(pathRole, absolute);
        item->setToolTip(QDir::toNativeSeparators(absolute));
        // The first newly added item becomes current; when nothing was added the selection stays
        // as it was.
        if (!first)
            first = item;
    }
    if (first)
        documentList->setCurrentItem(first);
    remember();
    updateButtons();
}

void PrintSeveralWindow::done(int result)
{
    // Escape, the Close button and the Close shortcut all come through here, so none of them can
    // close the window while a run goes.
    if (!m_running)
        QDialog::done(result);
}

void PrintSeveralWindow::remember() const
{
    // The whole list is written each time, so the settings always hold the list as last shown.
    m_settings.setValue(AppSettings::PrintSeveralDocuments, documents());
}

void PrintSeveralWindow::updateButtons()
{
    const int row = documentList->currentRow();
    const bool any = documentList->count() > 0;
    removeButton->setEnabled(row >= 0);
    moveUpButton->setEnabled(row > 0);
    // With three rows and row 2 current, Remove and Move Up are enabled and Move Down is not,
    // since 2 is not below 2.
    moveDownButton->setEnabled(row >= 0 && row < documentList->count() - 1);
    for (QPushButton *b : { previewButton, exportPdfButton, exportFolderButton, printButton })
        b->setEnabled(any);
}

void PrintSeveralWindow::addButton_Action()
{
    addDocuments(DialogService::getOpenFileNames(
        this, tr("Add Register Documents"), FileTypes::pQuilloryDocument()));
}

void PrintSeveralWindow::removeButton_Action()
{
    const int row = documentList->currentRow();
    if (row < 0)
        return;
    // takeItem hands the item over without deleting it, so it is deleted here.
    delete documentList->takeItem(row);
    // Removing row 2 of three leaves row 1 current; removing the only row gives -1 and no
    // selection.
    documentList->setCurrentRow(qMin(row, documentList->count() - 1));
    remember();
    updateButtons();
}

void PrintSeveralWindow::move(int step)
{
    // The move buttons and Ctrl+Up/Down do not pass through the guarded wrapper, so the check is
    // made here.
    if (m_running)
        return;
    const int row = documentList->currentRow();
    const int to = row + step;
    // For example, row 0 moved up gives -1 and nothing changes; row 1 of three moved down goes to
    // row 2.
    if (row < 0 || to < 0 || to >= documentList->count())
        return;
    documentList->insertItem(to, documentList->takeItem(row));
    documentList->setCurrentRow(to);
    remember();
    updateButtons();
}

// Delete removes, Ctrl+Up and Ctrl+Down move: the keyboard's way to every
// button beside the list.
bool PrintSeveralWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The list stays as it is while a run goes: no key edits it, no drop
    // reaches it.
    if (m_running) {
        const QEvent::Type type = event->type();
        // Returning true swallows keys and drag events on both the list and its viewport; paint
        // and other events still pass.
        return type == QEvent::KeyPress || type == QEvent::DragEnter || type == QEvent::DragMove
            || type == QEvent::Drop;
    }
    if (watched == documentList && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        // Backspace removes too, as Delete does.
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
            removeButton_Action();
            return true;
        }
        if (ctrl && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            move(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    // When dropDocuments returns false, the event goes on to the base class.
    if (watched == documentList->viewport() && dropDocuments(event))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Register documents dropped on the list join it; other files of the same
// drop are named and left out.
bool PrintSeveralWindow::dropDocuments(QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        // Drags without local files are left unaccepted, so the pointer shows that nothing can be
        // dropped here.
        if (DroppedFiles::localFiles(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList files = DroppedFiles::localFiles(drop->mimeData());
        if (files.isEmpty())
            return false;
        drop->acceptProposedAction();
        QStringList documents;
        QStringList others;
        for (const QString &file : files)
            (isDocumentPath(file) ? documents : others) << file;
        addDocuments(documents);
        if (!others.isEmpty()) {
            // Told once the drag has ended: a message inside the platform's
            // drag loop would hold up the desktop.
            QTimer::singleShot(0, this, [this, others] {
                QStringList names;
                for (const QString &other : others)
                    //: A file's name in quotation marks.
                    names << tr("“%1”").arg(QFileInfo(other).fileName());
                DialogService::tell(this, DialogService::Icon::Note, tr("Not added"),
                    tr("Only register documents can be printed."),
                    tr("Left out: %1.").arg(names.join(QStringLiteral(", "))));
            });
        }
        return true;
    }
    default:
        return false;
    }
}

bool PrintSeveralWindow::hasSheets(ClassesPrintRun &run, const QString &what)
{
    // what is the past participle that fits "No class could be %1.", such as "printed" or
    // "exported".
    if (run.printsAnything())
        return true;
    DialogService::tell(this, DialogService::Icon::Note, windowTitle(),
        tr("No class could be %1.").arg(what), ClassesPrintRun::problemList(run.problems()));
    return false;
}

void PrintSeveralWindow::tellProblems(const ClassesPrintRun &run, const QStringList &notWritten)
{
    // Lines come from the run's problems, then from the PDFs that could not be written. With
    // neither, nothing is shown.
    QStringList lines;
    const QString problems = ClassesPrintRun::problemList(run.problems());
    if (!problems.isEmpty())
        lines << problems;
    lines << notWritten;
    if (lines.isEmpty())
        return;
    DialogService::tell(this, DialogService::Icon::Note, windowTitle(),
        tr("Some classes were left out."),
        lines.join(Globals::CR()) + Globals::CR2()
            + tr("Nothing was printed for these; the other classes were printed."));
}

void PrintSeveralWindow::printButton_Action()
{
    ClassesPrintRun run = readRun();
    const PrintSetup::Job job(m_setup);
    QPrinter *printer = job.printer();
    // A first layout on the page setup's paper tells whether anything prints before the print
    // dialog opens.
    run.layOut(printer->pageLayout());
    if (!hasSheets(run, tr("printed")))
        return;
    printer->setPrintRange(QPrinter::AllPages);
    printer->setFromTo(0, 0);
    // Page numbers would count the pages of one class: the run prints whole.
    if (!PrintDialogs::print(this, printer, 0))
        return;
    // The dialog may have changed the paper or the copies, so the run is laid out again for what
    // it chose.
    run.layOut(printer->pageLayout(), copiesToDraw(*printer));
    bool drawn = false;
    int reached = 0;
    if (!withProgress(
            run, tr("Printing"), [&] { drawn = run.drawOn(printer); }, &reached)) {
        // reached is the number of classes done when Cancel was heard; it fills the plural, and
        // "Nothing was sent" is said only when the printer reports Aborted.
        tellCancelled(tr("Printing was cancelled"),
            printer->printerState() == QPrinter::Aborted
                ? tr("Nothing was sent to the printer.")
                : tr("The print system could not withdraw the job: the sheets of the first %n "
                     "classes may still be printed.",
                    nullptr, reached));
        return;
    }
    if (!drawn) {
        DialogService::tell(this, DialogService::Icon::Note, windowTitle(),
            tr("The register sheets were not printed"),
            tr("The print system did not accept the job for the printer “%1”.")
                .arg(printer->printerName()));
        return;
    }
    tellProblems(run);
}

void PrintSeveralWindow::previewButton_Action()
{
    ClassesPrintRun run = readRun();
    const PrintSetup::Job job(m_setup);
    QPrinter *printer = job.printer();
    run.layOut(printer->pageLayout());
    if (!hasSheets(run, tr("printed")))
        return;
    printer->setPrintRange(QPrinter::AllPages);
    printer->setFromTo(0, 0);
    // The preview shows one copy; its callback lays the run out again with the device's own paper
    // and copies, both for painting the preview and for its Print button.
    printer->setCopyCount(1);
    PrintDialogs::preview(this, printer, [&run](QPrinter *device) {
        contain("PrintSeveralWindow.preview", [&] {
            run.layOut(device->pageLayout(), copiesToDraw(*device));
            run.drawOn(device);
        });
    });
    // Told after the preview has closed.
    tellProblems(run);
}

ClassesPrintRun PrintSeveralWindow::readRun() const
{
    // Each command reads the list and the preferences' record as they are at that moment.
    return ClassesPrintRun(documents(), m_preferences.record());
}

QString PrintSeveralWindow::suggestedFolder() const
{
    const QStringList listed = documents();
    if (!listed.isEmpty())
        return QFileInfo(listed.first()).absolutePath();
    // The folder of the first listed document, or the user's Documents folder when the list is
    // empty.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void PrintSeveralWindow::exportPdfButton_Action()
{
    ClassesPrintRun run = readRun();
    run.layOut(m_setup.pageLayout());
    if (!hasSheets(run, tr("exported")))
        return;
    const QString suggested
        = QDir(suggestedFolder()).filePath(tr("Register sheets") + QStringLiteral(".pdf"));
    const QString chosen = DialogService::getSaveFileName(
        this, tr("Export as PDF"), suggested, FileTypes::pPdfDocument());
    if (chosen.isEmpty())
        return;
    const QString path = FileTypes::withExtension(chosen, FileTypes::pPdfDocument());
    // The save dialog already asked about the name that was typed. A second question is needed
    // only when adding the extension made another name; for example, "Term" becomes "Term.pdf",
    // and if that file exists, the user is asked.
    if (path != chosen && QFileInfo::exists(path)
        && !DialogService::confirmReplace(this, path, tr("the register sheets")))
        return;
    QString error;
    bool written = false;
    int reached = 0;
    // Noted before writing, so a cancelled export can say that an existing file is unchanged.
    const bool existed = QFileInfo::exists(path);
    if (!withProgress(
            run, tr("Exporting"), [&] { written = run.writePdf(path, &error); }, &reached)) {
        tellCancelled(tr("The export was cancelled"),
            existed ? tr("Nothing was written: “%1” is as it was before.")
                          .arg(QFileInfo(path).fileName())
                    : tr("Nothing was written."));
        return;
    }
    if (!written) {
        DialogService::tell(this, DialogService::Icon::Note, tr("Export as PDF"),
            tr("“%1” could not be written").arg(QFileInfo(path).fileName()),
            tr("%1: %2. Nothing was written.").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    tellProblems(run);
}

// One question for every PDF of the folder that would be replaced, before
// anything is written.
bool PrintSeveralWindow::mayReplaceAll(const QString &folder, const QStringList &names)
{
    QStringList existing;
    for (const QString &name : names) {
        if (QFileInfo::exists(QDir(folder).filePath(name)))
            //: A file's name in quotation marks.
            existing << tr("“%1”").arg(name);
    }
    // With no file to replace, there is no question.
    if (existing.isEmpty())
        return true;
    DialogService::Message m;
    m.title = tr("Replace Files");
    // One name is shown in full, for example "“a.pdf” already exists"; three use the plural form
    // with the count.
    m.message = existing.size() == 1
        ? tr("%1 already exists").arg(existing.first())
        : tr("%n of the PDFs already exist", nullptr, int(existing.size()));
    m.explanation = tr("Do you want to replace %1 in “%2” with the register sheets?")
                        .arg(existing.join(QStringLiteral(", ")), QDir::toNativeSeparators(folder));
    m.icon = DialogService::Icon::Caution;
    m.buttons = { tr("&Replace"), tr("&Cancel") };
    // Cancel is both the default and the Escape button, so Enter or Escape never replaces; only
    // choosing Replace, button 0, returns true.
    m.defaultButton = 1;
    m.cancelButton = 1;
    return DialogService::showMessage(this, m) == 0;
}

void PrintSeveralWindow::exportFolderButton_Action()
{
    ClassesPrintRun run = readRun();
    run.layOut(m_setup.pageLayout());
    if (!hasSheets(run, tr("exported")))
        return;
    const QString folder = DialogService::getExistingDirectory(
        this, tr("Choose a Folder for the PDFs"), suggestedFolder());
    if (folder.isEmpty())
        return;
    // The names are made before anything is written, so the question about replacing covers
    // exactly the files the run will write.
    const QStringList names = ClassesPrintRun::pdfFileNames(run.printedDocuments());
    if (!mayReplaceAll(folder, names))
        return;
    QList<ClassesPrintRun::Unwritten> unwritten;
    int reached = 0;
    const bool whole = withProgress(
        run, tr("Exporting"), [&] { unwritten = run.writePdfs(folder, names); }, &reached);
    QStringList notWritten;
    for (const ClassesPrintRun::Unwritten &pdf : unwritten)
        notWritten << tr("“%1” could not be written: %2.").arg(pdf.pdf, pdf.reason);
    if (!whole) {
        // Classes reached minus the PDFs that failed; for example, 5 reached with one unwritten
        // gives 4 written.
        const int written = reached - int(unwritten.size());
        tellCancelled(tr("The export was cancelled"),
            tr("%n of the PDFs were written, each whole; the others were not.", nullptr, written)
                + (notWritten.isEmpty() ? QString()
                                        : Globals::CR2() + notWritten.join(Globals::CR())));
        return;
    }
    tellProblems(run, notWritten);
}

// The progress window is modal over this one, so the list and its buttons
// cannot be used while the run goes; m_running keeps out whatever comes by
// another way (a shortcut, a drop). Events go through between two classes,
// so the window keeps painting and Cancel is heard.
bool PrintSeveralWindow::withProgress(
    ClassesPrintRun &run, const QString &what, const std::function<void()> &draw, int *reached)
{
    // The bar counts classes that give sheets, not listed documents, so it matches the count the
    // run reports.
    const int total = int(run.printedDocuments().size());
    QProgressDialog progress(this);
    progress.setObjectName(QStringLiteral("printProgress"));
    progress.setWindowTitle(windowTitle());
    progress.setAccessibleName(what);
    progress.setWindowModality(Qt::WindowModal);
    auto *cancel = named(
        new QPushButton(tr("Cancel")), QStringLiteral("cancelButton"), tr("Cancel the run"));
    progress.setCancelButton(cancel);
    if (auto *bar = progress.findChild<QProgressBar *>()) {
        bar->setObjectName(QStringLiteral("progressBar"));
        bar->setAccessibleName(tr("Classes done"));
    }
    progress.setRange(0, total);
    // Shown at once: a school's run takes minutes, and even a short one
    // should say that it is working.
    progress.setMinimumDuration(0);
    *reached = 0;
    run.setProgress([&](int done, int count) {
        *reached = done;
        // done is the number of classes finished, so the label names the next one, done + 1; when
        // all are done the last label stays.
        if (done < count)
            //: The class being printed or exported, and how many the run has.
            progress.setLabelText(tr("%1: class %2 of %3").arg(what).arg(done + 1).arg(count));
        progress.setValue(done);
        // Lets the window paint and lets a click on Cancel be seen; returning false asks the run
        // to stop.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    m_running = true;
    // The guard is declared after the dialog, so it runs first. The callback, which refers to this
    // dialog and to reached, is taken out of the caller's run before the dialog is destroyed, even
    // when draw throws.
    const auto over = qScopeGuard([&] {
        m_running = false;
        run.setProgress({});
    });
    draw();
    // The run's own cancelled flag decides, not the dialog's, so a run that ended normally counts
    // as whole.
    return !run.wasCancelled();
}

void PrintSeveralWindow::tellCancelled(const QString &what, const QString &explanation)
{
    DialogService::tell(this, DialogService::Icon::Note, windowTitle(), what, explanation);
}
