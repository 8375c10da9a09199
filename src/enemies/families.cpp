/*
 * Gathers the enemy families into one call that fills the catalogue. Each line names an add_
 * function of the kind that ends a family's own file, where it ties classes to kinds, sprites and
 * depths. Those classes sit in unnamed namespaces, so the add_ function is the way to reach them
 * from here.
 */
#include "core/families.h"

namespace game {

// A new enemy file needs its line in this list, or this call leaves its kinds out.
void add_enemies_kinds(catalogue& kinds) {
    TOVAN_FAMILY(add_stand_on_protocol);
    TOVAN_FAMILY(add_remains);
    TOVAN_FAMILY(add_yorpel);
    TOVAN_FAMILY(add_throwers);
    TOVAN_FAMILY(add_dinotorch);
    TOVAN_FAMILY(add_climbers);
    TOVAN_FAMILY(add_fladdik);
    TOVAN_FAMILY(add_zelpin);
    TOVAN_FAMILY(add_bellusk);
    TOVAN_FAMILY(add_ghosts);
    TOVAN_FAMILY(add_hovlinsnake);
    TOVAN_FAMILY(add_mirrask);
    TOVAN_FAMILY(add_vashruns);
    TOVAN_FAMILY(add_bone_walkers);
    // One line can stand for several kinds: this one adds grodlem, giantspike and crusher, while
    // add_lightning adds a single kind.
    TOVAN_FAMILY(add_crushers);
    TOVAN_FAMILY(add_net_climbers);
    TOVAN_FAMILY(add_sparks);
    TOVAN_FAMILY(add_pipe_plants);
    TOVAN_FAMILY(add_wild_plants);
    TOVAN_FAMILY(add_fish);
    TOVAN_FAMILY(add_drifters);
    TOVAN_FAMILY(add_torpedoes);
    TOVAN_FAMILY(add_lava_dwellers);
    TOVAN_FAMILY(add_hoppers);
    TOVAN_FAMILY(add_statues);
    TOVAN_FAMILY(add_turning_hazards);
    TOVAN_FAMILY(add_grinders);
    TOVAN_FAMILY(add_cannons);
    // These are the shots themselves; the name add_cannons has a line of its own.
    TOVAN_FAMILY(add_projectiles);
    TOVAN_FAMILY(add_burners);
    TOVAN_FAMILY(add_generators);
    TOVAN_FAMILY(add_lightning);
    TOVAN_FAMILY(add_quembo);
    TOVAN_FAMILY(add_angrysun);
    TOVAN_FAMILY(add_magiturvel);
    TOVAN_FAMILY(add_mechaturvel);
    TOVAN_FAMILY(add_fuzlets);
    TOVAN_FAMILY(add_tandrigwrench);
    TOVAN_FAMILY(add_chainbruntel);
    TOVAN_FAMILY(add_firebruntel);
    TOVAN_FAMILY(add_chargingostrev);
    TOVAN_FAMILY(add_frozen);
    TOVAN_FAMILY(add_arena);
    TOVAN_FAMILY(add_kattuk);
    TOVAN_FAMILY(add_siblings);
    TOVAN_FAMILY(add_siblings_magic);
    TOVAN_FAMILY(add_nemmik);
    TOVAN_FAMILY(add_tazzop);
    TOVAN_FAMILY(add_hulgat);
    TOVAN_FAMILY(add_vorrak);
    TOVAN_FAMILY(add_classicvorrak);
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
