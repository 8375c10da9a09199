#include "core/families.h"

namespace game {

void add_flow_kinds(catalogue& kinds) {
    TOVAN_FAMILY(add_messagebox);
    TOVAN_FAMILY(add_pausemenu);
    TOVAN_FAMILY(add_startmenu);
    TOVAN_FAMILY(add_screens);
    TOVAN_FAMILY(add_inventory);
}

}  // namespace game
