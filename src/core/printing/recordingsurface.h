#pragma once

#include "core/printing/pagesurface.h"

#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

// One call made on a RecordingSurface, with the surface's state at the
// moment of the call, so that a test can ask "was this rule heavy?".
struct SurfaceCall
{
    enum Kind {
        TextFont,
        TextSize,
        PenWidth,
        PenHeight,
        ForeColor,
        Line,
        Rect,
        FillRect,
        String,
        StringWidth,
        NextPage
    };

    Kind kind = Line;
    int page = 1; // physical page, from 1
    QLine line; // Line
    QRect rect; // Rect, FillRect
    QPoint at; // String: left end of the baseline
    QString text; // String, StringWidth, TextFont
    int value = 0; // TextSize, PenWidth, PenHeight

    // State in force when the call was made (after it, for state setters).
    QString fontName;
    int textSize = 12;
    int penWidth = 1;
    int penHeight = 1;
    SurfaceColour colour;
};

// A page surface that draws nothing and remembers every call. String widths
// come from a function the test provides; core cannot measure fonts.
class RecordingSurface : public PageSurface
{
public:
    using WidthFunction
        = std::function<double(const QString &fontName, int textSize, const QString &text)>;

    RecordingSurface();

    // Replaces the default measure, which gives every character half the
    // text size.
    void setWidthFunction(WidthFunction measure);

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

    const QList<SurfaceCall> &calls() const { return m_calls; }
    // Calls of one kind; page 0 means every page.
    QList<SurfaceCall> calls(SurfaceCall::Kind kind, int page = 0) const;
    // Pages that received a drawing: 0 when nothing was drawn.
    int pageCount() const;
    // The strings drawn on a page, in drawing order.
    QList<SurfaceCall> strings(int page) const { return calls(SurfaceCall::String, page); }
    // The first string drawn at the position on the page, or an empty call
    // (text null) when there is none.
    SurfaceCall stringAt(int page, int x, int y) const;

private:
    SurfaceCall &record(SurfaceCall::Kind kind);

    WidthFunction m_measure;
    SurfaceCall m_state;
    QList<SurfaceCall> m_calls;
};
