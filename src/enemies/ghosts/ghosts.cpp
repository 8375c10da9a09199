// The lanterns of the haunted houses.

#include <numbers>
#include <utility>

#include "enemies/ghosts/lantern.h"
#include "enemies/habits/placement.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

/// Goes for the player behind his back, and rests a moment after every change of mind.
class stalker : public lantern {
protected:
    void create() override { rest(); }

    void rest() { resting.set(rest_steps); }
    bool ready() const { return !resting.running(); }
    const tovan* watched_player() const { return ready() && !outside_view() ? player() : nullptr; }

    void set_off() {
        const tovan* hero = player();
        set_motion(chase_speed, hero ? direction_to(position(), hero->position()) : direction());
    }

    void pursue(const tovan& hero) {
        turn_towards_direction(direction_to(position(), hero.position()), sharpest_turn);
        face(hero);
    }

private:
    static constexpr int rest_steps = 8;
    static constexpr double chase_speed = 1;    // pixels per step
    static constexpr double sharpest_turn = 8;  // degrees per step

    timer resting{this};
};

/// Pretends to doze for as long as it is looked at.
class hovlin final : public stalker {
public:
    hovlin(armour resists, sound_id laugh, sprite_id flame) : laugh_(laugh), flame_(flame) { hardness = resists; }

private:
    void step() override {
        const tovan* hero = watched_player();
        const bool was_chasing = frame == awake_frame;
        if (hero && player_looks_away(*hero)) {
            frame = awake_frame;
            if (!was_chasing) {
                play(laugh_);
                set_off();
            }
            pursue(*hero);
        } else {
            frame = shut_frame;
            set_speed(0);
            if (was_chasing) rest();
        }
    }

    void draw() override {
        draw_flame(flame_);
        draw_facing_in_place(direct);
    }

    sound_id laugh_;
    sprite_id flame_;
};

/// Folds into a box that can be stood on, wherever the player's look catches it.
class blockhovlin final : public stalker {
    static constexpr int block_frame = 0, changing_frame = 1, ghost_frame = 2;
    static constexpr int change_steps = 4;
    static constexpr int shy_distance = 16;  // pixels; it stays a block while he is this near

    bool movenow = false;
    owned<> mysolid{this};
    timer unfolds{this, &blockhovlin::become_ghost};
    timer folds{this, &blockhovlin::become_block};

    void create() override {
        stalker::create();
        become_block();
    }

    void step() override {
        if (!ready()) return;
        const box beside_or_on{left() - shy_distance, top() - shy_distance, right() + shy_distance, bottom()};
        if (frame == block_frame && player_in(beside_or_on)) return;

        const tovan* hero = watched_player();
        const bool movenowprev = std::exchange(movenow, hero && player_looks_away(*hero));
        if (movenow != movenowprev) {
            rest();
            frame = changing_frame;
            set_speed(0);
            (movenow ? unfolds : folds).set(change_steps);
        }
        if (movenow) pursue(*hero);
    }

    void become_ghost() {
        frame = ghost_frame;
        mysolid.destroy();
        set_off();
    }

    void become_block() {
        frame = block_frame;
        mysolid = spawn(kind::solid, x, y);
    }

    void draw() override {
        if (frame == ghost_frame) draw_flame(spr_ghostflame);
        draw_facing_in_place(direct);
    }
};

/// Creeps along the floor, and turns well before an edge.
class stretchhovlin final : public lantern {
    static constexpr int look_ahead = 6;  // pixels

    void create() override { start_as_walker(); }

    void step() override {
        enemyparent::step();
        const int ahead = hspeed > 0 ? right() + look_ahead : left() - look_ahead;
        if (!meets(column(ahead, bottom() - 1, bottom() + 15), kind::solidtop, fit::box)) hspeed = -hspeed;
    }
};

/// Drifts sideways in a wave.
class gantho final : public lantern {
    static constexpr int wave_height = 16;   // pixels, before the overshoot
    static constexpr double first_sink = 1;  // pixels per step
    static constexpr double pull = 0.1;      // pixels per step, per step
    static constexpr int sinking_frame = 0, rising_frame = 1;

    void create() override {
        vspeed = first_sink;
        wakes.set(steps_to_wake);
    }

    void wake() override {
        lantern::wake();
        direct = side_of_player();
    }

    void step() override {
        if (y > ystart + wave_height) {
            vspeed -= pull;
        } else if (y < ystart) {
            vspeed += pull;
        }
        frame = vspeed < 0 ? rising_frame : sinking_frame;
    }

    void outside_room() override { destroy(); }
};

/// Circles the place where it was made.
class hovlincircle_hovlin final : public lantern {
public:
    double trig = 0;  ///< radians, clockwise on the screen
    int sense = 1;

private:
    static constexpr double radius = 72;           // pixels
    static constexpr double turning_speed = 0.02;  // radians per step

    void create() override { frame = awake_frame; }

    void step() override {
        trig += turning_speed * sense;
        move_to(xstart + radius * std::cos(trig), ystart + radius * std::sin(trig));
        if (const tovan* hero = player()) face(*hero);
    }
};

/// Leaves a ring of lanterns with a gap to slip through.
class hovlincircle final : public actor {
    static constexpr int places = 12, lanterns = 10;

    void room_start() override {
        for (int place = 0; place < lanterns; ++place) {
            auto& ghost = spawn(kind_of<hovlincircle_hovlin>{kind::hovlincircle_hovlin}, x, y);
            ghost.trig = 2 * std::numbers::pi * place / places;
            ghost.sense = placed_on_grid(*this, 32, 16) ? 1 : -1;
        }
        destroy();
    }
};

}  // namespace

void add_ghosts(catalogue& kinds) {
    kinds.add<hovlin>(kind::hovlin, armour::shotproof, snd_hovlin, spr_ghostflame)
        .sprite(spr_hovlin)
        .counts_as(kind::deactenemyparent);
    kinds.add<hovlin>(kind::bighovlin, armour::heavy, snd_hovlin2, spr_ghostflame_big)
        .sprite(spr_bighovlin)
        .counts_as(kind::deactenemyparent);
    kinds.add<blockhovlin>(kind::blockhovlin).sprite(spr_blockhovlin).counts_as(kind::deactenemyparent);
    kinds.add<stretchhovlin>(kind::stretchhovlin).sprite(spr_stretchhovlin).counts_as(kind::deactenemyparent);
    kinds.add<gantho>(kind::gantho).sprite(spr_gantho).counts_as(kind::deactenemyparent);
    kinds.add<hovlincircle>(kind::hovlincircle).invisible();
    // A ring would lose its shape if some of it slept.
    kinds.add<hovlincircle_hovlin>(kind::hovlincircle_hovlin).sprite(spr_hovlin_ring).counts_as(kind::enemyparent);
}

}  // namespace game
