#include "core/game/returntomap.h"
#include "core/level/levelmanager.h"
#include "core/player/tovan.h"
#include "flow/kinds.h"
#include "platform/engine/catalogue.h"

#include "names/music.h"
#include "names/sounds.h"
#include "names/sprites/flow/bonus.h"

namespace game {

namespace {

/// The great plunger at the end of a palace. Its sprite says which colour of blocks it makes solid.
class palaceswitch final : public actor {
    static constexpr double stomp_height = 24;  // pixels by which the player's y must be above its own
    static constexpr int sinking_steps = 3, fanfare_steps = 390, flat_frame = 2;

    owned<> mysolid{this};  // gone once it is pressed
    timer sinks{this, &palaceswitch::switch_on};
    timer leaves{this, &palaceswitch::leave};
    touch meets_player{this, kind::tovan, &palaceswitch::touch_player};

    void create() override {
        mysolid = spawn(kind::solid, x, y + 8);
        mysolid->xscale = mysolid->yscale = 2;
    }

    void touch_player(tovan& hero) {
        if (!mysolid || hero.y >= y - stomp_height) return;
        play(snd_grodlem);
        frame_speed = 1;
        mysolid.destroy();
        sinks.set(sinking_steps);
    }

    void switch_on() {
        if (levelmanager* level = manager()) level->stop_level();
        play(snd_flagsong, {.priority = 1});
        frame = flat_frame;
        frame_speed = 0;
        own_flag() = true;
        shared().clear = room_result::cleared;
        if (tovan* hero = player()) hero->disablecontrols = true;
        leaves.set(fanfare_steps);
    }

    bool& own_flag() const {
        if (sprite() == spr_switch_blue) return shared().palaceblue;
        if (sprite() == spr_switch_yellow) return shared().palaceyellow;
        if (sprite() == spr_switch_green) return shared().palacegreen;
        return shared().palacered;
    }

    void leave() {
        here().audio().stop_all();
        returntomap(*this);
    }
};

}  // namespace

void add_palaceswitch(catalogue& kinds) { kinds.add<palaceswitch>(kind::palaceswitch).sprite(spr_switch_red).depth(3); }

}  // namespace game
