/*
 * Pulls things out of the ground. `offer_pull` checks that the player stands on the thing and may
 * pull, then `startpull` spawns a `puller` that takes his place for 20 steps, or 90 for a heavy
 * thing. When its timer fires, the thing's own `pulledout` decides what he gets.
 */
#include "core/carrying/carrying.h"
#include "core/player/overlay.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/hero.h"
#include "names/sprites/core/masks.h"
#include "names/sprites/core/vegetable.h"

namespace game {

namespace {

/// The pull itself: it shows the player tugging until the thing comes loose, or he is no longer on it.
class puller final : public player_overlay {
public:
    void start(actor& thing) {
        // Held by handle, since the thing may be gone before the timer fires; `step` and `finish`
        // both test it.
        pulled = thing;
        heavy = thing.as<pullable>()->isheavy;
        play(heavy ? snd_eeegh : snd_ya);
        comes_loose.set(heavy ? heavy_steps : light_steps);
    }

private:
    static constexpr int light_steps = 20, heavy_steps = 90;

    handle<> pulled;
    bool heavy = false;
    timer comes_loose{this, &puller::finish};

    void create() override {
        destroy_all(kind::spinner);
        take_over({.hide = true, .control = true});
        if (tovan* hero = player()) hero->hspeed = 0;
    }

    void step() override {
        const tovan* hero = player();
        if (hero) move_to(hero->x, hero->y);
        // Looks 4 pixels further down, because the thing lies under his feet. Losing it or the
        // player ends the pull without calling `pulledout`.
        if (!hero || !pulled || !pulled->overlaps(bounds().shifted(0, 4))) destroy();
    }

    void finish() {
        if (tovan* hero = player(); hero && pulled) {
            play(snd_pickup);
            if (heavy) play(snd_yah);
            pulled->as<pullable>()->pulledout(*hero);
        }
        // The overlay goes even if nothing was pulled out.
        destroy();
    }

    void draw() override { draw_as_player(spr_tovan_pull, static_cast<int>(shared().powerup)); }
};

}  // namespace

void offer_pull(actor& thing) {
    const tovan* hero = thing.player();
    if (!hero || !hero->canpull()) return;
    // The player's origin must also be well above the thing's: more than 10 pixels for a sprite
    // under 10 high, more than 26 for a taller one. Touching its top edge from the side is
    // therefore not enough.
    const bool low_thing = thing.sprite_height() < 10;
    const bool on_top = hero->overlaps(box{thing.left(), thing.top() - 5, thing.right(), thing.top() + 4}) &&
                        hero->y < thing.y - (low_thing ? 10 : 26);
    if (on_top) startpull(thing, *hero);
}

void startpull(actor& thing, const tovan& hero) {
    thing.spawn(kind_of<puller>{kind::puller}, hero.x, hero.y).start(thing);
}

void pullparent::pulledout(tovan& hero) {
    // The tuft is replaced by the vegetable, which is already held when it is made.
    hand_over(hero, kind::vegetable_small);
    destroy();
}

void add_pulling(catalogue& kinds) {
    kinds.add<pullparent>(kind::pullparent).sprite(spr_tuft);
    kinds.add<puller>(kind::puller).mask(spr_bigmask).depth(-5);
    // The base class serves as it is: thrown, the vegetable falls through terrain and bounces off
    // enemies it kills.
    kinds.add<carryparent>(kind::vegetable_small).sprite(spr_vegetable_small).depth(-4).counts_as(kind::carryparent);
}

}  // namespace game
