#include "core/families.h"

namespace game {

void add_level_kinds([[maybe_unused]] catalogue& kinds) {}

}  // namespace game
