/*
 * Throws the pieces of something that breaks. four_shard_break plays the sound and hands over to
 * throw_four_shards, which calls throw_shard once per direction. A piece then flies by its own
 * speed and gravity until it leaves the room and destroys itself.
 */
#include "core/effects/shards.h"

#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/effects.h"

namespace game {

namespace {

class shard final : public actor {
    static constexpr double launch_speed = 3;  // pixels per step

    void create() override {
        gravity = 0.3;
        frame_speed = 0.5;
        set_speed(launch_speed);
    }
    void outside_room() override { destroy(); }
};

}  // namespace

instance& throw_shard(const actor& maker, double at_x, double at_y, double direction, sprite_id picture) {
    instance& piece = maker.spawn(kind::shard, at_x, at_y);
    // create gives a piece only its speed, so the heading has to come from here.
    piece.set_direction(direction);
    if (picture) piece.set_sprite(picture);
    return piece;
}

void throw_four_shards(const actor& broken, sprite_id picture) {
    // This pair starts 8 pixels further right than the next one, whose 120 and 135 degrees mirror
    // 60 and 45, so the pieces part to both sides.
    for (double direction : {45, 60}) throw_shard(broken, broken.x + 8, broken.y, direction, picture);
    for (double direction : {120, 135}) throw_shard(broken, broken.x, broken.y, direction, picture);
}

void four_shard_break(const actor& broken, sprite_id picture) {
    broken.play(snd_break);
    throw_four_shards(broken, picture);
}

void add_shards(catalogue& kinds) { kinds.add<shard>(kind::shard).sprite(spr_shard).depth(actor::puff_depth); }

}  // namespace game
