#pragma once

#include "core/actor.h"

namespace game {

/// Lies in a pipe or under a door, and names a point. As a `postchange` it leads to that point of the same room.
class warp_marker : public actor {
public:
    double postx = 0, posty = 0;

    /// `postx` is the left edge of the pipe or door that he comes out of, and he comes out of its middle.
    point destination(int exit_width) const { return {postx + exit_width / 2, posty}; }
};

/// Leads to another room.
class warproom final : public warp_marker {
public:
    arrival postchange = arrival::as_placed;
    room_id myroom;

    /// The room changes at the end of the step. False, with nothing changed, when there is no room to go to.
    bool leave(int exit_width) const;

private:
    void create() override { myroom = room().next; }
};

inline constexpr int pipe_width = 32, door_width = 16;  // pixels

}  // namespace game
