#pragma once

#include "core/actor.h"

// How anything that moves takes the player along. Platforms apply these in their End Step, when all have moved.
// Only his position is written, never his speed.

namespace game::riding {

/// The player, if he is on the ground and about on the platform's top.
tovan* rider_of(const actor& platform);
/// The player stands right on it: the test by which platforms start.
bool stood_on(const actor& platform);

/// Puts the rider's feet on its top.
void snap(const actor& platform, tovan& rider);
/// Moves the rider sideways with it, unless a wall is in his way.
void carry(const actor& platform, tovan& rider);
/// Shoves a player whom it runs into, walls or not.
void push(const actor& platform);

void snap_and_carry(const actor& platform);
void snap_carry_and_push(const actor& platform);

}  // namespace game::riding
