#include "gui/printjob/paintersurface.h"

#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr double pointsPerInch = 72.0;

// Liberation fonts have the metrics of the fonts they stand for, so a sheet
// laid out for Times New Roman keeps every width and line break.
constexpr std::array<std::pair<const char *, const char *>, 5> standIns{{
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
}};

QColor toColour(SurfaceColour c)
{
    return QColor(std::clamp(c.red, 0, 255), std::clamp(c.green, 0, 255),
                  std::clamp(c.blue, 0, 255));
}

} // namespace

PainterSurface::PainterSurface(QPaintDevice *device)
    : m_pagedDevice(dynamic_cast<QPagedPaintDevice *>(device))
    , m_painter(device)
{
    if (!m_painter.isActive())
        return;
    // One unit of the painter is one point whatever the device's resolution.
    m_painter.scale(device->logicalDpiX() / pointsPerInch, device->logicalDpiY() / pointsPerInch);
    m_painter.setPen(m_colour);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
}

PainterSurface::~PainterSurface()
{
    if (m_painter.isActive())
        m_painter.end();
}

bool PainterSurface::isActive() const
{
    return m_painter.isActive();
}

bool PainterSurface::end()
{
    return m_painter.isActive() && m_painter.end();
}

void PainterSurface::restoreStartingState()
{
    setTextFont(QString());
    setTextSize(startingTextSize);
    setPenWidth(1);
    setPenHeight(1);
    setForeColor(SurfaceColour {});
}

QString PainterSurface::familyFor(const QString &name)
{
    for (const auto &[asked, given] : standIns) {
        if (name.compare(QLatin1String(asked), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(given);
    }
    return name;
}

QFont PainterSurface::fontFor(const QString &name, int points)
{
    QFont font(familyFor(name));
    // The painter's unit is a point, so a pixel size in those units is the
    // point size on every device. Hinting would bend widths to the pixel
    // grid of one resolution; unhinted, a preview measures like paper.
    font.setPixelSize(std::max(1, points));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

const PainterSurface::SizedFont &PainterSurface::currentFont()
{
    if (!m_current) {
        const auto key = std::make_pair(m_fontName, m_textSize);
        auto found = m_fonts.find(key);
        if (found == m_fonts.end()) {
            const QFont font = fontFor(m_fontName, m_textSize);
            found = m_fonts.emplace(key, SizedFont{font, QFontMetricsF(font)}).first;
        }
        m_current = &found->second;
    }
    return *m_current;
}

void PainterSurface::setTextFont(const QString &name)
{
    if (name != m_fontName) {
        m_fontName = name;
        m_current = nullptr;
    }
}

void PainterSurface::setTextSize(int points)
{
    if (points != m_textSize) {
        m_textSize = points;
        m_current = nullptr;
    }
}

void PainterSurface::setPenWidth(int points)
{
    m_penWidth = points;
}

void PainterSurface::setPenHeight(int points)
{
    m_penHeight = points;
}

void PainterSurface::setForeColor(SurfaceColour colour)
{
    const QColor c = toColour(colour);
    if (c != m_colour) {
        m_colour = c;
        m_painter.setPen(m_colour);
    }
}

void PainterSurface::fill(const QRectF &rect)
{
    if (rect.width() > 0 && rect.height() > 0)
        m_painter.fillRect(rect, m_colour);
}

// The pen hangs below and to the right of the line, so a rule covers the
// rectangle from its start to its end plus the pen's size.
void PainterSurface::drawLine(int x1, int y1, int x2, int y2)
{
    if (m_penWidth <= 0 || m_penHeight <= 0)
        return;
    if (x1 == x2 || y1 == y2) {
        const int left = std::min(x1, x2);
        const int top = std::min(y1, y2);
        fill(QRectF(left, top, std::abs(x2 - x1) + m_penWidth, std::abs(y2 - y1) + m_penHeight));
    } else {
        fillSlantedLine(x1, y1, x2, y2);
    }
}

// The area the pen's rectangle sweeps from one end to the other: a hexagon
// joining the pen at both ends.
void PainterSurface::fillSlantedLine(int x1, int y1, int x2, int y2)
{
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const double w = m_penWidth;
    const double h = m_penHeight;
    QPolygonF hull;
    if (y2 > y1) {
        hull << QPointF(x1, y1) << QPointF(x1 + w, y1) << QPointF(x2 + w, y2)
             << QPointF(x2 + w, y2 + h) << QPointF(x2, y2 + h) << QPointF(x1, y1 + h);
    } else {
        hull << QPointF(x1, y1) << QPointF(x2, y2) << QPointF(x2 + w, y2)
             << QPointF(x2 + w, y2 + h) << QPointF(x1 + w, y1 + h) << QPointF(x1, y1 + h);
    }
    QPainterPath path;
    path.addPolygon(hull);
    path.closeSubpath();
    m_painter.fillPath(path, m_colour);
}

// The outline lies inside the rectangle, each side as thick as the pen.
void PainterSurface::drawRect(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0 || m_penWidth <= 0 || m_penHeight <= 0)
        return;
    if (2 * m_penWidth >= width || 2 * m_penHeight >= height) {
        fill(QRectF(x, y, width, height));
        return;
    }
    fill(QRectF(x, y, width, m_penHeight));
    fill(QRectF(x, y + height - m_penHeight, width, m_penHeight));
    fill(QRectF(x, y + m_penHeight, m_penWidth, height - 2 * m_penHeight));
    fill(QRectF(x + width - m_penWidth, y + m_penHeight, m_penWidth, height - 2 * m_penHeight));
}

void PainterSurface::fillRect(int x, int y, int width, int height)
{
    fill(QRectF(x, y, width, height));
}

void PainterSurface::drawString(const QString &text, int x, int y)
{
    if (text.isEmpty())
        return;
    const SizedFont &sized = currentFont();
    if (m_painterFont != &sized) {
        m_painter.setFont(sized.font);
        m_painterFont = &sized;
    }
    m_painter.drawText(QPointF(x, y), text);
}

double PainterSurface::stringWidth(const QString &text)
{
    return currentFont().metrics.horizontalAdvance(text);
}

// An image or a widget has one page only; later pages draw over it, which
// is what a one-page preview wants.
void PainterSurface::nextPage()
{
    if (m_pagedDevice && m_painter.isActive())
        m_pagedDevice->newPage();
}
