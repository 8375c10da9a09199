#pragma once

#include "core/actor.h"

namespace game {

/// One `shard` flying off in that direction. The empty id leaves it its own picture, a chip of slate.
instance& throw_shard(const actor& maker, double at_x, double at_y, double direction, sprite_id picture = {});

/// The sound and the four shards of a cell that breaks. Removing what broke is the caller's business.
void four_shard_break(const actor& broken, sprite_id picture = {});
/// The same without the sound.
void throw_four_shards(const actor& broken, sprite_id picture = {});

}  // namespace game
