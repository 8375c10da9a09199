/*
 * Pays out the remaining time in beats of five seconds, then single ones. Starting from 12 it
 * takes 5, 5, 1 and 1 for 1200 points; the fifth call ends it.
 */
#include "core/scoring/time_tally.h"

#include "names/sounds.h"

namespace game {

bool tally_time(const actor& teller, timer& next_beat) {
    constexpr int points_per_second = 100, seconds_per_beat = 5, beat_steps = 4;

    game_state& state = teller.shared();
    if (state.timer <= 0) {
        teller.play(snd_countend);
        return true;
    }
    const int seconds = state.timer >= seconds_per_beat ? seconds_per_beat : 1;
    state.timer -= seconds;
    state.score += seconds * points_per_second;
    teller.play(snd_count);
    next_beat.set(beat_steps);
    return false;
}

}  // namespace game
