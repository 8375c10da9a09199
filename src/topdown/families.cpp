#include "core/families.h"

namespace game {

void add_topdown_kinds([[maybe_unused]] catalogue& kinds) {}

}  // namespace game
