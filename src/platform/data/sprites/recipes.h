#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/data/toml_file.h"

namespace engine::art {

/// How one picture is made.
struct recipe {
    toml_value table;
    /// For a member of a set, what the "*" stands for; else empty.
    std::string member;
    /// The sets it came through. No set takes up what it has made itself.
    std::vector<std::string_view> sets;

    /// The picture that a text of the table names, with the "*" filled in.
    std::string name_in(const toml_value& value) const;
};

using recipe_book = std::map<std::string, recipe, std::less<>>;

/// Every picture of the files by name, the members of sets included.
recipe_book gather_recipes(const std::vector<toml_file>& files);

}  // namespace engine::art
