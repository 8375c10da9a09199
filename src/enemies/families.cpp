#include "core/families.h"

namespace game {

void add_enemies_kinds(catalogue& kinds) {
    TOVAN_FAMILY(add_stand_on_protocol);
    TOVAN_FAMILY(add_remains);
    TOVAN_FAMILY(add_frozen);
    TOVAN_FAMILY(add_shells);
    TOVAN_FAMILY(add_turvels);
    TOVAN_FAMILY(add_hyper_turvels);
    TOVAN_FAMILY(add_throwing_brothers);
    TOVAN_FAMILY(add_sumo);
    TOVAN_FAMILY(add_flying_brother);
    TOVAN_FAMILY(add_brothers_weapons);
    TOVAN_FAMILY(add_pull_ups);
    TOVAN_FAMILY(add_flimmets);
    TOVAN_FAMILY(add_stunned);
    TOVAN_FAMILY(add_murbishes);
    TOVAN_FAMILY(add_trundels);
}

}  // namespace game
