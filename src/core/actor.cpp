/*
 * Gives game kinds their shared helpers: finding the player, turning, drawing mirrored and
 * changing pictures. The lookups search the current world on each call and give null when there is
 * nobody, so callers check the result.
 */
#include "core/actor.h"

#include "core/level/levelmanager.h"
#include "core/player/tovan.h"

namespace game {

tovan* actor::player() const { return first(kind::tovan); }
levelmanager* actor::manager() const { return first(kind::levelmanager); }

int actor::side_of_player(double from_x) const {
    const tovan* hero = player();
    return !hero || hero->x < from_x ? -1 : 1;
}

tovan* actor::player_in(box area) const { return first_in(area, kind::tovan); }

bool actor::outside_view() const {
    constexpr int margin = 16;  // pixels
    const viewport& shown = view();
    return !bounds().overlaps(box{shown.x, shown.y, shown.x + shown.width, shown.y + shown.height}.grown(margin));
}

void actor::turn_towards_direction(double target, double largest_turn) {
    double difference = normal_direction(target) - direction();
    // From 350 towards 10 the plain difference is -340, which becomes 20 here. With a largest turn
    // of 5 the new direction is 355, not 345.
    if (std::abs(difference) > 180) difference -= 360 * sign(difference);
    set_direction(std::abs(difference) <= largest_turn ? target : direction() + largest_turn * sign(difference));
}

void actor::draw_facing(int direct) const {
    look how = own_look();
    how.xscale = direct;
    screen().sprite(sprite(), frame, x, y, how);
}

void actor::draw_facing_in_place(int direct) const {
    look how = own_look();
    how.xscale = direct;
    const sprite_info& picture = sprite_data(sprite());
    // Mirroring happens about the origin, so the picture must move to cover the same box. With a
    // mask from 0 to 15 and the origin at 0, it is drawn 16 pixels further right.
    const int across_its_box = picture.mask.left + picture.mask.right + 1 - 2 * picture.origin_x;
    screen().sprite(sprite(), frame, direct < 0 ? x + across_its_box : x, y, how);
}

void actor::show(sprite_id picture, double frames_per_step) {
    set_sprite(picture);
    frame_speed = frames_per_step;
}

void actor::show_still(sprite_id picture, double at_frame) {
    show(picture, 0);
    frame = at_frame;
}

instance& actor::puff(sprite_id picture, double at_x, double at_y, int at_depth) const {
    // Being a `smoke`, it is destroyed when the animation of its new picture ends.
    instance& smoke = spawn(kind::smoke, at_x, at_y);
    smoke.set_sprite(picture);
    smoke.depth = at_depth;
    return smoke;
}

}  // namespace game
