// What the badger brothers throw. The roaming snails fire the same witch-fire.

#include "core/protocols/plain_hazard.h"
#include "core/protocols/shot_targets.h"
#include "core/shots/boomerang_path.h"
#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/enemies/mekkars.h"

namespace game {

namespace {

// Moves three thrown weapons: a hammer in an arc, a boomerang steered by a path object of its own,
// and a fire that bounces or flies level. Throwers set hspeed on a weapon after spawning it, so
// code that depends on the direction runs in step() and not in create(). The fire ends either in
// burst(), with smoke and a sound, or in a plain destroy().
class mekkarhammer final : public plain_hazard {
    static constexpr double lob = -4.5;    // pixels per step
    static constexpr double weight = 0.2;  // pixels per step, per step

    void create() override {
        frame_speed = 0.15;
        gravity = weight;
        // Against a weight of 0.2 this climbs for about 22 steps and 50 pixels.
        vspeed = lob;
    }

    void step() override {
        if (hspeed < 0) xscale = -1;
        // Only the lower edge counts, so a hammer that rises out of the top of the view can still
        // come down again.
        if (y > view().y + view().height) destroy();
    }
};

class boomerang final : public passing_hazard {
    boomerang_path flight;

    void create() override { frame_speed = 0.3; }

    void step() override {
        flight.steer(*this);
        passing_hazard::step();
    }
};

enum class course { bouncing, level };

/// It burns until it meets a wall, the player or ice, or leaves the view.
class mekkarfire final : public physicsparent, public burstable {
public:
    explicit mekkarfire(course flies) : flies_(flies) {}

private:
    static constexpr double bounce = -2.5;  // pixels per step

    course flies_;
    touch meets_player{this, kind::tovan, &mekkarfire::burn};

    void create() override {
        frame_speed = 0.15;
        play(snd_fireball);
    }

    void step() override {
        if (wallturn()) return burst();
        gravitystep();
        if (flies_ == course::level) {
            // Has to follow gravitystep(), so that no gravity set there is left to bend a level
            // flight.
            gravity = 0;
        } else if (standing()) {
            hop(bounce);
        }
        if (outside_view()) return destroy();

        // The loop runs on after destroy(), so every coin in reach melts in the same step.
        for (instance& ice : all_in(melting_reach(bounds()), kind::icecoin)) {
            ice.as<meltable>()->melt();
            destroy();
        }
    }

    void burn(tovan& hero) {
        hero.takehit();
        burst();
    }

    void burst() override {
        play(snd_bump);
        spawn(kind::smoke, x - 8, y);
        destroy();
    }
};

}  // namespace

void add_brothers_weapons(catalogue& kinds) {
    kinds.add<mekkarhammer>(kind::mekkarhammer).sprite(spr_mekkarhammer).depth(-2);
    kinds.add<boomerang>(kind::boomerang).sprite(spr_boomerang).depth(-2);
    kinds.add<mekkarfire>(kind::mekkarfire, course::bouncing).sprite(spr_mekkarfire).depth(-2);
    kinds.add<mekkarfire>(kind::mekkarfire2, course::level).sprite(spr_mekkarfire).depth(-2);
}

}  // namespace game
