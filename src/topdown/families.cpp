/*
 * Passes four families of top-down kinds to the TOVAN_FAMILY macro.
 */
#include "core/families.h"

namespace game {

void add_topdown_kinds(catalogue& kinds) {
    TOVAN_FAMILY(add_jugador);
    TOVAN_FAMILY(add_imps);
    TOVAN_FAMILY(add_glade);
    TOVAN_FAMILY(add_gear);
}

}  // namespace game
