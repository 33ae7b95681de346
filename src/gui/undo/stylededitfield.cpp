/*
 * A line edit whose styled text is its plain text under one style for the whole field, namely its
 * font and text color. The Edit hooks return false, so cut, copy, paste and clear fall back to the
 * field's own edits. The context menu runs those commands through ExceptionReporter::contain. A
 * style travels on the clipboard and in drags as six tab-separated fields under the "styl" format,
 * and applyStyleData reads it back. StyledTextAtPos counts positions from 1.
 */
#include "gui/undo/stylededitfield.h"

#include "core/undo/exceptionreporter.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QPalette>

#include <algorithm>

namespace {

QChar styleDataSeparator()
{
    return QLatin1Char('\t');
}

// The clipboard has no data at all until something is put on it.
bool clipboardHasText()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

StyledEditField::StyledEditField(QWidget *parent)
    : QLineEdit(parent)
{
}

bool StyledEditField::EditCut()
{
    // A false result leaves the deletion to cutSelection.
    putSelectionOnClipboard();
    return false;
}

bool StyledEditField::EditCopy()
{
    putSelectionOnClipboard();
    return false;
}

bool StyledEditField::EditPaste()
{
    // False makes pasteClipboard insert the clipboard's plain text.
    return false;
}

bool StyledEditField::EditClear()
{
    return false;
}

// The commands do nothing where the menu item would be disabled: with
// nothing selected, nothing to paste, or a field that cannot be edited.
void StyledEditField::cutSelection()
{
    if (isReadOnly() || !hasSelectedText())
        return;
    if (!EditCut()) {
        putSelectionOnClipboard();
        del();
    }
}

void StyledEditField::copySelection()
{
    if (!hasSelectedText())
        return;
    if (!EditCopy())
        putSelectionOnClipboard();
}

void StyledEditField::pasteClipboard()
{
    if (isReadOnly() || !clipboardHasText())
        return;
    if (!EditPaste())
        insert(QApplication::clipboard()->text());
}

void StyledEditField::clearSelection()
{
    if (isReadOnly() || !hasSelectedText())
        return;
    if (!EditClear())
        del();
}

int StyledEditField::SelStart() const
{
    // selectionStart is -1 without a selection, so the caret stands in as the insertion point.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int StyledEditField::SelLength() const
{
    return selectionLength();
}

void StyledEditField::select(int start, int length)
{
    const int size = int(text().size());
    // Out-of-range values are pulled into the text. For "hello", select(3, 10) selects 2
    // characters from 3, and a length of 0 just places the caret.
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (length == 0)
        setCursorPosition(start);
    else
        setSelection(start, length);
}

std::shared_ptr<StyledText> StyledEditField::SelStyledText() const
{
    // The selection start is 0-based but StyledTextAtPos expects 1-based, hence +1.
    return StyledTextAtPos(SelStart() + 1, SelLength());
}

void StyledEditField::setSelStyledText(const std::shared_ptr<StyledText> &styled)
{
    if (!styled)
        return;
    // Without runs the selection would otherwise survive, though the text
    // that replaces it is empty.
    if (styled->runCount() == 0)
        replaceSelection(QString());
    for (const StyleRun &run : styled->runs()) {
        replaceSelection(run.text);
        const int length = int(run.text.size());
        // After insert the caret sits just past the new text, so stepping back by its length
        // reselects it.
        select(SelStart() - length, length);
        // The field holds one style, so a run's style is applied only when the run is all of the
        // text. For runs "ab" then "cd" into an empty field, "ab" gets its style and "cd" does
        // not, because the text is then "abcd".
        if (text() == run.text)
            applyRunStyle(run);
        // The selection collapses to its end so that the next run goes after this one.
        select(SelStart() + SelLength(), 0);
    }
}

std::shared_ptr<StyledText> StyledEditField::StyledTextAtPos(int start, int length) const
{
    if (length == 0)
        return nullptr;
    const QString whole = text();
    // The range is clamped to the text. For "hello", start 2 and length 3 give "ell", and a start
    // past the end gives an empty piece.
    const int from = std::clamp(start - 1, 0, int(whole.size()));
    const int to = std::clamp(start - 1 + length, from, int(whole.size()));
    return StyledText::fromPlainText(whole.mid(from, to - from), DefaultStyleRun());
}

StyleRun StyledEditField::DefaultStyleRun() const
{
    const QFont shown = font();
    StyleRun run;
    run.bold = shown.bold();
    run.italic = shown.italic();
    run.underline = shown.underline();
    run.font = shown.family();
    // pointSize is -1 for a pixel-sized font. It is clamped to 0, which applyRunStyle reads as
    // "keep the current size".
    run.size = std::max(shown.pointSize(), 0);
    run.textColor = palette().color(QPalette::Text).rgba();
    return run;
}

std::shared_ptr<StyledText> StyledEditField::wholeStyledText() const
{
    return StyledText::fromPlainText(text(), DefaultStyleRun());
}

QString StyledEditField::wholeText() const
{
    return text();
}

QString StyledEditField::textStyleData() const
{
    const StyleRun style = DefaultStyleRun();
    const QStringList fields { style.font,
                               QString::number(style.size),
                               QString::number(int(style.bold)),
                               QString::number(int(style.italic)),
                               QString::number(int(style.underline)),
                               QColor::fromRgba(style.textColor).name(QColor::HexArgb) };
    return fields.join(styleDataSeparator());
}

void StyledEditField::applyStyleData(const QString &data)
{
    const QStringList fields = data.split(styleDataSeparator());
    // Data with any other field count is ignored, as is data whose size or color cannot be read.
    // In either case nothing is applied.
    if (fields.size() != 6)
        return;
    bool sizeRead = false;
    StyleRun style;
    style.font = fields.at(0);
    style.size = fields.at(1).toInt(&sizeRead);
    style.bold = fields.at(2) == QLatin1String("1");
    style.italic = fields.at(3) == QLatin1String("1");
    style.underline = fields.at(4) == QLatin1String("1");
    // This reads back the #AARRGGBB form that textStyleData writes.
    const QColor color = QColor::fromString(fields.at(5));
    if (!sizeRead || !color.isValid())
        return;
    style.textColor = color.rgba();
    applyRunStyle(style);
}

void StyledEditField::applyRunStyle(const StyleRun &run)
{
    QFont styled = font();
    if (!run.font.isEmpty())
        styled.setFamily(run.font);
    if (run.size > 0)
        styled.setPointSize(run.size);
    styled.setBold(run.bold);
    styled.setItalic(run.italic);
    styled.setUnderline(run.underline);
    // The font and the palette are each set only when they differ from what is shown.
    if (styled != font())
        setFont(styled);
    const QColor color = QColor::fromRgba(run.textColor);
    if (palette().color(QPalette::Text) != color) {
        QPalette colored = palette();
        colored.setColor(QPalette::Text, color);
        setPalette(colored);
    }
}

QString StyledEditField::styleClipboardFormat()
{
    return QStringLiteral("styl");
}

void StyledEditField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createEditMenu();
    // popup returns at once, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

// Built here rather than taken from QLineEdit, whose menu runs the toolkit's
// own commands (and its own undo) past the handlers.
QMenu *StyledEditField::createEditMenu()
{
    auto *menu = new QMenu(this);
    // The enabled states are fixed when the menu is built and are not updated while it is open.
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    auto addItem = [&](const QString &caption, QKeySequence::StandardKey key, bool enabled,
                       void (StyledEditField::*command)()) {
        // The menu's items are run by Qt's menu, which cannot carry an
        // exception; an edit the field records may well raise one.
        QAction *item = menu->addAction(caption, this, [this, command] {
            ExceptionReporter::contain("StyledEditField.contextMenu", [&] { (this->*command)(); });
        });
        item->setShortcut(QKeySequence(key));
        item->setShortcutVisibleInContextMenu(true);
        item->setEnabled(enabled);
    };
    addItem(tr("Cu&t"), QKeySequence::Cut, editable && selected, &StyledEditField::cutSelection);
    addItem(tr("&Copy"), QKeySequence::Copy, selected, &StyledEditField::copySelection);
    addItem(tr("&Paste"), QKeySequence::Paste,
            editable && clipboardHasText(),
            &StyledEditField::pasteClipboard);
    addItem(tr("Delete"), QKeySequence::UnknownKey, editable && selected,
            &StyledEditField::clearSelection);
    menu->addSeparator();
    addItem(tr("Select All"), QKeySequence::SelectAll, !text().isEmpty(),
            &StyledEditField::selectAll);
    return menu;
}

void StyledEditField::putSelectionOnClipboard() const
{
    // The clipboard takes ownership of the data once it is set.
    auto *data = new QMimeData;
    data->setText(selectedText());
    data->setData(styleClipboardFormat(), textStyleData().toUtf8());
    QApplication::clipboard()->setMimeData(data);
}

void StyledEditField::replaceSelection(const QString &replacement)
{
    // An empty replacement deletes only a selection; with just a caret, nothing changes. insert
    // replaces any selection with the new text.
    if (replacement.isEmpty()) {
        if (hasSelectedText())
            del();
        return;
    }
    insert(replacement);
}
