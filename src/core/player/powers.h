#pragma once

#include "core/player/overlay.h"

// What the player and the level manager need of the mounts and the special moves.

namespace game {

class mount_base : public actor {
public:
    /// The rider jumps off.
    virtual void dismount() = 0;
    /// What the dinosaur has in its mouth; the empty id for nothing.
    virtual kind_id inmouth() const { return {}; }
};

class star_power : public actor {
public:
    static constexpr int full_steps = 1000;

    virtual void set_steps_left(int steps) = 0;
};

class slide : public player_overlay {
public:
    /// Turns a new belly slide into the shell's or the penguin's.
    virtual void shellslide() = 0;
};

}  // namespace game
