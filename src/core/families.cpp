/*
 * Fills the catalogue with the core kinds by calling one registration function per family, in the
 * order listed. The macro declares each function on the spot, so a family needs no header here,
 * and a misspelt name shows up only when the program is linked.
 */
#include "core/families.h"

namespace game {

// The macro passes on a variable called kinds, so the parameter must keep that name. Its
// declarations land in namespace game, where a family has to define its function.
void add_core_kinds(catalogue& kinds) {
    TOVAN_FAMILY(add_parents);
    TOVAN_FAMILY(add_start_up);
    TOVAN_FAMILY(add_terrain);
    TOVAN_FAMILY(add_markers);
    TOVAN_FAMILY(add_score);
    TOVAN_FAMILY(add_puffs);
    TOVAN_FAMILY(add_shards);
    TOVAN_FAMILY(add_particles);
    TOVAN_FAMILY(add_hit_areas);
    TOVAN_FAMILY(add_shots);
    TOVAN_FAMILY(add_cloud);
    TOVAN_FAMILY(add_items);
    TOVAN_FAMILY(add_deliveries);
    TOVAN_FAMILY(add_sprout);
    TOVAN_FAMILY(add_player);
    TOVAN_FAMILY(add_death);
    TOVAN_FAMILY(add_warp_markers);
    TOVAN_FAMILY(add_pipe_traveller);
    TOVAN_FAMILY(add_travellers);
    TOVAN_FAMILY(add_checkpoint);
    TOVAN_FAMILY(add_goal);
    TOVAN_FAMILY(add_scrolling);
    TOVAN_FAMILY(add_ambience);
    TOVAN_FAMILY(add_level_manager);
    TOVAN_FAMILY(add_pulling);
    TOVAN_FAMILY(add_dinosaur);
    TOVAN_FAMILY(add_free_dinosaurs);
    TOVAN_FAMILY(add_tongue);
    TOVAN_FAMILY(add_shoes);
    TOVAN_FAMILY(add_star_power);
    TOVAN_FAMILY(add_tail_moves);
    TOVAN_FAMILY(add_slide);
    TOVAN_FAMILY(add_wall_run);
    TOVAN_FAMILY(add_rock_roll);
    TOVAN_FAMILY(add_karate);
}

}  // namespace game
