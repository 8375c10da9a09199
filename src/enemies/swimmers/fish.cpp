// Fish: the perch that leaps, the catfish that sleeps, the pike that follows, and the skeleton that just swims.

#include "enemies/habits/bobbing.h"
#include "enemies/habits/homing.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/swimmers.h"

namespace game {

namespace {

class bobbing_fish : public enemyparent {
protected:
    /// A slope is a shore to a fish. It looks that many steps ahead.
    void turn_at_slope(int steps_ahead) {
        const int front = hspeed > 0 ? right() : left();
        if (meets(spot(front + steps_ahead * hspeed, bottom()), kind::slopeparent)) hspeed = -hspeed;
    }

    bobbing bob;

private:
    void draw() override { screen().sprite(sprite(), frame, x, y + bob.offset(), {.xscale = 1.0 * direct}); }
};

/// Swims along a line. Close under the surface it leaps at a player above, and on land it flops.
class gilpetgilpet final : public bobbing_fish {
public:
    explicit gilpetgilpet(landing landed_on) { stomp = landed_on; }

private:
    static constexpr double leap = -5, first_flop = -4, flop = -3, sinking_speed = 1;  // pixels per step
    static constexpr double light_gravity = 0.125;                                     // pixels per step, per step
    static constexpr double cruising_depth = 16, deepest_leap = 40;                    // pixels below the surface
    static constexpr double leap_range = 56, lowest_prey = 32;                         // pixels beside and above it

    enum class phase { swimming, leaping, heading_for_water };
    phase now = phase::swimming;
    double swim_line = 0;

    void create() override {
        start_as_walker();
        swim_line = y;
    }

    void step() override {
        bob.advance(now == phase::swimming && std::round(y) == swim_line);
        enemyparent::step();
        if (standing() && now != phase::swimming) vspeed = flop;
        gravity = now == phase::swimming ? 0 : light_gravity;
        if (now == phase::leaping && vspeed > 0) now = phase::heading_for_water;

        const instance* water = touching(kind::swim);
        if (!water) {
            if (now == phase::swimming) vspeed = first_flop;
            now = phase::heading_for_water;
        } else if (now == phase::swimming) {
            swim();
        } else if (now == phase::heading_for_water) {
            now = phase::swimming;
            swim_line = water->y + cruising_depth;
        }
    }

    void swim() {
        if (y < swim_line) {
            vspeed = sinking_speed;
        } else if (y > swim_line) {
            y = swim_line;
            vspeed = 0;
        }
        turn_at_slope(2);
        if (!sees_prey()) return;
        vspeed = leap;
        hspeed = walking_speed * side_of_player();
        now = phase::leaping;
    }

    bool sees_prey() const {
        const tovan* hero = player();
        return hero && std::abs(hero->x - x) < leap_range && hero->y < y - lowest_prey &&
               !touching(kind::swim, 0, -deepest_leap) && !touching(kind::solid, 0, -deepest_leap);
    }
};

/// Keeps its height, in water or out of it.
class level_swimmer : public bobbing_fish {
public:
    level_swimmer() { hardness = armour::shotproof; }

private:
    void begin_step() override { bob.advance(); }
    void gravitystep() override { turn_at_slope(0); }
    void outside_room() override { destroy(); }
};

class fishbone final : public level_swimmer {
    void create() override { start_as_walker(); }
};

class glabbert final : public level_swimmer {
    void create() override {
        stomp = landing::unstompable;
        frame_speed = 0.3;
    }

    void step() override {
        walk_and_rebound(*this);
        if (const tovan* hero = player(); hero && hero->x != x) home_on_player(*this);
    }
};

/// Sleeps on the bottom, and chases the player for as long as he is near.
class morwishfish final : public facing_enemy {
    static constexpr box hearing{-88, -80, 88, 96};  // relative to its position
    static constexpr double push_off = -1;           // pixels per step

    bool chase = false;

    void create() override { frame_speed = walking_pace; }

    void step() override {
        walk_and_rebound(*this);
        if (!chase && hears_player()) {
            chase = true;
            set_sprite(spr_morwishfish);
        }
        if (!chase) return;
        pursue();
        if (!hears_player()) fall_asleep();
    }

    void outside_room() override { destroy(); }

    bool hears_player() const { return player_in(hearing.shifted(pixel(x), pixel(y))); }

    void pursue() {
        if (standing()) vspeed = push_off;
        gravity = 0;
        home_on_player(*this);
        if (const tovan* hero = player()) vspeed = homed(vspeed, hero->y > y ? 1 : -1);
        frame_speed = speed() / 4;
    }

    void fall_asleep() {
        chase = false;
        set_sprite(spr_morwishfish_sleep);
        frame_speed = walking_pace;
        hspeed = 0;
        gravity = body_gravity;
    }
};

}  // namespace

void add_fish(catalogue& kinds) {
    kinds.add<gilpetgilpet>(kind::gilpetgilpet, landing::stomps).sprite(spr_gilpet).counts_as(kind::deactenemyparent);
    kinds.add<gilpetgilpet>(kind::spikedgilpet, landing::spiky).sprite(spr_spikedgilpet).counts_as(kind::gilpetgilpet);
    kinds.add<morwishfish>(kind::morwishfish).sprite(spr_morwishfish_sleep).counts_as(kind::deactenemyparent);
    kinds.add<glabbert>(kind::glabbert).sprite(spr_glabbert).counts_as(kind::deactenemyparent);
    kinds.add<fishbone>(kind::fishbone).sprite(spr_fishbone).counts_as(kind::deactenemyparent);
}

}  // namespace game
