/*
 * Chooses the fireball kind by online team, 1 or any other, and throws it. The ball gets its speed
 * before `online_sync_once`, so it is already moving when synced.
 */
#include "core/player/teams.h"

#include "platform/net/online_service.h"

namespace game {

bool in_first_team(const actor& asker) { return asker.online().online_team_current() == 1; }

kind_id own_fireball(const actor& asker) { return in_first_team(asker) ? kind::fireball : kind::teamfireball; }

instance& throw_own_fireball(const actor& thrower, double at_x, double at_y, double hspeed) {
    instance& ball = thrower.spawn(own_fireball(thrower), at_x, at_y);
    ball.hspeed = hspeed;
    thrower.online().online_sync_once(ball);
    return ball;
}

}  // namespace game
