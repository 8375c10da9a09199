/*
 * Plays Wild Orvesk to either of its poles from a scene alone, with a pilot made for each call
 * that lasts only as long as the route.
 */
#include "core/kinds.h"
#include "level/kinds.h"
#include "rooms/routes.h"
#include "support/pilot.h"

#include "names/rooms.h"

namespace game {

namespace {

constexpr point secret_door{3088, 272};

bool arrived(pilot& keys, bool there) {
    if (!there) ADD_FAILURE() << "stuck " << keys.whereabouts();
    return there;
}

}  // namespace

bool play_orvesk(scene& s) {
    pilot keys{s};
    return arrived(keys, keys.take(kind::flagpole, s.the(kind::flagpole).position()));
}

bool play_orvesk_secret(scene& s) {
    pilot keys{s};
    // Stops at the first move that fails; the key is let go in either case, before the door is
    // tried.
    const bool unlocked = keys.go_to(2920, 352) && keys.pick_up(kind::key) &&
                          keys.go_to(secret_door.x + 8, secret_door.y + 16) && s.count(kind::door_locked) == 0;
    keys.let_go();
    return arrived(keys, unlocked && keys.take(kind::door, secret_door) && s.in_room(rm_wildorvesk_secret) &&
                             keys.take(kind::flagpole_secret, s.the(kind::flagpole_secret).position()));
}

}  // namespace game
