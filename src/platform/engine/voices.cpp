/*
 * Keeps the list of sounding voices and counts down those that do not loop until they end. `play`
 * adds to both `sounding_` and `started_`, and `begin_step` empties the latter, so it has to run
 * before the step's calls to `play`.
 */
#include "platform/engine/voices.h"

#include "platform/engine/assets.h"

namespace engine {

void voices::play(sound_id sound, playback how) {
    if (!sound) return;
    const sound_info* info = assets_.sounds.find(sound);
    if (!info) throw std::logic_error("a sound is played that was not loaded");

    if (sounding_.size() == capacity) {
        // Among the lowest priority, one that does not loop goes first, then the oldest. A new
        // sound of equal priority replaces it.
        const auto weakest = std::ranges::min_element(sounding_, {}, [](const voice& each) {
            return std::pair{each.how.priority, each.how.loop};
        });
        if (weakest->how.priority > how.priority) return;
        sounding_.erase(weakest);
    }
    // Half a second at pitch 2 lasts 0.5 * 60 / 2 = 15 steps. A count begun at 0 would skip the
    // test for 0 in `begin_step`.
    const int steps = std::max(1, static_cast<int>(std::ceil(info->seconds * steps_per_second / how.pitch)));
    sounding_.push_back({++last_number_, info, how, steps});
    started_.push_back(info);
}

void voices::stop(sound_id sound) {
    const sound_info* info = assets_.sounds.find(sound);
    std::erase_if(sounding_, [&](const voice& each) { return each.sound == info; });
}

bool voices::playing(sound_id sound) const {
    const sound_info* info = assets_.sounds.find(sound);
    return std::ranges::any_of(sounding_, [&](const voice& each) { return each.sound == info; });
}

void voices::begin_step() {
    started_.clear();
    for (voice& each : sounding_) {
        if (!each.how.loop) --each.steps_left;
    }
    std::erase_if(sounding_, [](const voice& each) { return each.steps_left == 0; });
}

}  // namespace engine
