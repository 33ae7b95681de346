// A print run of a large class over a long session, to PDF, set against the
// floor: the same drawing calls, recorded once, painted straight onto a
// QPdfWriter with nothing in between. Run by hand:
//
//     build/bench/bench_printrun [runs] [sheet|floor [years]]
//
// With "sheet" or "floor" it does only that part once, for a profiler:
//
//     valgrind --tool=callgrind --toggle-collect='*printSheet*'
//         build/bench/bench_printrun 1 sheet 3

#include "benchclass.h"
#include "core/model/prefs.h"
#include "core/printing/recordingsurface.h"
#include "core/printing/registersheet.h"
#include "core/printing/sheetgeometry.h"
#include "gui/printjob/paintersurface.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>

#include <algorithm>
#include <map>

namespace {

// The page used by both the sheet and the floor, so both write the same paper. inputsFor also
// takes the sheet's size in points from it.
const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());

// Gives the sheet the paper's size and a page range of 1 to 2^30, so every page of the run is laid
// out and printed.
SheetInputs inputsFor(const aClass &c)
{
    SheetInputs in = SheetInputs::forClass(c, prefs());
    const QRect paper = a4.fullRectPoints();
    in.paperWidth = paper.width();
    in.paperHeight = paper.height();
    in.firstPage = 1;
    in.lastPage = 1 << 30;
    return in;
}

// One painter operation of the floor, prepared before the clock starts.
struct Op
{
    // The kind decides which fields count. Fill uses rect and colour. Text uses at, text, colour
    // and font, which is an index into Replay::fonts. Page uses none of them.
    enum Kind { Fill, Text, Page };
    Kind kind = Fill;
    QRectF rect;
    QColor colour;
    QPointF at;
    QString text;
    int font = 0;
};

// Leaves kind at its default, Fill.
Op fillOp(const QRectF &rect, const QColor &colour)
{
    Op op;
    op.rect = rect;
    op.colour = colour;
    return op;
}

Op textOp(const QString &text, const QPointF &at, const QColor &colour, int font)
{
    Op op;
    op.kind = Op::Text;
    op.text = text;
    op.at = at;
    op.colour = colour;
    op.font = font;
    return op;
}

Op pageOp()
{
    Op op;
    op.kind = Op::Page;
    return op;
}

// The ops play back in the order the sheet made its calls. Each font is built once and shared by
// index.
struct Replay
{
    QList<Op> ops;
    QList<QFont> fonts;
    int pages = 0;
};

QColor colourOf(const SurfaceCall &call)
{
    // Built from red, green and blue alone, so every colour is replayed opaque.
    return QColor(call.colour.red, call.colour.green, call.colour.blue);
}

// The sheet's rules are all level or upright; the pen hangs below and right.
void addLine(Replay &r, const SurfaceCall &call)
{
    // A level rule from (10,20) to (110,20) with a 2 by 1 pen becomes a fill at (10,20) sized 102
    // by 1.
    const QLine &l = call.line;
    const QRectF rect(qMin(l.x1(), l.x2()), qMin(l.y1(), l.y2()),
                      qAbs(l.dx()) + call.penWidth, qAbs(l.dy()) + call.penHeight);
    r.ops.append(fillOp(rect, colourOf(call)));
}

void addOutline(Replay &r, const SurfaceCall &call)
{
    // Four bands: top and bottom span the full width, and the two sides fit between them, so no
    // corner is painted twice. For a 100 by 50 box with a 2 by 1 pen, the sides are 2 by 48.
    const QRect &b = call.rect;
    const int w = call.penWidth;
    const int h = call.penHeight;
    const QColor c = colourOf(call);
    r.ops.append(fillOp(QRectF(b.x(), b.y(), b.width(), h), c));
    r.ops.append(fillOp(QRectF(b.x(), b.y() + b.height() - h, b.width(), h), c));
    r.ops.append(fillOp(QRectF(b.x(), b.y() + h, w, b.height() - 2 * h), c));
    r.ops.append(fillOp(QRectF(b.x() + b.width() - w, b.y() + h, w, b.height() - 2 * h), c));
}

// Lays the sheet out once on a recording surface. Text is measured with the fonts PainterSurface
// would use, so the recorded positions match a real print. The recorded calls are then turned into
// floor ops.
Replay record(const aClass &c)
{
    aClass copy = c;
    RecordingSurface recording;
    recording.setWidthFunction([](const QString &font, int size, const QString &text) {
        return QFontMetricsF(PainterSurface::fontFor(font, size)).horizontalAdvance(text);
    });
    RegisterSheet(recording, inputsFor(copy), copy).printPage();

    Replay r;
    // Maps a font name and size to its place in r.fonts, so each distinct font is built only once.
    std::map<std::pair<QString, int>, int> fontIndex;
    for (const SurfaceCall &call : recording.calls()) {
        switch (call.kind) {
        case SurfaceCall::Line:
            addLine(r, call);
            break;
        case SurfaceCall::Rect:
            addOutline(r, call);
            break;
        case SurfaceCall::FillRect:
            r.ops.append(fillOp(QRectF(call.rect), colourOf(call)));
            break;
        case SurfaceCall::String: {
            const auto key = std::make_pair(call.fontName, call.textSize);
            if (!fontIndex.count(key)) {
                fontIndex[key] = int(r.fonts.size());
                r.fonts.append(PainterSurface::fontFor(call.fontName, call.textSize));
            }
            r.ops.append(textOp(call.text, QPointF(call.at), colourOf(call), fontIndex[key]));
            break;
        }
        case SurfaceCall::NextPage:
            r.ops.append(pageOp());
            break;
        // Other kinds of call are not replayed.
        default:
            break;
        }
    }
    r.pages = recording.pageCount();
    return r;
}

