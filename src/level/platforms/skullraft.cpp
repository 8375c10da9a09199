// The raft that crosses lava: a row of segments, led by the rightmost.

#include "level/platforms/platform.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/level/platforms.h"

namespace game {

namespace {

// Links the segments into a chain at creation, each knowing its left neighbour, and lets the one
// with none on its right lead. The leader watches for the player and then for a wall, and passes
// the start and the halt leftward along the chain. Each segment floats or falls by itself, but
// only one carries the player.
class skullraft final : public platform {
    static constexpr kind_of<skullraft> segment{kind::skullraft};
    static constexpr int draught = 4;  // pixels under the surface
    static constexpr double sailing_speed = 1, falling_gravity = 0.25, top_fall = 4;

    handle<skullraft> myleft;
    bool front = false;
    int length = 0;  // pixels of raft behind a front
    bool started = false;

    void create() override {
        frame_speed = idle_pace;
        y += draught;
        myleft = neighbour(-cell);
        // With two segments behind, the probes at -16 and -32 hit and the one at -48 misses, so
        // length becomes 32.
        front = !neighbour(cell);
        while (front && neighbour(-cell - length)) length += cell;
    }

    skullraft* neighbour(int offset) const { return first_in(spot(x + cell / 2 + offset, y + cell / 2), segment); }

    void step() override {
        if (front) lead();
        stay_afloat();
    }

    void lead() {
        if (!started) {
            if (player_in({left() - length, top() - 2, right(), top() + 4})) setoff();
        } else if (hspeed == sailing_speed) {
            if (const instance* wall = first_in(column(right(), top(), bottom()), kind::solid)) moor_at(wall->left());
        }
    }

    void setoff() {
        hspeed = sailing_speed;
        started = true;
        if (myleft) myleft->setoff();
    }

    /// Halts it and all behind it, flush against that x.
    void moor_at(double edge) {
        hspeed = 0;
        // Its own left edge then serves as the wall for the next: with the edge at 160, they stop
        // at 144, 128 and 112.
        x = edge - cell;
        if (myleft) myleft->moor_at(x);
    }

    bool in_lava(int rows) const { return meets({left(), top(), right(), bottom() - rows + 1}, kind::lava); }

    void stay_afloat() {
        // Too deep, it is lifted pixel by pixel until just 4 rows are under; with fewer than 4
        // under, it falls.
        if (in_lava(draught)) {
            while (in_lava(draught + 1)) y -= 1;
            vspeed = gravity = 0;
        } else {
            gravity = falling_gravity;
        }
        vspeed = std::min(vspeed, top_fall);
    }

    void end_step() override {
        const tovan* rider = riding::rider_of(*this);
        if (!rider) return;
        // Standing across two segments he is the rider of both, and one alone may move him.
        for (const instance& other : all_in(around_feet(*rider), segment)) {
            if (!outranks(other)) return;
        }
        riding::snap_and_carry(*this);
    }

    void outside_room() override { destroy(); }
};

}  // namespace

void add_skullraft(catalogue& kinds) {
    kinds.add<skullraft>(kind::skullraft).sprite(spr_skullraft).counts_as(kind::solidtop);
}

}  // namespace game
