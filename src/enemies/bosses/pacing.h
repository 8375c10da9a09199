#pragma once

#include "core/physics/riding.h"
#include "enemies/bosses/bossparent.h"

namespace game {

inline constexpr double pacing_speed = 0.5, pacing_hop = -3;  // pixels per step
inline constexpr int first_pacing_hop_steps = 15, pacing_hop_steps = 60;

/// Keeps it walking between where it was placed and that far to the left.
inline void pace(instance& walker, int reach) {
    if (walker.x > walker.xstart) walker.hspeed = -pacing_speed;
    if (walker.x < walker.xstart - reach) walker.hspeed = pacing_speed;
}

/// A boss that paces, watches the player, and can be stood on but only beaten with what it throws.
/// Its box must begin at its y and be one cell wide, like the top that rides on it.
class pacing_boss : public bossparent {
public:
    pacing_boss(int reach, sprite_id hurt_picture)
        : bossparent(landing::unstompable), reach_(reach), hurt_picture_(hurt_picture) {}

    void create() override { mytop = spawn(kind::solidtop, x - 8, y); }

    void step() override {
        enemyparent::step();
        if (!vulnerable()) return;
        if (const tovan* hero = player(); hero && hero->x != x) direct = side_of_player();
        pace(*this, reach_);
    }

    void end_step() override {
        if (mytop) mytop->move_to(x - 8, y);
        riding::snap_and_carry(*this);
    }

protected:
    void wake() override {
        fight();
        hspeed = -pacing_speed;
    }

    void wounded() override {
        reel(hurt_picture_, 0.3);
        wakes.set(hurt_steps);
    }

    void dying() override { leave_corpse(hurt_picture_); }

private:
    static constexpr int hurt_steps = 30;

    int reach_;
    sprite_id hurt_picture_;
    owned<> mytop{this};
};

}  // namespace game
