// Items on their way to the player: out of the ground, out of the reserve box, out of a bonus room's chest.
// The creator of each gives it the item's sprite.

#include "core/effects/blinking.h"
#include "core/items/item_table.h"
#include "core/items/powerupparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/items.h"

namespace game {

namespace {

/// The leaf's frames are the ways it lies as it falls, not an animation: it is shown lying flat.
void hold_a_leaf_still(actor& item) {
    if (item.sprite() == spr_leaf) item.frame_speed = 0;
}

/// Flies up from a pulled plant, and is the real item from the top of its arc.
class grasspowerup final : public physicsparent {
    static constexpr double light_gravity = 0.125;

    void create() override {
        frame_speed = usual_pace;
        vspeed = -4;
    }

    void step() override {
        if (vspeed > 0) return release();
        physicsparent::step();
        gravity = light_gravity;
    }

    void release() {
        if (instance* made = sprite_make_object(*this, x, y, sprite())) {
            made->hspeed = hspeed;
            made->vspeed = vspeed;
        } else {
            make_any_item(*this, x, y, sprite());  // a leaf or a beanstalk goes its own way
        }
        destroy();
    }
};

/// Sinks through everything from the top of the view.
class reserveitem final : public blinking<actor> {
    touch meets_player{this, kind::tovan, &reserveitem::collect};

    void create() override {
        play(snd_reserve);
        frame_speed = usual_pace;
        vspeed = 1;
        blinks.set(blink_steps);
    }
    void step() override { hold_a_leaf_still(*this); }
    void outside_room() override { destroy(); }

    void collect(tovan& hero) {
        if (!has_room_to_grow(hero)) return;
        if (sprite() == spr_mushroom) {
            take_mushroom(shared());
            play(snd_jwin);
        } else {
            take_form(shared(), sprite());
            play(snd_gotcha);
        }
        play(snd_retrieve);
        hero.startgrace();
        destroy();
    }
};

/// A bonus room's prize. It is shown for a while, then goes into the inventory; lives are given at once.
class getpowerup final : public actor {
    static constexpr int shown_steps = 100;

    timer shown{this, &getpowerup::hand_over};

    void create() override {
        play(snd_chest);
        frame_speed = usual_pace;
        vspeed = -0.5;
        shown.set(shown_steps);
    }
    void step() override { hold_a_leaf_still(*this); }

    void hand_over() {
        if (sprite() == spr_1up || sprite() == spr_3upmoon) {
            give_lives();
        } else {
            store();
        }
        shared().clear = room_result::cleared;
        become(kind::smoke);
    }

    void give_lives() {
        if (const tovan* hero = player()) {
            sprite_make_object(*this, hero->x - 8, hero->y + 16, sprite());
        } else {
            give(*this, sprite() == spr_1up ? award::oneup : award::threeup, x, y);
        }
    }

    /// A full inventory loses its last item.
    void store() {
        auto& inventory = shared().inventory;
        inventory[0] = std::clamp(inventory[0] + 1, 1, inventory_capacity);
        inventory[inventory[0]] = sprite_get_constant(sprite());
        spawn(kind::inventoryprev, -16, 0);
    }
};

}  // namespace

void add_deliveries(catalogue& kinds) {
    constexpr int in_front = -8;
    kinds.add<grasspowerup>(kind::grasspowerup).sprite(spr_mushroom);
    kinds.add<reserveitem>(kind::reserveitem).sprite(spr_mushroom).depth(in_front);
    kinds.add<getpowerup>(kind::getpowerup).sprite(spr_mushroom).depth(in_front);
}

}  // namespace game
