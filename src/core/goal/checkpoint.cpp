/*
 * Runs the checkpoint posts. Touching one raises the player's flag, stores the post's id and room
 * in the shared state, and drops a mushroom for a small player. On a later start of the room, the
 * stored id tells the post to show that flag again.
 */
#include "core/player/tovan.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/goal.h"

namespace game {

namespace {

/// A post whose banner the player swaps for his own. Entering the level from the map then starts him here.
class checkpoint final : public actor {
    touch meets_player{this, kind::tovan, &checkpoint::take};

    void create() override { frame_speed = usual_pace; }

    void room_start() override {
        if (shared().checkpoint == id()) set_sprite(spr_flag_tovan);
    }

    void take(tovan& hero) {
        // The flag's sprite doubles as the taken mark, so lasting contact gives nothing more.
        if (sprite() == spr_flag_tovan) return;
        // This lowers the flag of this post too, so its own is set afterwards.
        for (instance& each : all(kind::checkpoint)) each.set_sprite(spr_flag_vorrak);
        set_sprite(spr_flag_tovan);
        shared().checkpoint = id();
        shared().checkpointroom = room_id{room().name};

        play(snd_whistle);
        if (shared().powerup == form::small) {
            spawn(kind::mushroom, hero.x, hero.y + 16);
        } else {
            play(snd_gotcha);
        }
        spawn(kind::spinthump, x + 18, y + 24);
    }

    void draw() override {
        // The instance's sprite is the flag, so the post is drawn separately, and first.
        screen().sprite(spr_checkpoint, 0, x, y);
        screen().sprite(sprite(), frame, x + 10, y + 16);
    }
};

}  // namespace

void add_checkpoint(catalogue& kinds) {
    kinds.add<checkpoint>(kind::checkpoint).sprite(spr_flag_vorrak).mask(spr_checkpoint).depth(5);
}

}  // namespace game
