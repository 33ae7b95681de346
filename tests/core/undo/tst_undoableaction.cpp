/*
 * Tests what three undoable actions take at construction. StyleAction copies the text and style
 * only when its sender is also a TextStyleSource. MoveAction keeps the old and new parents and
 * positions. ChangeAction::Changed sets the old contents. Field joins InertControl to a
 * TextStyleSource that gives a fixed text and style.
 */
#include "core/undo/changeaction.h"
#include "core/undo/moveaction.h"
#include "core/undo/styleaction.h"
#include "core/undo/textstylesource.h"
#include "core/undo/undoprovider.h"

#include "inertcontrol.h"

#include <QTest>

namespace {

using Control = InertControl;

class Field : public Control, public TextStyleSource
{
public:
    QString wholeText() const override { return QStringLiteral("Ann Smith"); }
    QString textStyleData() const override { return QStringLiteral("bold 0-3"); }
};

} // namespace

class TestUndoableAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void styleActionSnapshotsOnlyAnEditField();
    void moveActionNamesTheControlsTheTextMovedBetween();
    void theOneValueChangedSetsTheOldContents();
};

void TestUndoableAction::styleActionSnapshotsOnlyAnEditField()
{
    Field field;
    Control box;

    const StyleAction fromField(&field);
    // A plain control is not a TextStyleSource, so this action is expected to hold an empty text
    // and style.
    const StyleAction fromBox(&box);

    QCOMPARE(fromField.text, QStringLiteral("Ann Smith"));
    QCOMPARE(fromField.style.toText(), QStringLiteral("bold 0-3"));
    // The sender is compared as an UndoProvider pointer, the same base that the constructor was
    // given through Field.
    QCOMPARE(fromField.sender.get(), static_cast<UndoProvider *>(&field));
    QVERIFY(fromBox.text.isEmpty());
    QVERIFY(fromBox.style.isEmpty());
}

void TestUndoableAction::moveActionNamesTheControlsTheTextMovedBetween()
{
    Control from;
    Control to;

    // The arguments are read as sender, old parent, old position, new parent and new position. The
    // length and menu text are left empty.
    const MoveAction move(&to, &from, 2, &to, 7);

    QCOMPARE(move.oldParent.toControl(), &from);
    QCOMPARE(move.newParent.toControl(), &to);
    QCOMPARE(move.oldPos, 2);
    QCOMPARE(move.newPos, 7);
    QCOMPARE(move.length, 0);
    QVERIFY(move.menuText.isEmpty());
}

void TestUndoableAction::theOneValueChangedSetsTheOldContents()
{
    Control box;
    // Changed replaces only the old contents, here true becoming "Ann". The new contents and the
    // position keep their constructor values.
    ChangeAction change(&box, 3, true, false);

    change.Changed(Variant(QStringLiteral("Ann")));

    QCOMPARE(change.oldContents.toText(), QStringLiteral("Ann"));
    QCOMPARE(change.newContents, Variant(false));
    QCOMPARE(change.pos, 3);
}

QTEST_GUILESS_MAIN(TestUndoableAction)
#include "tst_undoableaction.moc"