// Writes the PDF into memory. The scale turns the recorded points, at 72 per inch, into the
// writer's logical units.
qint64 paintFloor(const Replay &r, QByteArray *pdf)
{
    QBuffer buffer(pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(a4);
    QPainter p(&writer);
    p.scale(writer.logicalDpiX() / 72.0, writer.logicalDpiY() / 72.0);
    // Starts with no font and a black pen; each is set again only when an op needs a different
    // one.
    int font = -1;
    QColor pen = Qt::black;
    p.setPen(pen);
    for (const Op &op : r.ops) {
        switch (op.kind) {
        case Op::Fill:
            p.fillRect(op.rect, op.colour);
            break;
        case Op::Text:
            if (op.font != font)
                p.setFont(r.fonts.at(font = op.font));
            if (op.colour != pen)
                p.setPen(pen = op.colour);
            p.drawText(op.at, op.text);
            break;
        case Op::Page:
            writer.newPage();
            break;
        }
    }
    p.end();
    // The size is read after end(), once the PDF has been finished.
    return pdf->size();
}

// The real path: the same class, paper and writer, drawn through PainterSurface. The surface is
// ended before the size is read.
qint64 printSheet(const aClass &c, QByteArray *pdf)
{
    aClass copy = c;
    QBuffer buffer(pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(a4);
    PainterSurface surface(&writer);
    RegisterSheet(surface, inputsFor(copy), copy).printPage();
    surface.end();
    return pdf->size();
}

// The clock also covers creating the writer inside the job. The PDF's size is passed out through
// bytes.
template<typename Job>
double secondsFor(Job job, qint64 *bytes)
{
    QByteArray pdf;
    QElapsedTimer clock;
    clock.start();
    *bytes = job(&pdf);
    return clock.nsecsElapsed() / 1e9;
}

struct Figures
{
    int pages = 0;
    double sheet = 0; // seconds, median
    double floor = 0;
    double fastestSheet = 0;
    double fastestFloor = 0;
    qint64 sheetBytes = 0;
    qint64 floorBytes = 0;
};

Figures measure(int pupils, int years, int runs)
{
    const aClass c = benchClass(pupils, years);
    // Recorded once, outside the clock, so the floor's figure counts only its painting.
    const Replay replay = record(c);
    Figures f;
    f.pages = replay.pages;
    QList<double> sheet;
    QList<double> floor;
    // Alternate the two so that a busy moment of the machine hits both.
    for (int i = 0; i < runs; ++i) {
        sheet.append(
            secondsFor([&](QByteArray *pdf) { return printSheet(c, pdf); }, &f.sheetBytes));
        floor.append(secondsFor([&](QByteArray *pdf) { return paintFloor(replay, pdf); },
                                &f.floorBytes));
    }
    f.sheet = median(sheet);
    f.floor = median(floor);
    // The fastest runs show each side's best case, less disturbed by a busy machine than the
    // medians.
    f.fastestSheet = *std::min_element(sheet.begin(), sheet.end());
    f.fastestFloor = *std::min_element(floor.begin(), floor.end());
    return f;
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen, so the benchmark runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 5;
    const QString only = args.size() > 2 ? args.at(2) : QString();

    if (!only.isEmpty()) {
        // Years are kept between 1 and 10 (an argument of 12 gives 10), and a single run uses
        // 1,000 pupils.
        const int years = args.size() > 3 ? qBound(1, args.at(3).toInt(), 10) : 3;
        const aClass c = benchClass(1000, years);
        QByteArray pdf;
        if (only == QLatin1String("floor"))
            paintFloor(record(c), &pdf);
        else
            printSheet(c, &pdf);
        out << only << ": " << pdf.size() << " bytes" << Qt::endl;
        return 0;
    }

    out << "Print run to PDF (A4 portrait, every weekday), median of " << runs << " runs\n";
    out << "The ratio is sheet time over floor time; \"fastest\" compares the fastest runs.\n";
    out << "pupils years  pages  sheet s  pages/s  floor s  pages/s  ratio  fastest  PDF bytes "
           "(sheet/floor)\n";
    // Pairs of pupils and school years.
    const QList<std::pair<int, int>> sizes = {{1000, 1}, {1000, 2}, {1000, 3}, {30, 1}};
    for (const auto &[pupils, years] : sizes) {
        const Figures f = measure(pupils, years, runs);
        // pages/s is pages over the median seconds. ratio compares the medians, fastest compares
        // the minima.
        out << QString::asprintf("%6d %5d %6d %8.3f %8.0f %8.3f %8.0f %6.3f %8.3f  %lld/%lld\n",
                                 pupils, years, f.pages, f.sheet, f.pages / f.sheet, f.floor,
                                 f.pages / f.floor, f.sheet / f.floor,
                                 f.fastestSheet / f.fastestFloor, f.sheetBytes, f.floorBytes);
        // Each row appears as soon as it is measured, while the larger sizes are still running.
        out.flush();
    }
    return 0;
}
