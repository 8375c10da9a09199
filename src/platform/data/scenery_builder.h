#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/engine/room.h"

namespace engine {

/// Gathers a room's pictures into the fewest layers that keep their order.
class scenery_builder {
public:
    /// At one depth, a greater `coat` is painted over a lesser.
    void add(const scenery_piece& piece, int depth, int coat = 0);

    /// Back to front.
    std::vector<scenery_layer> finish() &&;

private:
    std::map<std::pair<int, int>, scenery_layer> layers_;
};

}  // namespace engine
