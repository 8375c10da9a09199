// The sun lion, who circles in an upper corner of the view and swoops across to the other.

#include "enemies/habits/player_range.h"
#include "enemies/protocols/enemyparent.h"

#include "names/sprites/enemies/sky.h"

namespace game {

namespace {

struct corner {
    point place;  ///< in the view
    int sense;    ///< 1 circles counter-clockwise there; the swoop from it bends the other way
};
constexpr std::array<corner, 2> corners{{{{288, 48}, 1}, {{80, 48}, -1}}};

/// The sun's unseen guide. Its position is a place in the view, not in the room.
class angrysun_movement final : public actor, public player_range {
    static constexpr double flight_speed = 4;                  // pixels per step
    static constexpr double circle_turn = 15, swoop_turn = 2;  // degrees per step
    static constexpr int first_wait = 10, circle_steps = 120, pause_steps = 15, swoop_steps = 90;

    std::size_t at_corner = 0;
    double turn = 0;
    timer arrives{this, &angrysun_movement::circle};
    timer circle_ends{this, &angrysun_movement::pause};
    timer pause_ends{this, &angrysun_movement::swoop};

    void create() override {
        span_the_room(*this);
        arrives.set(first_wait);
    }

    void step() override {
        if (turn != 0) set_direction(direction() + turn);
    }

    void rest() { hspeed = vspeed = turn = 0; }
    void take_corner() { move_to(corners[at_corner].place.x, corners[at_corner].place.y); }

    void dive(double bend) {
        set_motion(flight_speed, 270);
        turn = bend * corners[at_corner].sense;
    }

    void circle() {
        rest();
        if (!in_range(player())) return arrives.set(1);
        take_corner();
        dive(circle_turn);
        circle_ends.set(circle_steps);
    }

    void pause() {
        rest();
        take_corner();
        pause_ends.set(pause_steps);
    }

    void swoop() {
        dive(-swoop_turn);
        at_corner = 1 - at_corner;
        arrives.set(swoop_steps);
    }
};

class angrysun final : public enemyparent, public player_range {
    owned<> guide{this};

    void create() override {
        span_the_room(*this);
        hardness = armour::immune;
        stomp = landing::unstompable;
        frame_speed = walking_pace;
    }

    /// Not in Create, which comes before the room has given it its range.
    void room_start() override { summon_guide(); }

    void summon_guide() {
        guide = spawn(kind::angrysun_movement, corners[0].place.x, corners[0].place.y);
        guide->as<player_range>()->take_range_of(*this);
    }

    void step() override {
        if (!guide.exists()) summon_guide();
        if (guide.wake()) move_to(view().x + guide->x, view().y + guide->y);
    }
};

}  // namespace

void add_angrysun(catalogue& kinds) {
    with_range(kinds.add<angrysun>(kind::angrysun).sprite(spr_angrysun).depth(-1).counts_as(kind::enemyparent));
    kinds.add<angrysun_movement>(kind::angrysun_movement).invisible();
}

}  // namespace game
