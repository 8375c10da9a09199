// Hazards that turn about the place where they were put.

#include "core/protocols/plain_hazard.h"
#include "enemies/habits/placement.h"
#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/rotors.h"

namespace game {

namespace {

constexpr int clockwise = 1, counter_clockwise = -1;
constexpr double flicker_pace = 0.3;  // frames per step

/// A hazard turns clockwise when it is placed on that grid.
int sense_by_place(const instance& pivot, extent grid) {
    return placed_on_grid(pivot, grid.width, grid.height) ? clockwise : counter_clockwise;
}

/// One piece of a hazard. All start straight above the pivot and turn at one rate, which keeps them in line.
template <class Base>
class turning : public Base {
public:
    /// From the pivot, where it is now.
    void swing_out(double radius, int turning_sense) {
        sense = turning_sense;
        this->y -= radius;
        this->hspeed = radius / radius_at_speed_1 * sense;
    }

private:
    static constexpr double turn = 1.7925;  // degrees per step
    static constexpr double radius_at_speed_1 = 32;

    int sense = clockwise;

    void step() override { this->set_direction(this->direction() - turn * sense); }
};

class firebarball final : public turning<plain_hazard> {
    void create() override { frame_speed = flicker_pace; }
};

class firebar final : public actor {
public:
    explicit firebar(int balls) : balls_(balls) {}

private:
    static constexpr int spacing = 8;  // pixels

    int balls_;

    void create() override { frame_speed = flicker_pace; }

    void room_start() override {
        for (int ball = 1; ball <= balls_; ++ball) {
            spawn(kind_of<firebarball>{kind::firebarball}, x, y)
                .swing_out(ball * spacing, sense_by_place(*this, {16, 32}));
        }
    }
};

/// An enemy that circles a hub, with harmless pieces in tow.
class circling_enemy : public turning<enemyparent> {
protected:
    void create() override {
        hardness = armour::immune;
        stomp = landing::unstompable;
        own_sense = sense_by_place(*this, {32, 16});
    }

    instance& add_piece(kind_id piece, double radius) const {
        auto& added = spawn(kind_of<turning<actor>>{piece}, xstart, ystart);
        added.swing_out(radius, own_sense);
        return added;
    }

    void draw() override {
        screen().sprite(spr_rotor_hub, 0, xstart, ystart);
        draw_self();
    }

    int own_sense = clockwise;
};

/// A disc of fire, followed by its afterglow.
class swendle final : public circling_enemy {
    static constexpr double radius = 80, afterglow_alpha = 0.25;
    static constexpr int afterglow_steps = 6;

    timer glows{this, &swendle::add_afterglow};

    void create() override {
        circling_enemy::create();
        frame_speed = flicker_pace;
        swing_out(radius, own_sense);
        glows.set(afterglow_steps);
    }

    void add_afterglow() {
        instance& afterglow = add_piece(kind::swendle_path, radius);
        afterglow.frame_speed = flicker_pace;
        afterglow.alpha = afterglow_alpha;
    }
};

class ballnchain final : public circling_enemy {
    static constexpr double radius = 56;
    static constexpr int link_frame = 1;

    void room_start() override {
        for (const double link_radius : {16, 32}) add_piece(kind::chains, link_radius).frame = link_frame;
        swing_out(radius, own_sense);
    }
};

}  // namespace

void add_turning_hazards(catalogue& kinds) {
    constexpr int over_blocks = -2, in_tow = -1;
    kinds.add<firebar>(kind::firebar, 5).sprite(spr_firebar).depth(in_tow);
    kinds.add<firebar>(kind::firebar_large, 10).sprite(spr_firebar).depth(in_tow);
    kinds.add<firebarball>(kind::firebarball).sprite(spr_firebarball).depth(over_blocks);
    kinds.add<swendle>(kind::swendle).sprite(spr_swendle).depth(over_blocks).counts_as(kind::enemyparent);
    kinds.add<turning<actor>>(kind::swendle_path).sprite(spr_swendle).depth(in_tow);
    kinds.add<ballnchain>(kind::ballnchain).sprite(spr_ballnchain).depth(over_blocks).counts_as(kind::enemyparent);
    kinds.add<turning<actor>>(kind::chains).sprite(spr_ballnchain).depth(in_tow);
}

}  // namespace game
