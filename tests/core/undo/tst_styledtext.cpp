/*
 * Tests StyledText, a text held as a list of runs that each carry their own style. slice copies a
 * range [start, start + length) as pieces that keep their runs' styles. append and prepend join
 * other texts onto the ends, and clone makes a copy that later edits to the original leave
 * untouched. annSmith builds the three-run sample all the tests use.
 */
#include "core/undo/styledtext.h"

#include <QTest>

namespace {

// "Ann Smith" as three runs: Ann [0, 3), the space [3, 4), Smith [4, 9).
std::shared_ptr<StyledText> annSmith()
{
    StyleRun ann{ QStringLiteral("Ann") };
    ann.bold = true;
    ann.size = 12;
    StyleRun space{ QStringLiteral(" ") };
    StyleRun smith{ QStringLiteral("Smith") };
    smith.italic = true;
    smith.font = QStringLiteral("Serif");
    smith.textColor = 0xffff0000;
    return StyledText::create({ ann, space, smith });
}

} // namespace

class TestStyledText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slice_data();
    void slice();
    void aDeletingRunGrowsAtBothEnds();
    void appendingItselfDoublesTheRuns();
    void aCloneIsASnapshot();
};

void TestStyledText::slice_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    // Each cut run as its text, a bar and the run of annSmith() it came from.
    QTest::addColumn<QStringList>("pieces");

    // Each expected piece is written as its text, a bar, and the index of the source run whose
    // style it must keep.
    QTest::newRow("whole") << 0 << 9 << QStringList{ "Ann|0", " |1", "Smith|2" };
    QTest::newRow("inside one run") << 1 << 1 << QStringList{ "n|0" };
    // Range [1, 6) gives "nn" from run 0 [0, 3), the space, and "Sm" from run 2 [4, 9).
    QTest::newRow("across three runs") << 1 << 5 << QStringList{ "nn|0", " |1", "Sm|2" };
    QTest::newRow("ends where a run ends") << 0 << 3 << QStringList{ "Ann|0" };
    QTest::newRow("starts where a run starts") << 3 << 1 << QStringList{ " |1" };
    // A negative start gives nothing rather than being clipped to 0. A start at the end, a zero
    // length or a negative length also give nothing.
    QTest::newRow("before the start") << -1 << 1 << QStringList{};
    QTest::newRow("at the end") << 9 << 1 << QStringList{};
    QTest::newRow("nothing") << 2 << 0 << QStringList{};
    QTest::newRow("negative length") << 2 << -3 << QStringList{};
    // Range [7, 17) is clipped at the text's end, 9, leaving "th".
    QTest::newRow("over the end") << 7 << 10 << QStringList{ "th|2" };
}

void TestStyledText::slice()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QStringList, pieces);
    const auto source = annSmith();

    const auto piece = source->slice(start, length);

    QCOMPARE(piece->runCount(), pieces.size());
    for (int i = 0; i < piece->runCount(); ++i) {
        const QStringList expected = pieces.at(i).split(QLatin1Char('|'));
        QCOMPARE(piece->run(i).text, expected.at(0));
        // hasSameStyle compares only the styles, since a piece's text is shorter than its source
        // run.
        QVERIFY(piece->run(i).hasSameStyle(source->run(expected.at(1).toInt())));
    }
    // Slicing must leave the source unchanged.
    QCOMPARE(source->text(), QStringLiteral("Ann Smith"));
}

// How the edit field extends one deletion: Delete appends what it removes,
// Backspace puts it in front.
void TestStyledText::aDeletingRunGrowsAtBothEnds()
{
    const auto field = annSmith();
    // The trace builds up as "S", then "Sm", then " Sm", then "nn Sm".
    const auto removed = field->slice(4, 1);

    removed->append(*field->slice(5, 1));
    removed->prepend(*field->slice(3, 1));
    removed->prepend(*field->slice(1, 2));

    QCOMPARE(removed->text(), QStringLiteral("nn Sm"));
    QCOMPARE(removed->length(), 5);
    // The two pieces of Smith stay separate runs: "nn" [0, 2), " " [2, 3), "S" [3, 4), "m" [4, 5).
    // So run 2 starts at 3 and run 3 exists.
    QCOMPARE(removed->runStart(2), 3);
    QVERIFY(removed->run(0).bold);
    QVERIFY(removed->run(3).italic);
}

void TestStyledText::appendingItselfDoublesTheRuns()
{
    const auto text = annSmith();

    // Appending a text to itself adds only its three runs as they were, making 6 runs, and
    // prepending itself then makes 12.
    text->append(*text);
    text->prepend(*text);

    QCOMPARE(text->runCount(), 12);
    QCOMPARE(text->text(), QStringLiteral("Ann SmithAnn SmithAnn SmithAnn Smith"));
}

void TestStyledText::aCloneIsASnapshot()
{
    const auto field = annSmith();
    const auto before = field->clone();

    // These edits change the field only. The clone must still equal a freshly built annSmith().
    field->removeRun(1);
    field->insertRun(0, StyleRun{ QStringLiteral("Dr ") });

    QCOMPARE(before->text(), QStringLiteral("Ann Smith"));
    QVERIFY(*before == *annSmith());
    QVERIFY(!(*before == *field));
}

QTEST_GUILESS_MAIN(TestStyledText)
#include "tst_styledtext.moc"
