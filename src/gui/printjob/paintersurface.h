#pragma once

#include "core/printing/pagesurface.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <map>
#include <utility>

class QPaintDevice;
class QPagedPaintDevice;

// The page surface on anything Qt can paint on: a printer, a PDF writer, a
// print preview or an image. Coordinates are points from the top-left of
// the device's printable area (where QPainter's origin already lies on
// paged devices), scaled to the device's resolution.
//
// Rules and outlines are drawn as filled rectangles of the pen's size, so
// that a rule lands exactly where the sheet's coordinates put it at every
// resolution. Fonts are sized in points and measured unhinted, so a width
// measured for a preview holds on paper too.
class PainterSurface : public PageSurface
{
public:
    // The device must outlive the surface. Painting begins at once; it ends
    // when the surface is destroyed or end() is called.
    explicit PainterSurface(QPaintDevice *device);
    ~PainterSurface() override;

    PainterSurface(const PainterSurface &) = delete;
    PainterSurface &operator=(const PainterSurface &) = delete;

    // False when the device could not be painted on (an unwritable PDF, a
    // printer that refused the job); nothing is drawn then.
    bool isActive() const;
    // Finishes the job; for a PDF this writes the file's tail. False when
    // the device reported a failure.
    bool end();
    // Font, size, pen and colour as a new surface has them, for a job that
    // draws one sheet after another on one surface.
    void restoreStartingState();

    void setTextFont(const QString &name) override;
    void setTextSize(int points) override;
    void setPenWidth(int points) override;
    void setPenHeight(int points) override;
    void setForeColor(SurfaceColour colour) override;

    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRect(int x, int y, int width, int height) override;
    void fillRect(int x, int y, int width, int height) override;
    void drawString(const QString &text, int x, int y) override;
    double stringWidth(const QString &text) override;

    void nextPage() override;

    // The family that stands in for a font name the sheet asks for.
    static QString familyFor(const QString &name);
    // The font the surface draws with for a family name and a size in points.
    static QFont fontFor(const QString &name, int points);

private:
    struct SizedFont
    {
        QFont font;
        QFontMetricsF metrics;
    };

    const SizedFont &currentFont();
    void fill(const QRectF &rect);
    void fillSlantedLine(int x1, int y1, int x2, int y2);

    QPagedPaintDevice *m_pagedDevice;
    QPainter m_painter;
    QString m_fontName;
    static constexpr int startingTextSize = 12;
    int m_textSize = startingTextSize;
    int m_penWidth = 1;
    int m_penHeight = 1;
    QColor m_colour = Qt::black;
    // Fonts and metrics are made once per name and size: the sheet switches
    // sizes several times for every day column. The map keeps every entry
    // where it was made, so the pointers below stay good.
    std::map<std::pair<QString, int>, SizedFont> m_fonts;
    const SizedFont *m_current = nullptr;
    const SizedFont *m_painterFont = nullptr;
};
