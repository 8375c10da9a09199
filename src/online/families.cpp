/*
 * Adds the online kinds to the catalogue, family by family.
 */
#include "core/families.h"

namespace game {

void add_online_kinds(catalogue& kinds) {
    TOVAN_FAMILY(add_driver);
    TOVAN_FAMILY(add_login);
    TOVAN_FAMILY(add_match_screens);
    TOVAN_FAMILY(add_hit_markers);
}

}  // namespace game
