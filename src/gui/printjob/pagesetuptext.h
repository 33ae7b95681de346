#pragma once

#include <QByteArray>
#include <QPageLayout>

#include <optional>

// The page setup in its flattened text form: the paper, the orientation
// and the margins of a QPageLayout as a few short lines of plain text. The
// preferences file keeps it byte for byte, so the same layout always gives
// the same text, and text from a damaged file is refused instead of
// half-applied.
//
//     QuilloryPageSetup 1
//     paper A4
//     orientation portrait
//     margins 18 18 18 18 pt
//
// A paper size without a standard name is written as
// "paper custom WIDTH HEIGHT" in points, portrait way up.
class PageSetupText
{
public:
    // Empty for a layout without a valid paper: an empty text is no setup,
    // which leaves the print system's defaults.
    static QByteArray toText(const QPageLayout &layout);

    // Nothing when the text is empty, malformed or describes a page with no
    // printable area.
    static std::optional<QPageLayout> fromText(const QByteArray &text);

    // Texts longer than this are refused unread: the preferences file gives
    // the text a 16-bit length, and a real setup needs a small part of it.
    static constexpr qsizetype MaximumLength = 1024;
};
