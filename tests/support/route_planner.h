#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/harness.h"

namespace game {

/// Where the player is to go.
struct destination {
    box area;
    /// His feet are to stand in the area, slowly enough to stop there. Otherwise any touch of it will do.
    bool standing = false;

    bool reached_by(const tovan& hero) const;
};

/// The keys of one step.
struct keys_held {
    int across = 0;
    bool jump = false, run = false, up = false;

    void apply_to(harness& game) const;
};

/// Finds key presses that bring the player nearer to a destination, by trying walks, jumps and strokes on a copy of the
/// room's standing terrain with the real player in it. It knows nothing of enemies, springs or what moves, and makes up
/// for those with clouds when it may.
class route_planner {
public:
    struct planned_step {
        keys_held keys;
        point leads_to;
        int attempt;  ///< names the move that it belongs to, and where that starts
    };

    /// Without clouds it plans no jump in the air.
    route_planner(const content& loaded, destination goal, bool clouds = true);

    /// The next stretch of the way, for a player who stands or swims; empty when there is no getting nearer just now.
    std::vector<planned_step> plan(world& live, bool always_runs);
    /// That did not go as planned, so the next plan prefers something else.
    void blame(int attempt) { ++failures_[attempt]; }

    /// Whether falling straight down from here ends on something.
    static bool has_floor_below(const tovan& hero);

private:
    struct move;
    struct node;

    void copy_terrain(world& live);
    void measure_distances();
    bool can_pass(int column, int row, int down);
    double distance_from(point at) const;
    std::optional<node> try_move(const node& from, const move& how, bool always_runs);

    destination goal_;
    bool clouds_;
    harness sandbox_;
    room_info stage_;
    std::vector<box> deadly_;
    box allowed_;
    std::map<int, int> failures_;

    int columns_ = 0, rows_ = 0;
    std::vector<int> distances_;  // to the goal as a bird would fly round the walls, per lattice point
};

}  // namespace game
