#include "core/families.h"

namespace game {

void add_enemies_kinds(catalogue& kinds) {
    TOVAN_FAMILY(add_stand_on_protocol);
    TOVAN_FAMILY(add_remains);
    TOVAN_FAMILY(add_frozen);
    TOVAN_FAMILY(add_shells);
    TOVAN_FAMILY(add_trundels);
}

}  // namespace game
