#include "core/physics/footing.h"

namespace game {

namespace {

constexpr int slope_reach = 4;  // pixels that a body follows a slope up or down in one step

box feet(const instance& body) { return {body.left(), body.bottom() - slope_reach, body.right(), body.bottom()}; }

}  // namespace

void descend_slope(actor& body) {
    if (body.meets(feet(body).shifted(0, slope_reach), kind::slopeparent) &&
        !body.meets(foot_row(body, -slope_reach), kind::slopeparent)) {
        body.y += slope_reach;
    }
}

bool feet_in_slope(const actor& body) {
    return body.meets(feet(body), kind::slopeparent) &&
           !body.meets(foot_row(body, -2 * slope_reach), kind::slopeparent);
}

void climb_slope(actor& body) {
    while (body.meets(feet(body), kind::slopeparent)) body.y -= 1;
}

}  // namespace game
