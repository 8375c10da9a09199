// Shells: kicked, picked up, and deadly to everybody while they slide.

#include "enemies/shelled/shells.h"

#include "core/carrying/carrying.h"
#include "core/effects/hit_areas.h"
#include "core/physics/footing.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/effects.h"
#include "names/sprites/enemies/shells.h"

namespace game {

namespace {

// Shared by the kick and the throw, so both send a shell off equally fast.
constexpr double sliding_speed = 3;  // pixels per step

// A picture that is not in the left column, such as one already on its back, comes back unchanged.
// Calling it twice is therefore the same as calling it once.
sprite_id overturned(sprite_id picture) {
    for (const auto& [upright, on_its_back] : {std::pair{spr_shell, spr_shell_down},
                                               {spr_shell_red, spr_shell_red_down},
                                               {spr_shell_hyper, spr_shell_hyper_down},
                                               {spr_shell_kesmo, spr_shell_kesmo_down}}) {
        if (picture == upright) return on_its_back;
    }
    return picture;
}

// Rests while hspeed is 0 and slides otherwise. Each of the three timers waits for a condition and
// tries again a step later until it holds.
class shell final : public enemyparent, public launchable {
    bool harmtovan = false;  // it slides, and whoever sent it off is clear of it
    bool kicked = true;      // he has not let go of it since he kicked it or landed on it
    // Belongs to this one shell. A stomp or a bump makes a new shell, which starts a new chain.
    score_chain chain;

    timer hardens{this, &shell::harden};
    timer arms{this, &shell::arm};
    timer is_left{this, &shell::allow_kick};
    touch meets_enemy{this, kind::enemyparent, &shell::hit_enemy};

    void create() override {
        // With kicked starting as true, this keeps a new shell from being hurt or kicked by the
        // very contact that made it.
        soften(1);
        is_left.set(1);
    }

    void step() override {
        // Taken before wallturn() can reverse it, because the knock needs the speed at which the
        // shell arrived.
        const double before = hspeed;
        const bool bounced = wallturn();
        gravitystep();
        if (!bounced) return;

        soften(2);
        knock_on_wall(*this, before);
    }

    /// Keeps the knock that made it, or that it deals a wall, from acting on it.
    void soften(int steps) {
        // Lasts until harden() finds the shell clear, which may be longer than the steps given.
        hardness = armour::intangible;
        hardens.set(steps);
    }

    void harden() {
        // The box reaches 8 pixels below the feet, so a bumper just under the shell also delays
        // the hardening.
        if (meets({left(), top(), right(), bottom() + 8}, kind::blockbumper) || touching(kind::blockparent)) {
            return hardens.set(1);
        }
        // Turning the picture over first lets one comparison cover this shell both upright and on
        // its back.
        hardness = overturned(sprite()) == spr_shell_kesmo_down ? armour::shotproof : armour::none;
    }

    void arm() {
        // Waits until the player no longer touches it, so a kick does not hurt the one who gave
        // it. Nothing in this class clears the flag again.
        if (touching(kind::tovan)) return arms.set(1);
        harmtovan = true;
    }

    void allow_kick() {
        if (touching(kind::tovan)) return is_left.set(1);
        kicked = false;
    }

    // The caller must set hspeed itself; this only starts the animation and the wait before the
    // shell can hurt the player.
    void launched() override {
        frame_speed = walking_pace;
        arms.set(1);
    }

    void hit_enemy(enemy& victim) {
        // A resting shell kills nothing, and without a kill the other shell does not strike back.
        if (hspeed == 0 || !chain.kill(victim)) return;
        // Of two sliding shells, the one that is hit first no longer gets its own turn.
        if (auto* other = victim.as<shell>(); other && other->hspeed != 0) other->chain.kill(*this);
    }

    // The order matters: a dangerous shell or a stomp goes to the common rules, a touch that has
    // not ended since the kick is ignored, a side touch with free hands picks it up, and what
    // remains is a kick.
    void touch_player(tovan& hero) override {
        const bool from_above = comes_from_above(hero);
        if (harmtovan || (hero.stompstyle && from_above)) return enemyparent::touch_player(hero);
        if (kicked) return;
        // The picture is handed on, or a red shell would turn into the default one in his hands.
        if (!from_above && hero.canhold()) return become(kind::shell_held).set_sprite(sprite());

        kicked = true;
        // It slides away from him: with x at 100, a player at 104 sends it right at 3, and one at
        // 108 sends it left.
        hspeed = hero.x < x + 8 ? sliding_speed : -sliding_speed;
        play(snd_kick);
        hero.kickpose();
        launched();
    }

    // Passes x as it is, because its origin is already a shell's left edge. The replacement lies
    // still and is harmless until launched.
    void stompedon() override { leave_shell(*this, sprite(), x); }
    void bumped() override { leave_overturned_shell(*this, sprite(), x); }
    void killed() override { leave_dead_shell(*this, sprite(), x); }
};

class shell_held final : public holdparent {
    score_chain chain;
    touch meets_enemy{this, kind::enemyparent, &shell_held::hit_enemy};

    void create() override {
        pick_up();
        if (tovan* hero = player()) hero->holding = hands::holding;
    }

    void hit_enemy(enemy& victim) {
        // The blow costs the shell too: it falls as a corpse and is gone from his hands.
        if (chain.kill(victim)) leave_dead_shell(*this, sprite(), x);
    }

    void release(tovan& thrower) override {
        while (meets(foot_row(*this, 0), kind::slopeparent)) y -= 1;
        // It goes the way the thrower faces, whatever way the shell itself faced.
        leave_sliding_shell(*this, sprite(), x, thrower.direct);
    }
};

}  // namespace

// The owner is destroyed last, after its position has been read. Callers go on with the returned
// shell, not with the owner.
instance& leave_shell(actor& owner, sprite_id picture, double at_x) {
    instance& empty = owner.spawn(kind::shell, at_x, owner.y);
    empty.set_sprite(picture);
    owner.destroy();
    return empty;
}

void leave_overturned_shell(actor& owner, sprite_id picture, double at_x) {
    toss(leave_shell(owner, overturned(picture), at_x));
}

void leave_sliding_shell(actor& owner, sprite_id picture, double at_x, int direct) {
    instance& empty = leave_shell(owner, picture, at_x);
    empty.hspeed = sliding_speed * direct;
    // Comes after the speed is set, since launched() sets none. The cast counts on kind::shell
    // being registered with a launchable class.
    empty.as<launchable>()->launched();
}

instance& leave_dead_shell(actor& owner, sprite_id picture, double at_x) {
    // The corpse is flipped about its own y, hence the 16 pixels down. Rounding puts it on whole
    // pixels: an owner at y 100.4 leaves it at 116.
    instance& body = owner.spawn(kind::enemy_dead, std::round(at_x), std::round(owner.y + 16));
    body.set_sprite(picture);
    owner.destroy();
    return body;
}

void add_shells(catalogue& kinds) {
    // The picture here is only the default; leave_shell() replaces it with the owner's.
    kinds.add<shell>(kind::shell).sprite(spr_shell).counts_as(kind::deactenemyparent);
    kinds.add<shell_held>(kind::shell_held).sprite(spr_shell).counts_as(kind::holdparent);
}

}  // namespace game
