#include "core/families.h"

namespace game {

void add_level_kinds(catalogue& kinds) {
    TOVAN_FAMILY(add_item_blocks);
    TOVAN_FAMILY(add_disguised_blocks);
    TOVAN_FAMILY(add_pipe_mouths);
    TOVAN_FAMILY(add_doors);
    TOVAN_FAMILY(add_key);
    TOVAN_FAMILY(add_coins);
    TOVAN_FAMILY(add_coinchain);
    TOVAN_FAMILY(add_bubbles);
    TOVAN_FAMILY(add_ice_cubes);
}

}  // namespace game
