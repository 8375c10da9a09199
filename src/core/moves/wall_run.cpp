// The run up a wall, along the ceiling and down the far wall.

#include "core/moves/wall_run.h"

#include "core/player/overlay.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/moves.h"

namespace game {

namespace {

// Degrees as `direction` uses them, counter-clockwise from the right.
constexpr int rightward = 0, upward = 90, leftward = 180, downward = 270;
constexpr int counter_clockwise = 1, clockwise = -1;

/// A triangle at which a runner turns.
struct corner {
    int direct, direction;
    kind_id triangle;
    point leaves_from;  // relative to the triangle
    int new_direction;
    point lies_at = {};  // relative to the runner, for a corner that he goes round the outside of
};

// Corners where one surface runs into the next, as a wall into the ceiling. `leaves_from` sets him
// on the new surface: a counter-clockwise runner going up into a `walltriangle_ir` at (320, 64) is
// moved to (304, 64) and heads left. Heading down has no entry, because `touch_foot` ends the run
// at the floor.
constexpr auto inner_corners = std::to_array<corner>({
    {counter_clockwise, upward, kind::walltriangle_ir, {-16, 0}, leftward},
    {counter_clockwise, leftward, kind::walltriangle_il, {16, 16}, downward},
    {clockwise, upward, kind::walltriangle_il, {32, 0}, rightward},
    {clockwise, rightward, kind::walltriangle_ir, {0, 16}, downward},
});

// `run` looks for these at `lies_at` instead of waiting for a touch. Heading up has no entry: past
// the top of a wall `run_out` lets him go.
constexpr auto outer_corners = std::to_array<corner>({
    {counter_clockwise, leftward, kind::walltriangle_ir, {-16, 0}, upward, {0, -8}},
    {counter_clockwise, downward, kind::walltriangle_il, {0, 16}, leftward, {-24, 16}},
    {clockwise, rightward, kind::walltriangle_il, {32, 0}, upward, {0, -8}},
    {clockwise, downward, kind::walltriangle_ir, {16, 16}, rightward, {24, 16}},
});

// Moves by its own speed and direction and sets the player on itself each step, with his speeds at
// 0. Inner corners and feet of walls arrive through the touches; outer corners and the end of a
// surface are found in `run`. Whichever way the run ends, he is given a speed to go on with before
// `destroy`, and `on_destroy` sets the way he faces.
class wallrunner final : public player_overlay {
public:
    int direct = counter_clockwise;

private:
    static constexpr double top_speed = 3, slowest = 1.6, leap_speed = 3;  // pixels per step
    static constexpr double acceleration = 0.1, slowing = 0.05;            // pixels per step, per step
    static constexpr double grip_reach = 8;                                // pixels

    touch meets_right_corner{this, kind::walltriangle_ir, &wallrunner::touch_corner};
    touch meets_left_corner{this, kind::walltriangle_il, &wallrunner::touch_corner};
    touch meets_right_foot{this, kind::walltriangle_r, &wallrunner::touch_foot};
    touch meets_left_foot{this, kind::walltriangle_l, &wallrunner::touch_foot};

    bool heading(int way) const { return direction() == way; }
    bool heading_for(const corner& next) const { return direct == next.direct && heading(next.direction); }
    /// Toward what he runs on.
    point underfoot(double length) const { return polar(length, direction() - 90 * direct); }

    void create() override {
        destroy_all(kind::spinner);
        take_over({.hide = true, .control = true});
        set_motion(top_speed, upward);
        frame_speed = 0.3;
    }

    void step() override {
        tovan* hero = player();
        if (!hero) return destroy();
        set_sprite(hero->picture(pose::run));
        hero->move_to(x, y - 2);
        hero->hspeed = hero->vspeed = 0;

        key_pressed(keys::jump) ? leap_off(*hero) : run(*hero);

        // Blocked by something solid or slower than 1.6, he lets go and keeps the runner's motion.
        // When he stops pushing at a speed of 3, that takes about 28 steps.
        if (speed() < slowest || touching(kind::solid)) {
            hero->set_motion(speed(), direction());
            destroy();
        }
        set_speed(std::min(speed(), top_speed));
    }

