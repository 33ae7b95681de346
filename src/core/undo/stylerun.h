#pragma once

#include <QString>

// A colour as 0xAARRGGBB, the layout of QRgb, so that the widgets layer can
// pass QColor::rgba() straight through without core depending on Qt Gui.
using RgbColor = quint32;

// One piece of styled text: a text and the attributes it is shown with.
struct StyleRun
{
    StyleRun() = default;
    explicit StyleRun(const QString &text);

    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString font;
    int size = 0;
    RgbColor textColor = 0xff000000;

    // The same attributes, whatever the text.
    bool hasSameStyle(const StyleRun &other) const;

    friend bool operator==(const StyleRun &a, const StyleRun &b) = default;
};
