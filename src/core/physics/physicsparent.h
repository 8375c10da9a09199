#pragma once

#include "core/actor.h"
#include "core/protocols/bumpable.h"

namespace game {

/// Whatever moves and is not the player: it turns at walls, falls, lands, follows slopes and stops under ceilings.
class physicsparent : public actor {
public:
    static constexpr double body_gravity = 0.25;  // pixels per step, per step
    static constexpr double block_hop = -4;       // pixels per step

    void step() override;

    /// Turns back at a wall and gets out of it; true if it did.
    bool wallturn();
    /// Lands, follows slopes, falls, bumps its head, and is destroyed below the room.
    virtual void gravitystep();

    /// As the last `gravitystep` found it.
    bool standing() const { return gravity == 0; }
    /// Leaves the ground at that vertical speed.
    void hop(double speed_up) {
        vspeed = speed_up;
        y -= 1;
    }

protected:
    /// While it touches a block that is being bumped.
    virtual void blockhop() { vspeed = block_hop; }

private:
    void touch_block(bumpable& block) {
        if (block.rising()) blockhop();
    }

    touch meets_block{this, kind::blockparent, &physicsparent::touch_block};
};

/// `wallturn` and `gravitystep`, for a body of another class.
bool turn_at_walls(actor& body);
void obey_gravity(actor& body);

}  // namespace game
