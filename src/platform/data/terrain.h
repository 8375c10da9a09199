#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/scenery_builder.h"
#include "platform/data/terrain_rules.h"

namespace engine {

/// Some of the cells of a grid. Those outside it are never among them.
class cell_set {
public:
    explicit cell_set(cell size) : size_(size), members_(static_cast<std::size_t>(size.column) * size.row) {}

    bool has(cell at) const;
    void add(cell at) { members_[index_of(at)] = true; }
    /// Removes the rectangle of `span` cells whose top-left one is `corner`, but only if all of it is there.
    bool take(cell corner, cell span);

    /// Visits the members in reading order; `visit` may remove some on the way.
    template <class Visit>
    void for_each(Visit visit) const {
        for (int row = 0; row < size_.row; ++row) {
            for (int column = 0; column < size_.column; ++column) {
                if (members_[index_of({column, row})]) visit(cell{column, row});
            }
        }
    }

private:
    std::size_t index_of(cell at) const { return static_cast<std::size_t>(at.row) * size_.column + at.column; }

    cell size_;
    std::vector<std::uint8_t> members_;
};

/// The materials in the cells of one room, and the instances and pictures that they come to.
class terrain {
public:
    /// A cell that is not part of a whole piece of its material, such as half a pipe.
    struct leftover {
        const material* of;
        cell at;
    };
    using sprite_finder = std::function<const sprite_info&(const std::string& name)>;

    explicit terrain(cell size) : size_(size), occupied_(size) {}

    void add(const material& what, cell at);
    /// Something stands here, so the cell is not `free` for a tiling rule.
    void occupy(cell at) { occupied_.add(at); }

    std::optional<leftover> find_leftover() const;
    /// Without ids.
    std::vector<placement> instances(const terrain_rules& rules) const;
    void paint(scenery_builder& scenery, const sprite_finder& find_sprite) const;

private:
    struct deposit {
        const material* of;
        cell_set cells;
    };
    using deposits = std::vector<const deposit*>;

    deposits joined_by(const material& what) const;
    bool joins(const deposits& neighbours, cell corner, cell span, cell side) const;
    bool fits(const tiling_rule& rule, const deposits& neighbours, cell corner, cell span) const;

    cell size_;
    std::map<std::string, deposit> deposits_;  ///< by the material's name
    cell_set occupied_;
};

}  // namespace engine
