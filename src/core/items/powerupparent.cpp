/*
 * Turns a collected item into the player's new form. collect checks that there is room to grow,
 * scores and lets take_form change the shared state, while take_mushroom works on that state
 * alone.
 */
#include "core/items/powerupparent.h"

#include "core/items/item_table.h"
#include "core/scoring/score.h"

#include "names/sounds.h"

namespace game {

bool has_room_to_grow(const tovan& hero) { return hero.shared().powerup != form::small || hero.has_headroom(); }

void take_form(game_state& state, sprite_id item_picture) {
    const int constant = sprite_get_constant(item_picture);
    if (constant < item::mushroom) return;  // no form's item

    // A mushroom never pushes a better item out of the box.
    if (state.powerup > form::big || (state.powerup == form::big && state.reserveitem == item::none)) {
        // The old form has to be stored before the assignment below replaces it.
        state.reserveitem = item::of(state.powerup);
    }
    // The cast relies on items and forms sharing their numbers.
    state.powerup = static_cast<form>(constant);
}

void take_mushroom(game_state& state) {
    if (state.powerup == form::small) {
        state.powerup = form::big;
    } else if (state.reserveitem == item::none) {
        state.reserveitem = item::mushroom;
    }
}

void powerupparent::collect(tovan& hero) {
    if (!has_room_to_grow(hero)) return;
    give(*this, award::score100, x, y);
    take_form(shared(), sprite());
    play(snd_powerup);
    play(snd_gotcha);
    hero.startgrace();
    destroy();
}

}  // namespace game
