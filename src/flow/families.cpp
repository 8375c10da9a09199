#include "core/families.h"

namespace game {

void add_flow_kinds([[maybe_unused]] catalogue& kinds) {}

}  // namespace game
