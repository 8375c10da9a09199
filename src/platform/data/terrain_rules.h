#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/data/toml_file.h"

namespace engine {

inline constexpr int cell_size = 16;

/// A cell of a room's grid, or the step from one to another.
struct cell {
    int column = 0, row = 0;

    cell operator+(cell step) const { return {column + step.column, row + step.row}; }
    cell operator-() const { return {-column, -row}; }
    friend bool operator==(cell, cell) = default;
};

/// Puts one picture on the cells of a material whose neighbours fit.
struct tiling_rule {
    enum class frames { scattered, pattern, animated };

    std::string sprite;  ///< may hold a "{role}" of the theme
    std::vector<cell> open, joined, free;
    double chance = 1;
    frames choice = frames::scattered;
    int coat = 0;
    int depth = 0;
};

struct material {
    std::string name;
    std::vector<tiling_rule> rules;  ///< none for an invisible one
    std::vector<std::string> kinds;  ///< what the game collides with
    cell span{1, 1};                 ///< the cells that one piece of it covers
    std::string group;
    std::vector<std::string> joins;  ///< the groups beside its own toward which it shows no edge
    std::vector<cell> bare;          ///< the sides that it does not fill, toward which its neighbours show an edge
};

/// How the cells of one kind become few, stretched instances.
enum class merging { none, across, both };

/// data/terrain.toml
class terrain_rules {
public:
    explicit terrain_rules(const toml_value& file);

    const material* find(const std::string& name) const;
    merging merging_of(const std::string& kind) const;

private:
    std::map<std::string, material> materials_;
    std::map<std::string, merging> merged_;
};

}  // namespace engine
