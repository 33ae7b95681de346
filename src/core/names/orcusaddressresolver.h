#pragma once

#include <orcus/spreadsheet/import_interface.hpp>

// Turns the cell references of a workbook ("B2", "A1:C1", "Sheet1!A1")
// into positions, which orcus needs to place merged ranges and formula
// results. References to other sheets are read as this sheet's: only the
// position matters for collecting cell texts.
class OrcusAddressResolver : public orcus::spreadsheet::iface::import_reference_resolver {
public:
    orcus::spreadsheet::src_address_t resolve_address(std::string_view address) override;
    orcus::spreadsheet::src_range_t resolve_range(std::string_view range) override;
};
