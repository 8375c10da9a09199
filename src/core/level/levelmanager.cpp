// A level room's start, its clock, its music and the switch time.

#include "core/level/levelmanager.h"

#include "core/carrying/carrying.h"
#include "core/items/item_table.h"
#include "core/player/powers.h"
#include "core/protocols/switch_listener.h"
#include "platform/engine/catalogue.h"

#include "names/music.h"
#include "names/sounds.h"

namespace game {

namespace {

constexpr int anim_steps = 7, opening_barrier_steps = 3, hurry_jingle_steps = 120;
// A remainder of 5 steps is raised to 30 in the next room, while one of 200 stays as it is.
constexpr int shortest_carry_over = 30;  // steps of switch time or star power
constexpr int hurry_seconds = 100;
constexpr double hurried_pitch = 1.5;
constexpr playback as_music{.loop = true, .priority = 99};

// Returns the general kind_id, since the constants differ in type. Any arrival not listed gives
// the ordinary player.
kind_id arriving_kind(arrival how) {
    switch (how) {
        case arrival::pipe: return kind::warptovan;
        case arrival::jump: return kind::jumpspawn;
        case arrival::vine: return kind::vinespawn;
        default: return kind::tovan;
    }
}

}  // namespace

// Entering and leaving

void levelmanager::create() {
    run_meter::create();
    game_state& state = shared();
    if (state.klavet == 0 && state.star == 0) musicstart.set(2);  // otherwise their music carries on
    view().follows = this;
    animates.set(anim_steps);
    raise_barrier(opening_barrier_steps);

    state.hiper = 0;
    // A death restarts the room on one machine only, so in a match the hits counted so far have to stay.
    if (!room().match) state.danoa = state.danoe = 0;
}

// The order matters. A new arrival replaces the player whom start_level may have put at the
// checkpoint, and cargo comes after both because restore_item hands it to the player it finds.
void levelmanager::room_start() {
    game_state& state = shared();
    // A room with the same number leaves the music running; otherwise the old track is stopped as
    // the new number is stored.
    if (state.levelmusic != levelmusic) stop(numbered_music(std::exchange(state.levelmusic, levelmusic)));

    // Zero means that no time is set yet. A clock still running from the last room is kept, and a
    // leveltime of zero leaves it off.
    if (state.timer == 0) state.timer = leveltime;
    if (state.timer > 0) timertick.set(steps_per_second);

    // The exchange returns the old value, so start_level runs once until something clears
    // tovanstart again.
    if (!std::exchange(state.tovanstart, true)) start_level();
    if (state.postchange != arrival::as_placed) place_arrival();
    restore_cargo();

    // The stored steps are zeroed as they are read. room_end writes them back only if the switch
    // time is still running then.
    if (state.klavet > 0) switchstart(std::max(std::exchange(state.klavet, 0), shortest_carry_over));
    if (state.star > 0) {
        spawn(kind::invincibility, x, y).set_steps_left(std::max(std::exchange(state.star, 0), shortest_carry_over));
    }
}

void levelmanager::start_level() {
    // Without a checkpoint in this room, the player stays where the level has placed him.
    if (const instance* flag = here().instances().with_id(shared().checkpoint)) {
        clearplayer();
        spawn(kind::tovan, flag->x + 8, flag->y + 16);
    }
    spawn(kind::levelsplash, 0, 0);
}

void levelmanager::place_arrival() {
    clearplayer();
    // Resetting postchange keeps the next room start from repeating this arrival.
    spawn(arriving_kind(std::exchange(shared().postchange, arrival::as_placed)), shared().postx, shared().posty);
}

// A mount takes precedence: an item is restored only for a player without one, and otherwise stays
// in the shared state.
void levelmanager::restore_cargo() {
    switch (shared().dunmo) {
        case mount::dinosaur: spawn(kind::dunmo, 0, 0); break;
        case mount::shoe: spawn(kind::zevrinshoe, 0, 0); break;
        case mount::none:
            if (shared().carrieditem) restore_item();
            break;
    }
}

void levelmanager::restore_item() {
    game_state& state = shared();
    instance& item = spawn(std::exchange(state.carrieditem, {}), x - 8, y + 15);
    // An empty sprite leaves the item with the one from its own kind.
    if (state.carriedsprite) item.set_sprite(std::exchange(state.carriedsprite, {}));

    if (auto* held_item = item.as<holdparent>()) {
        held_item->pick_up();
        state.shallihold = hands::holding;
    } else if (item.is(kind::carryparent)) {
        state.shallihold = hands::carrying;
    }
    // Without a player, the traveller's successor takes it over.
    if (tovan* hero = player()) hero->holding = std::exchange(state.shallihold, hands::empty);
}

void levelmanager::room_end() {
    run_meter::room_end();
    if (switchon) shared().klavet = switchend.left();
}

void levelmanager::clearplayer() {
    // The first element is spelled as kind_id to fix the list's type, because the kind_of
    // constants do not all have the same one.
    for (const kind_id guise : {kind_id{kind::tovan}, {kind::warptovan}, {kind::jumpspawn}, {kind::vinespawn}}) {
        destroy_all(guise);
    }
}

// A second call while the barrier is up sets the time anew and does not add to it.
void levelmanager::raise_barrier(int steps) {
    barrier = true;
    barrier_ends.set(steps);
}

void levelmanager::advance_anim() {
    ++anim;
    animates.set(anim_steps);
}

void levelmanager::dropreserve() {
    if (shared().reserveitem <= 0) return;
    // The exchange empties the box before the item appears, so the same item cannot be dropped
    // twice.
    const sprite_id picture = constant_get_sprite(std::exchange(shared().reserveitem, item::none));
    spawn(kind::reserveitem, view().x + 184, view().y + 8).set_sprite(picture);
}

// Music

sound_id levelmanager::numbered_music(int number) const {
    const auto& numbered = here().content().numbered_sounds;
    const auto found = numbered.find(number);
    // An unknown number gives an empty id, not an error.
    return found == numbered.end() ? sound_id{} : found->second;
}

void levelmanager::start_music() {
    // The switch song has precedence, and end_switch_time sets musicstart again once it is over.
    if (playing(music()) || musicdisabled || switchon) return;
    playback how = as_music;
    if (shared().timer > 0 && shared().timer <= hurry_seconds) how.pitch = hurried_pitch;
    play(music(), how);
}

void levelmanager::musicdisable() {
    // The flag also holds off a musicstart timer that is already running, since start_music
    // returns while it is set.
    musicdisabled = true;
    stop_music();
    stop(snd_dazzik);
    stop(snd_switchsong);
}

void levelmanager::stop_level() {
    musicdisable();
    timertick.stop();
}

// The clock

void levelmanager::tick_clock() {
    int& seconds = shared().timer;
    if (seconds <= 0) return;
    --seconds;
    timertick.set(steps_per_second);
    // The count is 101 here, so the jingle falls due a second later, when the clock shows 100 and
    // start_music picks the faster pitch.
    if (seconds == hurry_seconds + 1) hurries.set(steps_per_second);
    // One step more than a second, so that the clock has reached 0 before time_up runs.
    if (seconds == 1) runs_out.set(steps_per_second + 1);
}

void levelmanager::hurry_up() {
    // Waits a second at a time until the star or switch music is over.
    if (playing(snd_dazzik) || playing(snd_switchsong)) return hurries.set(steps_per_second);
    play(snd_hurryup, {.priority = 1});
    musicstop.set(1);
    musicstart.set(hurry_jingle_steps);
}

void levelmanager::time_up() {
    tovan* hero = player();
    // Without a player it tries again every step, so time that runs out during a journey counts as
    // soon as he is back.
    hero ? hero->die() : runs_out.set(1);
}

// The switch time

void levelmanager::switchstart(int steps) {
    switchend.set(steps);
    // Another switch only renews the time. Running set_switch(true) twice would turn the coins and
    // bricks back.
    if (switchon) return;
    set_switch(true);
    // The song may still be playing from the last room, and then it goes on without a break.
    if (!playing(snd_switchsong)) {
        play(snd_switchsong, as_music);
        musicstop.set(1);
    }
    stop(snd_dazzik);
}

void levelmanager::end_switch_time() {
    set_switch(false);
    stop(snd_switchsong);
    // Star power that outlasts the switch gets its own music back; otherwise the level's returns.
    exists(kind::invincibility) ? play(snd_dazzik, as_music) : musicstart.set(1);
}

void levelmanager::set_switch(bool running) {
    switchon = running;
    // The same swap serves for start and end, because doing it twice restores the first state.
    swapcoins();
    for (instance& each : all(kind::switchtimed)) each.as<switch_listener>()->switch_time_changed(running);
}

void levelmanager::swapcoins() {
    const auto replace = [&](kind_id old_kind, kind_id new_kind) {
        for (instance& each : all(old_kind)) {
            spawn(new_kind, each.x, each.ystart);  // a brick may be in the middle of a bump
            each.destroy();
        }
    };
    // Bricks need the go-between. With 3 bricks and 5 coins, a direct change would make 8 coins
    // and then 8 bricks; this way the result is 5 bricks and 3 coins.
    replace(kind::brick, kind::coinchange);
    replace(kind::coin, kind::brick);
    replace(kind::coinchange, kind::coin);
}

void add_level_manager(catalogue& kinds) {
    kinds.add<levelmanager>(kind::levelmanager)
        .depth(-100)
        .setting("leveltime", &levelmanager::leveltime)
        .setting("levelmusic", &levelmanager::levelmusic)
        .setting("hiper", &levelmanager::hiper);
    // Needs no class of its own, since swapcoins only uses its place.
    kinds.add(kind::coinchange).terrain();
}

}  // namespace game
