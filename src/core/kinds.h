/*
 * Gives object kinds constants to spawn, search and compare by, so that callers can name an object
 * without including its class. A plain kind_id yields a general instance, while a kind_of also
 * carries the class, so that first(kind::slider) gives a slide. A kind_of converts to kind_id
 * where a function takes either, at the price of that type. The classes are only declared here,
 * and code that uses their members needs their headers. Sprites, depth and parent kinds are not
 * part of a constant; they are set in the catalogue.
 */
#pragma once

#include "platform/engine/kind.h"

namespace game {

using namespace engine;

// Declarations suffice, since the constants below only name these classes as template arguments.
// Including the headers instead would tie each user of a kind to all of them.
class bumpable;
class carryparent;
class enemy;
class holdparent;
class levelmanager;
class message_window;
class mount_base;
class powerupparent;
class powerupsprout;
class pullparent;
class slide;
class speedmarker;
class star_power;
class tovan;
class traveller;
class warp_marker;
class warproom;

}  // namespace game

namespace game::kind {

// The game itself
inline constexpr kind_id persistent{"persistent"};
// The class is written with game:: because levelmanager alone means this constant to code further
// down in the namespace. The same goes for tovan and others that share a class's name.
inline constexpr kind_of<game::levelmanager> levelmanager{"levelmanager"};

// Terrain
inline constexpr kind_id solid{"solid"};
inline constexpr kind_id solidtop{"solidtop"};
inline constexpr kind_id slippery{"slippery"};
inline constexpr kind_id slopeparent{"slopeparent"};
inline constexpr kind_id slope_up{"slope_up"};
inline constexpr kind_id slope_down{"slope_down"};
inline constexpr kind_id slope_gentle_up{"slope_gentle_up"};
inline constexpr kind_id slope_gentle_down{"slope_gentle_down"};
inline constexpr kind_id ceiling_up{"ceiling_up"};
inline constexpr kind_id ceiling_down{"ceiling_down"};
inline constexpr kind_id ceiling_gentle_up{"ceiling_gentle_up"};
inline constexpr kind_id ceiling_gentle_down{"ceiling_gentle_down"};
inline constexpr kind_id climb{"climb"};
inline constexpr kind_id climb_net{"climb_net"};
// fillwater is registered as counting as this, so a search for swim finds the flood as well.
inline constexpr kind_id swim{"swim"};

// Markers
inline constexpr kind_id up{"up"};
inline constexpr kind_id down{"down"};
inline constexpr kind_id left{"left"};
inline constexpr kind_id right{"right"};
inline constexpr kind_id upright{"upright"};
inline constexpr kind_id upleft{"upleft"};
inline constexpr kind_id downleft{"downleft"};
inline constexpr kind_id downright{"downright"};
inline constexpr kind_id stopmarker{"stopmarker"};
inline constexpr kind_id endmarker{"endmarker"};
inline constexpr kind_id clockwise{"clockwise"};
inline constexpr kind_id cclockwise{"cclockwise"};
inline constexpr kind_id clockwiseb{"clockwiseb"};
inline constexpr kind_id cclockwiseb{"cclockwiseb"};
inline constexpr kind_of<game::speedmarker> speedmarker{"speedmarker"};

// Parents that others count as
inline constexpr kind_of<game::carryparent> carryparent{"carryparent"};
// restore_item asks for this class before it asks for carryparent, so an item that were both would
// be held, not carried.
inline constexpr kind_of<game::holdparent> holdparent{"holdparent"};
inline constexpr kind_of<game::pullparent> pullparent{"pullparent"};
inline constexpr kind_of<game::powerupparent> powerupparent{"powerupparent"};
// Kind and class have different names here: a blockparent is handled as a bumpable.
inline constexpr kind_of<game::bumpable> blockparent{"blockparent"};
inline constexpr kind_of<game::enemy> enemyparent{"enemyparent"};
// Shares its class with enemyparent, but this is the kind that the level manager puts to sleep
// outside the view.
inline constexpr kind_of<game::enemy> deactenemyparent{"deactenemyparent"};
// Sleeps outside the view just as deactenemyparent does, without being typed as an enemy.
inline constexpr kind_id deactivation{"deactivation"};
// Whatever counts as this must implement switch_listener, because set_switch uses the result of
// its cast directly.
inline constexpr kind_id switchtimed{"switchtimed"};

// The player, and who stands in for him
inline constexpr kind_of<game::tovan> tovan{"tovan"};
// The six kinds from here to goaltovan share one class, so code has to tell them apart by kind and
// not by type.
inline constexpr kind_of<game::traveller> warptovan{"warptovan"};
// follow_target does not list this kind, so the camera keeps its place if it finds no other
// target.
inline constexpr kind_of<game::traveller> doortovan{"doortovan"};
inline constexpr kind_of<game::traveller> warpnoteblock{"warpnoteblock"};
inline constexpr kind_of<game::traveller> jumpspawn{"jumpspawn"};
inline constexpr kind_of<game::traveller> vinespawn{"vinespawn"};
// The camera follows this one, yet clearplayer does not list it.
inline constexpr kind_of<game::traveller> goaltovan{"goaltovan"};
inline constexpr kind_id deadtovan{"deadtovan"};

// What a traveller meets on his way
inline constexpr kind_of<game::warproom> warproom{"warproom"};
inline constexpr kind_of<game::warp_marker> postchange{"postchange"};
inline constexpr kind_id cannonup{"cannonup"};
inline constexpr kind_id cannondiagonal{"cannondiagonal"};

// Checkpoint and goal
inline constexpr kind_id checkpoint{"checkpoint"};
inline constexpr kind_id flagpole{"flagpole"};
inline constexpr kind_id flagpole_secret{"flagpole_secret"};
inline constexpr kind_id flag{"flag"};
inline constexpr kind_id goalmarker{"goalmarker"};

// Carrying
inline constexpr kind_id puller{"puller"};
inline constexpr kind_id vegetable_small{"vegetable_small"};

// Mounts
inline constexpr kind_of<game::mount_base> dunmo{"dunmo"};
inline constexpr kind_of<game::mount_base> zevrinshoe{"zevrinshoe"};
inline constexpr kind_id dunmo_abandon{"dunmo_abandon"};
inline constexpr kind_id dunmo_runaway{"dunmo_runaway"};
inline constexpr kind_id dunmofire{"dunmofire"};
inline constexpr kind_id tongue{"tongue"};

// Special moves
inline constexpr kind_of<game::star_power> invincibility{"invincibility"};
// keep_in_view moves the slide along with the player, so that the two do not part at the view's
// edge.
inline constexpr kind_of<game::slide> slider{"slider"};
inline constexpr kind_id spinner{"spinner"};
inline constexpr kind_id statue{"statue"};
inline constexpr kind_id rockroller{"rockroller"};
inline constexpr kind_id karateattack{"karateattack"};
inline constexpr kind_id wallrunner{"wallrunner"};

// Shots
inline constexpr kind_id fireball{"fireball"};
inline constexpr kind_id teamfireball{"teamfireball"};
inline constexpr kind_id hammer{"hammer"};
inline constexpr kind_id minibomb{"minibomb"};
inline constexpr kind_id iceball{"iceball"};
inline constexpr kind_id superball{"superball"};
inline constexpr kind_id shuriken{"shuriken"};
inline constexpr kind_id boomerang_b{"boomerang_b"};
inline constexpr kind_id pyreball{"pyreball"};
inline constexpr kind_id cloud{"cloud"};

// Items
inline constexpr kind_id mushroom{"mushroom"};
inline constexpr kind_id fireflower{"fireflower"};
inline constexpr kind_id hammersuit{"hammersuit"};
// A sprout with the leaf's sprite turns into this after one step instead of travelling out of the
// block.
inline constexpr kind_id leaf{"leaf"};
inline constexpr kind_id feskersuit{"feskersuit"};
inline constexpr kind_id frogsuit{"frogsuit"};
inline constexpr kind_id bombshroom{"bombshroom"};
inline constexpr kind_id iceflower{"iceflower"};
inline constexpr kind_id superflower{"superflower"};
inline constexpr kind_id carrot{"carrot"};
inline constexpr kind_id ninjasuit{"ninjasuit"};
inline constexpr kind_id beeshroom{"beeshroom"};
inline constexpr kind_id blueshell{"blueshell"};
inline constexpr kind_id penguinsuit{"penguinsuit"};
inline constexpr kind_id propellershroom{"propellershroom"};
inline constexpr kind_id boomerangflower{"boomerangflower"};
inline constexpr kind_id walljumpshroom{"walljumpshroom"};
inline constexpr kind_id acorn{"acorn"};
inline constexpr kind_id cloudflower{"cloudflower"};
inline constexpr kind_id rockshroom{"rockshroom"};
inline constexpr kind_id pyreflower{"pyreflower"};
inline constexpr kind_id fladdiksuit{"fladdiksuit"};
inline constexpr kind_id karatesuit{"karatesuit"};
inline constexpr kind_id supercrown{"supercrown"};
inline constexpr kind_id hatch{"hatch"};
inline constexpr kind_id getshoe{"getshoe"};
// A C++ name cannot begin with a digit, so here and on the next line the constant differs from its
// string.
inline constexpr kind_id oneup{"1up"};
inline constexpr kind_id threeupmoon{"3upmoon"};
inline constexpr kind_id poison{"poison"};
inline constexpr kind_id star{"star"};
inline constexpr kind_id grasspowerup{"grasspowerup"};
// This is the object that dropreserve spawns. The field of the same name in game_state holds the
// number of the item still in the box.
inline constexpr kind_id reserveitem{"reserveitem"};
inline constexpr kind_id getpowerup{"getpowerup"};
// Typed, so that sprout_item can hand back the sprout itself and its caller can set bounce.
inline constexpr kind_of<game::powerupsprout> powerupsprout{"powerupsprout"};

// Scoring, effects and hit areas
inline constexpr kind_id score{"score"};
inline constexpr kind_id smoke{"smoke"};
inline constexpr kind_id statuesmoke{"statuesmoke"};
inline constexpr kind_id spinthump{"spinthump"};
inline constexpr kind_id sparkletrail{"sparkletrail"};
inline constexpr kind_id spinsmoke{"spinsmoke"};
inline constexpr kind_id shard{"shard"};
inline constexpr kind_id bubble{"bubble"};
inline constexpr kind_id blownbubble{"blownbubble"};
// stormmaker spawns two of these each step, so any work that one does is multiplied.
inline constexpr kind_id rain{"rain"};
inline constexpr kind_id lightningsheet{"lightningsheet"};
inline constexpr kind_id blockbumper{"blockbumper"};
inline constexpr kind_id explosion{"explosion"};
inline constexpr kind_id stomp{"stomp"};
inline constexpr kind_id vombelkiller{"vombelkiller"};
// Marks the former bricks while swapcoins trades them with coins; its last pass turns them into
// coins.
inline constexpr kind_id coinchange{"coinchange"};

// Scrolling and ambience
inline constexpr kind_id autoscroll{"autoscroll"};
// Its x is the camera's left limit, which does not apply while the barrier is up.
inline constexpr kind_id classicscroll{"classicscroll"};
inline constexpr kind_id hurtsolid{"hurtsolid"};
// Scales its sprite to the room, so one is enough to flood a level.
inline constexpr kind_id fillwater{"fillwater"};
inline constexpr kind_id stormmaker{"stormmaker"};
inline constexpr kind_id bganimator{"bganimator"};

// Level objects that the core names
inline constexpr kind_id brick{"brick"};
inline constexpr kind_id bluebrick{"bluebrick"};
inline constexpr kind_id thrownbrick{"thrownbrick"};
// Becomes a brick when the switch time starts, as bricks become coins, and both change back when
// it ends.
inline constexpr kind_id coin{"coin"};
inline constexpr kind_id pcoin{"pcoin"};
inline constexpr kind_id icecoin{"icecoin"};
inline constexpr kind_id key{"key"};
inline constexpr kind_id spring{"spring"};
inline constexpr kind_id spring_super{"spring_super"};
inline constexpr kind_id spring_timed{"spring_timed"};
inline constexpr kind_id spring_blue{"spring_blue"};
// Not the klavet field of game_state, which holds the steps of switch time carried into the next
// room.
inline constexpr kind_id klavet{"klavet"};
inline constexpr kind_id eswitch{"eswitch"};
inline constexpr kind_id propellerblock{"propellerblock"};
inline constexpr kind_id beanstalk{"beanstalk"};
inline constexpr kind_id walltriangle_r{"walltriangle_r"};
inline constexpr kind_id walltriangle_l{"walltriangle_l"};
inline constexpr kind_id walltriangle_ir{"walltriangle_ir"};
inline constexpr kind_id walltriangle_il{"walltriangle_il"};

// Enemies that the core names
inline constexpr kind_id turvel{"turvel"};
inline constexpr kind_id turvel_red{"turvel_red"};
// Scattered together with fireflower, one pair a step, until the manager's count reaches 40.
inline constexpr kind_id turvel_hyper{"turvel_hyper"};
inline constexpr kind_id paraturvel{"paraturvel"};
inline constexpr kind_id paraturvel_red{"paraturvel_red"};
inline constexpr kind_id paraturvel_hyper{"paraturvel_hyper"};
inline constexpr kind_id jumpingturvel{"jumpingturvel"};
inline constexpr kind_id murbish{"murbish"};
inline constexpr kind_id kesmobeetle{"kesmobeetle"};
inline constexpr kind_id kesmo_ceiling{"kesmo_ceiling"};
inline constexpr kind_id brindok{"brindok"};
inline constexpr kind_id brindok_ceiling{"brindok_ceiling"};
inline constexpr kind_id treskel{"treskel"};
inline constexpr kind_id mechaturvel{"mechaturvel"};
inline constexpr kind_id fuzlet{"fuzlet"};
inline constexpr kind_id shoetrundel{"shoetrundel"};
inline constexpr kind_id shell{"shell"};
inline constexpr kind_id enemy_frozen{"enemy_frozen"};
inline constexpr kind_id enemy_dead{"enemy_dead"};

// Screens and online markers that the core names
inline constexpr kind_of<game::message_window> messagebox{"messagebox"};
inline constexpr kind_id pausemenu{"pausemenu"};
// Spawned by start_level, so it does not come again on a mere change of room while tovanstart
// stays set.
inline constexpr kind_id levelsplash{"levelsplash"};
inline constexpr kind_id inventoryprev{"inventoryprev"};
inline constexpr kind_id dano{"dano"};
inline constexpr kind_id dane{"dane"};

}  // namespace game::kind
