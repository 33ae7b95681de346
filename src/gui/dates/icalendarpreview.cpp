/*
 * Builds the import-dates dialog around a CalendarPreviewModel made from the given entries. The
 * dialog holds an intro naming the file and the session's dates, the entries table, a note label
 * and OK, Cancel and Help buttons. The model's limitReached and includedChanged signals drive the
 * note and the OK button, so m_note and m_ok must exist before the connections and the first
 * showCapacity and updateOk calls. chosen hands out the model's ticked entries.
 */
#include "gui/dates/icalendarpreview.h"

#include "core/dates/calendarpreviewmodel.h"
#include "core/undo/exceptionreporter.h"
#include "gui/dates/kinddelegate.h"
#include "gui/windowkit/dialogbuttons.h"
#include "gui/windowkit/helpkey.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using ExceptionReporter::contain;

ICalendarPreview::ICalendarPreview(const QList<CalendarEntry> &entries, const QString &fileName,
    QDate sessionStart, QDate sessionStop, QWidget *parent)
    : QDialog(parent)
    , m_model(new CalendarPreviewModel(entries, this))
{
    setObjectName(QStringLiteral("ICalendarPreview"));
    // The help key's callback yields the static helpPage name.
    HelpKey::install(this, [] { return helpPage; });
    setWindowTitle(tr("Import dates"));
    // Window-modal over a parent; with no parent it blocks the whole application.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);

    // m_table is built first, because the layout and the later setFocus both use it.
    makeTable();
    m_note = new QLabel;
    m_note->setObjectName(QStringLiteral("limitNote"));
    m_note->setWordWrap(true);
    QDialogButtonBox *buttons = DialogButtons::okCancelHelp(this);
    m_ok = buttons->button(QDialogButtonBox::Ok);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeIntro(fileName, sessionStart, sessionStop));
    layout->addWidget(m_table, 1);
    layout->addWidget(m_note);
    layout->addWidget(buttons);

    connect(m_model, &CalendarPreviewModel::limitReached, this, &ICalendarPreview::showLimit);
    connect(m_model, &CalendarPreviewModel::includedChanged, this, &ICalendarPreview::updateOk);
    // Runs before any signal, so a model already over the limit explains at once why later entries
    // start unticked; a later limitReached replaces this text.
    showCapacity();
    updateOk();
    m_table->setFocus();
    // At least 760 by 420, and larger if the contents ask for more.
    resize(sizeHint().expandedTo(QSize(760, 420)));
}

QLabel *ICalendarPreview::makeIntro(const QString &fileName, QDate sessionStart, QDate sessionStop)
{
    const QLocale locale;
    auto *intro = new QLabel(
        tr("These entries of “%1” fall within the session, %2 to %3. The ticked ones replace "
           "the holidays and events of the class; whole-day entries are proposed as holidays, "
           "entries at a time of day as events.")
            .arg(fileName, locale.toString(sessionStart, QLocale::LongFormat),
                locale.toString(sessionStop, QLocale::LongFormat)));
    intro->setObjectName(QStringLiteral("intro"));
    intro->setWordWrap(true);
    return intro;
}

void ICalendarPreview::makeTable()
{
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("entries"));
    m_table->setAccessibleName(tr("Entries to import"));
    m_table->setModel(m_model);
    // The Kind column is edited with a combo box, and the table owns the delegate.
    m_table->setItemDelegateForColumn(CalendarPreviewModel::Kind, new KindDelegate(m_table));
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
        | QAbstractItemView::EditKeyPressed);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // With Tab navigation off, Tab leaves the table for the buttons instead of walking its cells.
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(CalendarPreviewModel::Name, QHeaderView::Stretch);
    // With no rows there is no index to make current, so the table starts with none.
    if (m_model->rowCount() > 0)
        m_table->setCurrentIndex(m_model->index(0, CalendarPreviewModel::Include));
}

QList<CalendarEntry> ICalendarPreview::chosen() const
{
    return m_model->chosen();
}

void ICalendarPreview::showCapacity()
{
    m_note->setText(m_model->overLimit()
            ? tr("Only ten holidays and ten events fit in a class: the later ones are left "
                 "unticked.")
            : QString());
    // An empty text hides the note, so it takes no room.
    m_note->setVisible(!m_note->text().isEmpty());
}

void ICalendarPreview::showLimit(CalendarEntry::Kind kind)
{
    m_note->setText(kind == CalendarEntry::Kind::Holiday
            ? tr("Ten holidays are already ticked, as many as a class holds: untick one first.")
            : tr("Ten events are already ticked, as many as a class holds: untick one first."));
    m_note->setVisible(true);
}

void ICalendarPreview::updateOk()
{
    // OK stays disabled while nothing is ticked, so OK cannot import an empty list.
    m_ok->setEnabled(!m_model->chosen().isEmpty());
}

