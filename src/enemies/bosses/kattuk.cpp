/*
 * Drives a boss that marches toward the player's side and jumps on a timer, and strings its
 * recovery together from further timers. A hit leads from wounded through rise and lunge back to
 * wake, 60 + 20 + 20 = 100 steps later, and only wake makes it vulnerable again.
 */
#include "names/sprites/enemies/bosses/kattuk.h"

#include "enemies/bosses/bossparent.h"
#include "platform/engine/catalogue.h"

namespace game {

namespace {

/// The fort's guardian, a gate tower on legs. It marches from wall to wall and jumps by the clock.
class kattuk final : public bossparent {
public:
    kattuk() : bossparent(landing::scores_itself) {}

private:
    static constexpr double march_speed = 1, jump_speed = -6, recovery_hop = -3;  // pixels per step
    static constexpr int first_jump_steps = 75, jump_steps = 150, dazed_steps = 60, recovery_pose_steps = 20;
    static constexpr int jumping_frame = 0, rising_frame = 1, lunging_frame = 2;  // of spr_kattuk_misc

    timer daze_ends{this, &kattuk::rise};
    timer lunges{this, &kattuk::lunge};
    timer next_jump{this, &kattuk::jump};

    void wake() override {
        fight();
        show(spr_kattuk, walking_pace);
        hspeed = march_speed * side_of_player();
        next_jump.set(first_jump_steps);
    }

    void jump() {
        // A jump that falls due while it is hurt is dropped and not set again; wake restarts the
        // clock.
        if (hurt()) return;
        hop(jump_speed);
        show_still(spr_kattuk_misc, jumping_frame);
        next_jump.set(jump_steps);
    }

    void step() override {
        enemyparent::step();
        // The rising and lunging poses share this sprite, so the frame must be checked too, or
        // landing would cut them short.
        const bool jumping = sprite() == spr_kattuk_misc && frame_index() == jumping_frame;
        if (jumping && standing()) show(spr_kattuk, walking_pace);
    }

    void wounded() override {
        reel(spr_kattuk_hurt, walking_pace);
        daze_ends.set(dazed_steps);
    }

    void rise() {
        show_still(spr_kattuk_misc, rising_frame);
        lunges.set(recovery_pose_steps);
    }

    void lunge() {
        show_still(spr_kattuk_misc, lunging_frame);
        hop(recovery_hop);
        hspeed = march_speed * side_of_player();
        // It is still immune during the lunge, until the base's timer runs out.
        wakes.set(recovery_pose_steps);
    }

    void dying() override { leave_corpse(spr_kattuk_misc); }
};

}  // namespace

void add_kattuk(catalogue& kinds) { kinds.add<kattuk>(kind::kattuk).sprite(spr_kattuk).counts_as(kind::bossparent); }

}  // namespace game
