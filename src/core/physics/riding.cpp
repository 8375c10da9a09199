/*
 * Takes the player along by writing his position from that of the platform. `rider_of` accepts him
 * within a few pixels of the top, `snap` then closes that gap, and `carry` comes after it because
 * its wall test uses the rider's corrected rows. `push` deals with a player in front of the
 * platform and needs no rider.
 */
#include "core/physics/riding.h"

#include "core/player/tovan.h"

namespace game::riding {

tovan* rider_of(const actor& platform) {
    tovan* hero = platform.player_in({platform.left(), platform.top() - 5, platform.right(), platform.top() + 4});
    // A snapped rider's `y` is 32 above the top. If the platform's origin lies on its top, 26
    // still accepts him 5 pixels too deep.
    return hero && hero->y < platform.y - 26 && hero->on_ground() ? hero : nullptr;
}

bool stood_on(const actor& platform) {
    const tovan* hero = platform.player_in({platform.left(), platform.top() - 1, platform.right(), platform.top()});
    return hero && hero->y < platform.y - 27;
}

void snap(const actor& platform, tovan& rider) { rider.y = platform.top() - figure::height; }

void carry(const actor& platform, tovan& rider) {
    const double leading_edge = (platform.hspeed > 0 ? rider.right() : rider.left()) + platform.hspeed;
    // The column is where his leading edge would arrive: a right edge at 40 and a speed of 2 test
    // column 42.
    if (!platform.meets(column(leading_edge, rider.top(), rider.bottom() - 1), kind::solid)) rider.x += platform.hspeed;
}

void push(const actor& platform) {
    if (platform.hspeed == 0) return;
    const int front = platform.hspeed > 0 ? platform.right() : platform.left();
    tovan* hero = platform.player_in(area(front, platform.top() + 1, front + platform.hspeed, platform.bottom()));
    if (hero) hero->x += platform.hspeed;
}

void snap_and_carry(const actor& platform) {
    if (tovan* rider = rider_of(platform)) {
        snap(platform, *rider);
        carry(platform, *rider);
    }
}

void snap_carry_and_push(const actor& platform) {
    snap_and_carry(platform);
    push(platform);
}

}  // namespace game::riding
