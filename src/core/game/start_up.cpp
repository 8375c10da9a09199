/*
 * Sets up the shared state, the keys and the display settings, then moves on to the next room.
 * create does the state and the keys; game_start reads the settings or chooses a filter, and sets
 * the timer that calls leave.
 */
#include "core/game/start_up.h"

#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

void equip_for_match(game_state& state) {
    // This resets only the new_game_values part; what is carried lies outside it and is cleared
    // separately below.
    state.init_globals();
    state.powerup = form::fire;
    state.dunmo = mount::shoe;
    state.tovanstart = true;
    state.carrieditem = {};
    state.carriedsprite = {};
    state.shallihold = hands::empty;
}

void start_up::create() {
    constexpr int map_music = 14;

    game_state& state = shared() = {};
    equip_for_match(state);
    // These must follow equip_for_match, whose reset would bring back false and 80000.
    state.died = true;
    state.cardscore = 0;
    state.levelmusic = map_music;

    here().input().map('X', keys::jump);
    here().input().map('Z', keys::action);
}

void start_up::game_start() {
    constexpr extent large_display{1536, 864};  // pixels: room for the view enlarged four times
    constexpr double large_display_filter = 2, usual_filter = 1;

    if (!read_settings()) {
        const extent display = here().machine().display;
        // Both sides must reach the limit: 1920 by 1080 gets filter 2, 1366 by 768 gets 1.
        const bool large = display.width >= large_display.width && display.height >= large_display.height;
        filter = large ? large_display_filter : usual_filter;
    }
    play(snd_coin);
    leave_room.set(1);
}

bool start_up::read_settings() {
    const std::string content = here().machine().files.read("Settings.dat").value_or("");
    const auto lines = split_lines(content);
    if (lines.size() < 2) return false;
    const auto first_number = parse_number(lines[0]), second_number = parse_number(lines[1]);
    // Neither field is written unless both numbers parse.
    if (!first_number || !second_number) return false;
    fullscreen = *first_number;
    filter = *second_number;
    return true;
}

void add_start_up(catalogue& kinds) { kinds.add<start_up>(kind::persistent).persistent(); }

}  // namespace game
