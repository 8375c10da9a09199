// Skeletons that a stomp only knocks apart for a while.

#include "names/sprites/enemies/bone_walkers.h"

#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

// Both skeletons end the same way: a stomp swaps the walker for a crumblebones heap, which later
// turns itself back into a walker. What passes between them is the heap's picture, its place and
// its facing.
class bone_walker : public facing_enemy {
public:
    explicit bone_walker(sprite_id pile) : pile_(pile) {
        hardness = armour::shotproof;
        stomp = landing::stomps_silently;
    }

protected:
    void create() override { start_as_walker(); }

private:
    void step() override {
        enemyparent::step();
        ledgeturn();
    }

    void stompedon() override {
        // A repeat call after destroy() would otherwise leave a second heap, and so a second
        // walker.
        if (destroyed()) return;
        // Only drybones is moved to a whole pixel; a bonybeetle's heap keeps the fraction in x.
        instance& bones = spawn(kind::crumblebones, is(kind::drybones) ? std::round(x) : x, y);
        // This is more than looks: crumblebones::stand_up() reads the picture to choose which
        // walker comes back.
        bones.set_sprite(pile_);
        bones.xscale = direct;
        destroy();
    }

    sprite_id pile_;
};

/// Now and then it stops and bristles, but never right under the player's feet.
class bonybeetle final : public bone_walker {
public:
    bonybeetle() : bone_walker(spr_bonybeetle_crumble) {}

private:
    // One round is 200 steps of walking, 10 of standing still and 216 of bristling. Counted from
    // bristle(), the spikes are half out at 0, full at 8, half again at 208, and it walks at 216.
    static constexpr int walk_steps = 200, warning_steps = 10, bristling_steps = 216, spike_travel_steps = 8;
    static constexpr int fair_distance = 32;  // pixels

    timer walk_ends{this, &bonybeetle::try_stopping};
    timer warning_ends{this, &bonybeetle::bristle};
    timer spikes_out{this, &bonybeetle::show_full_spikes};
    timer spikes_in{this, &bonybeetle::show_half_spikes};
    timer bristling_ends{this, &bonybeetle::walk};

    void create() override { walk(); }

    void walk() {
        stomp = landing::stomps_silently;
        set_sprite(spr_bonybeetle);
        start_as_walker();
        walk_ends.set(walk_steps);
    }

    void try_stopping() {
        // While the player is less than 32 pixels away sideways, at whatever height, this asks
        // again a step later. With no player it stops at once.
        if (const tovan* hero = player(); hero && std::abs(hero->x - x) < fair_distance) return walk_ends.set(1);
        hspeed = 0;
        warning_ends.set(warning_steps);
    }

    void bristle() {
        // Set here and not in try_stopping(), so a stomp still works during the 10 warning steps.
        // walk() takes it back.
        stomp = landing::unstompable;
        set_sprite(spr_bonybeetle_hide);
        // The frame is now chosen by hand through the two spike timers, so the animation must not
        // advance it.
        frame_speed = 0;
        show_half_spikes();
        spikes_out.set(spike_travel_steps);
        spikes_in.set(bristling_steps - spike_travel_steps);
        bristling_ends.set(bristling_steps);
    }

    void show_half_spikes() { frame = 0; }
    void show_full_spikes() { frame = 1; }
};

/// Lies still, rattles, and gets up as the walker that its picture belongs to.
class crumblebones final : public enemyparent {
    // The heap's life adds up to about 280 steps: 8 to collapse, 200 lying, 16 shakes of 2 + 2
    // steps, and 8 to gather itself.
    static constexpr int collapse_steps = 8, lying_steps = 200, half_shake_steps = 2, shakes = 16;
    static constexpr int loose_frame = 0, lying_frame = 1;

    int shake = 0;
    timer collapsed{this, &crumblebones::lie_still};
    timer next_shake{this, &crumblebones::shake_right};
    timer shaken{this, &crumblebones::shake_back};
    timer gathered{this, &crumblebones::stand_up};

    void create() override {
        hardness = armour::shotproof;
        stomp = landing::no_contact;
        play(snd_crumble);
        collapsed.set(collapse_steps);
    }

    void lie_still() {
        frame = lying_frame;
        next_shake.set(lying_steps);
    }

    void shake_right() {
        // The count is checked only after shake_back() has undone the last push, so the heap ends
        // on the x where it began.
        if (shake == shakes) {
            frame = loose_frame;
            return gathered.set(collapse_steps);
        }
        x += 1;
        ++shake;
        shaken.set(half_shake_steps);
    }

    void shake_back() {
        x -= 1;
        next_shake.set(half_shake_steps);
    }

    // Any picture but the beetle's heap gives a drybones, so a new kind of bone_walker needs its
    // own case here.
    void stand_up() { become(sprite() == spr_bonybeetle_crumble ? kind::bonybeetle : kind::drybones); }
};

}  // namespace

void add_bone_walkers(catalogue& kinds) {
    kinds.add<bone_walker>(kind::drybones, spr_crumblebones).sprite(spr_drybones).counts_as(kind::deactenemyparent);
    kinds.add<bonybeetle>(kind::bonybeetle).sprite(spr_bonybeetle).counts_as(kind::deactenemyparent);
    kinds.add<crumblebones>(kind::crumblebones).sprite(spr_crumblebones).counts_as(kind::deactenemyparent);
}

}  // namespace game
