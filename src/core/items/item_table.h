#pragma once

#include "core/actor.h"

// An item is named three ways: by a constant (in blocks, the reserve box, prizes and the inventory), by its sprite,
// and by its kind.

namespace game {

namespace item {
/// 1 to 24 are the items that give the form of that number.
constexpr int of(form given) { return static_cast<int>(given); }
inline constexpr int none = 0, coin = -1, mushroom = of(form::big);
inline constexpr int first_egg = -10, first_shoe = -14;  // four colours each, counting down
inline constexpr int oneup = -18, threeupmoon = -19, poison = -20, star = -21, key = -22, spring = -23;
inline constexpr int spring_super = -24, klavet = -25, eswitch = -26, propellerblock = -27, beanstalk = -28;
}  // namespace item

/// The empty id for a number that is no item, and for the coin.
sprite_id constant_get_sprite(int constant);
/// -1 for a sprite that is no item's.
int sprite_get_constant(sprite_id picture);
/// Creates the item with that sprite. It makes nothing for the leaf, the beanstalk and what is no item.
instance* sprite_make_object(const actor& maker, double at_x, double at_y, sprite_id picture);
/// The same, the leaf and the beanstalk included.
instance* make_any_item(const actor& maker, double at_x, double at_y, sprite_id picture);
/// For an item shown inside a bubble: 0 where the frames are poses and not an animation.
double item_frame_speed(sprite_id picture);

}  // namespace game
