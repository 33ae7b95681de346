/*
 * Writes a QPageLayout as a fixed header line followed by a paper line, an orientation line and a
 * margins line. It reads such text back only when every part is present, well formed and
 * consistent. Writing uses shortest round-trip numbers and fixed unit names, so the same layout
 * always yields the same bytes. Reading splits on single separators, accepts each known key once
 * and refuses lengths outside a bounded range. It then rebuilds the layout and requires that the
 * margins come through unchanged.
 */
#include "gui/printjob/pagesetuptext.h"

#include <QList>
#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>

#include <array>
#include <cmath>
#include <utility>

namespace {

const QByteArray header = QByteArrayLiteral("QuilloryPageSetup 1");
const QByteArray customPaper = QByteArrayLiteral("custom");

// Larger than any real sheet (five metres a side), small enough that no
// arithmetic on it can overflow.
constexpr double largestLength = 14400;

constexpr std::array<std::pair<QPageLayout::Unit, const char *>, 6> unitNames{{
    {QPageLayout::Millimeter, "mm"},
    {QPageLayout::Point, "pt"},
    {QPageLayout::Inch, "in"},
    {QPageLayout::Pica, "pica"},
    {QPageLayout::Didot, "didot"},
    {QPageLayout::Cicero, "cicero"},
}};

QByteArray number(double value)
{
    // Uses the shortest form that reads back as the same double, so 18.0 is written as "18" and
    // 0.1 stays "0.1".
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray unitName(QPageLayout::Unit unit)
{
    for (const auto &[u, name] : unitNames) {
        if (u == unit)
            return name;
    }
    return "pt";
}

std::optional<QPageLayout::Unit> unitFromName(const QByteArray &name)
{
    for (const auto &[u, n] : unitNames) {
        if (name == n)
            return u;
    }
    return std::nullopt;
}

std::optional<double> length(const QByteArray &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // The finiteness check keeps infinities and NaN out; negative values and anything above
    // largestLength are refused as well.
    if (!ok || !std::isfinite(value) || value < 0 || value > largestLength)
        return std::nullopt;
    return value;
}

QByteArray paperLine(const QPageSize &size)
{
    if (size.id() != QPageSize::Custom)
        return "paper " + QPageSize::key(size.id()).toLatin1();
    const QSizeF points = size.size(QPageSize::Point);
    return "paper " + customPaper + ' ' + number(points.width()) + ' ' + number(points.height());
}

std::optional<QPageSize> paperFromFields(const QList<QByteArray> &fields)
{
    if (fields.size() == 4 && fields.at(1) == customPaper) {
        const auto width = length(fields.at(2));
        const auto height = length(fields.at(3));
        // length lets zero through because margins may be zero, but each side of the paper must be
        // positive.
        if (!width || !height || *width <= 0 || *height <= 0)
            return std::nullopt;
        // ExactMatch keeps the given size instead of snapping it to a nearby standard size.
        return QPageSize(QSizeF(*width, *height), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    }
    if (fields.size() != 2)
        return std::nullopt;
    // A named paper is found by scanning every standard id and comparing its key, so any name
    // QPageSize::key produces reads back.
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto sizeId = QPageSize::PageSizeId(id);
        if (sizeId != QPageSize::Custom && QPageSize::key(sizeId).toLatin1() == fields.at(1))
            return QPageSize(sizeId);
    }
    return std::nullopt;
}

std::optional<QPageLayout::Orientation> orientationFromFields(const QList<QByteArray> &fields)
{
    if (fields.size() != 2)
        return std::nullopt;
    if (fields.at(1) == "portrait")
        return QPageLayout::Portrait;
    if (fields.at(1) == "landscape")
        return QPageLayout::Landscape;
    return std::nullopt;
}

struct Margins
{
    QMarginsF margins;
    QPageLayout::Unit unit = QPageLayout::Point;
};

std::optional<Margins> marginsFromFields(const QList<QByteArray> &fields)
{
    if (fields.size() != 6)
        return std::nullopt;
    std::array<double, 4> values{};
    for (int i = 0; i < 4; ++i) {
        const auto value = length(fields.at(i + 1));
        if (!value)
            return std::nullopt;
        values.at(i) = *value;
    }
    const auto unit = unitFromName(fields.at(5));
    if (!unit)
        return std::nullopt;
    return Margins{QMarginsF(values[0], values[1], values[2], values[3]), *unit};
}

// The margins must leave some paper to print on, on the page as turned.
bool leavesPrintableArea(const QPageSize &paper, QPageLayout::Orientation orientation,
                         const Margins &m)
{
    // The paper is measured in the margins' own unit and turned for landscape. For example, A4
    // landscape in points is about 842 x 595, so left and right margins adding up to 900 are
    // refused.
    QSizeF size = paper.size(QPageSize::Unit(m.unit));
    if (orientation == QPageLayout::Landscape)
        size.transpose();
    return m.margins.left() + m.margins.right() < size.width()
        && m.margins.top() + m.margins.bottom() < size.height();
}

} // namespace

QByteArray PageSetupText::toText(const QPageLayout &layout)
{
    if (!layout.isValid())
        return QByteArray();
    const QMarginsF m = layout.margins();
    QByteArray text = header + '\n';
    text += paperLine(layout.pageSize()) + '\n';
    text += QByteArray("orientation ")
        + (layout.orientation() == QPageLayout::Landscape ? "landscape" : "portrait") + '\n';
    text += "margins " + number(m.left()) + ' ' + number(m.top()) + ' ' + number(m.right()) + ' '
        + number(m.bottom()) + ' ' + unitName(layout.units()) + '\n';
    return text;
}

std::optional<QPageLayout> PageSetupText::fromText(const QByteArray &text)
{
    if (text.isEmpty() || text.size() > MaximumLength)
        return std::nullopt;
    const QList<QByteArray> lines = text.split('\n');
    // Splitting a non-empty text always gives at least one element, so first() exists; a text
    // whose first line is not exactly the header is refused.
    if (lines.first() != header)
        return std::nullopt;

    std::optional<QPageSize> paper;
    std::optional<QPageLayout::Orientation> orientation;
    std::optional<Margins> margins;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Fields are split on single spaces, so a doubled or trailing space adds a field and the
        // line is refused. An empty line, such as the one after the final newline, gives an empty
        // key and is passed over.
        const QList<QByteArray> fields = lines.at(i).split(' ');
        const QByteArray &key = fields.first();
        // A key given twice makes the text ambiguous; later versions may
        // add lines of their own, which this one passes over.
        if (key == "paper") {
            if (paper || !(paper = paperFromFields(fields)))
                return std::nullopt;
        } else if (key == "orientation") {
            if (orientation || !(orientation = orientationFromFields(fields)))
                return std::nullopt;
        } else if (key == "margins") {
            if (margins || !(margins = marginsFromFields(fields)))
                return std::nullopt;
        }
    }
    if (!paper || !orientation || !margins || !leavesPrintableArea(*paper, *orientation, *margins))
        return std::nullopt;

    QPageLayout layout(*paper, *orientation, margins->margins, margins->unit);
    // The margins are compared after construction because QPageLayout may adjust margins it finds
    // out of range. Any difference means the text described a layout that cannot be kept as
    // written.
    if (!layout.isValid() || layout.margins() != margins->margins)
        return std::nullopt;
    return layout;
}
