/*
 * Passes the add functions of the flow families to TOVAN_FAMILY, one line for each, beside the
 * catalogue they fill; the map's own, such as add_panels and add_places, register their kinds
 * there.
 */
#include "core/families.h"

namespace game {

void add_flow_kinds(catalogue& kinds) {
    TOVAN_FAMILY(add_messagebox);
    TOVAN_FAMILY(add_pausemenu);
    TOVAN_FAMILY(add_startmenu);
    TOVAN_FAMILY(add_touch_keys);
    TOVAN_FAMILY(add_adverts);
    TOVAN_FAMILY(add_screens);
    TOVAN_FAMILY(add_savemenu);
    TOVAN_FAMILY(add_inventory);
    TOVAN_FAMILY(add_maptovan);
    TOVAN_FAMILY(add_panels);
    TOVAN_FAMILY(add_places);
    TOVAN_FAMILY(add_wanderers);
    TOVAN_FAMILY(add_chests);
    TOVAN_FAMILY(add_roulette);
    TOVAN_FAMILY(add_cardgame);
    TOVAN_FAMILY(add_palaceswitch);
    TOVAN_FAMILY(add_pipe_area);
}

}  // namespace game
