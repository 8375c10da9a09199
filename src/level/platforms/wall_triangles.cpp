// The ramps at which a wall run starts and turns.

#include "core/moves/wall_run.h"
#include "core/player/tovan.h"
#include "level/kinds.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/core/masks.h"
#include "names/sprites/level/furniture.h"

namespace game {

namespace {

// Puts a separate slope actor in its own place when created, so the ramp that is walked on is not
// the triangle itself. The launcher adds a touch to this, which hands a fast and unhindered runner
// over to start_wall_run(), upward or downward by the way he is heading and the cells around. The
// ceiling pair use the plain class and do no more than spawn their slope.
class walltriangle : public actor {
public:
    explicit walltriangle(kind_id slope) : slope_(slope) {}

private:
    kind_id slope_;

    void create() override { spawn(slope_, x, y); }
};

/// At the foot of a wall it sends a runner up; on the edge of a drop, down.
class launcher final : public walltriangle {
public:
    launcher(kind_id slope, int high_side) : walltriangle(slope), side(high_side) {}

private:
    static constexpr double launch_speed = 2.9;  // pixels per step; he must be faster
    static constexpr int cell = 16, upward = 90, downward = 270;

    int side;
    touch meets_player{this, kind::tovan, &launcher::launch};

    // Tests just the middle of a cell counted from this one: columns 1, rows -1 is the point x +
    // 24, y - 8.
    box cell_at(int columns, int rows) const { return spot(x + cell / 2 + columns * cell, y + cell / 2 + rows * cell); }

    void launch(tovan& hero) {
        const bool runs_freely = hero.state == stance::walking && hero.holding == hands::empty && !hero.isduck &&
                                 !hero.isswim && !hero.disablecontrols;
        if (!runs_freely) return;

        const double low_edge = x + (side > 0 ? 0 : cell);
        // Positive means towards the high side on either ramp: with side -1, an hspeed of -3 gives
        // 3, which passes the limit of 2.9.
        const double uphill_speed = hero.hspeed * side;
        if (uphill_speed > launch_speed && meets(cell_at(side, -1), kind::solid)) {
            start_wall_run(*this, low_edge, y - figure::height, side, upward);
        } else if (uphill_speed < -launch_speed && meets(cell_at(0, 1), kind::solid) &&
                   !meets(cell_at(-side, 1), kind::solidtop)) {
            // With side 1 this is one cell to the left and one down, beside the solid that the
            // ramp rests on. The side is negated because he is running downhill, so it again
            // matches his heading.
            start_wall_run(*this, low_edge - side * cell, y + cell, -side, downward);
        }
    }
};

}  // namespace

void add_wall_triangles(catalogue& kinds) {
    kinds.add<launcher>(kind::walltriangle_r, kind::slope_sr, 1).sprite(spr_walltriangle_r);
    kinds.add<launcher>(kind::walltriangle_l, kind::slope_sl, -1).sprite(spr_walltriangle_l);
    kinds.add<walltriangle>(kind::walltriangle_ir, kind::islope_sr).sprite(spr_walltriangle_ir);
    kinds.add<walltriangle>(kind::walltriangle_il, kind::islope_sl).sprite(spr_walltriangle_il);

    kinds.add(kind::slope_sr).sprite(spr_slope_up).terrain().counts_as(kind::slope_up);
    kinds.add(kind::slope_sl).sprite(spr_slope_down).terrain().counts_as(kind::slope_down);
    kinds.add(kind::islope_sr).sprite(spr_ceiling_down).terrain().counts_as(kind::ceiling_down);
    kinds.add(kind::islope_sl).sprite(spr_ceiling_up).terrain().counts_as(kind::ceiling_up);
}

}  // namespace game
