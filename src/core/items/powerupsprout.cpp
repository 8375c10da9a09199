/*
 * Moves an item out of a block and then puts the real object in its place. sprout_item spawns the
 * sprout and sets its picture, begin turns leaf and beanstalk into their own objects early, and
 * finish makes the object for any other picture.
 */
#include "core/items/powerupsprout.h"

#include "core/items/item_table.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/items.h"

namespace game {

namespace {
constexpr double sprout_speed = 0.5;  // pixels per step
constexpr int sprout_steps = 32;      // one cell's way
}  // namespace

void powerupsprout::create() {
    set_motion(sprout_speed, way_out());
    emerges.set(sprout_steps);
    // The creator sets the sprite only after create has run, so begin has to wait a step to read
    // it.
    begins.set(1);
}

/// Up if it can; otherwise to a free side, the player's for choice; otherwise down.
double powerupsprout::way_out() const {
    // The 8 reaches the middle of a 16-pixel cell, and dx and dy step to its neighbour.
    const auto blocked = [&](int dx, int dy) { return meets(spot(x + 8 + dx, y + 8 + dy), kind::solid); };
    if (!blocked(0, -16)) return 90;
    const bool left_blocked = blocked(-16, 0), right_blocked = blocked(16, 0);
    if (left_blocked && right_blocked) return 270;
    const bool goes_right = left_blocked || (!right_blocked && side_of_player() > 0);
    return goes_right ? 0 : 180;
}

void powerupsprout::begin() {
    if (sprite() == spr_leaf) {
        spawn(kind::leaf, xstart, ystart);
        return destroy();
    }
    play(snd_sprout);
    if (sprite() == spr_beanstalk) {
        spawn(kind::beanstalk, x, ystart);
        destroy();
    }
}

void powerupsprout::finish() {
    instance* made = sprite_make_object(*this, std::round(x), std::round(y), sprite());
    if (made && bounce) {
        made->y -= 1;
        made->vspeed = -3;
    }
    destroy();
}

powerupsprout* sprout_item(const actor& block, int constant, double at_x, double at_y) {
    const sprite_id picture = constant_get_sprite(constant);
    // Callers must expect null here.
    if (!picture) return nullptr;
    powerupsprout& sprout = block.spawn(kind::powerupsprout, at_x, at_y);
    sprout.set_sprite(picture);
    return &sprout;
}

void add_sprout(catalogue& kinds) { kinds.add<powerupsprout>(kind::powerupsprout).sprite(spr_mushroom).depth(2); }

}  // namespace game
