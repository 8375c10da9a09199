// The pelican who spits eggs. The player rides one, pulls it up and throws it back.

#include "names/sprites/enemies/bosses/nemmik.h"

#include "enemies/bosses/pacing.h"
#include "enemies/protocols/nimbrelenemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

class nemmik final : public pacing_boss {
public:
    nemmik() : pacing_boss(reach, spr_nemmik_hurt) {}

private:
    static constexpr int reach = 48;  // pixels that it paces to the left of its place
    static constexpr int first_spit_steps = 10, spit_steps = 200;
    static constexpr double egg_speed = 2;  // pixels per step

    timer next_spit{this, &nemmik::spit};
    timer next_hop{this, &nemmik::jump};

    void wake() override {
        // The base's wake comes first, to open the boss to hits and start it walking. All this
        // runs again after each hit, which restarts both timers.
        pacing_boss::wake();
        show(spr_nemmik, walking_pace);
        next_spit.set(first_spit_steps);
        next_hop.set(first_pacing_hop_steps);
    }

    void step() override {
        pacing_boss::step();
        // Ends the freeze that jump puts on the animation, once he is back on the ground.
        if (vulnerable() && standing()) frame_speed = walking_pace;
    }

    void jump() {
        // Returning before the timer is set ends the chain of hops; the next wake begins it again.
        // The same goes for spit.
        if (hurt()) return;
        hop(pacing_hop);
        frame_speed = 0;
        next_hop.set(pacing_hop_steps);
    }

    void spit() {
        if (hurt()) return;
        show(spr_nemmik_shoot, walking_pace);
        // Starts the spitting animation from its beginning; animation_end then puts the walking
        // sprite back.
        frame = 0;
        spawn(kind::nemmik_egg, x, y + 6).hspeed = egg_speed * direct;
        play(snd_spit);
        next_spit.set(spit_steps);
    }

    void animation_end() override {
        if (sprite() == spr_nemmik_shoot) set_sprite(spr_nemmik);
    }

    void dying() override {
        // The base leaves the corpse, then the eggs still in the room turn to smoke.
        pacing_boss::dying();
        dispel(kind::nemmik_egg);
    }
};

class nemmik_egg final : public nimbrelenemyparent {
    void create() override {
        hardness = armour::shotproof;
        // The top is what lets the player ride the egg.
        add_top();
    }

    void step() override {
        face_its_way();
        // Eggs have no timer, so leaving the view is what clears them away.
        if (outside_view()) destroy();
    }
};

}  // namespace

void add_nemmik(catalogue& kinds) {
    kinds.add<nemmik>(kind::nemmik).sprite(spr_nemmik).counts_as(kind::bossparent);
    kinds.add<nemmik_egg>(kind::nemmik_egg).sprite(spr_nemmik_egg).depth(1).counts_as(kind::nimbrelenemyparent);
}

}  // namespace game
