#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/terrain_rules.h"
#include "platform/data/toml_file.h"

namespace engine {

/// A character grid of a room file: one text, or a list of sections that stand side by side.
class room_grid {
public:
    static constexpr char empty = '.';

    explicit room_grid(const toml_value& value);

    cell size() const { return size_; }
    char at(cell where) const { return rows_[where.row][where.column]; }
    /// Fails at the line on which that cell is written.
    [[noreturn]] void fail(cell where, const std::string& message) const;

private:
    struct section {
        toml_value text;
        int first_column;
    };

    void append(const toml_value& text);

    cell size_;
    std::vector<section> sections_;
    std::vector<std::string> rows_;
};

}  // namespace engine
