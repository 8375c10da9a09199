// The key, which opens a locked door or the level's secret exit.

#include "core/carrying/carrying.h"
#include "core/game/returntomap.h"
#include "core/level/levelmanager.h"
#include "level/kinds.h"
#include "level/warps/doors.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/items.h"
#include "names/sprites/level/warps.h"

namespace game {

namespace {

// It works by touch alone: `turn_in` never looks at `held`, whereas the keyhole takes only a key
// in the player's hands.
class key final : public holdparent {
    touch meets_lock{this, kind_of<door_locked>{kind::door_locked}, &key::turn_in};

    void turn_in(door_locked& door) {
        // A hidden locked door counts as `door_locked` too, so while it is invisible the key
        // passes over it and is kept.
        if (!door.visible) return;
        door.unlock();
        destroy();
    }

    void draw() override { draw_facing_in_place(direct); }
};

/// Opens wide for a key in the player's hands, swallows them both, and closes again.
class keyhole final : public actor {
    // Growing takes 50 steps, fading 10 and shrinking another 50, which makes 110, so the room is
    // left 10 steps after the keyhole has closed.
    static constexpr int growing_steps = 50, fading_steps = 10, leaving_steps = 120;

    /// The picture of something that is gone.
    struct afterimage {
        sprite_id picture;
        double frame = 0;
        point at;
        double direct = 1;
    };

    // The order matters: `draw` compares with `<` to show the keyhole's own sprite only before
    // fading.
    enum class phase { waiting, growing, fading, shrinking };
    phase now = phase::waiting;
    int size = 0, solidity = fading_steps;  // in steps of growing and of fading
    std::array<afterimage, 2> swallowed;

    timer leaves{this, &keyhole::leave};
    touch meets_key{this, kind_of<key>{kind::key}, &keyhole::open};

    void open(key& used) {
        tovan* hero = player();
        // `now` never returns to `waiting`, so a second key or a lasting touch can't start this
        // again.
        if (now != phase::waiting || !used.held || !hero) return;
        now = phase::growing;
        if (levelmanager* level = manager()) level->stop_level();
        play(snd_key);
        shared().clear = room_result::secret_exit;

        // Copied before both are destroyed, because `draw` shows them while the keyhole grows and
        // fades. A mirrored key extends to the other side of its origin, so it is shifted:
        // `direct` 1 gives x, and -1 gives x + 16.
        swallowed = {{{spr_key, 0, {used.x + 8 - 8 * used.direct, used.y}, 1.0 * used.direct},
                      {hero->sprite(), hero->frame, hero->position(), 1.0 * hero->direct}}};
        used.destroy();
        hero->destroy();
        leaves.set(leaving_steps);
    }

    void step() override {
        if (now == phase::growing) {
            if (++size == growing_steps) now = phase::fading;
        } else if (now == phase::fading) {
            if (--solidity == 0) now = phase::shrinking;
        } else if (size > 0) {
            // Reached while waiting as well, where `size` is still 0 and must not go below it.
            --size;
        }
    }

    void leave() {
        here().audio().stop_all();
        returntomap(*this);
    }

    void draw() override {
        if (now < phase::fading) draw_self();
        if (size > 0) {
            const double scale = 1.0 * size / growing_steps;
            screen().sprite(spr_keyhole_animation, 0, x + 8, y + 16, {.xscale = scale, .yscale = scale});
        }
        if (now != phase::growing && now != phase::fading) return;
        for (const auto& [picture, its_frame, at, direct] : swallowed) {
            screen().sprite(picture, its_frame, at.x, at.y, {.xscale = direct, .alpha = 1.0 * solidity / fading_steps});
        }
    }
};

}  // namespace

void add_key(catalogue& kinds) {
    kinds.add<key>(kind::key).sprite(spr_key).counts_as(kind::holdparent);
    kinds.add<keyhole>(kind::keyhole).sprite(spr_keyhole).depth(1);
}

}  // namespace game
