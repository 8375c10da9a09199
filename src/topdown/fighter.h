#pragma once

#include <array>

#include "core/actor.h"
#include "topdown/kinds.h"

namespace game {

enum class facing { up, left, down, right };

/// One sprite for each facing, in that order.
using four_ways = std::array<sprite_id, 4>;

/// A unit step that way.
inline point toward(facing way) { return polar(1, 90 * (static_cast<int>(way) + 1)); }

/// What the hero and the enemies have in common: they face one of four ways, strike ahead, and reel back when struck.
class fighter : public actor {
public:
    facing direccion = facing::up;
    bool ataque = false;  ///< in the middle of a blow
    bool invulnerable = false;

protected:
    static constexpr double stride_pace = 0.5;  // frames per step
    static constexpr int hurt_steps = 5;

    void show_moving(const four_ways& pictures, facing way) {
        set_sprite(pictures[static_cast<std::size_t>(way)]);
        frame_speed = stride_pace;
    }
    void show_still(const four_ways& pictures) {
        show_moving(pictures, direccion);
        frame = frame_speed = 0;
    }

    void strike(kind_id hit_area, const four_ways& pictures) {
        constexpr double reach = 32;  // pixels
        ataque = true;
        show_moving(pictures, direccion);
        spawn(hit_area, x + reach * toward(direccion).x, y + reach * toward(direccion).y);
    }

    /// Against its own facing, wherever the blow came from. The first move is made at once, so a kind declares its
    /// touches with walls after the one that leads here.
    void reel_back() {
        constexpr double knock_back = 15;  // pixels per step
        const point ahead = toward(direccion);
        if (ahead.x != 0) hspeed = -knock_back * ahead.x;
        if (ahead.y != 0) vspeed = -knock_back * ahead.y;
        move_to(x - knock_back * ahead.x, y - knock_back * ahead.y);
    }

    void set_hurt(bool hurt) {
        invulnerable = hurt;
        tint = hurt ? colour{255, 0, 0} : colours::white;
    }

    void undo_move() { move_to(xprevious(), yprevious()); }
};

}  // namespace game
