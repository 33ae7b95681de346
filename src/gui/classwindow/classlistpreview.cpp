/*
 * Builds the import preview dialog around a ClassListPreviewModel that holds the loaded file and
 * decides each row's outcome. The settings controls and the combo above each column write straight
 * into the model. The model answers with layoutRead, columnsChanged and outcomesChanged, which
 * rebuild the combos, re-select their values and rewrite the summary. The combos sit in a
 * frameless scroll area that follows the table's horizontal scroll bar. alignColumnChoices makes
 * each combo and its column as wide as the wider of the two once layout has run.
 */
#include "gui/classwindow/classlistpreview.h"

#include "gui/windowkit/dialogbuttons.h"
#include "gui/windowkit/helpkey.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Column = ClassListPreviewModel::Column;
using Encoding = TextDecoding::Encoding;

QLabel *buddyLabel(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

ClassListPreview::ClassListPreview(ClassListFile file, const QStringList &fullNamesInList,
    bool keepSurnamesAsCased, QWidget *parent)
    : QDialog(parent)
    , m_model(
          new ClassListPreviewModel(std::move(file), fullNamesInList, keepSurnamesAsCased, this))
{
    setObjectName(QStringLiteral("ClassListPreview"));
    HelpKey::install(this, [] { return helpPage; });
    setWindowTitle(tr("Import pupils"));
    // Modal to its parent window only, or to the whole application when it has no parent.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);

    auto *intro = new QLabel(tr("Pupils from “%1”. Choose what each column holds; rows marked "
                                "“Not imported” are left out. Nothing changes until you press "
                                "OK.")
                                 .arg(m_model->file().fileName()));
    intro->setObjectName(QStringLiteral("intro"));
    intro->setWordWrap(true);

    // makeSettings sets m_headingRow, and makeTable makes m_table and m_choiceArea; the layout
    // below and makeColumnChoices both need them.
    QWidget *settings = makeSettings();
    makeTable();
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);

    QDialogButtonBox *buttons = DialogButtons::okCancelHelp(this);
    m_ok = buttons->button(QDialogButtonBox::Ok);

    auto *choicesLabel = new QLabel(tr("Import each column as:"));
    choicesLabel->setObjectName(QStringLiteral("columnsLabel"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(settings);
    layout->addWidget(choicesLabel);
    layout->addWidget(m_choiceArea);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);
    // Made after the layout holds the table and heading row, since the tab order it sets runs from
    // the heading row spin box through each combo to the table.
    makeColumnChoices();

    // A different sheet, separator or character set can change the column count and the last row
    // number, so the combos are rebuilt and the heading row's range is redone.
    connect(m_model, &ClassListPreviewModel::layoutRead, this, [this] {
        makeColumnChoices();
        showHeadingRow();
    });
    connect(m_model, &ClassListPreviewModel::columnsChanged, this,
        &ClassListPreview::showColumnChoices);
    connect(m_model, &ClassListPreviewModel::outcomesChanged, this, &ClassListPreview::showSummary);
    showSummary();
    resize(sizeHint().expandedTo(QSize(760, 480)));
}

QWidget *ClassListPreview::makeSettings()
{
    auto *settings = new QWidget;
    settings->setObjectName(QStringLiteral("settings"));
    auto *form = new QFormLayout(settings);
    form->setContentsMargins(0, 0, 0, 0);
    auto *file = new QLabel(m_model->file().fileName());
    file->setObjectName(QStringLiteral("fileName"));
    file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(tr("File:"), file);
    if (m_model->isWorkbook()) {
        QComboBox *sheet = makeSheetChoice();
        form->addRow(buddyLabel(tr("&Sheet:"), sheet), sheet);
    } else {
        QComboBox *separator = makeSeparatorChoice();
        form->addRow(buddyLabel(tr("Se&parator:"), separator), separator);
        QComboBox *characterSet = makeCharacterSetChoice();
        form->addRow(buddyLabel(tr("Character s&et:"), characterSet), characterSet);
    }
    m_headingRow = makeHeadingRowChoice();
    form->addRow(buddyLabel(tr("Headings in &row:"), m_headingRow), m_headingRow);
    return settings;
}

QComboBox *ClassListPreview::makeSheetChoice()
{
    auto *sheet = new QComboBox;
    sheet->setObjectName(QStringLiteral("sheet"));
    sheet->setAccessibleName(tr("Sheet"));
    const ClassListFile &file = m_model->file();
    const QStringList names = file.sheetNames();
    for (int i = 0; i < names.size(); ++i) {
        //: A sheet the workbook keeps out of sight, in the list of sheets.
        sheet->addItem(file.sheetHidden(i) ? tr("%1 (hidden)").arg(names.at(i)) : names.at(i));
    }
    sheet->setCurrentIndex(m_model->sheet());
    // With one sheet the choice is still shown, but disabled.
    sheet->setEnabled(sheet->count() > 1);
    // The new index is taken as the sheet number, which holds because the items were added in
    // sheetNames order.
    connect(sheet, &QComboBox::currentIndexChanged, m_model, &ClassListPreviewModel::setSheet);
    return sheet;
}

QComboBox *ClassListPreview::makeSeparatorChoice()
{
    auto *separator = new QComboBox;
    separator->setObjectName(QStringLiteral("separator"));
    separator->setAccessibleName(tr("Separator"));
    separator->addItem(tr("Comma"), QChar(u','));
    separator->addItem(tr("Semicolon"), QChar(u';'));
    separator->addItem(tr("Tab"), QChar(u'\t'));
    separator->addItem(tr("None: one name a line"), QChar());
    // findData gives -1 for a separator not listed, and max then shows Comma; the model is not
    // told, as the handler is connected only afterwards.
    separator->setCurrentIndex(std::max(0, separator->findData(m_model->separator())));
    connect(separator, &QComboBox::currentIndexChanged, this,
        [this, separator] { m_model->setSeparator(separator->currentData().toChar()); });
    return separator;
}

QComboBox *ClassListPreview::makeCharacterSetChoice()
{
    auto *characterSet = new QComboBox;
    characterSet->setObjectName(QStringLiteral("characterSet"));
    characterSet->setAccessibleName(tr("Character set"));
    const Encoding found = m_model->encoding();
    // UTF-8 with its mark reads as UTF-8: one choice for both.
    for (const Encoding e : { Encoding::Utf8, Encoding::Utf16, Encoding::Windows1252 })
        characterSet->addItem(TextDecoding::encodingName(e), int(e));
    const Encoding shown = found == Encoding::Utf8WithBom ? Encoding::Utf8 : found;
    // Same fallback as the separator: an unlisted encoding shows the first entry, UTF-8.
    characterSet->setCurrentIndex(std::max(0, characterSet->findData(int(shown))));
    connect(characterSet, &QComboBox::currentIndexChanged, this, [this, characterSet] {
        m_model->setEncoding(Encoding(characterSet->currentData().toInt()));
    });
    return characterSet;
}

QSpinBox *ClassListPreview::makeHeadingRowChoice()
{
    auto *row = new QSpinBox;
    row->setObjectName(QStringLiteral("headingRow"));
    row->setAccessibleName(tr("Headings in row"));
    // Value 0 reads as None, meaning no heading row; any other value is a row number from the
    // model.
    row->setSpecialValueText(tr("None"));
    row->setMinimum(0);
    // Set here because showHeadingRow writes through m_headingRow before makeSettings stores the
    // returned box.
    m_headingRow = row;
    showHeadingRow();
    // Connected after showHeadingRow so the initial value is not sent back to the model.
    connect(row, &QSpinBox::valueChanged, m_model, &ClassListPreviewModel::setHeadingRow);
    return row;
}

void ClassListPreview::showHeadingRow()
{
    const QList<int> numbers = m_model->rowNumbers();
    // Blocked because setMaximum may clamp the value and setValue changes it; neither should echo
    // back into setHeadingRow.
    const QSignalBlocker quiet(m_headingRow);
    // Rows numbered 1 to 20 give a range of None to 20; a model without rows allows only None.
    m_headingRow->setMaximum(numbers.isEmpty() ? 0 : numbers.last());
    m_headingRow->setValue(m_model->headingRow());
}

void ClassListPreview::makeTable()
{
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("rows"));
    m_table->setAccessibleName(tr("Rows to import"));
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_choiceStrip = new QWidget;
    m_choiceStrip->setObjectName(QStringLiteral("columnChoices"));
    m_choiceArea = new QScrollArea;
    m_choiceArea->setObjectName(QStringLiteral("columnChoiceArea"));
    m_choiceArea->setWidget(m_choiceStrip);
    // The strip keeps its own width, wider than the area when the columns overflow, so the area
    // has room to scroll in step with the table.
    m_choiceArea->setWidgetResizable(false);
    m_choiceArea->setFrameShape(QFrame::NoFrame);
    m_choiceArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_choiceArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area only follows the table's scrolling: the choices in it take
    // the focus, and a reader announces nothing for the area itself.
    m_choiceArea->setFocusPolicy(Qt::NoFocus);
    // The choices scroll with the columns they stand above.
    connect(m_table->horizontalScrollBar(), &QScrollBar::valueChanged,
        m_choiceArea->horizontalScrollBar(), &QScrollBar::setValue);
}

