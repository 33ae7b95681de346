#pragma once

#include "core/names/orcusaddressresolver.h"
#include "core/names/workbook.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <orcus/spreadsheet/import_interface.hpp>
#include <stdexcept>
#include <vector>

// Thrown from inside orcus's callbacks to stop a read at once when a limit
// is passed; orcus lets it through to the reader.
class WorkbookRefusal : public std::runtime_error {
public:
    explicit WorkbookRefusal(const QString &message);
    QString message;
};

class OrcusSheetCollector;

// Stands where orcus's own document model would: collects each sheet's
// cell texts and values and nothing else (no styles, no formulas), within
// the reader's limits.
class OrcusCollector : public orcus::spreadsheet::iface::import_factory,
                       public orcus::spreadsheet::iface::import_shared_strings {
public:
    OrcusCollector();
    ~OrcusCollector() override;

    QList<WorkbookSheet> takeSheets();

    // Each cell orcus reports, whether kept or not; past the cap, the read
    // is refused.
    void countCell();
    QString sharedString(orcus::spreadsheet::string_id_t index) const;

    // import_factory
    import_shared_strings *get_shared_strings() override { return this; }
    orcus::spreadsheet::iface::import_reference_resolver *get_reference_resolver(
        orcus::spreadsheet::formula_ref_context_t) override
    {
        return &m_resolver;
    }
    orcus::spreadsheet::iface::import_sheet *append_sheet(
        orcus::spreadsheet::sheet_t sheet_index, std::string_view name) override;
    orcus::spreadsheet::iface::import_sheet *get_sheet(std::string_view name) override;
    orcus::spreadsheet::iface::import_sheet *get_sheet(
        orcus::spreadsheet::sheet_t sheet_index) override;
    void finalize() override;

    // import_shared_strings: text only, the formatting of runs is dropped.
    size_t append(std::string_view s) override;
    size_t add(std::string_view s) override;
    void set_segment_font(size_t) override { }
    void set_segment_bold(bool) override { }
    void set_segment_italic(bool) override { }
    void set_segment_font_name(std::string_view) override { }
    void set_segment_font_size(double) override { }
    void set_segment_font_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
        orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t) override
    {
    }
    void append_segment(std::string_view s) override;
    size_t commit_segments() override;

private:
    OrcusAddressResolver m_resolver;
    std::vector<std::unique_ptr<OrcusSheetCollector>> m_sheets;
    QStringList m_strings;
    std::string m_segments;
    qint64 m_cellsReported = 0;
};
