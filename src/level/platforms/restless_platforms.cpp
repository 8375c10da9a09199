// The platform that spins its rider off, and the one that he steers by jumping.

#include "core/effects/blinking.h"
#include "level/platforms/platform.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/level/platforms.h"

namespace game {

namespace {

// Two separate mechanisms run on timers here. The spinner alternates between a rest, when a
// solidtop spawned in its place bears the player, and a spin, when that footing is gone and a
// touch flings him away. The fixed arrow platform spawns a moving one, which first rises and then
// takes the next of its courses at each landing, until it expires or its rider's head meets a
// solid.
class platformspin final : public platform {
    static constexpr int rest_steps = 100, turns_per_spin = 10;
    static constexpr double spin_pace = 0.5;  // frames per step
    static constexpr double fling = 3;        // pixels per step

    int spintimes = 0;  // turns still to make
    owned<> myspin{this};
    timer rest_ends{this, &platformspin::spin};
    touch meets_player{this, kind::tovan, &platformspin::throw_off};

    void create() override { rest(); }

    void rest() {
        myspin = spawn(kind::solidtop, x, y);
        myspin->set_mask(spr_spinmask);
        frame = frame_speed = 0;
        rest_ends.set(rest_steps);
    }

    void spin() {
        myspin.destroy();
        frame_speed = spin_pace;
        spintimes = turns_per_spin;
    }

    void animation_end() override {
        // The spin is measured in whole animations, not steps: the tenth end brings the count to
        // 0, and rest() puts the footing back.
        if (--spintimes == 0) rest();
    }

    void throw_off(tovan& hero) {
        if (spintimes == 0) return;
        hero.hspeed = hero.x > x + sprite_width() / 2 ? fling : -fling;
        hero.vspeed = hero.y > y ? fling : -fling;
        hero.jumpnow = jump_phase::spent;
    }
};

/// Rises from its spawner, and takes its next course at every landing.
class arrowplatform_move final : public blinking<platform> {
    static constexpr double flying_speed = 0.5;  // pixels per step
    static constexpr int turn_steps = 4, steady_steps = 1300, life_steps = 1500;

    enum picture { spawner, turning, arrow_up, arrow_left, arrow_right };
    struct course {
        double direction;
        picture shown;
    };
    static constexpr auto courses =
        std::to_array<course>({{90, arrow_up}, {180, arrow_left}, {90, arrow_up}, {0, arrow_right}});
    // take_next_course() adds one before it looks, so these are the entries ahead of the wanted
    // ones. Facing left gives 0, then 1, which is left; facing right gives 2, then 3, which is
    // right. After 3 comes 0 again.
    static constexpr std::size_t before_left = 0, before_right = 2;

    std::optional<std::size_t> leg;  // of `courses`; none before the first landing
    // True from the start, so a player who is on it when it appears must leave before standing
    // there counts as a landing.
    bool occupied = true;
    timer expires{this, &arrowplatform_move::expire};
    timer turn_ends{this, &arrowplatform_move::take_next_course};

    void create() override {
        follow(courses.front());
        faint = 0;
        blinks.set(steady_steps);
        expires.set(life_steps);
    }

    void end_step() override {
        if (!occupied && riding::stood_on(*this)) start_turning();
        if (!player_in({left(), top() - 5, right(), top() + 4})) occupied = false;

        // Found before the carry, but his edges are read after it, so the test is made where he
        // has been taken.
        const tovan* rider = riding::rider_of(*this);
        riding::snap_and_carry(*this);
        if (rider && vspeed < 0 &&
            meets({rider->left(), rider->top() - 1, rider->right(), rider->top()}, kind::solid)) {
            burst();
        }
    }

    void start_turning() {
        occupied = true;
        play(snd_move);
        frame = turning;
        // The old motion goes on for these 4 steps; only the picture changes at once.
        turn_ends.set(turn_steps);
        if (!leg) leg = player()->direct < 0 ? before_left : before_right;
    }

    void take_next_course() {
        leg = (*leg + 1) % courses.size();
        follow(courses[*leg]);
    }

    void follow(const course& next) {
        set_motion(flying_speed, next.direction);
        frame = next.shown;
    }

    void expire() { outside_view() ? destroy() : burst(); }

    void burst() {
        play(snd_bump);
        spawn(kind::smoke, x + 8, y);
        destroy();
    }
};

/// Standing on it calls a new arrow platform, and dismisses the last.
class arrowplatform final : public platform {
    static constexpr int pause_steps = 15;

    handle<> myplat;
    timer pause{this};

    void step() override {
        // Without the pause, standing here would replace the platform at every step; in 15 steps
        // the new one rises 7.5 pixels.
        if (pause.running() || !riding::stood_on(*this)) return;
        myplat.destroy();
        myplat = spawn(kind::arrowplatform_move, x, y);
        pause.set(pause_steps);
    }
};

}  // namespace

void add_restless_platforms(catalogue& kinds) {
    // Not a solidtop itself, since its footing has to vanish for the spin.
    kinds.add<platformspin>(kind::platformspin).sprite(spr_platformspin);
    kinds.add<arrowplatform>(kind::arrowplatform).sprite(spr_arrowplatform).counts_as(kind::solidtop);
    kinds.add<arrowplatform_move>(kind::arrowplatform_move).sprite(spr_arrowplatform).counts_as(kind::solidtop);
}

}  // namespace game
