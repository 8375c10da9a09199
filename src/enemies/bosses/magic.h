#pragma once

#include "core/protocols/plain_hazard.h"

namespace game {

/// A sigil that flies straight on, through walls, until it leaves the room.
class magiccircle final : public plain_hazard {
public:
    /// Turns toward the player, and has two more follow it along the same line.
    void aim();

private:
    void create() override;
    void animation_end() override;
    void outside_room() override { destroy(); }
    void send_follower();

    int followers_ = 0;
    timer next_follower{this, &magiccircle::send_follower};
};

}  // namespace game
