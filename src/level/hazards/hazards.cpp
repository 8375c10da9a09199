// Dangers that no attack removes.

#include "names/sprites/level/hazards.h"

#include "core/protocols/plain_hazard.h"
#include "level/kinds.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/core/masks.h"

namespace game {

namespace {

constexpr int cell = 16;             // pixels
constexpr double idle_speed = 0.15;  // frames per step

/// A solid pot, and in the cell above it jaws that only the shoe can stand in.
class gubbick final : public actor {
    void create() override {
        frame_speed = idle_speed;
        spawn(kind::hurtsolid, x, y - cell);
    }
};

class wobbrin final : public actor {
    void create() override {
        frame_speed = idle_speed;
        spawn(kind::hurtsolid2, x, y);
    }
};

/// Kills outright. One instance may be scaled to a whole pool.
class lava final : public actor {
    touch meets_player{this, kind::tovan, &lava::burn};

    void create() override { frame_speed = idle_speed; }
    void burn(tovan& hero) { hero.die(); }

    void draw() override {
        for (int cell_x = left(); cell_x < right(); cell_x += cell) {
            const bool open_above = !meets(spot(cell_x, top() - 1), kind::lava);
            for (int cell_y = top(); cell_y < bottom(); cell_y += cell) {
                screen().sprite(open_above && cell_y == top() ? spr_lava : spr_lava_deep, frame, cell_x, cell_y);
            }
        }
    }
};

/// Shakes loose when the player passes below, and then falls through everything.
class fallingspike final : public plain_hazard {
    static constexpr int reach = 80;  // pixels to either side of its middle
    static constexpr int shaking_steps = 80;
    static constexpr double falling_gravity = 0.25, top_speed = 4;

    bool triggered = false;
    owned<> mysolid{this};
    timer drops{this, &fallingspike::drop};

    void create() override { mysolid = spawn(kind::solid, x, y); }

    void step() override {
        if (triggered) {
            vspeed = std::min(vspeed, top_speed);
            if (outside_view()) destroy();
        } else if (const tovan* hero = player(); hero && hero->y > y && std::abs(hero->x - (x + cell / 2)) < reach) {
            triggered = true;
            frame_speed = 1;
            drops.set(shaking_steps);
        }
    }

    void drop() {
        mysolid.destroy();
        gravity = falling_gravity;
        frame = frame_speed = 0;
    }
};

}  // namespace

void add_hazards(catalogue& kinds) {
    constexpr int over_what_swims = -1;
    kinds.add<gubbick>(kind::gubbick).sprite(spr_gubbick).counts_as(kind::solid);
    kinds.add<wobbrin>(kind::wobbrin).sprite(spr_wobbrin);
    kinds.add<plain_hazard>(kind::hurtsolid2).sprite(spr_cellmask).invisible();
    kinds.add<lava>(kind::lava).sprite(spr_lava).depth(over_what_swims);
    kinds.add<fallingspike>(kind::fallingspike).sprite(spr_fallingspike);
}

}  // namespace game
