/*
 * Turns a body round at walls, then settles it on the ground, slope or ceiling it meets. The rules
 * are free functions on an actor, and the class methods merely pass themselves in. Landing comes
 * before the slopes, and support is tested after both, because it depends on where they leave the
 * feet. The outcome is kept in `gravity`: zero means that the body stands, and `standing` reads it
 * back.
 */
#include "core/physics/physicsparent.h"

#include "core/physics/footing.h"

namespace game {

namespace {

void land(actor& body) {
    if (const instance* surface = surface_below(body, [](const instance&) { return true; })) {
        // The bracket is the distance from `y` down to the lowest row. With a top at 100 and a
        // distance of 15, `y` becomes 84 and the feet end on row 99.
        body.y = surface->top() - 1 - (body.bottom() - pixel(body.y));
    }
    body.vspeed = std::min(body.vspeed, fastest_fall);
}

bool supported(const actor& body) {
    // A surface that also meets the row four pixels higher is one the body is inside of, not on.
    const bool on_a_top = body.meets(foot_row(body), kind::solidtop, fit::box) &&
                          !body.meets(foot_row(body, -4), kind::solidtop, fit::box);
    return on_a_top || body.meets(foot_row(body), kind::slopeparent);
}

void bump_head(actor& body) {
    const int left = body.left() + 1, right = body.right() - 1;
    if (body.vspeed >= 0 || !body.meets(area(left, body.top() + body.vspeed - 1, right, body.top() - 1), kind::solid)) {
        return;
    }
    while (body.meets(row(body.top(), left, right), kind::solid)) body.y += 1;
    body.vspeed = 0;
}

}  // namespace

bool turn_at_walls(actor& body) {
    if (body.hspeed == 0) return false;
    // The lowest rows are left out, so that the ground and its slopes are no walls.
    const int front = body.hspeed > 0 ? body.right() : body.left(), top = body.top(), knees = body.bottom() - 4;
    if (!body.meets(area(front, top + 1, front + sign(body.hspeed), knees), kind::solid, fit::box)) return false;

    body.hspeed = -body.hspeed;
    while (body.meets(column(body.right(), top + 4, knees), kind::solid)) body.x -= 1;
    while (body.meets(column(body.left(), top + 4, knees), kind::solid)) body.x += 1;
    return true;
}

void obey_gravity(actor& body) {
    land(body);
    if (body.vspeed == 0) descend_slope(body);
    if (feet_in_slope(body)) climb_slope(body);

    const bool standing = supported(body);
    body.gravity = standing ? 0 : physicsparent::body_gravity;
    // Rising speed is kept, so a hop at -4 is not cancelled while the feet still meet the ground.
    if (standing) body.vspeed = std::min(body.vspeed, 0.0);

    bump_head(body);
    if (body.below_room()) body.destroy();
}

void physicsparent::step() {
    wallturn();
    gravitystep();
}

bool physicsparent::wallturn() { return turn_at_walls(*this); }
void physicsparent::gravitystep() { obey_gravity(*this); }

}  // namespace game
