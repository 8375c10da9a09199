#pragma once

#include "platform/engine/instance.h"
#include "wire/messages.h"

namespace engine {

/// Of the oldest active instance of that kind; one that shows nobody when there is none.
wire::pose pose_of(world& game, kind_id player);

/// Makes the avatar look like the pose, or puts it out of sight when that is not of this room. For the Step phase.
void strike_pose(instance& avatar, const wire::pose& pose);

}  // namespace engine
