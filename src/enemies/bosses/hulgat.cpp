// The mill wheel with four fire newts riding on it. A bump from below knocks each off its platform.

#include "names/sprites/enemies/bosses/hulgat.h"

#include "core/physics/riding.h"
#include "core/protocols/plain_hazard.h"
#include "enemies/bosses/bossparent.h"
#include "enemies/habits/bumped_from_below.h"
#include "enemies/habits/homing.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

// Together these make a circle of just under the wheel's radius.
constexpr double rim_speed = 0.75;     // pixels per step
constexpr double rim_turn = -0.89625;  // degrees per step
constexpr int radius = 48;

// Platforms and newts start with the same speed and heading and each turn once per step, which
// keeps a newt 32 pixels above its platform without either following the other.
void turn_with_the_wheel(instance& part) { part.set_direction(part.direction() + rim_turn); }

/// A bump from below knocks its newt off.
class hulgat_platform final : public bumped_from_below<actor> {
    void step() override {
        // The watched strip is one pixel high, right under the platform and as wide as it is.
        watch_from_below({left(), bottom(), right(), bottom() + 1});
        turn_with_the_wheel(*this);
    }

    void end_step() override { riding::snap_carry_and_push(*this); }
    void draw() override { screen().sprite(sprite(), 0, x, y - raised()); }
};

class hulgat final : public actor {
    static constexpr double spin = -0.8;  // degrees per step
    static constexpr int rider_height = 32;

    void create() override {
        // The heading is the tangent at each spoke: the part at 90 degrees sets off at heading 0,
        // the one at 180 at heading 90. The platform is spawned before its newt, because the newt
        // looks for it in create.
        for (const double spoke : {90, 180, 0, 270}) {
            const point at = polar(radius, spoke);
            const double heading = spoke - 90;
            spawn(kind::hulgat_platform, x + at.x, y + at.y).set_motion(rim_speed, heading);
            spawn(kind::hulgat_enemy, x + at.x, y + at.y - rider_height).set_motion(rim_speed, heading);
        }
    }

    void step() override { angle += spin; }
};

class hulgat_enemy final : public bossparent {
public:
    hulgat_enemy() : bossparent(landing::unstompable) { direct = 1; }

private:
    static constexpr int asleep_frame = 0, awake_frame = 1, breathing_frame = 2;
    static constexpr int rest_steps = 60, most_extra_steps = 40, breath_steps = 8;

    handle<hulgat_platform> myplatform;
    timer next_breath{this, &hulgat_enemy::breathe};
    timer breath_ends{this, &hulgat_enemy::watch};

    void create() override {
        // The platform's origin lies 32 pixels below the newt's, so a point 40 below falls 8
        // pixels past that origin. If nothing is found the handle stays empty, and step then never
        // sees a bump.
        if (instance* under = first_in(spot(x, y + 40), kind::hulgat_platform))
            myplatform = under->as<hulgat_platform>();
    }

    void wake() override {
        // There is no call to fight here, so the newt stays immune and unstompable while awake;
        // the bump is what brings it down.
        watch();
        // A draw below 1, such as 0.4, is raised to 1, so the first breath is at least a step
        // away.
        next_breath.set(std::max(1.0, random().below(most_extra_steps)));
    }

    void watch() { frame = awake_frame; }

    void breathe() {
        spawn(kind::hulgat_fire, x, y);
        frame = breathing_frame;
        // The next breath comes 60 to just under 100 steps later, well after the 8 steps of the
        // open mouth.
        next_breath.set(rest_steps + random().below(most_extra_steps));
        breath_ends.set(breath_steps);
    }

    void step() override {
        if (myplatform && myplatform->bumped()) return fall_off();
        if (frame != asleep_frame) face_player(*this);
    }

    void end_step() override { turn_with_the_wheel(*this); }

    void fall_off() {
        play(snd_kick);
        // The newt still counts itself here, so 1 means that it is the last. Asking after killed
        // would miss it.
        if (count(kind::hulgat_enemy) == 1) {
            play(snd_magic);
            defeated();
        }
        killed();
    }

    // Replaces the base's count of three hits: one call is enough. Whether the fight is won is
    // settled in fall_off, not here.
    void killed() override {
        if (destroyed()) return;
        spawn(kind::enemy_dead, std::round(x), std::round(y + 16)).set_sprite(sprite());
        destroy();
    }
};

class hulgat_fire final : public passing_hazard {
    static constexpr double flight_speed = 2;  // pixels per step

    void create() override {
        const tovan* hero = player();
        // Aimed once, at birth; it does not follow the player afterwards. With no player it takes
        // a random heading.
        set_motion(flight_speed, hero ? direction_to(position(), hero->position()) : random().below(360));
        frame_speed = 0.15;
        if (hspeed > 0) xscale = -1;
    }
};

}  // namespace

void add_hulgat(catalogue& kinds) {
    kinds.add<hulgat>(kind::hulgat).sprite(spr_hulgat).depth(30);
    kinds.add<hulgat_platform>(kind::hulgat_platform).sprite(spr_hulgat_platform).depth(1).counts_as(kind::solidtop);
    kinds.add<hulgat_enemy>(kind::hulgat_enemy).sprite(spr_hulgat_enemy).counts_as(kind::bossparent);
    kinds.add<hulgat_fire>(kind::hulgat_fire).sprite(spr_hulgat_fire).depth(-2);
}

}  // namespace game
