/*
 * Tests StyledEditField, a field whose text all carries one style, in the StyledText pieces it
 * hands out and takes in and in its style data. StyledTextAtPos is read with a 1-based start over
 * a bold "Hello"; setSelStyledText replaces the selection and leaves the caret after what it put
 * in; a run's style is taken only when the run fills the field; and textStyleData given to another
 * field's applyStyleData gives that field the same style, while data that is not style data leaves
 * the style as it was.
 */
#include "core/undo/styledtext.h"
#include "gui/undo/stylededitfield.h"

#include <QTest>

class TestStyledEditField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void styledTextAtPos_data();
    void styledTextAtPos();
    void setSelStyledText_data();
    void setSelStyledText();
    void onlyARunThatFillsTheFieldRestylesIt();
    void styleDataTravelsBetweenFields();
};

void TestStyledEditField::styledTextAtPos_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("none");
    QTest::addColumn<QString>("text");

    // With a 1-based start, start 1 and length 5 cover all five letters of "Hello".
    QTest::newRow("whole text") << 1 << 5 << false << "Hello";
    // Start 2 is "e", so three characters from there are "ell".
    QTest::newRow("inside") << 2 << 3 << false << "ell";
    QTest::newRow("length 0 is none") << 3 << 0 << true << "";
    // Position 0 lies before "H", so a length of 1 from there covers no character; the result is
    // still an empty piece, not null.
    QTest::newRow("before the first character") << 0 << 1 << false << "";
    // Start 5 is the last letter, "o"; the three characters asked for are cut at the end of the
    // text.
    QTest::newRow("running past the end") << 5 << 3 << false << "o";
    // A start past the end gives an empty piece; only a length of 0 gives null.
    QTest::newRow("past the end") << 7 << 2 << false << "";
}

// Start is 1-based; the piece is one run in the field's own style, even
// when it holds no characters.
void TestStyledEditField::styledTextAtPos()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(bool, none);
    QFETCH(QString, text);

    StyledEditField field;
    // The field is made bold before the text is set, so the piece's run being bold shows it copies
    // the field's style rather than a plain default.
    QFont bold = field.font();
    bold.setBold(true);
    field.setFont(bold);
    field.setText(QStringLiteral("Hello"));

    const std::shared_ptr<StyledText> piece = field.StyledTextAtPos(start, length);
    QCOMPARE(piece == nullptr, none);
    if (none)
        return;
    QCOMPARE(piece->text(), text);
    QCOMPARE(piece->runCount(), 1);
    QVERIFY(piece->run(0).hasSameStyle(field.DefaultStyleRun()));
    QVERIFY(piece->run(0).bold);
}

void TestStyledEditField::setSelStyledText_data()
{
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<bool>("none");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caret");

    // select(2, 2) on "abcdef" selects "cd"; the runs X and YZ replace it to give "abXYZef", with
    // the caret at 2 + 3 = 5 and nothing selected.
    QTest::newRow("two runs replace the selection")
        << QStringList({ "X", "YZ" }) << false << "abXYZef" << 5;
    // A null piece changes nothing; the selection is left as it was, so the caret is not checked
    // for this row.
    QTest::newRow("none does nothing") << QStringList() << true << "abcdef" << 2;
    // An empty StyledText still removes the selected "cd", leaving the caret at 2.
    QTest::newRow("no runs still remove the selection") << QStringList() << false << "abef" << 2;
}

void TestStyledEditField::setSelStyledText()
{
    QFETCH(QStringList, runs);
    QFETCH(bool, none);
    QFETCH(QString, after);
    QFETCH(int, caret);

    StyledEditField field;
    field.setText(QStringLiteral("abcdef"));
    field.select(2, 2);
    auto styled = StyledText::create();
    for (const QString &text : runs)
        styled->appendRun(StyleRun(text));

    // Passing null, not the empty piece, is what separates the last two rows.
    field.setSelStyledText(none ? nullptr : styled);

    QCOMPARE(field.text(), after);
    if (!none) {
        QCOMPARE(field.SelStart(), caret);
        QCOMPARE(field.SelLength(), 0);
    }
}

// The field has one style, so a run restyles it only when the run is the
// field's whole text; text put among other text takes the field's style.
void TestStyledEditField::onlyARunThatFillsTheFieldRestylesIt()
{
    StyledEditField field;
    field.setText(QStringLiteral("abc"));
    StyleRun boldRun = field.DefaultStyleRun();
    boldRun.text = QStringLiteral("xyz");
    boldRun.bold = true;
    StyleRun plainRun = boldRun;
    plainRun.text = QStringLiteral("q");
    plainRun.bold = false;

    // Selecting all makes the bold run the field's whole text, so the field itself turns bold.
    field.selectAll();
    field.setSelStyledText(StyledText::create({ boldRun }));
    QCOMPARE(field.text(), QStringLiteral("xyz"));
    QVERIFY(field.font().bold());

    // A caret after the "x" of "xyz": the plain "q" goes in there to give "xqyz", and the field
    // keeps its bold style.
    field.select(1, 0);
    field.setSelStyledText(StyledText::create({ plainRun }));
    QCOMPARE(field.text(), QStringLiteral("xqyz"));
    QVERIFY(field.font().bold());
}

void TestStyledEditField::styleDataTravelsBetweenFields()
{
    // The source is given a family, size, italic, underline and text colour, so the data has every
    // kind of attribute to carry.
    StyledEditField source;
    QFont font = source.font();
    font.setFamily(QStringLiteral("Serif"));
    font.setPointSize(14);
    font.setItalic(true);
    font.setUnderline(true);
    source.setFont(font);
    QPalette red = source.palette();
    red.setColor(QPalette::Text, QColor(200, 0, 0));
    source.setPalette(red);

    StyledEditField target;
    const StyleRun plain = target.DefaultStyleRun();
    // Text that is not style data is ignored, and the target keeps its plain style.
    target.applyStyleData(QStringLiteral("not style data"));
    QVERIFY(target.DefaultStyleRun().hasSameStyle(plain));

    target.applyStyleData(source.textStyleData());
    QVERIFY(target.DefaultStyleRun().hasSameStyle(source.DefaultStyleRun()));
    // Data read back from the target matches the source's exactly, so nothing is lost or added on
    // the way.
    QCOMPARE(target.textStyleData(), source.textStyleData());
}

QTEST_MAIN(TestStyledEditField)
#include "tst_stylededitfield.moc"
