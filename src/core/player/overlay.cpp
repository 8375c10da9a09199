/*
 * Lends an overlay the player's visibility, controls and protection. Claims add up in `taken_`,
 * and destruction undoes them on the player held in `taken_from_`, if he still exists.
 */
#include "core/player/overlay.h"

namespace game {

void player_overlay::take_over(claim taken) {
    tovan* hero = player();
    if (!hero) return;
    taken_from_ = hero;
    // Merged with earlier claims, so a later call with fewer flags still gives everything back.
    taken_ = {taken_.hide || taken.hide, taken_.control || taken.control, taken_.protect || taken.protect};
    if (taken.hide) hero->visible = false;
    if (taken.control) hero->disablecontrols = true;
    if (taken.protect && hero->invincible != protection::star) hero->invincible = protection::grace;
}

void player_overlay::on_destroy() {
    tovan* hero = taken_from_.get();
    if (!hero) return;
    if (taken_.hide) hero->visible = true;
    if (taken_.control) hero->disablecontrols = false;
    // A star begun meanwhile is left running.
    if (taken_.protect && hero->invincible != protection::star) hero->invincible = protection::none;
}

void player_overlay::draw_as_player(sprite_id picture, double at_frame) const {
    const tovan* hero = player();
    if (!hero) return;
    look how = hero->figure_look();
    how.alpha *= alpha;
    screen().sprite(picture, at_frame, x, y, how);
}

}  // namespace game
