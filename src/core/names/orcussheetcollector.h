#pragma once

#include "core/names/workbook.h"

#include <QList>

#include <orcus/spreadsheet/import_interface.hpp>

class OrcusCollector;

// One sheet's cells as orcus reports them. A formula cell keeps the value
// the spreadsheet saved with it; the formula itself is dropped unread. A
// merged range shows its first cell's text in every cell it covers, as the
// teacher sees it on screen.
class OrcusSheetCollector : public orcus::spreadsheet::iface::import_sheet,
                            public orcus::spreadsheet::iface::import_sheet_properties,
                            public orcus::spreadsheet::iface::import_formula {
public:
    using row_t = orcus::spreadsheet::row_t;
    using col_t = orcus::spreadsheet::col_t;

    OrcusSheetCollector(OrcusCollector &workbook, const QString &name);

    const QString &name() const { return m_sheet.name; }
    // The sheet with its merged ranges filled in.
    WorkbookSheet take();

    // import_sheet
    import_sheet_properties *get_sheet_properties() override { return this; }
    import_formula *get_formula() override { return this; }
    void set_auto(row_t row, col_t col, std::string_view s) override;
    void set_string(row_t row, col_t col, orcus::spreadsheet::string_id_t sindex) override;
    void set_value(row_t row, col_t col, double value) override;
    void set_bool(row_t row, col_t col, bool value) override;
    void set_date_time(row_t row, col_t col, int year, int month, int day, int hour, int minute,
        double second) override;
    void set_format(row_t, col_t, size_t) override { }
    void set_format(row_t, col_t, row_t, col_t, size_t) override { }
    void fill_down_cells(row_t src_row, col_t src_col, row_t range_size) override;
    orcus::spreadsheet::range_size_t get_sheet_size() const override;

    // import_sheet_properties: only merged ranges matter.
    void set_column_width(col_t, double, orcus::length_unit_t) override { }
    void set_column_hidden(col_t, bool) override { }
    void set_row_height(row_t, double, orcus::length_unit_t) override { }
    void set_row_hidden(row_t, bool) override { }
    void set_merge_cell_range(const orcus::spreadsheet::range_t &range) override;

    // import_formula: the saved result only.
    void set_position(row_t row, col_t col) override;
    void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override { }
    void set_shared_formula_index(size_t) override { }
    void set_result_string(std::string_view value) override;
    void set_result_value(double value) override;
    void set_result_bool(bool value) override;
    void set_result_empty() override;
    void commit() override;

    static QString numberText(double value);

private:
    void put(row_t row, col_t col, const WorkbookCell &cell);
    const WorkbookCell *cellAt(row_t row, col_t col) const;
    void fillMerged(const orcus::spreadsheet::range_t &range);

    OrcusCollector &m_workbook;
    WorkbookSheet m_sheet;
    QList<orcus::spreadsheet::range_t> m_merged;
    row_t m_formulaRow = -1;
    col_t m_formulaCol = -1;
    WorkbookCell m_formulaResult;
};
