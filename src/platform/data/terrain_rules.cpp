/*
 * Reads the terrain file into materials with their tiling rules, and into the way in which kinds
 * are merged. The constructor does all the reading and checking, so a wrong key or word throws
 * there, and the lookups afterwards only search the two maps. Names are copied into strings, so
 * the rules do not need the parsed file later.
 */
#include "platform/data/terrain_rules.h"

#include <utility>

namespace engine {
namespace {

template <class Meaning>
using vocabulary = std::initializer_list<std::pair<std::string_view, Meaning>>;

// `Meaning` has to be given at the call, as it cannot be deduced from a braced list. No return
// follows the loop because `fail` never comes back.
template <class Meaning>
Meaning one_of(const toml_value& value, vocabulary<Meaning> words) {
    std::string known;
    for (const auto& [word, meaning] : words) {
        if (word == value.text()) return meaning;
        known.append(known.empty() ? "" : ", ").append(word);
    }
    value.fail(value.text() + " is not one of " + known);
}

// A missing key counts as an empty list, but a value that is not a list still fails in `items`.
std::vector<toml_value> optional_list(const toml_value& table, std::string_view key) {
    const auto list = table.find(key);
    return list ? list->items() : std::vector<toml_value>{};
}

std::vector<std::string> read_names(const toml_value& table, std::string_view key) {
    std::vector<std::string> names;
    for (const toml_value& item : optional_list(table, key)) names.push_back(item.text());
    return names;
}

std::vector<cell> read_sides(const toml_value& table, std::string_view key) {
    std::vector<cell> sides;
    for (const toml_value& item : optional_list(table, key)) {
        // Rows count downward, so up is -1.
        sides.push_back(one_of<cell>(item, {{"up", {0, -1}},
                                            {"down", {0, 1}},
                                            {"left", {-1, 0}},
                                            {"right", {1, 0}},
                                            {"up-left", {-1, -1}},
                                            {"up-right", {1, -1}},
                                            {"down-left", {-1, 1}},
                                            {"down-right", {1, 1}}}));
    }
    return sides;
}

// `table` is the rule and `owner` the material that uses it. A tiling can serve several materials,
// as the look and the depth may come from the owner.
tiling_rule read_rule(const toml_value& table, const toml_value& owner) {
    using enum tiling_rule::frames;
    table.allow_only({"sprite", "open", "joined", "free", "chance", "frames", "coat", "depth"});
    tiling_rule rule{.sprite = table.at("sprite").text(),
                     .open = read_sides(table, "open"),
                     .joined = read_sides(table, "joined"),
                     .free = read_sides(table, "free")};
    // With the look "stone", "wall_*" becomes "wall_stone". The owner needs a look only if a
    // sprite ends this way.
    if (rule.sprite.ends_with('*')) rule.sprite.replace(rule.sprite.size() - 1, 1, owner.at("look").text());
    if (const auto chance = table.find("chance")) rule.chance = chance->number();
    if (const auto coat = table.find("coat")) rule.coat = coat->whole();
    // The rule's own depth wins over the material's. If neither has one, `at` fails on the
    // material.
    rule.depth = (table.find("depth") ? table : owner).at("depth").whole();
    if (const auto frames = table.find("frames")) {
        rule.choice = one_of<tiling_rule::frames>(
            *frames, {{"scattered", scattered}, {"pattern", pattern}, {"animated", animated}});
    }
    return rule;
}

material read_material(const toml_value& table, const toml_value& file) {
    constexpr int longest_span = 16;
    table.allow_only({"look", "tilings", "depth", "kinds", "span", "group", "joins", "bare"});
    material result{.name = std::string(table.key()),
                    .kinds = read_names(table, "kinds"),
                    .group = std::string(table.key()),
                    .joins = read_names(table, "joins"),
                    .bare = read_sides(table, "bare")};
    // Without this key the group stays the material's own name, set above.
    if (const auto group = table.find("group")) result.group = group->text();
    if (const auto span = table.find("span")) {
        const auto cells = span->items(2);
        // Columns come first, then rows. The least of 1 matters: `cell_set::take` would accept an
        // empty piece without removing a cell.
        result.span = {cells[0].whole(1, longest_span), cells[1].whole(1, longest_span)};
    }
    for (const toml_value& name : optional_list(table, "tilings")) {
        // Looked up here and not before the loop, so a file needs "tilings" only when a material
        // names one. The rules keep the order in which the tilings are listed, and are read anew
        // for each material.
        const auto tiling = file.at("tilings").find(name.text());
        if (!tiling) name.fail("unknown tiling " + name.text());
        for (const toml_value& rule : tiling->items()) result.rules.push_back(read_rule(rule, table));
    }
    return result;
}

}  // namespace

terrain_rules::terrain_rules(const toml_value& file) {
    file.allow_only({"merge", "materials", "tilings"});
    for (const toml_value& kind : file.at("merge").entries()) {
        merged_.emplace(kind.key(), one_of<merging>(kind, {{"across", merging::across}, {"both", merging::both}}));
    }
    for (const toml_value& table : file.at("materials").entries()) {
        materials_.emplace(table.key(), read_material(table, file));
    }
}

// The pointer leads into this object's map and is good only as long as that is; null means that
// there is no such material.
const material* terrain_rules::find(const std::string& name) const {
    const auto found = materials_.find(name);
    return found == materials_.end() ? nullptr : &found->second;
}

// A kind that the file does not list under "merge" is not merged.
merging terrain_rules::merging_of(const std::string& kind) const {
    const auto found = merged_.find(kind);
    return found == merged_.end() ? merging::none : found->second;
}

}  // namespace engine
