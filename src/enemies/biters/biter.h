#pragma once

#include "enemies/protocols/enemyparent.h"
#include "enemies/remains/enemy_multidead.h"

namespace game {

/// A head of 16 pixels, with its origin at the left, and a string of parts behind it.
class biter : public enemyparent {
public:
    void draw() override { draw_facing_in_place(direct); }

protected:
    /// It keeps its facing while he is absent, or exactly at its middle.
    void watch_player() {
        if (player() && player()->x != x + 8) direct = side_of_player(x + 8);
    }

    enemy_multidead& shed_parts(sprite_id picture, int parts, double at_x) const {
        enemy_multidead& string = spawn(kind::enemy_multidead, std::round(at_x), std::round(y + 16));
        string.killsprite = picture;
        string.count = parts;
        return string;
    }
};

}  // namespace game
