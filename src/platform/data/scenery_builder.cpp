/*
 * Groups pieces by depth and coat in a sorted map, so that walking the map gives the layers back
 * to front.
 */
#include "platform/data/scenery_builder.h"

#include <algorithm>
#include <cstdlib>

#include "platform/engine/sprite.h"

namespace engine {

void scenery_builder::add(const scenery_piece& piece, int depth, int coat) {
    const sprite_info& sprite = *piece.sprite;
    // The depth is negated so that the deepest comes first: 100 sorts before 5.
    scenery_layer& layer = layers_[{-depth, coat}];
    layer.depth = depth;
    // A sprite 32 wide with its origin at 8 reaches 24.
    layer.reach = std::max({layer.reach, std::abs(sprite.origin_x), std::abs(sprite.width - sprite.origin_x)});
    layer.pieces.push_back(piece);
}

std::vector<scenery_layer> scenery_builder::finish() && {
    std::vector<scenery_layer> result;
    for (auto& [order, layer] : layers_) {
        std::ranges::stable_sort(layer.pieces, {}, &scenery_piece::x);
        result.push_back(std::move(layer));
    }
    return result;
}

}  // namespace engine
