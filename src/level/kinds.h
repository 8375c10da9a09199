/*
 * Gives the level's kinds names that the compiler can check, so that code which spawns, tests or
 * registers a kind does not repeat its string. The constants hold an identity and no behaviour: a
 * kind gets its class, sprite and settings where an add_ function enters it in the catalogue. One
 * kind can also count as another there, which lets a touch or a test on the general kind find the
 * special one. Being inline, each constant is a single object however many sources include this
 * header. In every entry the string repeats the identifier, so the two should be changed together.
 */
#pragma once

#include "core/kinds.h"

namespace game::kind {

// Enemies' weapons that break gray blocks
inline constexpr kind_id mekkarhammer{"mekkarhammer"};
inline constexpr kind_id mekkarfire{"mekkarfire"};
inline constexpr kind_id boomerang{"boomerang"};

// Item blocks
inline constexpr kind_id block{"block"};
// The coin is counted as soon as it is created, so spawning one is already a payment. It is cashed
// in on its way down, 16 pixels above where it began.
inline constexpr kind_id blockcoin{"blockcoin"};
// Pays a coin for each hit. Its time of 200 steps starts at the first one, and the first hit to
// settle after that still pays but leaves the block empty.
inline constexpr kind_id block_multicoin{"block_multicoin"};
// Shares the 200 steps of block_multicoin, but the first hit after them gives a mushroom in place
// of the coin.
inline constexpr kind_id block_multicoin_shroom{"block_multicoin_shroom"};
inline constexpr kind_id block_coinchain{"block_coinchain"};
// Its three cells are 16 pixels apart, so a block at x = 100 gives its contents at 100, 116 and
// 132.
inline constexpr kind_id block_triple{"block_triple"};
inline constexpr kind_id largeblock_hammer{"largeblock_hammer"};
inline constexpr kind_id largeblock_fesker{"largeblock_fesker"};
inline constexpr kind_id largeblock_frog{"largeblock_frog"};
// Gives three prizes, the first one step after the block settles and the others 48 steps apart: at
// steps 1, 49 and 97.
inline constexpr kind_id largeblock_1ups{"largeblock_1ups"};
// Can be bumped again 24 steps after it settles, so the same message can be read any number of
// times.
inline constexpr kind_id messageblock{"messageblock"};
inline constexpr kind_id block_vombel{"block_vombel"};
// The picture shown at the settle selects the prize, so the order of the sprite's frames has to
// match the order in prize_at.
inline constexpr kind_id block_view{"block_view"};
inline constexpr kind_id block_hidden{"block_hidden"};
inline constexpr kind_id block_triple_hidden{"block_triple_hidden"};
inline constexpr kind_id block_spiked{"block_spiked"};
inline constexpr kind_id block_winged{"block_winged"};

// Platforms
inline constexpr kind_id platform_moving{"platform_moving"};
inline constexpr kind_id platform_touch{"platform_touch"};
inline constexpr kind_id movingpipe{"movingpipe"};
inline constexpr kind_id parabeetle{"parabeetle"};
inline constexpr kind_id conveyor_left{"conveyor_left"};
inline constexpr kind_id conveyor_right{"conveyor_right"};
inline constexpr kind_id platform_falling{"platform_falling"};
inline constexpr kind_id donut{"donut"};
inline constexpr kind_id donut_red{"donut_red"};
inline constexpr kind_id platformspin{"platformspin"};
inline constexpr kind_id platformtimed{"platformtimed"};
inline constexpr kind_id arrowplatform{"arrowplatform"};
inline constexpr kind_id arrowplatform_move{"arrowplatform_move"};
inline constexpr kind_id skullraft{"skullraft"};
inline constexpr kind_id movingrope{"movingrope"};
inline constexpr kind_id movingrope_touch{"movingrope_touch"};
inline constexpr kind_id movingrope_rope{"movingrope_rope"};
inline constexpr kind_id movingsaw{"movingsaw"};
inline constexpr kind_id blocktrain{"blocktrain"};
inline constexpr kind_id blocktrain_front{"blocktrain_front"};
inline constexpr kind_id blocktrain_back{"blocktrain_back"};
inline constexpr kind_id blocktrain_middle{"blocktrain_middle"};
inline constexpr kind_id blocktrain_killer{"blocktrain_killer"};
inline constexpr kind_id expandplatform_h{"expandplatform_h"};
inline constexpr kind_id expandplatform_v{"expandplatform_v"};
inline constexpr kind_id expandplatform_hv{"expandplatform_hv"};
inline constexpr kind_id expandplatblock{"expandplatblock"};

// Blow pipes, flippers and the slopes of wall triangles
inline constexpr kind_id blowpipe_top{"blowpipe_top"};
inline constexpr kind_id blowpipe_bottom{"blowpipe_bottom"};
inline constexpr kind_id blowpipe_left{"blowpipe_left"};
inline constexpr kind_id blowpipe_right{"blowpipe_right"};
inline constexpr kind_id flippers_top{"flippers_top"};
inline constexpr kind_id flippers_bottom{"flippers_bottom"};
inline constexpr kind_id flippers_left{"flippers_left"};
inline constexpr kind_id flippers_right{"flippers_right"};
inline constexpr kind_id slope_sr{"slope_sr"};
inline constexpr kind_id slope_sl{"slope_sl"};
inline constexpr kind_id islope_sr{"islope_sr"};
inline constexpr kind_id islope_sl{"islope_sl"};

// Pipes and doors
inline constexpr kind_id warptop{"warptop"};
inline constexpr kind_id warpbottom{"warpbottom"};
inline constexpr kind_id warpleft{"warpleft"};
inline constexpr kind_id warpright{"warpright"};
inline constexpr kind_id door{"door"};
inline constexpr kind_id door_hidden{"door_hidden"};
inline constexpr kind_id door_locked{"door_locked"};
inline constexpr kind_id door_hidden_locked{"door_hidden_locked"};
inline constexpr kind_id door_bomb{"door_bomb"};
inline constexpr kind_id keyhole{"keyhole"};
// Hazards that enemies live in
inline constexpr kind_id lava{"lava"};

// Gray blocks
inline constexpr kind_id grayblockparent{"grayblockparent"};
inline constexpr kind_id flowerblock{"flowerblock"};
inline constexpr kind_id hammerblock{"hammerblock"};
inline constexpr kind_id boomerangblock{"boomerangblock"};
inline constexpr kind_id leafblock{"leafblock"};
inline constexpr kind_id starblock{"starblock"};
inline constexpr kind_id bombblock{"bombblock"};
inline constexpr kind_id shellblock{"shellblock"};
inline constexpr kind_id switchblock{"switchblock"};
inline constexpr kind_id zevrinblock{"zevrinblock"};

// Bricks
inline constexpr kind_id flipblock{"flipblock"};
// Counts as bluebrick, as do the green and the bomb brick, so a test for that kind finds all four
// colours in a wall.
inline constexpr kind_id redbrick{"redbrick"};
// The one colour that survives a wall when thrown. It also outlasts the enemies it kills unless it
// is still held.
inline constexpr kind_id greenbrick{"greenbrick"};
// Breaks in the same cases as the red brick, and leaves an explosion where it does.
inline constexpr kind_id bombbrick{"bombbrick"};

// Note blocks and springs
inline constexpr kind_id noteblock{"noteblock"};
// Counts as noteblock, which itself counts as blockparent.
inline constexpr kind_id noteblock_yellow{"noteblock_yellow"};
inline constexpr kind_id noteblock_warp{"noteblock_warp"};
inline constexpr kind_id noteblock_hidden{"noteblock_hidden"};
// Uses the same class as noteblock_hidden and differs in the kind it becomes when found.
inline constexpr kind_id yellownoteblock_hidden{"yellownoteblock_hidden"};
// Needs a class of its own because it holds the room that the revealed drum will throw the player
// to.
inline constexpr kind_id warpnoteblock_hidden{"warpnoteblock_hidden"};
inline constexpr kind_id bouncer{"bouncer"};
inline constexpr kind_id spring_hidden{"spring_hidden"};

// Switches and what they change
inline constexpr kind_id eswitch_red{"eswitch_red"};
inline constexpr kind_id pplatform{"pplatform"};
inline constexpr kind_id onoffblock{"onoffblock"};
inline constexpr kind_id onoffplatform{"onoffplatform"};
inline constexpr kind_id area_red{"area_red"};
inline constexpr kind_id area_blue{"area_blue"};
inline constexpr kind_id area_yellow{"area_yellow"};
inline constexpr kind_id area_green{"area_green"};

// Hazards
inline constexpr kind_id gubbick{"gubbick"};
// The picture and the danger are separate: on creation it spawns a hurtsolid2 in its own cell.
inline constexpr kind_id wobbrin{"wobbrin"};
// Invisible, since the picture belongs to the wobbrin that spawns it.
inline constexpr kind_id hurtsolid2{"hurtsolid2"};
// Drops 80 steps after the player comes below it and within 80 pixels of its middle. For a spike
// at x = 100 the middle is 108, so a player's x between 28 and 188 sets it off. Until it drops it
// keeps a solid in its cell.
inline constexpr kind_id fallingspike{"fallingspike"};

// Pullables, what they give, and the beanstalk
inline constexpr kind_id veggie_large{"veggie_large"};
inline constexpr kind_id veggie_coin{"veggie_coin"};
inline constexpr kind_id veggie_multicoin{"veggie_multicoin"};
inline constexpr kind_id veggie_sprout{"veggie_sprout"};
inline constexpr kind_id veggie_bomb{"veggie_bomb"};
inline constexpr kind_id veggie_shell{"veggie_shell"};
inline constexpr kind_id vombelblock{"vombelblock"};
inline constexpr kind_id mblock{"mblock"};
inline constexpr kind_id pullmush{"pullmush"};
inline constexpr kind_id digsand{"digsand"};
inline constexpr kind_id vegetable_large{"vegetable_large"};
inline constexpr kind_id grassbomb{"grassbomb"};
inline constexpr kind_id drevinshellup{"drevinshellup"};
inline constexpr kind_id vombel{"vombel"};
inline constexpr kind_id mblockup{"mblockup"};
inline constexpr kind_id vine{"vine"};
inline constexpr kind_id vinewarp{"vinewarp"};

// Coins
inline constexpr kind_id veggiecoin{"veggiecoin"};
// Lasts 180 steps, blinking from step 100. It cannot be picked up while it still rises, so a burst
// under the player is not collected at once.
inline constexpr kind_id multiveggiecoin{"multiveggiecoin"};
// Remembered in the shared state by its instance id, and it removes itself on creation if that id
// is already there. The fifth one taken gives an extra life and 100 points.
inline constexpr kind_id acecoin{"acecoin"};
inline constexpr kind_id coinchain{"coinchain"};
inline constexpr kind_id bubble_coin{"bubble_coin"};
// Counts as bubble_coin, so whatever looks for that kind finds both bubbles. Its content is an
// item constant and starts at -1, which leaves it empty.
inline constexpr kind_id bubble_item{"bubble_item"};
// Counts as icecoin, and melts in the same way but sets a gubbick free instead of a coin.
inline constexpr kind_id icegubbick{"icegubbick"};

}  // namespace game::kind
