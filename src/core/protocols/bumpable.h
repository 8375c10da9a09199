#pragma once

#include "core/actor.h"

namespace game {

/// What hitters, and the bodies that rest on a block, need of it. Every `blockparent` is one.
class bumpable : public actor {
public:
    /// Neither being bumped nor used up.
    virtual bool idle() const = 0;
    /// Knocks an idle block from below.
    virtual void bump() = 0;

    bool rising() const { return vspeed < 0; }
};

}  // namespace game
