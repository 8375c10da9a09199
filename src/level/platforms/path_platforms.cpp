// Platforms whose way is set by markers.

#include "level/platforms/marker_tracked.h"
#include "level/platforms/platform.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/level/platforms.h"

namespace game {

namespace {

constexpr int behind_ground = 11;

/// Leaves by the room's top or bottom and comes back in at the other, so a column of them makes an endless lift.
class platform_moving final : public platform {
    static constexpr int wrap_margin = 16;  // pixels

    path_movement path;

    void create() override {
        frame_speed = idle_pace;
        path.start(*this);
    }

    void end_step() override {
        path.steer(*this);
        // As far outside the other edge as it has gone outside this one.
        const double height = room().size.height;
        if (y < -wrap_margin || y > height + wrap_margin) y = height - y;
        riding::snap_and_carry(*this);
    }
};

/// Sets off when stood on, and drops a second after it has arrived.
class platform_touch final : public marker_tracked<platform> {
    static constexpr int hold_steps = 60;

    timer drops{this, &platform_touch::drop};

    void create() override {
        frame_speed = idle_pace;
        read_start_marker();
    }

    void end_step() override {
        if (waiting() && riding::stood_on(*this)) set_off();
        if (stopped) limit_sinking();
        riding::snap_and_carry(*this);
    }

    void journey_ended() override { drops.set(hold_steps); }
    void drop() { gravity = sink_gravity; }
    void outside_room() override { destroy(); }
};

/// Reaches down past the room's bottom, however high it rises. Only its mouth feels the markers.
class movingpipe final : public platform {
    enum part { mouth, body };

    path_movement path;

    void create() override {
        path.start(*this);
        yscale = 1 + body_cells();
    }

    double body_cells() const { return std::ceil(1.0 * room().size.height / cell); }

    void end_step() override {
        path.steer(*this, {left(), top(), right(), top() + cell - 1});
        riding::snap_carry_and_push(*this);
    }

    void draw() override {
        screen().sprite(sprite(), mouth, x, y);
        screen().sprite(sprite(), body, x, y + cell, {.yscale = body_cells()});
    }
};

/// Flies straight on, and waits wherever the view leaves it.
class parabeetle final : public platform {
    static constexpr double flying_speed = 0.5;  // pixels per step

    void create() override {
        frame_speed = idle_pace;
        set_motion(flying_speed, marked_direction(*this, bounds()).value_or(180));
    }

    void end_step() override {
        set_speed(outside_view() ? 0 : flying_speed);
        riding::snap_and_carry(*this);
    }

    void outside_room() override { destroy(); }
    void draw() override { screen().sprite(direction() == 180 ? spr_parabeetle_left : sprite(), frame, x, y); }
};

}  // namespace

void add_path_platforms(catalogue& kinds) {
    kinds.add<platform_moving>(kind::platform_moving).sprite(spr_platform_moving).counts_as(kind::solidtop);
    kinds.add<platform_touch>(kind::platform_touch).sprite(spr_platform_touch).counts_as(kind::solidtop);
    kinds.add<movingpipe>(kind::movingpipe).sprite(spr_movingpipe).depth(behind_ground).counts_as(kind::solid);
    kinds.add<parabeetle>(kind::parabeetle).sprite(spr_parabeetle).counts_as(kind::solidtop);
}

}  // namespace game