// One choice per column of the file, each as wide as the column below it.
void ClassListPreview::makeColumnChoices()
{
    // Rebuilt from nothing each time: the old combos and indent are deleted, and the old layout
    // too, since a widget takes a new layout only when it has none. Both are null on the first
    // call.
    qDeleteAll(m_choices);
    m_choices.clear();
    delete m_choiceStrip->layout();
    delete m_choiceIndent;
    auto *row = new QHBoxLayout(m_choiceStrip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The indent stands over the table's row header, so the first combo starts above column 0.
    m_choiceIndent = new QWidget;
    row->addWidget(m_choiceIndent);
    for (int field = 0; field < m_model->fieldCount(); ++field) {
        auto *choice = new QComboBox;
        choice->setObjectName(QStringLiteral("column%1").arg(field + 1));
        const QString heading
            = m_model->headerData(field, Qt::Horizontal, Qt::DisplayRole).toString();
        // The column's header text from the model goes into the name, e.g. "Import column 2
        // (Surname) as" when that heading reads Surname.
        choice->setAccessibleName(tr("Import column %1 (%2) as").arg(field + 1).arg(heading));
        for (const Column c : ClassListPreviewModel::columnChoices())
            choice->addItem(ClassListPreviewModel::columnCaption(c), int(c));
        // activated fires only for a user's pick, so the values set by showColumnChoices never
        // reach setColumn.
        connect(choice, &QComboBox::activated, this, [this, field, choice] {
            m_model->setColumn(field, Column(choice->currentData().toInt()));
        });
        row->addWidget(choice);
        m_choices.append(choice);
    }
    row->addStretch(1);
    showColumnChoices();
    if (!m_choices.isEmpty())
        QWidget::setTabOrder(m_headingRow, m_choices.first());
    for (int i = 1; i < m_choices.size(); ++i)
        QWidget::setTabOrder(m_choices.at(i - 1), m_choices.at(i));
    if (!m_choices.isEmpty())
        QWidget::setTabOrder(m_choices.last(), m_table);
    // Deferred to the event loop so the new combos and the table's headers have their sizes before
    // they are measured.
    QTimer::singleShot(0, this, &ClassListPreview::alignColumnChoices);
}

void ClassListPreview::showColumnChoices()
{
    for (int field = 0; field < m_choices.size(); ++field) {
        QComboBox *choice = m_choices.at(field);
        const QSignalBlocker quiet(choice);
        // A column value missing from columnChoices gives -1 and leaves the combo blank.
        choice->setCurrentIndex(choice->findData(int(m_model->column(field))));
    }
    // A new choice can change what the columns show, so the widths are measured again.
    QTimer::singleShot(0, this, &ClassListPreview::alignColumnChoices);
}

// The columns are made as wide as their choice or their contents, which is
// wider, and the choices as wide as their columns, so that each stands
// above its own at any text size.
void ClassListPreview::alignColumnChoices()
{
    QHeaderView *header = m_table->horizontalHeader();
    // A 30-pixel row header and a 1-pixel frame make a 31-pixel indent.
    m_choiceIndent->setFixedWidth(m_table->verticalHeader()->width() + m_table->frameWidth());
    for (int field = 0; field < m_choices.size(); ++field) {
        QComboBox *choice = m_choices.at(field);
        // Sized to its contents first, then widened to the combo's hint: a column 80 wide under a
        // combo wanting 120 becomes 120, and the combo is fixed at 120 too.
        m_table->resizeColumnToContents(field);
        const int width = std::max(header->sectionSize(field), choice->sizeHint().width());
        header->resizeSection(field, width);
        choice->setFixedWidth(width);
    }
    // The strip grows to the combined widths; the area is made one combo high.
    m_choiceStrip->adjustSize();
    m_choiceArea->setFixedHeight(m_choiceStrip->sizeHint().height());
    // The new widths change the scroll range, so the area is put level with the table again.
    m_choiceArea->horizontalScrollBar()->setValue(m_table->horizontalScrollBar()->value());
}

void ClassListPreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    alignColumnChoices();
}

void ClassListPreview::showSummary()
{
    const int added = m_model->addedCount();
    const int refused = m_model->refusedCount();
    // For example, 3 added and 1 refused read "3 pupils will be added. 1 row will not be
    // imported."
    QString text
        = added == 1 ? tr("1 pupil will be added.") : tr("%1 pupils will be added.").arg(added);
    if (refused > 0) {
        text += QLatin1Char(' ')
            + (refused == 1 ? tr("1 row will not be imported.")
                            : tr("%1 rows will not be imported.").arg(refused));
    }
    // A sheet or file without rows says why, so that an empty preview is
    // never taken for a list of no pupils.
    if (const QString why = m_model->emptyReason(); !why.isEmpty()) {
        text = why;
        // Another sheet is suggested only when the workbook has more than one.
        if (m_model->isWorkbook() && m_model->file().sheetNames().size() > 1)
            text += QLatin1Char(' ') + tr("Choose another sheet.");
    }
    m_summary->setText(text);
    // OK stays disabled while the model counts no pupil to add.
    m_ok->setEnabled(added > 0);
}
