/*
 * Gives enemy kinds the constants by which the rest of the game spawns, finds and compares them,
 * so that no caller has to spell a kind as a string. A plain kind_id says only which kind is
 * meant. A kind_of also carries a class, and a spawn or search with it yields that class without a
 * cast. The constants do nothing until an add_ function, such as add_hoppers, ties them to a class
 * and a sprite in the catalogue. Being inline and constexpr, they are single objects shared by all
 * that include them, and can be used in other constants.
 */
#pragma once

#include "level/kinds.h"

namespace game {
// Declared and not included, since here they only serve as arguments of kind_of. Code that reaches
// into such an object needs the full class, as the fire snake does when it fills in the fields of
// its enemy_multidead.
class bossparent;
class magiccircle;
class enemy_multidead;
}  // namespace game

namespace game::kind {

// Trundels, and plain remains
inline constexpr kind_id trundel{"trundel"};
inline constexpr kind_id paratrundel{"paratrundel"};
// Whoever spawns it can choose its picture: the brick in the hoppers calls set_sprite on it
// straight after spawning.
inline constexpr kind_id enemy_stomped{"enemy_stomped"};
// A separate kind from `enemy_stomped`, though the names are close. Both compile wherever a
// kind_id is wanted, so the compiler will not notice a mix-up.
inline constexpr kind_id stomped{"stomped"};

// Walkers, hoppers, climbers and throwers
inline constexpr kind_id yorpel{"yorpel"};
inline constexpr kind_id spike{"spike"};
inline constexpr kind_id spikeball{"spikeball"};
inline constexpr kind_id clemvar{"clemvar"};
// Registered by add_hoppers together with the hoppers listed at the end of this header.
inline constexpr kind_id zimpet_red{"zimpet_red"};
inline constexpr kind_id fladdik{"fladdik"};
inline constexpr kind_id busterbeetle{"busterbeetle"};
inline constexpr kind_id busterpickup{"busterpickup"};

// Turning hazards and grinders
inline constexpr kind_id swendle{"swendle"};
inline constexpr kind_id swendle_path{"swendle_path"};
inline constexpr kind_id firebar{"firebar"};
inline constexpr kind_id firebar_large{"firebar_large"};
inline constexpr kind_id firebarball{"firebarball"};
inline constexpr kind_id ballnchain{"ballnchain"};
inline constexpr kind_id chains{"chains"};
inline constexpr kind_id linegrinder{"linegrinder"};

// Arenas
inline constexpr kind_of<game::bossparent> bossparent{"bossparent"};
inline constexpr kind_id bossdoor{"bossdoor"};
inline constexpr kind_id endboss{"endboss"};
inline constexpr kind_id axe{"axe"};
inline constexpr kind_id bridge{"bridge"};

// The fort's guardian, the crow wizards and their magic
inline constexpr kind_id kattuk{"kattuk"};
inline constexpr kind_id dorvik{"dorvik"};
inline constexpr kind_id halbrek{"halbrek"};
inline constexpr kind_id ysolka{"ysolka"};
inline constexpr kind_id fubrin{"fubrin"};
inline constexpr kind_id dastu{"dastu"};
inline constexpr kind_id sorvin{"sorvin"};
inline constexpr kind_id praskel{"praskel"};
// From here on, the bare name inside game::kind means this constant and hides the class, which is
// why the class is written with `game::`.
inline constexpr kind_of<game::magiccircle> magiccircle{"magiccircle"};
inline constexpr kind_id magicring{"magicring"};
inline constexpr kind_id magicball{"magicball"};
inline constexpr kind_id sorvinball{"sorvinball"};

// The pelican, the dormouse and the wheel
inline constexpr kind_id nemmik{"nemmik"};
inline constexpr kind_id nemmik_egg{"nemmik_egg"};
inline constexpr kind_id tazzop{"tazzop"};
inline constexpr kind_id tazzop_thrownbomb{"tazzop_thrownbomb"};
inline constexpr kind_id tazzop_bomb{"tazzop_bomb"};
inline constexpr kind_id hulgat{"hulgat"};
inline constexpr kind_id hulgat_platform{"hulgat_platform"};
inline constexpr kind_id hulgat_enemy{"hulgat_enemy"};
inline constexpr kind_id hulgat_fire{"hulgat_fire"};

// The final bosses
inline constexpr kind_id vorrak{"vorrak"};
inline constexpr kind_id vorrakbrick{"vorrakbrick"};
inline constexpr kind_id vorrakfire{"vorrakfire"};
// Typed by the general `enemy`, so a caller gets at what all enemies share, such as `hspeed` and
// `direct`, and needs a cast for more. That class is declared by way of level/kinds.h and not
// above.
inline constexpr kind_of<game::enemy> classicvorrak{"classicvorrak"};

// Stand-on enemies
inline constexpr kind_id quobbet{"quobbet"};
inline constexpr kind_id quobbet_b{"quobbet_b"};
inline constexpr kind_id quobbetbig{"quobbetbig"};
inline constexpr kind_id quobbetbig_b{"quobbetbig_b"};
inline constexpr kind_id tulvik{"tulvik"};
inline constexpr kind_id tulvik_b{"tulvik_b"};
inline constexpr kind_id tulvik_g{"tulvik_g"};
inline constexpr kind_id tulvikball{"tulvikball"};
inline constexpr kind_id bombguy{"bombguy"};
inline constexpr kind_id bombguyup{"bombguyup"};
inline constexpr kind_id zimpet{"zimpet"};
inline constexpr kind_id dobrisk{"dobrisk"};
// The colour comes first here but last in `zimpet_red` and `netturvel_red`, so a search by ending
// misses this one.
inline constexpr kind_id redclemvar{"redclemvar"};
inline constexpr kind_id krimbel{"krimbel"};
inline constexpr kind_id zumbrel_green{"zumbrel_green"};
// Also typed by `enemy`: what is found through it can go straight to helpers that take an enemy,
// such as face_player.
inline constexpr kind_of<game::enemy> nimbrelenemyparent{"nimbrelenemyparent"};
inline constexpr kind_id vegenemy{"vegenemy"};

// Thistles and the burr
inline constexpr kind_id flimmet_red{"flimmet_red"};
inline constexpr kind_id flimmet_green{"flimmet_green"};
inline constexpr kind_id flimmet_blue{"flimmet_blue"};
inline constexpr kind_id flimmetfire{"flimmetfire"};
inline constexpr kind_id quisbo{"quisbo"};

// Shells, ice blocks and what a long creature leaves
inline constexpr kind_id shell_held{"shell_held"};
inline constexpr kind_id frozenenemy_pickup{"frozenenemy_pickup"};
// Typed, so the fire snake can bind the result of spawn to an enemy_multidead reference and set
// `killsprite` and `count` at once. A plain kind_id would need `as` for that.
inline constexpr kind_of<game::enemy_multidead> enemy_multidead{"enemy_multidead"};

// Trundels and round walkers
inline constexpr kind_id bubbletrundel{"bubbletrundel"};
inline constexpr kind_id murbish_parachute{"murbish_parachute"};
inline constexpr kind_id murbish_hold{"murbish_hold"};
inline constexpr kind_id fuzlet_hold{"fuzlet_hold"};

// Badger brothers
inline constexpr kind_id hammermekkar{"hammermekkar"};
inline constexpr kind_id firemekkar{"firemekkar"};
inline constexpr kind_id boomerangmekkar{"boomerangmekkar"};
inline constexpr kind_id sledgemekkar{"sledgemekkar"};
inline constexpr kind_id sumomekkar{"sumomekkar"};
inline constexpr kind_id sumoflame{"sumoflame"};
inline constexpr kind_id lightning{"lightning"};
inline constexpr kind_id flyingmekkar{"flyingmekkar"};
inline constexpr kind_id flyingmekkar_rider{"flyingmekkar_rider"};
inline constexpr kind_id mekkarfire2{"mekkarfire2"};

// Turning hazards
inline constexpr kind_id grinder{"grinder"};

// Cannons and what they fire
inline constexpr kind_id bulletkuzzan{"bulletkuzzan"};
inline constexpr kind_id bulletkuzzan_side{"bulletkuzzan_side"};
inline constexpr kind_id bulletkuzzan_homing{"bulletkuzzan_homing"};
inline constexpr kind_id largecannon{"largecannon"};
inline constexpr kind_id diacannon{"diacannon"};
inline constexpr kind_id bombcannon{"bombcannon"};
inline constexpr kind_id sidecannon{"sidecannon"};
inline constexpr kind_id quadcannon{"quadcannon"};
inline constexpr kind_id bullet{"bullet"};
// `bullet`, `bullet_side` and `bullet_homing` run parallel to the three `bulletkuzzan` names
// above, and are kinds of their own.
inline constexpr kind_id bullet_side{"bullet_side"};
inline constexpr kind_id bullet_homing{"bullet_homing"};
inline constexpr kind_id largeball{"largeball"};
inline constexpr kind_id cannonball{"cannonball"};
inline constexpr kind_id cannonbomb{"cannonbomb"};
inline constexpr kind_id banzaikuzzan{"banzaikuzzan"};

// Burners and their flames
inline constexpr kind_id engine{"engine"};
inline constexpr kind_id engine2{"engine2"};
inline constexpr kind_id vengine{"vengine"};
inline constexpr kind_id vengine2{"vengine2"};
// The eight names in this group differ only by a leading v, an s and a 2. A slip of one letter
// gives another valid kind and still compiles.
inline constexpr kind_id engines{"engines"};
inline constexpr kind_id engines2{"engines2"};
inline constexpr kind_id vengines{"vengines"};
inline constexpr kind_id vengines2{"vengines2"};

// Generators
inline constexpr kind_id pipeenemygenerator{"pipeenemygenerator"};
inline constexpr kind_id bulletgenerator{"bulletgenerator"};
inline constexpr kind_id stormgenerator{"stormgenerator"};
inline constexpr kind_id gilpetgenerator{"gilpetgenerator"};
inline constexpr kind_id generatorgilpet{"generatorgilpet"};

// Enemies of the sky
inline constexpr kind_id quembo{"quembo"};
inline constexpr kind_id quembo_ball{"quembo_ball"};
inline constexpr kind_id quembo_egg{"quembo_egg"};
inline constexpr kind_id quemboticker{"quemboticker"};
inline constexpr kind_id angrysun{"angrysun"};
inline constexpr kind_id angrysun_movement{"angrysun_movement"};
inline constexpr kind_id magiturvel{"magiturvel"};
inline constexpr kind_id magiturvel2{"magiturvel2"};
inline constexpr kind_id magic{"magic"};

// The tin duck, the powder beetles and the ferret
inline constexpr kind_id mechaturvel_hold{"mechaturvel_hold"};
inline constexpr kind_id fuzlet_parachute{"fuzlet_parachute"};
inline constexpr kind_id tandrigwrench{"tandrigwrench"};
inline constexpr kind_id wrench{"wrench"};

// Biters and the boar
inline constexpr kind_id chainbruntel{"chainbruntel"};
inline constexpr kind_id firebruntel{"firebruntel"};
inline constexpr kind_id firebruntel_tail{"firebruntel_tail"};
inline constexpr kind_id chargingostrev{"chargingostrev"};

// The caterpillar
inline constexpr kind_id zelpin{"zelpin"};
inline constexpr kind_id zelpin_body{"zelpin_body"};

// Ghosts and the key mask
inline constexpr kind_id hovlin{"hovlin"};
inline constexpr kind_id bighovlin{"bighovlin"};
inline constexpr kind_id blockhovlin{"blockhovlin"};
inline constexpr kind_id stretchhovlin{"stretchhovlin"};
inline constexpr kind_id gantho{"gantho"};
inline constexpr kind_id hovlincircle{"hovlincircle"};
inline constexpr kind_id hovlincircle_hovlin{"hovlincircle_hovlin"};
inline constexpr kind_id hovlinsnake{"hovlinsnake"};
inline constexpr kind_id hovlinsnake_trail{"hovlinsnake_trail"};
// Its class sits in an unnamed namespace, so this constant is the only handle that other code has
// on it. It is registered invisible and counts as `enemyparent`, where the hoppers count as
// `deactenemyparent`.
inline constexpr kind_id mirrask{"mirrask"};

// Molten newts
inline constexpr kind_id vashrun{"vashrun"};
inline constexpr kind_id vashrun_bounce{"vashrun_bounce"};

// Bone walkers and crushers
inline constexpr kind_id drybones{"drybones"};
inline constexpr kind_id bonybeetle{"bonybeetle"};
inline constexpr kind_id crumblebones{"crumblebones"};
inline constexpr kind_id grodlem{"grodlem"};
inline constexpr kind_id giantspike{"giantspike"};
inline constexpr kind_id crusher{"crusher"};

// Net climbers and sparks
inline constexpr kind_id netturvel{"netturvel"};
inline constexpr kind_id netturvel_red{"netturvel_red"};
inline constexpr kind_id netturvel_hyper{"netturvel_hyper"};
inline constexpr kind_id netspark{"netspark"};
inline constexpr kind_id littlespark{"littlespark"};
inline constexpr kind_id fastspark{"fastspark"};
inline constexpr kind_id giantspark{"giantspark"};

// Biting plants
inline constexpr kind_id molvetplant{"molvetplant"};
inline constexpr kind_id molvetplant_down{"molvetplant_down"};
inline constexpr kind_id molvetplant_right{"molvetplant_right"};
inline constexpr kind_id molvetplant_left{"molvetplant_left"};
inline constexpr kind_id molvetplant_red{"molvetplant_red"};
inline constexpr kind_id molvetplant_down_red{"molvetplant_down_red"};
inline constexpr kind_id molvetplant_right_red{"molvetplant_right_red"};
inline constexpr kind_id molvetplant_left_red{"molvetplant_left_red"};
// Short ones exist only under this name and the `_down` one, while the plain, red and fire plants
// have all four directions.
inline constexpr kind_id molvetplant_short{"molvetplant_short"};
inline constexpr kind_id molvetplant_down_short{"molvetplant_down_short"};
inline constexpr kind_id firemolvet{"firemolvet"};
inline constexpr kind_id firemolvet_down{"firemolvet_down"};
inline constexpr kind_id firemolvet_right{"firemolvet_right"};
inline constexpr kind_id firemolvet_left{"firemolvet_left"};
inline constexpr kind_id plantfire{"plantfire"};
inline constexpr kind_id jumpmolvet{"jumpmolvet"};
inline constexpr kind_id jumpmolvet_red{"jumpmolvet_red"};
inline constexpr kind_id ballmolvet{"ballmolvet"};
inline constexpr kind_id skabbun{"skabbun"};
inline constexpr kind_id plantball{"plantball"};
inline constexpr kind_id hagwin{"hagwin"};

// Swimmers
inline constexpr kind_id gilpetgilpet{"gilpetgilpet"};
inline constexpr kind_id spikedgilpet{"spikedgilpet"};
inline constexpr kind_id morwishfish{"morwishfish"};
inline constexpr kind_id glabbert{"glabbert"};
inline constexpr kind_id fishbone{"fishbone"};
inline constexpr kind_id dwonnel{"dwonnel"};
inline constexpr kind_id urchin{"urchin"};
inline constexpr kind_id torpedolaunch{"torpedolaunch"};
inline constexpr kind_id torpedoglove{"torpedoglove"};
inline constexpr kind_id torpedowuxol{"torpedowuxol"};

// The wall crawler and the mole
inline constexpr kind_id spiketop{"spiketop"};
inline constexpr kind_id belluskmole{"belluskmole"};
inline constexpr kind_id belluskjump{"belluskjump"};
inline constexpr kind_id bellusk{"bellusk"};

// Dwellers of hot places
inline constexpr kind_id wumgol{"wumgol"};
inline constexpr kind_id wumgol_jump{"wumgol_jump"};
inline constexpr kind_id lavalotus{"lavalotus"};
inline constexpr kind_id lavalotusball{"lavalotusball"};
inline constexpr kind_id vulcanolotus{"vulcanolotus"};
inline constexpr kind_id lotusball{"lotusball"};
inline constexpr kind_id dinotorch{"dinotorch"};
inline constexpr kind_id dinoflames{"dinoflames"};
inline constexpr kind_id zumbrel{"zumbrel"};

// Hoppers and statues
inline constexpr kind_id bricktrundel{"bricktrundel"};
// The head, and the only one to spawn: its create() makes the four tail pieces itself.
inline constexpr kind_id firesnake{"firesnake"};
// Cannot be a kind_of, because its class is hidden in an unnamed namespace; the head therefore
// casts with `as` after spawning. A piece spawned alone would lie still, since only the head's
// follow() starts its timer.
inline constexpr kind_id firesnake_part{"firesnake_part"};
// Its hops go right first and then by turns, so where it is placed settles the ground it covers,
// and not the player.
inline constexpr kind_id pebbrik{"pebbrik"};
// Registered without any counts_as, so a search for enemies by a parent kind does not take it in.
// The golden one does count as `deactenemyparent`.
inline constexpr kind_id vorrakstatue{"vorrakstatue"};
// Spawned by the stone statue one pixel below its own y, and only while there is a player and the
// statue is in view.
inline constexpr kind_id vorrakstatue_fire{"vorrakstatue_fire"};
// Shares no class with the stone statue: this one is a hopper and an enemy, the other a plain
// actor that stays where it is.
inline constexpr kind_id vorrakstatue_gold{"vorrakstatue_gold"};

}  // namespace game::kind
