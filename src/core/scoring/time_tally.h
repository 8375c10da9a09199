#pragma once

#include "core/actor.h"

namespace game {

/// One beat of turning the time left into score, for the handler of `next_beat`, which it sets again.
/// True, with the closing sound, once no time is left.
bool tally_time(const actor& teller, timer& next_beat);

}  // namespace game
