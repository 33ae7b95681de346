/*
 * Tests PainterSurface by drawing on white QImages whose resolution is set so that one pixel is
 * one point (or a known multiple), and then reading the pixels back. Helpers find the smallest box
 * holding inked or dark pixels and check that a rectangle is all one colour. Rules and lines are
 * expected to cover the pen's width and height to the right of and below each point they pass
 * through, and outlines to stay inside their rectangle. Text tests compare placement and widths
 * with an unhinted Liberation Serif reference font. The PDF tests write to a QBuffer and count
 * page objects in the output.
 */
#include "gui/printjob/paintersurface.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

// An image whose pixels are points (72 dpi) or a multiple of them.
QImage blankImage(int dpi, QSize size = QSize(240, 160))
{
    QImage image(size, QImage::Format_RGB32);
    // Qt stores resolution per metre: 72 / 0.0254 ≈ 2834.6, rounded to 2835; 144 dpi gives 5669.
    const int dotsPerMetre = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    return image;
}

// The smallest rectangle holding every pixel that passes the test.
QRect boundsOf(const QImage &image, const std::function<bool(QRgb)> &inked)
{
    // A default QRect is null, and or-ing a pixel into it gives just that pixel, so bounds start
    // at the first hit and stay empty when nothing is inked, matching the empty expected rects.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (inked(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QRect inkBounds(const QImage &image)
{
    // Any non-white pixel counts, so grey fills and faint antialiased edges are included.
    return boundsOf(image, [](QRgb p) { return p != qRgb(255, 255, 255); });
}

QRect darkBounds(const QImage &image)
{
    // Only pixels darker than mid-grey count, which drops the faint antialiased fringe of a glyph.
    return boundsOf(image, [](QRgb p) { return qGray(p) < 128; });
}

bool allPixels(const QImage &image, const QRect &rect, QRgb colour)
{
    // right() and bottom() are inclusive; an empty QRect has bottom above top, so no pixel is
    // checked and the result is true.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}

QFont referenceFont(int pixelSize)
{
    // Liberation Serif is the family PainterSurface maps Times New Roman to, sized in pixels and
    // unhinted so widths scale linearly.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

class TestPainterSurface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rulesCoverThePenBelowAndRight_data();
    void rulesCoverThePenBelowAndRight();
    void slantedLineSweepsThePen();
    void outlineLiesInsideTheRectangle_data();
    void outlineLiesInsideTheRectangle();
    void fillsTakeTheForeColour();
    void stringSitsOnItsBaseline();
    void timesIsMetByLiberationSerif();
    void stringWidthIsTheUnhintedAdvance_data();
    void stringWidthIsTheUnhintedAdvance();
    void stringWidthIsTheSameOnEveryDevice();
    void nextPageBeginsAPdfPage();
    void nextPageOnAnImageKeepsDrawing();
};

void TestPainterSurface::rulesCoverThePenBelowAndRight_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("penHeight");
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QRect>("covered"); // in pixels

    // Pen 2 x 1 from (10,5) to (10,50) covers x 10 to 11 and y 5 to 50, which is 46 rows including
    // the pen height below the end point.
    QTest::newRow("2-wide vertical rule")
        << 72 << 2 << 1 << QLine(10, 5, 10, 50) << QRect(10, 5, 2, 46);
    QTest::newRow("drawn upwards") << 72 << 2 << 1 << QLine(10, 50, 10, 5) << QRect(10, 5, 2, 46);
    QTest::newRow("1-wide vertical rule")
        << 72 << 1 << 1 << QLine(30, 0, 30, 9) << QRect(30, 0, 1, 10);
    QTest::newRow("2-high horizontal rule")
        << 72 << 1 << 2 << QLine(5, 20, 100, 20) << QRect(5, 20, 96, 2);
    QTest::newRow("1-high horizontal rule")
        << 72 << 1 << 1 << QLine(5, 20, 100, 20) << QRect(5, 20, 96, 1);
    QTest::newRow("drawn leftwards")
        << 72 << 1 << 2 << QLine(100, 20, 5, 20) << QRect(5, 20, 96, 2);
    // A line that starts and ends at the same point paints only the pen box, here 3 x 2.
    QTest::newRow("a point is the pen") << 72 << 3 << 2 << QLine(7, 7, 7, 7) << QRect(7, 7, 3, 2);
    // At 144 dpi each point is two pixels: the start moves to (20,10), the pen becomes 4 x 2 and
    // 46 rows become 92.
    QTest::newRow("144 dpi doubles every length")
        << 144 << 2 << 1 << QLine(10, 5, 10, 50) << QRect(20, 10, 4, 92);
    // A zero pen width or height draws nothing at all.
    QTest::newRow("no pen width, no rule") << 72 << 0 << 1 << QLine(10, 5, 10, 50) << QRect();
    QTest::newRow("no pen height, no rule") << 72 << 1 << 0 << QLine(5, 20, 100, 20) << QRect();
}

void TestPainterSurface::rulesCoverThePenBelowAndRight()
{
    QFETCH(int, dpi);
    QFETCH(int, penWidth);
    QFETCH(int, penHeight);
    QFETCH(QLine, line);
    QFETCH(QRect, covered);

    QImage image = blankImage(dpi, QSize(240, 120));
    {
        PainterSurface g(&image);
        g.setPenWidth(penWidth);
        g.setPenHeight(penHeight);
        g.drawLine(line.x1(), line.y1(), line.x2(), line.y2());
    }
    QCOMPARE(inkBounds(image), covered);
    if (!covered.isEmpty())
        QVERIFY(allPixels(image, covered, qRgb(0, 0, 0)));
}

void TestPainterSurface::slantedLineSweepsThePen()
{
    QImage image = blankImage(72);
    {
        PainterSurface g(&image);
        g.setPenWidth(3);
        g.setPenHeight(2);
        g.drawLine(10, 10, 60, 40);
        g.drawLine(100, 40, 150, 10);
    }
    const QImage left = image.copy(0, 0, 80, 160);
    const QImage right = image.copy(80, 0, 160, 160);
    // The pen 3 x 2 swept from (10,10) to (60,40) reaches x 62 and y 41, giving 53 x 32. The right
    // copy starts at x 80, so its line from x 100 shows at 20.
    QCOMPARE(inkBounds(left), QRect(10, 10, 53, 32));
    QCOMPARE(inkBounds(right), QRect(20, 10, 53, 32));
    // Both ends carry the whole pen.
    QVERIFY(allPixels(image, QRect(10, 10, 3, 2), qRgb(0, 0, 0)));
    QVERIFY(allPixels(image, QRect(60, 40, 3, 2), qRgb(0, 0, 0)));
    QVERIFY(allPixels(image, QRect(150, 10, 3, 2), qRgb(0, 0, 0)));
}

void TestPainterSurface::outlineLiesInsideTheRectangle_data()
{
    QTest::addColumn<int>("pen");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("hollow");

    // A 2 x 2 pen on a 50 x 30 rectangle leaves a hollow inset by 2 on each side, 46 x 26.
    QTest::newRow("2 x 2 pen") << 2 << QRect(10, 10, 50, 30) << QRect(12, 12, 46, 26);
    QTest::newRow("1 x 1 pen") << 1 << QRect(20, 15, 13, 13) << QRect(21, 16, 11, 11);
    // Two 3-wide sides on a 5-wide rectangle overlap, so the whole rectangle is inked.
    QTest::newRow("pen wider than half fills it") << 3 << QRect(20, 15, 5, 20) << QRect();
}

void TestPainterSurface::outlineLiesInsideTheRectangle()
{
    QFETCH(int, pen);
    QFETCH(QRect, rect);
    QFETCH(QRect, hollow);

    QImage image = blankImage(72);
    {
        PainterSurface g(&image);
        g.setPenWidth(pen);
        g.setPenHeight(pen);
        g.drawRect(rect.x(), rect.y(), rect.width(), rect.height());
    }
    QCOMPARE(inkBounds(image), rect);
    if (hollow.isEmpty()) {
        QVERIFY(allPixels(image, rect, qRgb(0, 0, 0)));
        return;
    }
    QVERIFY(allPixels(image, hollow, qRgb(255, 255, 255)));
    QVERIFY(allPixels(image, QRect(rect.left(), rect.top(), rect.width(), pen), qRgb(0, 0, 0)));
    // The bottom band starts on the row just below the hollow and is pen-thick.
    QVERIFY(allPixels(image, QRect(rect.left(), hollow.bottom() + 1, rect.width(), pen),
                      qRgb(0, 0, 0)));
    QVERIFY(allPixels(image, QRect(rect.left(), rect.top(), pen, rect.height()), qRgb(0, 0, 0)));
    QVERIFY(allPixels(image, QRect(hollow.right() + 1, rect.top(), pen, rect.height()),
                      qRgb(0, 0, 0)));
}

void TestPainterSurface::fillsTakeTheForeColour()
{
    QImage image = blankImage(72);
    {
        PainterSurface g(&image);
        g.setForeColor({204, 204, 204});
        g.fillRect(20, 30, 13, 40);
        g.setForeColor({127, 127, 127});
        g.fillRect(33, 30, 13, 40);
        // With the default 1 x 1 pen, the black line covers x 20 to 45 on row 80, so the ink
        // bounds run from y 30 to 80, 51 rows, and rows 70 to 79 stay white.
        g.fillRect(40, 30, 0, 40); // nothing: no width
        g.setForeColor({0, 0, 0});
        g.drawLine(20, 80, 45, 80);
    }
    QCOMPARE(inkBounds(image), QRect(20, 30, 26, 51));
    QVERIFY(allPixels(image, QRect(20, 30, 13, 40), qRgb(204, 204, 204)));
    QVERIFY(allPixels(image, QRect(33, 30, 13, 40), qRgb(127, 127, 127)));
    QVERIFY(allPixels(image, QRect(20, 70, 26, 10), qRgb(255, 255, 255)));
    QVERIFY(allPixels(image, QRect(20, 80, 26, 1), qRgb(0, 0, 0)));
}

void TestPainterSurface::stringSitsOnItsBaseline()
{
    constexpr int size = 40;
    constexpr int x = 20;
    constexpr int baseline = 80;
    QImage image = blankImage(72);
    {
        PainterSurface g(&image);
        g.setTextFont(QStringLiteral("Times New Roman"));
        g.setTextSize(size);
        g.drawString(QStringLiteral("H"), x, baseline);
    }
    const QRect ink = darkBounds(image);
    QVERIFY(!ink.isEmpty());
    // The letter stands on the baseline: its last row of ink is just above.
    QCOMPARE(ink.bottom(), baseline - 1);
    const double capHeight = QFontMetricsF(referenceFont(size)).capHeight();
    // Allows 1.5 pixels for antialiasing against the reference cap height.
    QVERIFY2(qAbs(ink.top() - (baseline - capHeight)) <= 1.5,
             qPrintable(QStringLiteral("top %1, cap height %2").arg(ink.top()).arg(capHeight)));
    // The left edge may sit up to 2 pixels right of x for the glyph's side bearing.
    QVERIFY2(ink.left() >= x && ink.left() <= x + 2, qPrintable(QString::number(ink.left())));
}

void TestPainterSurface::timesIsMetByLiberationSerif()
{
    QCOMPARE(PainterSurface::familyFor(QStringLiteral("Times New Roman")),
             QStringLiteral("Liberation Serif"));
    // QFontInfo reports the font actually matched, so this passes only where Liberation Serif is
    // installed.
    const QFontInfo info(PainterSurface::fontFor(QStringLiteral("Times New Roman"), 12));
    QCOMPARE(info.family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(info.pixelSize(), 12);
}

void TestPainterSurface::stringWidthIsTheUnhintedAdvance_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");

    QTest::newRow("month at day-number size") << QStringLiteral("September") << 9;
    QTest::newRow("total at name size") << QStringLiteral("Number of pupils = 30") << 12;
    QTest::newRow("class name") << QStringLiteral("Maths 3X") << 20;
    QTest::newRow("accents") << QStringLiteral("Seán Ó Briain") << 12;
}

void TestPainterSurface::stringWidthIsTheUnhintedAdvance()
{
    QFETCH(QString, text);
    QFETCH(int, size);

    QImage image = blankImage(72);
    PainterSurface g(&image);
    g.setTextFont(QStringLiteral("Times New Roman"));
    g.setTextSize(size);
    const double width = g.stringWidth(text);
    // The width must equal the reference font's unhinted advance exactly, not just approximately.
    QCOMPARE(width, QFontMetricsF(referenceFont(size)).horizontalAdvance(text));
    // Unhinted widths grow in proportion to the size.
    const double tenTimes = QFontMetricsF(referenceFont(size * 10)).horizontalAdvance(text);
    // Ten times the size must give ten times the width within 1%; hinted widths snap to whole
    // pixels and would not scale this way.
    QVERIFY2(qAbs(width * 10 - tenTimes) < tenTimes * 0.01,
             qPrintable(QStringLiteral("%1 x 10 against %2").arg(width).arg(tenTimes)));
}

void TestPainterSurface::stringWidthIsTheSameOnEveryDevice()
{
    const QString text = QStringLiteral("November");
    auto measure = [&](QPaintDevice *device) {
        PainterSurface g(device);
        g.setTextFont(QStringLiteral("Times New Roman"));
        g.setTextSize(9);
        return g.stringWidth(text);
    };
    QImage screen = blankImage(72);
    QImage fine = blankImage(300);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // The same text is measured on 72 dpi and 300 dpi images and on the PDF writer; the width in
    // points must not depend on the device.
    const double atScreen = measure(&screen);
    QVERIFY(atScreen > 0);
    QCOMPARE(measure(&fine), atScreen);
    QCOMPARE(measure(&pdf), atScreen);
}

void TestPainterSurface::nextPageBeginsAPdfPage()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        PainterSurface g(&pdf);
        QVERIFY(g.isActive());
        g.fillRect(10, 10, 20, 20);
        g.nextPage();
        g.fillRect(10, 10, 20, 20);
        g.nextPage();
        g.drawString(QStringLiteral("third"), 10, 40);
        // end() must succeed, and the writer goes out of scope before the buffer is read.
        QVERIFY(g.end());
    }
    // Counts page objects while excluding the /Pages tree node; two nextPage calls after the first
    // page give three.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b(?!s)"));
    QCOMPARE(QString::fromLatin1(buffer.data()).count(page), 3);
}

void TestPainterSurface::nextPageOnAnImageKeepsDrawing()
{
    QImage image = blankImage(72);
    {
        PainterSurface g(&image);
        g.setForeColor({127, 127, 127});
        g.fillRect(10, 10, 10, 10);
        // On an image nextPage does not clear or start anything new: the first fill stays, and the
        // grey fore colour set before it still applies to the 2-wide line drawn after it.
        g.nextPage();
        g.setPenWidth(2);
        g.drawLine(50, 10, 50, 19);
    }
    QVERIFY(allPixels(image, QRect(10, 10, 10, 10), qRgb(127, 127, 127)));
    QVERIFY(allPixels(image, QRect(50, 10, 2, 10), qRgb(127, 127, 127)));
}

QTEST_MAIN(TestPainterSurface)
#include "tst_paintersurface.moc"
