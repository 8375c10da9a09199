// Statues of Vorrak: the stone one breathes fire, and the golden one hops.

#include "names/sprites/enemies/statues.h"

#include "core/protocols/plain_hazard.h"
#include "enemies/habits/homing.h"
#include "enemies/hoppers/hopper.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

class vorrakstatue final : public actor {
    static constexpr int first_wait = 100, steps_between = 200;
    timer next_breath{this, &vorrakstatue::breathe};

    void create() override { next_breath.set(first_wait); }

    void breathe() {
        // Set before the test below, so that a breath left out does not shift the beat: the turns
        // fall at steps 100, 300, 500 and so on, whether or not fire comes out.
        next_breath.set(steps_between);
        if (!player() || outside_view()) return;
        play(snd_flames);
        spawn(kind::vorrakstatue_fire, x, y + 1);
    }
};

class vorrakstatue_fire final : public passing_hazard {
    static constexpr double flight_speed = 1;  // pixels per step

    void create() override {
        // To the left wherever the player is; breathe() passes on no direction.
        hspeed = -flight_speed;
        frame_speed = 0.15;
    }
};

class vorrakstatue_gold final : public hopper {
public:
    vorrakstatue_gold() : hopper({.vspeed = -6, .hspeed = 1, .gravity = 0.3}, landing::unstompable) {}

private:
    static constexpr int crouched_frame = 0, rising_frame = 1;

    void create() override { waiting.set(wait_steps); }

    void waited() override {
        // Looks again in 100 steps. Only landed() sets the timer otherwise, and without a hop
        // there is no landing.
        if (!player()) return waiting.set(wait_steps);
        frame = rising_frame;
        // The side is worked out afresh and not read from `direct`, which has the opposite sign in
        // this class.
        hop_toward(facing_toward_player(*this));
    }

    // The steps of hopper::step with the facing put between them, because fly_or_land clears
    // `hspeed` on landing. A hop to the right has `hspeed` 1 and so `direct` -1.
    void step() override {
        enemyparent::step();
        if (hspeed != 0) direct = -sign(hspeed);  // its picture faces left
        fly_or_land();
        // It rises for about 6 / 0.3 = 20 steps in the rising frame, then comes down crouched.
        if (vspeed > 0) frame = crouched_frame;
    }

    void draw() override { draw_facing(direct); }
};

}  // namespace

void add_statues(catalogue& kinds) {
    // It never sleeps, so that a row of them keeps one beat.
    kinds.add<vorrakstatue>(kind::vorrakstatue).sprite(spr_vorrakstatue).depth(1);
    kinds.add<vorrakstatue_fire>(kind::vorrakstatue_fire).sprite(spr_vorrakstatue_fire);
    kinds.add<vorrakstatue_gold>(kind::vorrakstatue_gold)
        .sprite(spr_vorrakstatue_gold)
        .counts_as(kind::deactenemyparent);
}

}  // namespace game
