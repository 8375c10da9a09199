#pragma once

#include "core/player/tovan.h"

namespace game {

/// Takes the player over for a while. Whatever it took is given back when it is destroyed, however that comes about.
class player_overlay : public actor {
public:
    void on_destroy() override;

protected:
    struct claim {
        bool hide = false;     ///< the overlay draws him
        bool control = false;  ///< his keys do nothing
        bool protect = false;  ///< he cannot be hurt
    };

    /// May be repeated, for what has to be kept up every step.
    void take_over(claim taken);
    /// At its own position, with the player's facing, alpha and flashing.
    void draw_as_player(sprite_id picture, double at_frame) const;

private:
    claim taken_;
    handle<tovan> taken_from_;
};

}  // namespace game
