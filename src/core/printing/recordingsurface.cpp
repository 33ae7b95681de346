/*
 * Implements PageSurface by appending a SurfaceCall for every call, each stamped with a copy of
 * the current state, and draws nothing. Setters change m_state before recording, so their own call
 * already shows the new value. nextPage records first and then advances the page, so the NextPage
 * call belongs to the page it ends. The queries below filter the recorded list.
 */
#include "core/printing/recordingsurface.h"

RecordingSurface::RecordingSurface()
    : m_measure([](const QString &, int textSize, const QString &text) {
        // Default measure: each character is half the text size wide, so "Ann" at 12 points
        // measures 18.
        return text.size() * textSize / 2.0;
    })
{
}

void RecordingSurface::setWidthFunction(WidthFunction measure)
{
    m_measure = std::move(measure);
}

SurfaceCall &RecordingSurface::record(SurfaceCall::Kind kind)
{
    // Starts from the state snapshot and sets the kind. The returned reference lets each caller
    // fill in its own field, and it stays valid only until the next call is appended.
    SurfaceCall call = m_state;
    call.kind = kind;
    m_calls.append(call);
    return m_calls.last();
}

void RecordingSurface::setTextFont(const QString &name)
{
    m_state.fontName = name;
    record(SurfaceCall::TextFont).text = name;
}

void RecordingSurface::setTextSize(int points)
{
    m_state.textSize = points;
    record(SurfaceCall::TextSize).value = points;
}

void RecordingSurface::setPenWidth(int points)
{
    m_state.penWidth = points;
    record(SurfaceCall::PenWidth).value = points;
}

void RecordingSurface::setPenHeight(int points)
{
    m_state.penHeight = points;
    record(SurfaceCall::PenHeight).value = points;
}

void RecordingSurface::setForeColor(SurfaceColour colour)
{
    m_state.colour = colour;
    // The new colour is carried only in the call's state snapshot.
    record(SurfaceCall::ForeColor);
}

void RecordingSurface::drawLine(int x1, int y1, int x2, int y2)
{
    record(SurfaceCall::Line).line = QLine(x1, y1, x2, y2);
}

void RecordingSurface::drawRect(int x, int y, int width, int height)
{
    record(SurfaceCall::Rect).rect = QRect(x, y, width, height);
}

void RecordingSurface::fillRect(int x, int y, int width, int height)
{
    record(SurfaceCall::FillRect).rect = QRect(x, y, width, height);
}

void RecordingSurface::drawString(const QString &text, int x, int y)
{
    SurfaceCall &call = record(SurfaceCall::String);
    call.text = text;
    call.at = QPoint(x, y);
}

double RecordingSurface::stringWidth(const QString &text)
{
    // Measuring is recorded too, so a test can see which texts were measured and in what font.
    record(SurfaceCall::StringWidth).text = text;
    return m_measure(m_state.fontName, m_state.textSize, text);
}

void RecordingSurface::nextPage()
{
    record(SurfaceCall::NextPage);
    ++m_state.page;
}

QList<SurfaceCall> RecordingSurface::calls(SurfaceCall::Kind kind, int page) const
{
    QList<SurfaceCall> found;
    for (const SurfaceCall &call : m_calls) {
        // Page 0 matches every page, since real pages count from 1.
        if (call.kind == kind && (page == 0 || call.page == page))
            found.append(call);
    }
    return found;
}

int RecordingSurface::pageCount() const
{
    // Returns the current page number as soon as any drawing or NextPage call exists; setters and
    // width queries alone give 0. A line followed by nextPage gives 2.
    for (const SurfaceCall &call : m_calls) {
        switch (call.kind) {
        case SurfaceCall::Line:
        case SurfaceCall::Rect:
        case SurfaceCall::FillRect:
        case SurfaceCall::String:
        case SurfaceCall::NextPage:
            return m_state.page;
        default:
            break;
        }
    }
    return 0;
}

SurfaceCall RecordingSurface::stringAt(int page, int x, int y) const
{
    for (const SurfaceCall &call : m_calls) {
        if (call.kind == SurfaceCall::String && call.page == page && call.at == QPoint(x, y))
            return call;
    }
    // A default SurfaceCall, with null text, signals that no string was found.
    return {};
}
