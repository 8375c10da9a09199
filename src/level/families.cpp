/*
 * Enters the level's families of kinds in the catalogue, one call for each family.
 */
#include "core/families.h"

namespace game {

// The catalogue is not passed in the lines below, so the macro can reach it only by the
// parameter's name, which has to stay as it is.
void add_level_kinds(catalogue& kinds) {
    TOVAN_FAMILY(add_item_blocks);
    TOVAN_FAMILY(add_disguised_blocks);
    TOVAN_FAMILY(add_pipe_mouths);
    TOVAN_FAMILY(add_doors);
    TOVAN_FAMILY(add_path_platforms);
    TOVAN_FAMILY(add_conveyors);
    TOVAN_FAMILY(add_falling_platforms);
    TOVAN_FAMILY(add_restless_platforms);
    TOVAN_FAMILY(add_skullraft);
    TOVAN_FAMILY(add_engines);
    TOVAN_FAMILY(add_blocktrain);
    TOVAN_FAMILY(add_expanding_platforms);
    TOVAN_FAMILY(add_blowpipes);
    TOVAN_FAMILY(add_wall_triangles);
    TOVAN_FAMILY(add_flippers);
    TOVAN_FAMILY(add_key);
    TOVAN_FAMILY(add_gray_blocks);
    TOVAN_FAMILY(add_bricks);
    TOVAN_FAMILY(add_thrown_bricks);
    TOVAN_FAMILY(add_note_blocks);
    TOVAN_FAMILY(add_switches);
    TOVAN_FAMILY(add_switched_blocks);
    TOVAN_FAMILY(add_springs);
    TOVAN_FAMILY(add_hazards);
    TOVAN_FAMILY(add_pullables);
    TOVAN_FAMILY(add_carryables);
    TOVAN_FAMILY(add_beanstalk);
    // This family includes the coin kind that the coin chain, the coin bubble and the ice cube
    // spawn, so those three depend on it during play.
    TOVAN_FAMILY(add_coins);
    TOVAN_FAMILY(add_coinchain);
    TOVAN_FAMILY(add_bubbles);
    TOVAN_FAMILY(add_ice_cubes);
}

}  // namespace game
