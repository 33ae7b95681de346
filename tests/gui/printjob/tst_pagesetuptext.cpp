/*
 * Tests that PageSetupText turns a QPageLayout into a short line-based text and reads it back. One
 * layout is checked against its exact bytes. Round trips cover named papers, custom paper,
 * millimetre and inch units and both orientations. The other slots check that damaged or overlong
 * input gives no layout, that unknown lines in a version 1 text are skipped, and that a layout
 * with no paper gives empty text.
 */
#include "gui/printjob/pagesetuptext.h"

#include <QPageSize>
#include <QTest>

class TestPageSetupText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesASmallStableText();
    void roundTrip_data();
    void roundTrip();
    void malformedTextIsRefused_data();
    void malformedTextIsRefused();
    void linesOfLaterVersionsArePassedOver();
    void noPaperGivesNoText();
};

void TestPageSetupText::writesASmallStableText()
{
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                             QMarginsF(18, 18, 18.5, 20));
    // Margins follow QMarginsF order (left, top, right, bottom), always in points, and are written
    // in shortest form, so 18.5 appears without trailing zeros.
    QCOMPARE(PageSetupText::toText(layout),
             QByteArray("QuilloryPageSetup 1\n"
                        "paper A4\n"
                        "orientation landscape\n"
                        "margins 18 18 18.5 20 pt\n"));
}

void TestPageSetupText::roundTrip_data()
{
    QTest::addColumn<QPageLayout>("layout");

    QTest::newRow("A4 portrait, no margins")
        << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    QTest::newRow("Letter landscape, quarter-inch margins")
        << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                       QMarginsF(18, 18, 18, 18));
    QTest::newRow("A5 in millimetres")
        << QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait,
                       QMarginsF(10.5, 12, 10, 12.25), QPageLayout::Millimeter);
    QTest::newRow("Legal in inches")
        << QPageLayout(QPageSize(QPageSize::Legal), QPageLayout::Landscape,
                       QMarginsF(0.25, 0.5, 0.25, 0.5), QPageLayout::Inch);
    // An exact-match size with no name gets no standard id, so the text has to carry the paper's
    // size; the malformed rows expect the form "paper custom width height".
    QTest::newRow("paper without a standard name")
        << QPageLayout(QPageSize(QSizeF(500, 700), QPageSize::Point, QString(),
                                 QPageSize::ExactMatch),
                       QPageLayout::Landscape, QMarginsF(5, 6, 7, 8));
}

void TestPageSetupText::roundTrip()
{
    QFETCH(QPageLayout, layout);

    const QByteArray text = PageSetupText::toText(layout);
    const std::optional<QPageLayout> back = PageSetupText::fromText(text);
    QVERIFY2(back.has_value(), text.constData());
    // Every visible property is compared, including the full and paint rects, so a landscape page
    // must come back with its width and height turned the same way.
    QCOMPARE(back->pageSize().id(), layout.pageSize().id());
    QCOMPARE(back->pageSize().sizePoints(), layout.pageSize().sizePoints());
    QCOMPARE(back->orientation(), layout.orientation());
    QCOMPARE(back->units(), layout.units());
    QCOMPARE(back->margins(), layout.margins());
    QCOMPARE(back->fullRectPoints(), layout.fullRectPoints());
    QCOMPARE(back->paintRectPoints(), layout.paintRectPoints());
    // The same setup always gives the same bytes.
    QCOMPARE(PageSetupText::toText(*back), text);
}

void TestPageSetupText::malformedTextIsRefused_data()
{
    QTest::addColumn<QByteArray>("text");

    const QByteArray head = "QuilloryPageSetup 1\n";
    const QByteArray paper = "paper A4\n";
    const QByteArray portrait = "orientation portrait\n";
    const QByteArray margins = "margins 18 18 18 18 pt\n";

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no header") << paper + portrait + margins;
    QTest::newRow("another format's header")
        << "QuilloryPageSetup 2\n" + paper + portrait + margins;
    // Only bare "\n" line ends are accepted; the same lines with "\r\n" are refused.
    QTest::newRow("Windows line ends")
        << QByteArray(head + paper + portrait + margins).replace("\n", "\r\n");
    QTest::newRow("no paper") << head + portrait + margins;
    QTest::newRow("no orientation") << head + paper + margins;
    QTest::newRow("no margins") << head + paper + portrait;
    QTest::newRow("unknown paper") << head + "paper B99\n" + portrait + margins;
    QTest::newRow("paper given twice") << head + paper + "paper Letter\n" + portrait + margins;
    QTest::newRow("custom paper of no width")
        << head + "paper custom 0 700\n" + portrait + margins;
    QTest::newRow("custom paper without height")
        << head + "paper custom 500\n" + portrait + margins;
    QTest::newRow("unknown orientation") << head + paper + "orientation sideways\n" + margins;
    QTest::newRow("three margins") << head + paper + portrait + "margins 18 18 18 pt\n";
    QTest::newRow("negative margin") << head + paper + portrait + "margins 18 -1 18 18 pt\n";
    QTest::newRow("margin not a number") << head + paper + portrait + "margins 18 x 18 18 pt\n";
    QTest::newRow("margin nan") << head + paper + portrait + "margins nan 18 18 18 pt\n";
    // 1e400 is beyond the range of a double and would read as infinity, so it has to be refused
    // like nan.
    QTest::newRow("margin infinite") << head + paper + portrait + "margins 1e400 18 18 18 pt\n";
    QTest::newRow("unknown unit") << head + paper + portrait + "margins 1 1 1 1 furlong\n";
    // A4 is about 595 pt wide, and 300 + 300 = 600 leaves no room to print between the left and
    // right margins.
    QTest::newRow("margins meet across the paper")
        << head + paper + portrait + "margins 300 18 300 18 pt\n";
    // Upright, 300 + 300 fits in A4's 842 pt height, but turned landscape the height is about 595
    // pt, so margins are checked against the page after orientation is applied.
    QTest::newRow("margins fit upright but not turned")
        << head + paper + "orientation landscape\n" + "margins 18 300 18 300 pt\n";
    // The length of 22 is given so the leading NUL byte and the bytes after it are kept.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13QuilloryPageSetup 1", 22);
    // A valid setup followed by MaximumLength more bytes is over the limit however good its start
    // is.
    QTest::newRow("longer than any setup")
        << head + paper + portrait + margins + QByteArray(PageSetupText::MaximumLength, 'x');
}

void TestPageSetupText::malformedTextIsRefused()
{
    QFETCH(QByteArray, text);
    QVERIFY(!PageSetupText::fromText(text).has_value());
}

void TestPageSetupText::linesOfLaterVersionsArePassedOver()
{
    // "duplex" is not a version 1 key; it is skipped while the lines around it still count.
    const auto layout = PageSetupText::fromText("QuilloryPageSetup 1\n"
                                                "paper Letter\n"
                                                "duplex long-edge\n"
                                                "orientation landscape\n"
                                                "margins 0 0 0 0 pt\n");
    QVERIFY(layout.has_value());
    QCOMPARE(layout->pageSize().id(), QPageSize::Letter);
    // Letter is 612 x 792 pt, so landscape gives 792 wide and 612 high.
    QCOMPARE(layout->fullRectPoints(), QRect(0, 0, 792, 612));
}

void TestPageSetupText::noPaperGivesNoText()
{
    // A default QPageLayout has an invalid page size, and no text is written for it.
    QVERIFY(PageSetupText::toText(QPageLayout()).isEmpty());
}

QTEST_MAIN(TestPageSetupText)
#include "tst_pagesetuptext.moc"
