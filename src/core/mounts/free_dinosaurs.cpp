// The dinosaur before and after its ride: the egg, the one that waits, and the one that bolts.

#include "core/effects/blinking.h"
#include "core/effects/shards.h"
#include "core/mounts/dinosaur.h"
#include "core/physics/physicsparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/masks.h"
#include "names/sprites/core/mount_items.h"
#include "names/sprites/core/runner.h"

namespace game {

namespace {

// An egg that bursts after 12 steps, while its animation is still free to run on. When the
// animation ends it takes the dinosaur's picture, and 10 steps later a waiting dinosaur replaces
// it. The colour is handed on by the picture alone.
class hatch final : public actor {
    static constexpr int cracking_steps = 12, stretching_steps = 10;

    timer bursts{this, &hatch::scatter_shell};
    timer stands_up{this, &hatch::stand_up};

    void create() override {
        frame_speed = usual_pace;
        play(snd_hatch);
        bursts.set(cracking_steps);
    }

    void scatter_shell() {
        struct piece {
            int across, direction, frame;
        };
        for (const piece each : {piece{8, 45, 1}, {0, 135, 0}, {0, 225, 3}, {8, 315, 2}}) {
            throw_shard(*this, x + each.across, y, each.direction, spr_eggbits).frame = each.frame;
        }
    }

    void animation_end() override {
        // The colour is looked up from the egg's picture before that is replaced. The lick picture
        // is one that plumage_showing knows, so stand_up can find the same colour again.
        set_sprite(plumage_showing(sprite()).lick);
        set_mask(spr_smallmask);
        frame = frame_speed = 0;
        move_to(x + 8, y - 16);
        stands_up.set(stretching_steps);
    }

    void stand_up() {
        leave_dinosaur(*this, plumage_showing(sprite()), 1);
        destroy();
    }
};

/// Waits for the player to land on it.
class free_dinosaur : public physicsparent {
public:
    int direct = 1;

    void draw() override { draw_facing(direct); }

protected:
    bool ready = true;

private:
    touch meets_player{this, kind::tovan, &free_dinosaur::take_on};

    void take_on(tovan& hero) {
        // He must be moving down, so walking into it or jumping up through it does not mount.
        if (!ready || hero.vspeed <= 0 || !can_mount(hero)) return;
        hero.move_to(x, y);
        hero.holding = hands::riding;
        // This must be set before become, while the free one's picture still tells the colour; the
        // ridden one reads its colour from ycolor.
        shared().ycolor = static_cast<int>(plumage_showing(sprite()).gives);
        play(snd_dunmo);
        play(snd_dunmo_happy);
        become(kind::dunmo);
    }
};

/// Has thrown its rider, and will not be caught again until it has calmed down.
class dunmo_runaway final : public blinking<free_dinosaur> {
    static constexpr double bolting_speed = 2, rider_toss = -4;  // pixels per step
    static constexpr int panic_steps = 80;

    timer calms_down{this, &dunmo_runaway::calm_down};

    void create() override {
        if (tovan* hero = player()) {
            direct = hero->direct;
            // A negative speed is upwards, so he is tossed off its back.
            hero->vspeed = rider_toss;
        }
        hspeed = bolting_speed * direct;
        frame_speed = 0.3;
        set_sprite(plumage_for(talent_of(shared())).hold);
        // The level manager goes by this value when it makes mounts, so the next room starts
        // without one.
        shared().dunmo = mount::none;
        play(snd_losedunmo);
        play(snd_dunmo_hurt);
        // For 80 steps take_on turns the player away; calm_down then lets him mount.
        ready = false;
        calms_down.set(panic_steps);
        blinks.set(1);
    }

    void step() override {
        physicsparent::step();
        // The base step may have changed hspeed, so the facing is taken from it afterwards. A
        // speed of 0 counts as facing left.
        direct = hspeed > 0 ? 1 : -1;
    }

    void calm_down() {
        ready = true;
        blink_out();
    }
};

}  // namespace

// The walking picture is what keeps the colour: take_on turns it back into a talent when someone
// mounts.
void leave_dinosaur(const actor& former, const plumage& colour, int direct) {
    free_dinosaur& left_behind = former.spawn(kind_of<free_dinosaur>{kind::dunmo_abandon}, former.x, former.y);
    left_behind.set_sprite(colour.walk);
    left_behind.direct = direct;
}

// The dinosaurs' sprites here are starting pictures; leave_dinosaur and the runaway's create put
// in those of the right colour.
void add_free_dinosaurs(catalogue& kinds) {
    kinds.add<hatch>(kind::hatch).sprite(spr_hatch);
    // They take the rider's box, so that they fit wherever he has left them.
    kinds.add<free_dinosaur>(kind::dunmo_abandon).sprite(spr_dunmo_walk).mask(spr_bigmask);
    kinds.add<dunmo_runaway>(kind::dunmo_runaway).sprite(spr_dunmo_hold).mask(spr_bigmask);
}

}  // namespace game
