#pragma once

#include "core/actor.h"

namespace game {

/// The instance of that kind whose position is nearest to the place, if there is any; of equals, the oldest.
template <class Kind>
class_of<Kind>* nearest_of(const actor& asker, Kind kind, point place) {
    class_of<Kind>* nearest = nullptr;
    for (auto& each : asker.all(kind)) {
        if (!nearest || distance(place, each.position()) < distance(place, nearest->position())) nearest = &each;
    }
    return nearest;
}

}  // namespace game
