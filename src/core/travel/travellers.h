#pragma once

#include "core/player/tovan.h"

namespace game {

/// Behind the terrain, for a `warptovan` and his mount.
inline constexpr int in_pipe_depth = 11;
/// Pixels per step of a `warptovan` while none of him shows.
inline constexpr double hidden_pipe_speed = 3;

/// What the travellers' own classes have in common.
class journey : public traveller {
protected:
    static constexpr double walking_frames = 0.15;  // per step

    void show(pose wanted) { set_sprite(pose_sprite(shared().powerup, wanted)); }
    void show_still(pose wanted, int at_frame = 0);
    /// `myitem`, if he has something in his hands, centred on that x with its lowest row at that y.
    void draw_item(double centre_x, double bottom_y) const;
};

/// The traveller's end: the player appears at that point, facing as it does and with what it has in its hands.
tovan& turn_into_player(traveller& guise, point at);

/// A `warpnoteblock` takes the player's place, and flies off the top of the room into another.
void launch_to_room(tovan& hero, room_id destination);

}  // namespace game
