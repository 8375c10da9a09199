#include "core/physics/physicsparent.h"

#include "core/physics/footing.h"

namespace game {

void physicsparent::step() {
    wallturn();
    gravitystep();
}

bool physicsparent::wallturn() {
    if (hspeed == 0) return false;
    // The lowest rows are left out, so that the ground and its slopes are no walls.
    const int front = hspeed > 0 ? right() : left();
    if (!meets(area(front, top() + 1, front + sign(hspeed), bottom() - 4), kind::solid, fit::box)) return false;

    hspeed = -hspeed;
    while (meets(column(right(), top() + 4, bottom() - 4), kind::solid)) x -= 1;
    while (meets(column(left(), top() + 4, bottom() - 4), kind::solid)) x += 1;
    return true;
}

void physicsparent::gravitystep() {
    land();
    if (vspeed == 0) descend_slope(*this);
    if (feet_in_slope(*this)) climb_slope(*this);

    const bool supported =
        (meets(foot_row(*this), kind::solidtop, fit::box) && !meets(foot_row(*this, -4), kind::solidtop, fit::box)) ||
        meets(foot_row(*this), kind::slopeparent);
    gravity = supported ? 0 : body_gravity;
    if (supported) vspeed = std::min(vspeed, 0.0);

    bump_head();
    if (below_room()) destroy();
}

void physicsparent::land() {
    if (const instance* surface = surface_below(*this, [](const instance&) { return true; })) {
        y = surface->top() - 1 - (bottom() - pixel(y));
    }
    vspeed = std::min(vspeed, fastest_fall);
}

void physicsparent::bump_head() {
    if (vspeed >= 0 || !meets(area(left() + 1, top() + vspeed - 1, right() - 1, top() - 1), kind::solid)) return;
    while (meets(row(top(), left() + 1, right() - 1), kind::solid)) y += 1;
    vspeed = 0;
}

}  // namespace game
