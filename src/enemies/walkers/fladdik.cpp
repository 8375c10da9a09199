// The fladdik: a bat that hangs from a ceiling, swoops at a player below, and climbs to the next ceiling.

#include "names/sprites/enemies/fladdik.h"

#include "enemies/habits/homing.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

class fladdik final : public facing_enemy {
    static constexpr int first_rest = 200, rest_steps = 120, watch_steps = 60, drop_steps = 2;
    static constexpr double swoop_speed = 4, flying_speed = 1;         // pixels per step
    static constexpr double fastest_climb = -2, floor_rebound = -0.5;  // pixels per step
    static constexpr double lift = -0.1;                               // pixels per step, per step
    static constexpr int grip_depth = 5;                               // pixels into a ceiling

    timer next_look{this, &fladdik::try_swoop};
    timer dropped{this, &fladdik::spread_wings};

    void create() override {
        frame_speed = walking_pace;
        next_look.set(first_rest);
    }

    void try_swoop() {
        const tovan* hero = player();
        // y grows downward, so this means the player is not below. It looks again after 60 steps.
        if (!hero || hero->y <= y) return next_look.set(watch_steps);
        vspeed = swoop_speed;
        y += 1;
        set_sprite(spr_fladdik_fly);
        play(snd_fladdik);
        // For the first 2 steps it drops straight down; spread_wings() then adds the sideways
        // speed.
        dropped.set(drop_steps);
    }

    void spread_wings() { hspeed = flying_speed * direct; }

    void gravitystep() override {
        if (vspeed < 0) {
            const instance* ceiling = first_in(area(left(), top(), right(), top() + vspeed), kind::solid);
            // For a ceiling whose bottom() is 100, it grips when y is above 95 and is then placed
            // at 101. At 95 or less it is too deep in and flies on.
            if (ceiling && y > ceiling->bottom() - grip_depth) hang_from(*ceiling);
            // After hang_from() the speed is 0, which this leaves alone.
            vspeed = std::max(vspeed, fastest_climb);
        }

        // Hanging is recognised by having no gravity and something solid overhead; then it only
        // turns to the player. Otherwise the lift applies, which bends a swoop at speed 4 upward
        // after about 40 steps, some 80 pixels down.
        if (gravity == 0 && meets({left(), top() - 1, right(), top()}, kind::solid)) {
            face_player(*this);
        } else {
            gravity = lift;
        }

        const box below = area(left(), bottom(), right(), bottom() + vspeed);
        // A floor or slope within the next step's travel ends the dive early and starts the climb.
        if (meets(below, kind::solidtop) || meets(below, kind::slopeparent)) vspeed = floor_rebound;
    }

    void hang_from(const instance& ceiling) {
        y = ceiling.bottom() + 1;
        halt();
        set_sprite(spr_fladdik);
        next_look.set(rest_steps);
    }

    void outside_room() override { destroy(); }
};

}  // namespace

void add_fladdik(catalogue& kinds) {
    kinds.add<fladdik>(kind::fladdik).sprite(spr_fladdik).counts_as(kind::deactenemyparent);
}

}  // namespace game
