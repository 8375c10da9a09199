#pragma once

#include "core/actor.h"

#include "names/music.h"

namespace game {

/// One tune carries on through the login rooms and the lobby. The loading picture or the way back silences it.
inline void play_waiting_music(const actor& player) {
    if (player.playing(snd_music_house)) return;
    player.play(snd_music_house, {.loop = true, .priority = 99});
}

}  // namespace game
