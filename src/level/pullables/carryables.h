#pragma once

#include "core/carrying/carrying.h"
#include "level/kinds.h"

namespace game {

/// A carried thing that, once thrown, stops at walls and floors instead of falling through them.
class landing_load : public carryparent {
protected:
    virtual void strike_wall() = 0;
    virtual void strike_floor() = 0;

private:
    void step() override;
};

/// Goes off at whatever it is thrown against.
class explosive_load : public landing_load {
    virtual void blast() = 0;

    void strike_wall() override { blast(); }
    void strike_floor() override { blast(); }
    void hit_enemy(enemy& victim) override;
};

/// A powder keg. Its fuse runs whether or not it is carried.
class grassbomb final : public explosive_load {
public:
    static constexpr int unlit_steps = 100, burning_steps = 100;

    /// Whoever hands over a keg that is already lit sets these, and its `frame_speed`.
    timer fuse_lights{this, &grassbomb::light_fuse};
    timer fuse_ends{this, &grassbomb::burn_down};

private:
    void create() override;
    void light_fuse();
    void burn_down();
    void blast() override;
};

}  // namespace game
