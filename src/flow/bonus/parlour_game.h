#pragma once

#include "core/actor.h"

#include "names/music.h"
#include "names/sounds.h"

namespace game {

/// A game of luck for an extra life, played without the hero: it has the room and its music to itself.
class parlour_game : public actor {
public:
    void create() override { music_starts.set(steps_before_music); }
    void room_end() override { stop(snd_bonusmusic); }

protected:
    void win_life() const {
        play(snd_1up);
        play(snd_lucky);
        ++shared().lives;
    }

private:
    static constexpr int steps_before_music = 2;

    void start_music() { play(snd_bonusmusic, {.loop = true, .priority = 99}); }

    timer music_starts{this, &parlour_game::start_music};
};

}  // namespace game
