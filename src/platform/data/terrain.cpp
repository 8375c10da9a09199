/*
 * Gathers the cells of a room by material and turns them into game instances and painted tiles.
 * Cells come in through `add` and `occupy`; the const methods then cut copies of the sets into
 * whole pieces with `divide`, so they leave the terrain as it was. Painting tests a piece against
 * the cells around it, so the room has to be filled before `paint` runs.
 */
#include "platform/data/terrain.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/sprite.h"

namespace engine {
namespace {

struct division {
    std::vector<cell> corners;
    // The first cell, in reading order, at which no whole piece fits. With a span of 2 by 1, cells
    // at columns 0 to 2 of a row give a corner at 0 and a leftover at 2.
    std::optional<cell> leftover;
};

/// Cuts the cells into pieces of `span`, from the top left.
division divide(cell_set cells, cell span) {
    division result;
    cells.for_each([&](cell at) {
        if (cells.take(at, span)) {
            result.corners.push_back(at);
        } else if (!result.leftover) {
            result.leftover = at;
        }
    });
    return result;
}

placement instance_at(const std::string& kind, cell corner, cell scale = {1, 1}) {
    placement result{.kind = kind_id{kind}};
    result.x = corner.column * cell_size;
    result.y = corner.row * cell_size;
    result.xscale = scale.column;
    result.yscale = scale.row;
    return result;
}

/// Whole runs across come first, so that a floor has no seam; a run then takes in the equal ones below it.
void merge(const std::string& kind, const cell_set& cells, merging how, std::vector<placement>& into) {
    // Gives 0 where no run starts: at an empty cell and in the middle of a run. It reads `cells`,
    // which stays whole while `remaining` shrinks.
    const auto run_from = [&](cell start) {
        if (cells.has(start + cell{-1, 0})) return 0;
        int length = 0;
        while (cells.has(start + cell{length, 0})) ++length;
        return length;
    };
    cell_set remaining = cells;
    remaining.for_each([&](cell corner) {
        // Runs are removed whole, so the corner always starts one and the width is at least 1.
        // Below the last row `run_from` gives 0, which ends the growth. Rows of 3, 3 and 4 cells
        // from the same column become, with `both`, a 3 by 2 and a 4 by 1 instance.
        cell span{run_from(corner), 1};
        while (how == merging::both && run_from(corner + cell{0, span.row}) == span.column) ++span.row;
        remaining.take(corner, span);
        into.push_back(instance_at(kind, corner, span));
    });
}

/// Looks random but depends on nothing else, so a room looks the same in every run and after an edit elsewhere.
std::uint32_t noise(cell at, std::uint32_t seed) {
    std::uint32_t bits = seed + static_cast<std::uint32_t>(at.column) * 0x9e3779b1U;
    bits += static_cast<std::uint32_t>(at.row) * 0x632be5abU;
    bits = (bits ^ bits >> 16) * 0x85ebca6bU;
    bits = (bits ^ bits >> 13) * 0xc2b2ae35U;
    return bits ^ bits >> 16;
}

int frame_at(cell at, tiling_rule::frames choice, const sprite_info& sprite, std::uint32_t seed) {
    if (choice == tiling_rule::frames::animated) return 0;
    // The flipped seed draws another number than the one `paint` compares with the chance, so the
    // frame is not tied to that test.
    if (choice == tiling_rule::frames::scattered) return static_cast<int>(noise(at, ~seed) % sprite.frames.size());
    // The frames form a square, row by row. With 9 of them the side is 3, and the cell at column
    // 4, row 5 shows frame 5 % 3 * 3 + 4 % 3 = 7.
    const int side = static_cast<int>(std::sqrt(sprite.frame_count()));
    return at.row % side * side + at.column % side;
}

/// The cells that touch a piece on one side or at one corner.
box beside(cell corner, cell span, cell side) {
    // Both ends are inclusive, and a side of {0, 0} leaves the piece itself, as `take` needs. For
    // a 2 by 3 piece at column 4, row 2, the side {1, 0} gives column 6, rows 2 to 4, and {1, -1}
    // just column 6, row 1.
    box cells{corner.column, corner.row, corner.column + span.column - 1, corner.row + span.row - 1};
    if (side.column != 0) cells.left = cells.right = side.column < 0 ? cells.left - 1 : cells.right + 1;
    if (side.row != 0) cells.top = cells.bottom = side.row < 0 ? cells.top - 1 : cells.bottom + 1;
    return cells;
}

template <class Test>
bool any_cell(const box& cells, Test test) {
    for (int row = cells.top; row <= cells.bottom; ++row) {
        for (int column = cells.left; column <= cells.right; ++column) {
            if (test(cell{column, row})) return true;
        }
    }
    return false;
}

template <class Thing>
bool contains(const std::vector<Thing>& things, const Thing& wanted) {
    return std::ranges::find(things, wanted) != things.end();
}

}  // namespace

bool cell_set::has(cell at) const {
    // The bounds come first: in a grid 10 wide, column -1 of row 1 would have index 9, the end of
    // row 0.
    return at.column >= 0 && at.column < size_.column && at.row >= 0 && at.row < size_.row && members_[index_of(at)];
}

bool cell_set::take(cell corner, cell span) {
    // Everything is checked before anything is removed, so a refused piece leaves the set
    // unchanged. Cells beyond the rim count as missing, which keeps the fill below in range.
    if (any_cell(beside(corner, span, {}), [&](cell at) { return !has(at); })) return false;
    for (int row = 0; row < span.row; ++row) {
        std::fill_n(&members_[index_of(corner + cell{0, row})], span.column, false);
    }
    return true;
}

// The deposit keeps the address of `what`, which must therefore outlive the terrain. `at` must lie
// inside the grid.
void terrain::add(const material& what, cell at) {
    auto found = deposits_.find(what.name);
    if (found == deposits_.end()) found = deposits_.emplace(what.name, deposit{&what, cell_set(size_)}).first;
    found->second.cells.add(at);
}

std::optional<terrain::leftover> terrain::find_leftover() const {
    for (const auto& [name, each] : deposits_) {
        if (const auto at = divide(each.cells, each.of->span).leftover) return leftover{each.of, *at};
    }
    return std::nullopt;
}

std::vector<placement> terrain::instances(const terrain_rules& rules) const {
    std::vector<placement> result;
    std::map<std::string, cell_set> to_merge;
    for (const auto& [name, each] : deposits_) {
        for (const std::string& kind : each.of->kinds) {
            if (rules.merging_of(kind) == merging::none) {
                for (const cell at : divide(each.cells, each.of->span).corners) result.push_back(instance_at(kind, at));
            } else {
                // Cells of different materials with the same kind are pooled, so a run goes on
                // across the border between them. Spans play no part here.
                cell_set& cells = to_merge.try_emplace(kind, size_).first->second;
                each.cells.for_each([&](cell at) { cells.add(at); });
            }
        }
    }
    for (const auto& [kind, cells] : to_merge) merge(kind, cells, rules.merging_of(kind), result);
    return result;
}

void terrain::paint(scenery_builder& scenery, const sprite_finder& find_sprite) const {
    for (const auto& [name, each] : deposits_) {
        const material& what = *each.of;
        const deposits neighbours = joined_by(what);
        const std::vector<cell> corners = divide(each.cells, what.span).corners;
        for (const tiling_rule& rule : what.rules) {
            const sprite_info& sprite = find_sprite(rule.sprite);
            // Rules with the same sprite draw the same number at a cell; other sprites scatter in
            // their own way.
            const std::uint32_t seed = sprite_id{sprite.name}.hash();
            const bool animated = rule.choice == tiling_rule::frames::animated;
            for (const cell at : corners) {
                // The noise stays below 2^32, so a chance of 1 always passes and 0 never does;
                // 0.25 puts the limit at 1073741824.
                if (noise(at, seed) >= rule.chance * 0x1p32 || !fits(rule, neighbours, at, what.span)) continue;
                const int frame = frame_at(at, rule.choice, sprite, seed);
                scenery.add({&sprite, frame, at.column * cell_size, at.row * cell_size, animated}, rule.depth,
                            rule.coat);
            }
        }
    }
}

terrain::deposits terrain::joined_by(const material& what) const {
    deposits result;
    for (const auto& [name, other] : deposits_) {
        // A material's own group matches, so it joins itself. `joins` works one way: the other
        // material must list this group too if it is to join back.
        if (other.of->group == what.group || contains(what.joins, other.of->group)) result.push_back(&other);
    }
    return result;
}

bool terrain::joins(const deposits& neighbours, cell corner, cell span, cell side) const {
    return any_cell(beside(corner, span, side), [&](cell at) {
        // Beyond the grid's rim everything goes on as it is at the rim.
        const cell inside{std::clamp(at.column, 0, size_.column - 1), std::clamp(at.row, 0, size_.row - 1)};
        // One joined cell along the side is enough. `-side` is the neighbour's side that faces the
        // piece: to the right, {1, 0}, a neighbour that is bare on its left, {-1, 0}, does not
        // count.
        return std::ranges::any_of(neighbours, [&](const deposit* other) {
            return other->cells.has(inside) && !contains(other->of->bare, -side);
        });
    });
}

// An empty list passes, so a rule without sides fits everywhere. Cells beyond the rim are never
// occupied, whereas `joins` treats them like the rim.
bool terrain::fits(const tiling_rule& rule, const deposits& neighbours, cell corner, cell span) const {
    const auto joined = [&](cell side) { return joins(neighbours, corner, span, side); };
    const auto occupied = [&](cell side) {
        return any_cell(beside(corner, span, side), [&](cell at) { return occupied_.has(at); });
    };
    return std::ranges::none_of(rule.open, joined) && std::ranges::all_of(rule.joined, joined) &&
           std::ranges::none_of(rule.free, occupied);
}

}  // namespace engine
