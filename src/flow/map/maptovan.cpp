/*
 * Runs the token on the world map, from his return out of a room until he enters the next one. On
 * creation he takes his place from `worldmap`, then a clear or a death plays out through timers
 * that end in end_result, which saves his position and frees him. After that `ready`, his speed
 * and the inventory flag decide what a step does: walk back, take keys or work the inventory. A
 * press of the mouse runs the entering strip, and enter_place then hands over to the place he last
 * stood on.
 */
#include "flow/map/maptovan.h"

#include "core/game/fonts.h"
#include "flow/map/inventory.h"
#include "flow/map/progress.h"
#include "platform/engine/catalogue.h"

#include "names/music.h"
#include "names/sounds.h"
#include "names/sprites/core/loading.h"

namespace game {

namespace {
constexpr double move_speed = 2, walk_back_speed = 1;  // pixels per step
// At 2 pixels a step this makes 32 pixels, the two cells of a move. Changing one of the two
// numbers alone would leave him between stops.
constexpr int move_steps = 16;
constexpr int steps_before_result = 30, steps_after_result = 60;
// From press to entry takes 41 steps: 6 before the first frame, 10 before each of the next three,
// and 5 at the end.
constexpr int strip_frames = 4, first_frame_steps = 6, frame_steps = 10, last_frame_steps = 5;
constexpr int points_between_card_games = 80000;
}  // namespace

struct maptovan::way {
    key_code key;
    double direction;
    side out, in;      // of the place that he leaves, and of the one that he reaches
    point probe;       // from his corner into the next cell, for a wall
    point lock_probe;  // the same, for a lock that a secret exit opens
};

// take_keys tries the rows in this order, so up wins when several keys are pressed together.
const std::array<maptovan::way, 4> maptovan::ways{{
    {keys::up, 90, side::up, side::down, {8, -8}, {8, -8}},
    {keys::down, 270, side::down, side::up, {8, 23}, {8, 23}},
    {keys::left, 180, side::left, side::right, {-4, 8}, {-8, 8}},
    {keys::right, 0, side::right, side::left, {23, 8}, {23, 8}},
}};

// Coming back to the map

void maptovan::create() {
    value_map& progress = shared().worldmap;
    // Without a stored return point he stays where the room placed him, and that spot becomes the
    // first return point.
    if (progress.contains("returnx")) {
        const point left_at = stored_point(progress, "map", position());
        move_to(left_at.x, left_at.y);
    } else {
        store_point(progress, "return", position());
    }
    // Read back even if just stored, because stored_point rounds: step() compares this point with
    // rounded coordinates and needs whole numbers to match.
    return_point = stored_point(progress, "return", position());

    if (progress.contains("cardgame")) {
        const point at = stored_point(progress, "cardgame", {xstart, ystart});
        spawn(kind::mapcard, at.x, at.y);
    }
    show_form();
    frame_speed = map_frame_speed;
    // Must come before forget_level, which resets `died`. The `clear` result survives until
    // end_result, as process_result still reads it.
    react_to_result();
    forget_level();
}

void maptovan::react_to_result() {
    if (shared().clear != room_result::none) {
        // Keeps the keys from moving him until end_result sets him free.
        ready = token_state::busy;
        result_due.set(steps_before_result);
    } else if (shared().died) {
        ready = token_state::walking_back;
        // At 1 pixel a step, some step ends within about half a pixel of the goal, so the rounding
        // in step() finds it. A faster walk could pass over it.
        set_motion(walk_back_speed, direction_to(position(), return_point));
        spin_starts.set(1);
    } else {
        music_starts.set(1);
    }
}

void maptovan::forget_level() const {
    game_state& state = shared();
    state.timer = state.klavet = state.star = 0;
    state.tovanstart = state.onoffblock = state.died = false;
    state.carrieditem = {};
    state.carriedsprite = {};
    state.shallihold = hands::empty;
    // The shoe does not outlast a level, but another mount stays with him; leavemap has a sound
    // for the dinosaur.
    if (state.dunmo == mount::shoe) state.dunmo = mount::none;
    state.acecoins.clear();
}

void maptovan::start_music() { play(snd_mapmusic, {.loop = true, .priority = 99}); }

void maptovan::start_spin() {
    // A very short walk may be over before this timer fires, and the looping sound would then
    // start after end_walk_back had stopped it.
    if (ready == token_state::walking_back) play(snd_spin, {.loop = true, .priority = 1});
}

void maptovan::end_walk_back() {
    stop(snd_spin);
    ready = token_state::busy;
    halt();
    // Arrival was judged on rounded coordinates, so this removes the remaining fraction.
    move_to(return_point.x, return_point.y);
    result_ends.set(steps_after_result);
}

void maptovan::process_result() {
    worldparent* place = first_in(middle(), kind::worldparent);
    // A secret exit opens locks and does not count as beating the level, so cleared() is not
    // called.
    if (shared().clear == room_result::secret_exit) {
        open_locks(place);
    } else if (place) {
        place->cleared();
    }
    result_ends.set(steps_after_result);
}

void maptovan::open_locks(worldparent* place) const {
    play(snd_openpath);
    for (const way& each : ways) {
        lock* found = first_in(spot(x + each.lock_probe.x, y + each.lock_probe.y), kind::lock);
        if (!found) continue;
        // An unbeaten level holds him in on sides that are not open, so removing the lock alone
        // would not let him through. Off a level the lock still goes.
        if (auto* level = place ? place->as<panelparent>() : nullptr) level->open_side(each.out);
        found->unlock();
    }
}

// Ends both a clear and a walk back after a death.
void maptovan::end_result() {
    game_state& state = shared();
    ready = token_state::free;
    // A death leaves `clear` at none, so the save menu opens only after a clear.
    if (state.clear != room_result::none && meets(middle(), kind::saver)) spawn(kind::savemenu, 0, 0);
    // Has to run while return_point is still the old one, since the card game is placed there.
    if (state.score > state.cardscore && !exists(kind::mapcard)) offer_card_game();

    return_point = position();
    store_point(state.worldmap, "map", position());
    store_point(state.worldmap, "return", return_point);
    state.clear = room_result::none;
    music_starts.set(1);
}

void maptovan::offer_card_game() const {
    const instance* start_key = first(kind::start);
    const point at = position() == return_point && start_key ? start_key->position() : return_point;
    if (at == position()) return;  // it would start at once; it waits for the next result
    // Raised only when a card game is placed. From 80000 the next one needs a score above 160000.
    shared().cardscore += points_between_card_games;
    spawn(kind::mapcard, at.x, at.y);
}

// Walking and the inventory

void maptovan::step() {
    if (ready == token_state::walking_back) {
        if (point{std::round(x), std::round(y)} == return_point) end_walk_back();
    } else if (waiting()) {
        take_keys();
        // Both are kept through the following move, so an entry begun on the way still has a place
        // to enter and a stop to return to.
        panel = first_in(middle(), kind::worldparent);
        last_stop = position();
    } else if (inventory) {
        work_inventory();
    }
}

void maptovan::take_keys() {
    for (const way& each : ways) {
        if (key_pressed(each.key)) return try_move(each);
    }
    if (!key_pressed(keys::space)) return;
    play(snd_inventory);
    show_inventory(true);
    boxselection = first_entry(shared());
}

void maptovan::try_move(const way& wanted) {
    // Two things can bar him: something solid at the probe, such as a lock, or a side of an
    // unbeaten level that is still closed.
    const panelparent* level = first_in(middle(), kind::panelparent);
    if (meets(spot(x + wanted.probe.x, y + wanted.probe.y), kind::solid) || (level && !level->lets_out(wanted.out))) {
        return play(snd_bump);
    }
    play(snd_move);
    set_motion(move_speed, wanted.direction);
    came_in_by = wanted.in;
    move_ends.set(move_steps);
}

void maptovan::end_move() {
    halt();
    // Opens the side he arrived by, so he can always go back. After a move up, that is the level's
    // down side.
    if (panelparent* level = first_in(middle(), kind::panelparent)) level->open_side(came_in_by);
}

void maptovan::show_inventory(bool open) {
    inventory = open;
    ready = open ? token_state::busy : token_state::free;
}

void maptovan::work_inventory() {
    if (key_pressed(keys::space)) {
        play(snd_inventory);
        return show_inventory(false);
    }
    // Guards use_entry, which would otherwise take the count in slot 0 for an item.
    if (boxselection == no_entry) return;
    if (key_pressed(keys::jump)) return use_entry(shared(), boxselection) ? itemused() : play(snd_bump);

    // The second test gives 0 or 1, so left wins if both are pressed.
    const int toward = key_pressed(keys::left) ? -1 : key_pressed(keys::right);
    const int next = toward == 0 ? boxselection : entry_beside(shared(), boxselection, toward);
    // The mark's old value is compared with the new, so the sound is heard only if the mark moved.
    if (std::exchange(boxselection, next) != next) play(snd_move);
}

void maptovan::itemused() {
    play(snd_retrieve);
    play(shared().powerup == form::big ? snd_jwin : snd_gotcha);
    show_form();
    show_inventory(false);
}

// Entering a place

void maptovan::read_input() {
    if (mouse_pressed()) strip_advances.set(first_frame_steps);
}

void maptovan::advance_strip() {
    ++cargar == strip_frames ? enters.set(last_frame_steps) : strip_advances.set(frame_steps);
}

void maptovan::enter_place() {
    if (!panel || !panel->enterable()) {
        // Takes the strip back to its first frame, which also lets the place's name show again.
        cargar = 0;
        return;
    }
    move_to(last_stop.x, last_stop.y);  // or he would come back between two stops
    halt();
    ready = token_state::busy;
    // Stores his position, so it has to follow the move to the last stop and come before the room
    // changes.
    leavemap();
    panel->enter();
}

// Wandering places call this too, as they start their rooms without enter_place.
void maptovan::leavemap() {
    store_point(shared().worldmap, "map", position());
    stop(snd_mapmusic);
    play(snd_enterstage);
    play(snd_letsgo);
    if (shared().dunmo == mount::dinosaur) play(snd_dunmo_happy);
}

void maptovan::draw() {
    draw_self();
    screen().sprite(spr_loading, cargar, view().x, view().y);
    if (inventory) {
        draw_inventory(*this, boxselection);
    } else if (panel && waiting() && cargar == 0) {
        screen().text(font, panel->levelname, view().x + view().width / 2, view().y + 7, {.across = align::centre});
    }
}

void add_maptovan(catalogue& kinds) { kinds.add<maptovan>(kind::maptovan).depth(-5); }

}  // namespace game
