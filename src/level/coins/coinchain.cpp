/*
 * Runs a steerable head that moves one pixel per step and leaves a coin or a brick in each cell it
 * enters. Keys are read at the end of every step but only stored; the turn itself waits for the
 * next cell, which keeps the trail on the grid. The head's own sprite records whether the switch
 * time is running, and so decides what is laid. It ends at an obstacle, at a slope, outside the
 * room or when its time is up.
 */
#include "core/level/levelmanager.h"
#include "core/player/tovan.h"
#include "level/coins/coins.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/level/bricks.h"
#include "names/sprites/level/coins.h"

namespace game {

namespace {

/// The head of a trail of coins, or of bricks during the switch time, that the arrow keys steer from cell to cell.
class coinchain final : public actor {
    static constexpr int cell = 16;  // pixels, and so steps
    // That is 32 * 16 + 1 = 513 steps. The extra step lets the cell entered at step 512 still get
    // its piece of trail.
    static constexpr int life_steps = 32 * cell + 1;
    static constexpr double up = 90, down = 270;

    struct steering {
        key_code key;
        double direction;
    };
    // The first pressed key in this order wins, so up beats right when both are held.
    static constexpr auto controls =
        std::to_array<steering>({{keys::up, up}, {keys::down, down}, {keys::left, 180}, {keys::right, 0}});

    double nextdir = up;
    timer next_cell{this, &coinchain::enter_cell};
    timer ends{this, &coinchain::destroy};
    touch meets_slope{this, kind::slopeparent, &coinchain::destroy};

    void create() override {
        play(snd_sprout);
        frame_speed = coin_frame_speed;
        set_motion(1, up);
        next_cell.set(cell);
        ends.set(life_steps);
    }

    void enter_cell() {
        depth = -2;  // it has left its block
        // Rounding removes any drift from the grid: an x of 47.6 gives 2.975 cells, which becomes
        // 3 and puts the head at 48.
        move_to(std::round(x / cell) * cell, std::round(y / cell) * cell);
        set_direction(nextdir);
        lay_trail();

        const point ahead = polar(cell, nextdir);
        // The test point is the middle of the next cell. Going down from y = 48 it lies at 48 + 8
        // + 16 = 72, and there the kind solidtop is tested instead of solid.
        if (meets(spot(x + 8 + ahead.x, y + 8 + ahead.y), nextdir == down ? kind::solidtop : kind::solid)) destroy();
        next_cell.set(cell);
    }

    void lay_trail() {
        if (sprite() != spr_coin) {
            spawn(kind::brick, x, y).frame = frame;
        } else if (!meets(spot(x + 8, y + 8), kind::coin)) {
            spawn(kind::coin, x, y).frame = frame;
        }
    }

    void end_step() override {
        const levelmanager* level = manager();
        set_sprite(level && level->switchon ? spr_brick : spr_coin);
        const auto pressed = std::ranges::find_if(controls, [&](steering each) { return key_pressed(each.key); });
        if (pressed != controls.end()) nextdir = pressed->direction;
    }

    void outside_room() override { destroy(); }
};

}  // namespace

void add_coinchain(catalogue& kinds) { kinds.add<coinchain>(kind::coinchain).sprite(spr_coin).depth(2); }

}  // namespace game
