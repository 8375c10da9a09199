/*
 * Joins the sections of a grid into whole rows, while remembering where each section began. That
 * record lets a fault found at a cell of the joined grid be reported at the line and column where
 * it was written.
 */
#include "platform/data/room_grid.h"

#include <algorithm>

namespace engine {

room_grid::room_grid(const toml_value& value) {
    for (const toml_value& text : value.is_list() ? value.items() : std::vector{value}) append(text);
    if (size_.column == 0) value.fail("the grid has no cells");
}

void room_grid::append(const toml_value& text) {
    const std::vector<std::string_view> rows = text.rows();
    if (rows.empty()) text.fail("the section has no rows");
    // The first section sets the number of rows that the others must match.
    if (sections_.empty()) rows_.resize(rows.size());
    if (rows.size() != rows_.size()) {
        text.fail("this section has " + std::to_string(rows.size()) + " rows, the first has " +
                  std::to_string(rows_.size()));
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].size() != rows[0].size()) {
            text.fail_at_row(row, "this row has " + std::to_string(rows[row].size()) +
                                      " cells, the section's first has " + std::to_string(rows[0].size()));
        }
        rows_[row] += rows[row];
    }
    // The size still excludes this section here, so it gives the section's first column: widths 10
    // and 5 start at 0 and 10.
    sections_.push_back({text, size_.column});
    size_ = {static_cast<int>(rows_[0].size()), static_cast<int>(rows_.size())};
}

void room_grid::fail(cell where, const std::string& message) const {
    // The section before the first one that starts beyond the column holds it. With starts 0 and
    // 10, column 12 is reported as column 3 of the second.
    const section& holder = *--std::ranges::upper_bound(sections_, where.column, {}, &section::first_column);
    holder.text.fail_at_row(where.row,
                            message + " (column " + std::to_string(where.column - holder.first_column + 1) + ")");
}

}  // namespace engine
