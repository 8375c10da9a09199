#include "core/game/returntomap.h"

namespace game {

void returntomap(const actor& leaver) {
    leaver.here().go_to(leaver.shared().lives == 0 ? room_id{"rm_gameover"} : room_id{"rm_worldmap"});
}

}  // namespace game
