/*
 * Gives compile-time names to the kinds that the flow code registers, spawns and looks up. A
 * kind_id is a bare name, while a kind_of also carries a class, so that first(kind::maptovan)
 * yields a maptovan pointer without a cast. The add functions bind these names to classes and
 * sprites in the catalogue, and the token and the places then find one another through them.
 */
#pragma once

#include "core/kinds.h"

namespace game {

// Declarations are enough here, as the classes serve merely as template arguments. Including
// worldparent.h instead would make a circle, since it includes this header.
class card;
class cardmanager;
class lock;
class maptovan;
class panelparent;
class prize_giver;
class worldparent;

}  // namespace game

namespace game::kind {

// Menus and screens
inline constexpr kind_id startmenu{"startmenu"};
inline constexpr kind_id caption{"caption"};
inline constexpr kind_id savemenu{"savemenu"};
inline constexpr kind_id titlescreen{"titlescreen"};
inline constexpr kind_id gameover{"gameover"};

// Touch keys and adverts
inline constexpr kind_id controls{"controls"};
inline constexpr kind_id xa{"xa"};
inline constexpr kind_id Z{"Z"};
inline constexpr kind_id Righta{"Righta"};
inline constexpr kind_id Upa{"Upa"};
inline constexpr kind_id Downa{"Downa"};
inline constexpr kind_id Lefta{"Lefta"};
// The token also looks this one up, as a spot for the card game when he stands on his return
// point.
inline constexpr kind_id start{"start"};
inline constexpr kind_id adbanner{"adbanner"};
inline constexpr kind_id adinterstitial{"adinterstitial"};

// The world map
inline constexpr kind_of<game::maptovan> maptovan{"maptovan"};
// A parent kind: a lookup by it finds the places registered with counts_as, such as mushhouse or
// mappipe.
inline constexpr kind_of<game::worldparent> worldparent{"worldparent"};
inline constexpr kind_of<game::panelparent> panelparent{"panelparent"};
// Untyped, because its class is local to panels.cpp; others reach a level through panelparent.
inline constexpr kind_id levelpanel{"levelpanel"};
inline constexpr kind_id levelcastle{"levelcastle"};
// Counts as solid, which is how it bars the token's road.
inline constexpr kind_of<game::lock> lock{"lock"};
inline constexpr kind_id saver{"saver"};
inline constexpr kind_id mushhouse{"mushhouse"};
inline constexpr kind_id roulettelevel{"roulettelevel"};
inline constexpr kind_id mapmekkar{"mapmekkar"};
inline constexpr kind_id mappipe{"mappipe"};
inline constexpr kind_id palace_red{"palace_red"};
inline constexpr kind_id palace_blue{"palace_blue"};
inline constexpr kind_id palace_yellow{"palace_yellow"};
inline constexpr kind_id palace_green{"palace_green"};
inline constexpr kind_id mapcard{"mapcard"};
inline constexpr kind_id mapcoin{"mapcoin"};

// Bonus rooms
inline constexpr kind_of<game::prize_giver> mushpellik{"mushpellik"};
inline constexpr kind_id chest{"chest"};
inline constexpr kind_id hammerprize{"hammerprize"};
inline constexpr kind_id roulettemanager{"roulettemanager"};
inline constexpr kind_of<game::cardmanager> cardmanager{"cardmanager"};
inline constexpr kind_of<game::card> card{"card"};
inline constexpr kind_id palaceswitch{"palaceswitch"};
inline constexpr kind_id mappipemanager{"mappipemanager"};
inline constexpr kind_id warpmapscreen{"warpmapscreen"};

}  // namespace game::kind
