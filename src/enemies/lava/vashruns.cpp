// Molten newts: one leaps out of the lava, the other bounces round the room.

#include "names/sprites/enemies/vashruns.h"

#include "enemies/habits/diagonal_bouncing.h"
#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

/// Head up while it rises, head down while it falls.
class molten : public enemyparent {
protected:
    explicit molten(armour resists) {
        hardness = resists;
        stomp = landing::unstompable;
        frame_speed = 0.3;
    }

    void draw_head_first(int facing) const {
        const int vdirect = vspeed > 0 ? -1 : 1;
        screen().sprite(sprite(), frame, x, y + 8 - 8 * vdirect, {.xscale = 1.0 * facing, .yscale = 1.0 * vdirect});
    }
};

class vashrun_bounce final : public molten {
public:
    vashrun_bounce() : molten(armour::shotproof) {}

private:
    void create() override { start_diagonally(*this); }
    void step() override { bounce_diagonally(*this); }
    void outside_room() override { destroy(); }
    void draw() override { draw_head_first(direct); }
};

/// It is placed at the top of its leap, and rises at a steady speed so that it gets there from any depth.
class vashrun final : public molten {
public:
    vashrun() : molten(armour::heavy) {}

private:
    static constexpr double weight = 0.4;                         // pixels per step, per step
    static constexpr double fastest_fall = 3, rise_speed = -2.5;  // pixels per step
    static constexpr int slowing_distance = 16;                   // pixels below its start
    static constexpr int sinking_steps = 10, hidden_steps = 40, surfacing_steps = 10;

    bool dived = false;  // from touching the lava until it is nearly back at the top
    timer sunk{this, &vashrun::hide};
    timer rested{this, &vashrun::leap};
    timer surfaced{this, &vashrun::break_surface};
    touch meets_lava{this, kind::lava, &vashrun::dive};

    void create() override { gravity = weight; }

    void step() override {
        vspeed = std::min(vspeed, fastest_fall);
        if (dived && y < ystart + slowing_distance) {
            dived = false;
            gravity = weight;
        }
    }

    void dive() {
        if (dived) return;
        dived = true;
        puff(spr_lavasplash, x, y + 4);
        sunk.set(sinking_steps);
    }

    void hide() {
        visible = false;
        halt();
        rested.set(hidden_steps);
    }

    void leap() {
        visible = true;
        vspeed = rise_speed;
        surfaced.set(surfacing_steps);
    }

    void break_surface() {
        if (outside_view()) return;
        play(snd_vashrun);
        puff(spr_lavasplash, x, y - 4);
    }

    void draw() override { draw_head_first(1); }
};

}  // namespace

void add_vashruns(catalogue& kinds) {
    kinds.add<vashrun_bounce>(kind::vashrun_bounce).sprite(spr_vashrun_bounce).counts_as(kind::deactenemyparent);
    // It never sleeps, or it would stay down in lava that lies below the view.
    kinds.add<vashrun>(kind::vashrun).sprite(spr_vashrun).counts_as(kind::enemyparent);
}

}  // namespace game
