/*
 * Runs a bump as a chain of timers: four steps up at 2 pixels each, a turn, four steps down, then
 * rest. `ready` is false meanwhile, which refuses a second bump. The helpers at the end detect a
 * player at a block's underside or about to land on it.
 */
#include "level/blocks/blockparent.h"

namespace game {

void blockparent::create() {
    constexpr double cell = 16;  // pixels
    mysolid = spawn(kind::solid, x, y);
    mysolid->xscale = bounds().width() / cell;
    mysolid->yscale = bounds().height() / cell;
}

void blockparent::step() {
    if (ready && struck_from_below(*this)) bump();
}

void blockparent::bump() {
    if (!ready) return;
    start_rising();
    hit();
}

void blockparent::start_rising() {
    ready = false;
    vspeed = -bump_speed;
    turns.set(bump_steps);
}

void blockparent::turn() {
    vspeed = bump_speed;
    comes_to_rest.set(bump_steps);
}

void blockparent::stop_moving() {
    // A bump that began in a collision has missed its first move, so the way down does not quite undo the way up.
    vspeed = 0;
    y = ystart;
    settle();
}

void blockparent::touch_player(tovan& hero) {
    if (rising()) hero.vspeed = -bump_speed;
}

bool struck_from_below(const actor& block) {
    const tovan* hero = block.player_in({block.left(), block.bottom(), block.right(), block.bottom() + 1});
    return hero && hero->airborne();
}

tovan* falling_onto(const actor& block) {
    constexpr double steps_ahead = 2.5;
    const tovan* hero = block.player();
    if (!hero || hero->vspeed <= 0) return nullptr;
    // The block's box is moved up to meet him: at a vspeed of 4 it is tested 10 pixels higher.
    return block.player_in(block.bounds().shifted(0, pixel(-steps_ahead * hero->vspeed)));
}

void hidden_block::touch_player(tovan& hero) {
    // At a vspeed of -5 his head must be less than 5 pixels above the underside, so it was still
    // below it one move ago. A player who enters from the side or from above reveals nothing.
    if (hero.vspeed < 0 && hero.top() > bottom() + hero.vspeed) reveal();
}

}  // namespace game
