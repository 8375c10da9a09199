#pragma once

#include "platform/engine/kind.h"

namespace game::kind {

}  // namespace game::kind
