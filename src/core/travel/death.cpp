#include "core/level/levelmanager.h"
#include "platform/engine/catalogue.h"

#include "names/music.h"
#include "names/sounds.h"

namespace game {

namespace {

/// The player's death. It lasts to the end of the step, when the room starts over.
class deadtovan final : public actor {
    void create() override {
        if (levelmanager* level = manager()) level->stop_level();
        --shared().lives;
        shared().died = true;
        shared().powerup = form::small;
        play(snd_dead, {.priority = 1});
        play(snd_tirrila);
        here().restart_room();
    }
};

}  // namespace

void add_death(catalogue& kinds) { kinds.add<deadtovan>(kind::deadtovan); }

}  // namespace game
