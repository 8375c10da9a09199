/*
 * Collects the tables of all sprite files into one book by name and expands the sets, whose names
 * end in "*", into one recipe for each matching picture. Rounds of expansion repeat until one adds
 * nothing. Each recipe carries the sets it came through, which keeps a set from feeding on its own
 * members and lets the rounds end.
 */
#include "platform/data/sprites/recipes.h"

#include <algorithm>

namespace engine::art {
namespace {

std::string stem(std::string_view pattern) { return std::string(pattern.substr(0, pattern.size() - 1)); }

/// The recipes whose names begin with the stem of the set's `from`.
std::vector<recipe_book::const_iterator> sources_of(const toml_value& set, const recipe_book& book) {
    const toml_value from = set.at("from");
    if (!from.text().ends_with('*')) from.fail("a set is made from a name that ends in \"*\"");
    const std::string prefix = stem(from.text());
    std::vector<recipe_book::const_iterator> sources;
    // Names with a common prefix are neighbours in the ordered book. Starting after the prefix
    // itself leaves out a picture of exactly that name, whose member would be empty and so look
    // like no member at all.
    for (auto each = book.upper_bound(prefix); each != book.end() && each->first.starts_with(prefix); ++each) {
        if (std::ranges::count(each->second.sets, set.key()) == 0) sources.push_back(each);
    }
    return sources;
}

/// Adds the members that the book still lacks, and tells whether there were any.
bool add_members(const toml_value& set, recipe_book& book) {
    const std::size_t before = book.size(), stem_length = set.at("from").text().size() - 1;
    for (const auto source : sources_of(set, book)) {
        recipe made{set, source->first.substr(stem_length), source->second.sets};
        made.sets.push_back(set.key());
        // A set "spr_dog_*" made from "spr_cat_*" turns "spr_cat_run" into "spr_dog_run" with
        // member "run". A name already in the book is left alone, so a table written out in full
        // takes precedence over a member of a set.
        book.emplace(stem(set.key()) + made.member, made);
    }
    return book.size() > before;
}

}  // namespace

std::string recipe::name_in(const toml_value& value) const {
    return !member.empty() && value.text().ends_with('*') ? stem(value.text()) + member : value.text();
}

recipe_book gather_recipes(const std::vector<toml_file>& files) {
    recipe_book book;
    std::vector<toml_value> sets;
    for (const toml_file& file : files) {
        if (file.path().filename() == "palette.toml") continue;
        for (const toml_value& table : file.root().entries()) {
            if (table.key().ends_with('*')) {
                sets.push_back(table);
            } else if (const auto [first, is_new] = book.emplace(table.key(), recipe{table}); !is_new) {
                const toml_value& rival = first->second.table;
                table.fail("the name is taken at " + rival.file() + ":" + std::to_string(rival.line()));
            }
        }
    }
    // A set may be made from the members of another.
    for (bool grown = true; grown;) {
        grown = false;
        for (const toml_value& set : sets) grown |= add_members(set, book);
    }
    // This has to wait for the last round, since the sources of a set may be members that another
    // set adds late.
    for (const toml_value& set : sets) {
        if (sources_of(set, book).empty()) set.at("from").fail("no picture matches " + set.at("from").text());
    }
    return book;
}

}  // namespace engine::art
