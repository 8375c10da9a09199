#include "core/physics/markers.h"
#include "core/travel/travellers.h"
#include "core/travel/warp_markers.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/masks.h"

namespace game {

namespace {

/// The player in a pipe. He goes through anything solid, steered by direction markers, until he is out in the open.
class warptovan final : public journey {
    static constexpr double open_speed = 1, shot_speed = 4;  // pixels per step
    static constexpr double shot_gravity = 0.25;             // pixels per step, per step
    static constexpr int entering_steps = 10, upward_fuse = 16, diagonal_fuse = 30, straight_flight_steps = 30;
    static constexpr int track_grid = 8;  // pixels

    enum class barrel { none, up, diagonal };
    barrel cannon = barrel::none;

    timer entering{this};  // he starts outside the pipe, which is no reason to arrive
    timer fuse{this, &warptovan::fire};
    timer starts_falling{this, &warptovan::fall};

    touch meets_upward_cannon{this, kind::cannonup, &warptovan::load_upward};
    touch meets_diagonal_cannon{this, kind::cannondiagonal, &warptovan::load_diagonally};
    touch meets_up{this, kind::up, &warptovan::steer};
    touch meets_down{this, kind::down, &warptovan::meet_down};
    touch meets_left{this, kind::left, &warptovan::steer};
    touch meets_right{this, kind::right, &warptovan::steer};
    touch meets_exit{this, kind::warproom, &warptovan::leave_room};
    touch meets_shortcut{this, kind::postchange, &warptovan::take_shortcut};

    void create() override {
        show(pose::warp);
        set_motion(open_speed, 0);
        entering.set(entering_steps);
    }

    void step() override {
        if (cannon == barrel::none) {
            choose_pose();
            hide_inside();
            if (!entering.running() && !touching(kind::solid)) arrive();
        } else if (cannon == barrel::diagonal && vspeed > 0) {
            arrive();
        }
    }

    void choose_pose() {
        if (hspeed == 0) return show_still(pose::warp);
        // He drags a load behind him, walking backward.
        const bool laden = holding != hands::empty;
        show(laden ? pose::hold : pose::walk);
        direct = laden ? -sign(hspeed) : sign(hspeed);
        frame_speed = walking_frames;
    }

    void hide_inside() {
        const auto buried = [&](int corner_x) {
            return meets(spot(corner_x, top()), kind::solid) && meets(spot(corner_x, bottom()), kind::solid);
        };
        // Hidden only when all four corners are in solid ground.
        visible = !buried(left()) || !buried(right());
        // The old speed tells that he was hidden in the step before, so the sound plays once as he
        // emerges. This has to come before the speed is set anew.
        if (visible && speed() == hidden_pipe_speed) play(snd_warp);
        set_speed(visible ? open_speed : hidden_pipe_speed);
    }

    void arrive() {
        // This calls destroy() on the present object, whose speeds are still read below, so the
        // object must outlast that call.
        tovan& hero = turn_into_player(*this, position());
        hero.hspeed = hspeed;
        hero.vspeed = vspeed;
    }

    // Markers

    void steer() {
        const auto marked = marked_direction(*this, bounds());
        // He is snapped only as he turns: in every step of the touch, it would hold him on the marker for good.
        if (cannon != barrel::none || !marked || *marked == direction()) return;
        set_direction(*marked);
        // Rounds to the nearest grid line: x 101 becomes 104.
        move_to(std::round(x / track_grid) * track_grid, std::round(y / track_grid) * track_grid);
    }

    void meet_down() { cannon == barrel::up ? arrive() : steer(); }
    // The result is ignored: with no room to go to, he just travels on.
    void leave_room(warproom& exit) { exit.leave(pipe_width); }

    void take_shortcut(warp_marker& shortcut) {
        const point to = shortcut.destination(pipe_width);
        move_to(to.x, to.y);
    }

    // Cannons

    void load_upward() {
        // The touch repeats while he lies in the cannon; without this check the fuse would be
        // wound again each step and never burn down.
        if (cannon == barrel::none) load(barrel::up, pose::warp, upward_fuse);
    }

    void load_diagonally() {
        if (cannon != barrel::none) return;
        load(barrel::diagonal, holding == hands::empty ? pose::runjump : pose::hold, diagonal_fuse);
        direct = 1;
    }

    void load(barrel into, pose curled_up, int fuse_steps) {
        cannon = into;
        halt();
        show_still(curled_up);
        fuse.set(fuse_steps);
    }

    void fire() {
        play(snd_explode);
        // He may have been hidden when he was loaded, and hide_inside() no longer runs.
        visible = true;
        vspeed = -shot_speed;
        if (cannon != barrel::diagonal) return;
        hspeed = shot_speed;
        // He flies 30 straight steps, then gravity takes 16 to bring -4 up to 0; he arrives just
        // after, as he begins to fall.
        starts_falling.set(straight_flight_steps);
    }

    void fall() { gravity = shot_gravity; }

    void draw() override {
        // On the move sideways, the load is drawn first and so lies behind his figure, on the side
        // he faces. Otherwise it is drawn over him.
        if (hspeed != 0) draw_item(x + 10 * direct, bottom() - 1);
        figure::draw();
        if (hspeed == 0) draw_item(x, bottom());
    }
};

}  // namespace

void add_pipe_traveller(catalogue& kinds) {
    kinds.add<warptovan>(kind::warptovan).mask(spr_travelmask).depth(in_pipe_depth);
}

}  // namespace game
