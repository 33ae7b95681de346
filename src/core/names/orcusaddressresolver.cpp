/*
 * Turns a cell or range reference into zero-based positions for orcus. parse strips any sheet name
 * and the "$" signs, reads letters as the column and digits as the row, and throws orcus's
 * invalid_arg_error on anything else; resolve_range splits at the colon.
 */
#include "core/names/orcusaddressresolver.h"

#include <orcus/exception.hpp>
#include <string>

namespace {

// Skips a sheet name and the "$" of absolute references; OpenDocument
// writes "Sheet1.A1", Excel "Sheet1!A1".
std::string_view cellPart(std::string_view text)
{
    // The last "!" or "." ends the sheet part: "Sheet1.A1" and "Sheet1!A1" both give "A1".
    if (const auto bang = text.find_last_of("!."); bang != std::string_view::npos)
        text.remove_prefix(bang + 1);
    return text;
}

orcus::spreadsheet::src_address_t parse(std::string_view text)
{
    text = cellPart(text);
    long long column = 0;
    long long row = 0;
    size_t i = 0;
    bool letters = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '$')
            continue;
        // Letters count in base 26 from 1: "AB" gives 1*26 + 2 = 28, stored as column 27.
        if (c >= 'a' && c <= 'z')
            column = column * 26 + (c - 'a' + 1);
        else if (c >= 'A' && c <= 'Z')
            column = column * 26 + (c - 'A' + 1);
        else
            break;
        letters = true;
        // The caps stop a long run of letters or digits before the count can overflow; the
        // leftover characters then fail the check below.
        if (column > 1'000'000)
            break;
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '$')
            continue;
        if (c < '0' || c > '9' || row > 100'000'000)
            break;
        row = row * 10 + (c - '0');
        digits = true;
    }
    // Text left over, or missing letters or digits, throws: "A0", "12" and "B2x" are all refused.
    if (!letters || !digits || i != text.size() || row < 1 || column < 1)
        throw orcus::invalid_arg_error("not a cell reference");
    return { 0, orcus::spreadsheet::row_t(row - 1), orcus::spreadsheet::col_t(column - 1) };
}

} // namespace

orcus::spreadsheet::src_address_t OrcusAddressResolver::resolve_address(std::string_view address)
{
    return parse(address);
}

orcus::spreadsheet::src_range_t OrcusAddressResolver::resolve_range(std::string_view range)
{
    const auto colon = range.find(':');
    const auto first = parse(range.substr(0, colon));
    // A reference without a colon is a range of one cell.
    const auto last = colon == std::string_view::npos ? first : parse(range.substr(colon + 1));
    return { first, last };
}
