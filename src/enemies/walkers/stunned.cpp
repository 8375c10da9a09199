/*
 * Swaps a knocked walker for a body that can be carried, and settles what that body does to
 * enemies and how it ends. stun() makes the swap for stomps and knocks alike, and the two kinds
 * below differ in their timers and remains.
 */
#include "enemies/walkers/stunned.h"

#include "enemies/shelled/shells.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/murbishes.h"
#include "names/sprites/enemies/turvels.h"

namespace game {

void stunned_walker::hit_enemy(enemy& victim) {
    // A body lying still and unheld harms nobody. If the chain counts the kill, the body is spent
    // as well.
    if ((held || hspeed != 0) && chain.kill(victim)) killed();
}

void stunned_walker::killed() { leave_dead_shell(*this, sprite(), x).frame = frame; }

instance& stun(enemy& walker, kind_id stunned) {
    // The walker's x is its middle and the body's is 8 pixels further left.
    holdparent& body = walker.spawn(kind_of<holdparent>{stunned}, walker.x - 8, walker.y);
    body.direct = walker.direct;
    walker.destroy();
    return body;
}

// The walker is already destroyed by then, so the toss goes to the new body.
void stunnable_walker::bumped() { toss(stun(*this, stunned_)); }

namespace {

/// It never wakes up.
class murbish_hold final : public stunned_walker {
    void create() override { frame_speed = enemyparent::walking_pace; }
    void killed() override { leave_dead_shell(*this, spr_murbish, x + 8).frame = frame; }
};

/// A lit bomb. It goes off wherever it is, also in the player's hands.
class fuzlet_hold final : public stunned_walker {
    static constexpr int quiet_steps = 100, fuse_steps = 200;

    timer sputters{this, &fuzlet_hold::sputter};
    timer explodes{this, &fuzlet_hold::explode};

    void create() override {
        sputters.set(quiet_steps);
        explodes.set(fuse_steps);
    }

    // From step 100 its picture moves, as a warning for the last 100 steps.
    void sputter() { frame_speed = 0.3; }
    void explode() { become(kind::explosion); }
};

}  // namespace

void add_stunned(catalogue& kinds) {
    kinds.add<murbish_hold>(kind::murbish_hold).sprite(spr_murbish_hold).counts_as(kind::holdparent);
    kinds.add<fuzlet_hold>(kind::fuzlet_hold).sprite(spr_treskel_bomb).counts_as(kind::murbish_hold);
}

}  // namespace game
