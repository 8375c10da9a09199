#pragma once

#include "core/actor.h"

namespace game {

/// Plays its animation once and is gone.
class one_shot : public actor {
public:
    explicit one_shot(double frames_per_step) { frame_speed = frames_per_step; }
    void animation_end() override { destroy(); }
};

}  // namespace game
