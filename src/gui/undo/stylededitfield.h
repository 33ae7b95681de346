#pragma once

#include "core/undo/styledtext.h"
#include "core/undo/stylerun.h"
#include "core/undo/textstylesource.h"

#include <QLineEdit>

#include <memory>

class QMenu;

// A one-line edit field that reads and writes its selection as styled text.
//
// A QLineEdit shows its whole text in one font and colour, so the field's
// text is one style run in the field's own style, and a style belongs to
// the whole field: a run that fills the field gives the field its style,
// while a run inserted among other text takes the field's style. Positions
// follow the toolkit: SelStart is 0-based, while StyledTextAtPos takes a
// 1-based start.
//
// Cut, Copy, Paste and Clear run as commands (the keyboard, the context menu
// and the menu bar all use them): each asks its handler first, and when the
// handler yields false the field does the command's own work.
class StyledEditField : public QLineEdit, public TextStyleSource
{
    Q_OBJECT

public:
    explicit StyledEditField(QWidget *parent = nullptr);

    // Handlers of the Edit menu items; false lets the command's own work
    // follow. Cut and Copy put the selected text and the field's style data
    // ("styl") on the clipboard.
    virtual bool EditCut();
    virtual bool EditCopy();
    virtual bool EditPaste();
    virtual bool EditClear();

    void cutSelection();
    void copySelection();
    void pasteClipboard();
    void clearSelection();

    int SelStart() const;
    int SelLength() const;
    // Selects length characters from start (0-based); length 0 places the
    // caret. Positions are kept inside the text.
    void select(int start, int length);

    // None when nothing is selected.
    std::shared_ptr<StyledText> SelStyledText() const;
    // Inserts the runs at the selection, replacing it; none does nothing.
    void setSelStyledText(const std::shared_ptr<StyledText> &text);

    // The characters start .. start + length - 1 (1-based) as styled text;
    // none when length is 0. Characters outside the text are left out.
    std::shared_ptr<StyledText> StyledTextAtPos(int start, int length) const;
    // An empty run in the field's own style.
    StyleRun DefaultStyleRun() const;

    // The whole text as one run in the field's style, also when empty, so
    // that the style travels with it.
    std::shared_ptr<StyledText> wholeStyledText() const;

    QString wholeText() const override;
    QString textStyleData() const override;
    // Gives the field the style that textStyleData described; data that it
    // cannot read leaves the style as it is.
    void applyStyleData(const QString &data);
    void applyRunStyle(const StyleRun &run);

    // The clipboard format of the style data that Cut and Copy add.
    static QString styleClipboardFormat();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    // The context menu, with its edit items running this field's commands.
    virtual QMenu *createEditMenu();
    // Replaces the selected text (or inserts at the caret) as the toolkit
    // does, within the field's length limit.
    void replaceSelection(const QString &text);

private:
    void putSelectionOnClipboard() const;
};
