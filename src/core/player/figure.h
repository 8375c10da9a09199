#pragma once

#include "core/actor.h"

namespace game {

/// The player in any guise: himself, or whoever stands in for him. The origin is the middle of his top.
class figure : public actor {
public:
    static constexpr int height = 32;  // pixels
    static constexpr int usual_depth = -5;

    int direct = 1;
    hands holding = hands::empty;
    bool isflashing = false;  ///< star power shows him in inverted colours

    /// How he is drawn, by himself or by whatever draws him in his place.
    look figure_look() const { return {.xscale = 1.0 * direct, .alpha = alpha, .inverted = isflashing}; }
    void draw() override { screen().sprite(sprite(), frame, x, y, figure_look()); }
};

/// Stands in for the player while he is in a pipe or a door, arrives in a room or finishes a level.
class traveller : public figure {
public:
    /// The picture of what he has in his hands, where the traveller draws that itself.
    sprite_id myitem;
};

/// Who is the player right now: the first of these kinds that has an instance.
template <class... Kinds>
figure* stand_in(const actor& asker, Kinds... kinds) {
    figure* found = nullptr;
    ((found = asker.first(kinds)) || ...);
    return found;
}

}  // namespace game
