#pragma once

#include "level/kinds.h"

namespace game::kind {

}  // namespace game::kind
