/*
 * Leaves the current room for one of two, chosen by the shared count of lives.
 */
#include "core/game/returntomap.h"

#include "names/rooms.h"

namespace game {

void returntomap(const actor& leaver) { leaver.here().go_to(leaver.shared().lives == 0 ? rm_gameover : rm_worldmap); }

}  // namespace game
