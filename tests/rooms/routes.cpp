/*
 * Holds the routes that several tests share. Each one drives the caller's pilot through a chain of
 * moves that stops at the first failure, then hands the result to arrived, which reports where he
 * got stuck.
 */
#include "rooms/routes.h"

#include "core/kinds.h"
#include "level/kinds.h"
#include "support/boss_fights.h"

#include "names/rooms.h"

namespace game {

namespace {

constexpr point orvesk_secret_door{3088, 272}, fort_last_door{3696, 192};

// Adds a failure without ending the test, and passes the result on so that callers can return it
// or stop.
bool arrived(pilot& keys, bool there) {
    if (!there) ADD_FAILURE() << "stuck " << keys.whereabouts();
    return there;
}

}  // namespace

bool play_to_the_pole(scene& s, pilot& keys) {
    return arrived(keys, keys.take(kind::flagpole, s.the(kind::flagpole).position()));
}

bool play_fort(scene& s, pilot& keys) {
    return arrived(
        keys, keys.take(kind::door, fort_last_door) && s.in_room(rm_forttamrivo_tovorrak) && win_boss_room(s, keys));
}

bool play_orvesk_secret(scene& s, pilot& keys) {
    const bool unlocked = keys.go_to(2920, 352) && keys.pick_up(kind::key) &&
                          keys.go_to(orvesk_secret_door.x + 8, orvesk_secret_door.y + 16) &&
                          s.count(kind::door_locked) == 0;
    keys.let_go();
    return arrived(keys, unlocked && keys.take(kind::door, orvesk_secret_door) && s.in_room(rm_wildorvesk_secret) &&
                             keys.take(kind::flagpole_secret, s.the(kind::flagpole_secret).position()));
}

bool climb_orvesk_beanstalk(scene& s, pilot& keys) {
    if (!arrived(keys, keys.go_to(1224, 192))) return false;
    keys.press(keys::jump, 20);
    if (!arrived(keys, keys.go_to(1224, 128))) return false;
    // Up is held before the jump so that he catches the beanstalk on the way, and is released
    // below whether or not he reached the sky.
    s.hold(keys::up);
    keys.press(keys::jump, 10);
    const bool climbed = keys.wait_until([&] { return s.in_room(rm_wildorvesk_sky); });
    s.release(keys::up);
    return arrived(keys, climbed);
}

}  // namespace game
