/*
 * Lets the player ride on an enemy and pull it up as a load. The enemy spawns a separate surface,
 * mytop, and end_step moves it along before it looks for a rider, snaps and carries that rider,
 * and starts a pull if one is possible. Pulling ends in hand_itself_over, which swaps the enemy
 * for a carried instance with the same picture.
 */
#include "enemies/protocols/nimbrelenemyparent.h"

#include "core/physics/riding.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/pull_ups.h"

namespace game {

void nimbrelenemyparent::add_top(kind_id surface) {
    mytop = spawn(surface, left(), y);
    mytop->yscale = 0.5;  // so that it stays clear of its own feet
}

void nimbrelenemyparent::add_heavy_top() {
    mytop = spawn(kind::solidtop, left(), y);
    mytop->xscale = 2;
    isheavy = true;
}

void nimbrelenemyparent::end_step() {
    if (!mytop) return;
    mytop->move_to(left(), pixel(y));

    tovan* rider = riding::rider_of(*this);
    if (!rider) return;
    riding::snap(*this, *rider);
    riding::carry(*this, *rider);
    if (rider->canpull()) startpull(*this, *rider);
}

void nimbrelenemyparent::pulledout(tovan& hero) { hand_itself_over(hero, kind::vegenemy); }

instance& nimbrelenemyparent::hand_itself_over(tovan& hero, kind_id carried) {
    instance& load = hand_over(hero, carried);
    load.set_sprite(sprite());
    load.frame = frame;
    destroy();
    return load;
}

void fragile_load::step() {
    if (held) return;
    // The result is kept so that gravitystep still runs on a step that meets a wall, before
    // standing is asked.
    const bool met_wall = wallturn();
    gravitystep();
    if (met_wall || standing()) strike();
}

namespace {

class vegenemy final : public carryparent {
    void create() override {
        frame_speed = enemyparent::walking_pace;
        yscale = -1;
    }
};

}  // namespace

void add_stand_on_protocol(catalogue& kinds) {
    kinds.add_parent(kind::nimbrelenemyparent).counts_as(kind::enemyparent);
    kinds.add<vegenemy>(kind::vegenemy).sprite(spr_quobbet).depth(-4).counts_as(kind::carryparent);
}

}  // namespace game