    void leap_off(tovan& hero) {
        play(snd_jump);
        // The negative length points away from the wall: running up at 3 with the wall on his
        // right, he leaves with `hspeed` -3 and `vspeed` -3.
        const point away = underfoot(-leap_speed);
        hero.hspeed = hspeed + away.x;
        hero.vspeed = vspeed + away.y;
        destroy();
    }

    void run(tovan& hero) {
        // The key depends on `direct` alone: a counter-clockwise runner holds Right all the way,
        // even while heading left along the ceiling.
        const bool pushing = key_down(keys::action) && key_down(direct > 0 ? keys::right : keys::left);
        set_speed(speed() + (pushing ? acceleration : -slowing));

        if (const point grip = underfoot(grip_reach); !touching(kind::solid, grip.x, grip.y)) return run_out(hero);
        for (const corner& each : outer_corners) {
            if (!heading_for(each)) continue;
            const instance* triangle = first_in(spot(x + each.lies_at.x, y + each.lies_at.y), each.triangle, fit::box);
            if (triangle) return turn(each, *triangle);
        }
    }

    /// The surface has ended. From the top of a wall he runs on over it.
    void run_out(tovan& hero) {
        // Going up a wall on his right at 2.5, he leaves at 2.5 to the right with no rise.
        hero.hspeed = heading(upward) ? speed() * direct : hspeed;
        hero.vspeed = heading(upward) ? 0 : vspeed;
        destroy();
    }

    void turn(const corner& at, const instance& triangle) {
        move_to(triangle.x + at.leaves_from.x, triangle.y + at.leaves_from.y);
        set_direction(at.new_direction);
    }

    void touch_corner(instance& triangle) {
        for (const corner& each : inner_corners) {
            // No entry pairs the new heading with the same triangle, so a corner that he still
            // touches does not turn him twice.
            if (heading_for(each) && triangle.is(each.triangle)) return turn(each, triangle);
        }
    }

    void touch_foot(instance& triangle) {
        // Counter-clockwise, the wall he comes down is on his left, so its foot is a
        // `walltriangle_l` and his speed carries him off to the right.
        if (!heading(downward) || !triangle.is(direct > 0 ? kind::walltriangle_l : kind::walltriangle_r)) return;
        if (tovan* hero = player()) hero->hspeed = speed() * direct;
        destroy();
    }

    void on_destroy() override {
        player_overlay::on_destroy();
        // Up a wall he is left facing it; along the ceiling `-direct` is the way he was heading,
        // left for 1.
        if (tovan* hero = player()) hero->direct = heading(upward) ? direct : -direct;
    }

    void draw() override {
        const tovan* hero = player();
        if (!hero) return;
        look how = hero->figure_look();
        how.xscale = direct;
        // Clockwise the picture is mirrored, so half a turn is added: heading down gives 270 + 180
        // = 450, the same as 90.
        how.angle = normal_direction(direction() + (direct > 0 ? 0 : 180));
        // The picture turns about the top of his head, half his height from the middle of the box.
        const point head = underfoot(-figure::height / 2);
        screen().sprite(sprite(), frame, x + head.x, y + figure::height / 2 + head.y, how);
    }
};

}  // namespace

void start_wall_run(const actor& launcher, double at_x, double at_y, int direct, int direction) {
    wallrunner& runner = launcher.spawn(kind_of<wallrunner>{kind::wallrunner}, at_x, at_y);
    // `create` starts a runner upward at `top_speed`; the heading asked for replaces that one, and
    // the speed stays.
    runner.direct = direct;
    runner.set_direction(direction);
}

void add_wall_run(catalogue& kinds) {
    kinds.add<wallrunner>(kind::wallrunner).sprite(spr_wallrunner).mask(spr_wallrunner).depth(figure::usual_depth);
}

}  // namespace game
