#pragma once

#include "core/kinds.h"

namespace game::kind {

}  // namespace game::kind
