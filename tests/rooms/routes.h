#pragma once

#include "support/pilot.h"

namespace game {

// Each plays a level by key presses from its start.

/// Until he has touched the goal pole of the room that he starts in, as in every level but the fort.
bool play_to_the_pole(scene& s, pilot& keys);
/// Through the last door, until he has won its prize and is back on the map.
bool play_fort(scene& s, pilot& keys);

/// Through the locked door, to the other pole.
bool play_orvesk_secret(scene& s, pilot& keys);
/// From the start of Wild Orvesk, up the beanstalk out of the block by the first hill and into the sky.
bool climb_orvesk_beanstalk(scene& s, pilot& keys);

}  // namespace game
