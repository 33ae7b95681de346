#pragma once

#include <QString>

// A colour of the page surface as red, green and blue from 0 to 255. Core
// cannot use QColor (Qt Gui), so the sheet speaks in these.
struct SurfaceColour
{
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const SurfaceColour &other) const = default;
};

// The drawing operations a register sheet needs from the print system. The
// sheet is drawn only through this interface, so that it can be recorded in
// tests and rendered by any backend (printer, PDF, image).
//
// Contract for implementations:
// - Lengths are points (1/72 inch). The origin is the top-left corner of the
//   printable area; x grows right, y grows down.
// - The state (font name, text size, pen, colour) persists until changed,
//   also across nextPage(). A fresh surface starts black with a 1 x 1 pen.
// - The pen is a penWidth x penHeight rectangle that hangs below and to the
//   right of every point of a line, as in QuickDraw: a 2-wide vertical rule
//   at x covers x to x + 2, a 2-high horizontal rule at y covers y to y + 2.
//   drawRect draws its outline inside the rectangle with the same pen.
// - fillRect and drawRect take the top-left corner, the width and the height.
// - drawString puts the text's baseline at y, its left end at x.
// - stringWidth measures text in the current font name and text size.
// - nextPage ends the current physical page and begins another; the job
//   ends when the surface is released, never with a trailing nextPage().
class PageSurface
{
public:
    virtual ~PageSurface() = default;

    virtual void setTextFont(const QString &name) = 0;
    virtual void setTextSize(int points) = 0;
    virtual void setPenWidth(int points) = 0;
    virtual void setPenHeight(int points) = 0;
    virtual void setForeColor(SurfaceColour colour) = 0;

    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void drawRect(int x, int y, int width, int height) = 0;
    virtual void fillRect(int x, int y, int width, int height) = 0;
    virtual void drawString(const QString &text, int x, int y) = 0;
    virtual double stringWidth(const QString &text) = 0;

    virtual void nextPage() = 0;
};
