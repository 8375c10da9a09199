// Blocks that are solid or a mere outline: by the switch time, by the on/off state, or by a palace's colour.

#include "core/protocols/switch_listener.h"
#include "level/blocks/blockparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/level/switches.h"

namespace game {

namespace {

// Turns a block solid or back into an outline by spawning or destroying a separate solid in its
// place. One subclass is told of the switch time as a listener; the other reads a shared flag,
// which the lever flips before it has all levers and platforms read it again. The palace areas
// stand apart from this and settle their form once, at creation.
class switched_platform : public actor {
public:
    switched_platform() { frame_speed = usual_pace; }

    void solidify() {
        // The registered sprite, which dissolve() had replaced by the outline.
        set_sprite(info().sprite);
        // Being told twice to be solid must not stack a second solid on the first.
        if (!mysolid) mysolid = spawn(kind::solid, x, y);
    }
    void dissolve() {
        set_sprite(spr_poutline);
        mysolid.destroy();
    }

private:
    owned<> mysolid{this};
};

class pplatform final : public switched_platform, public switch_listener {
    void create() override { dissolve(); }
    void switch_time_changed(bool running) override { running ? solidify() : dissolve(); }
};

class onoffplatform final : public switched_platform {
public:
    // The flag works in reverse here: true means outline, false means solid.
    void follow_state() { shared().onoffblock ? dissolve() : solidify(); }

private:
    void create() override { follow_state(); }
};

/// A lever that every bump throws over, for the whole level.
class onoffblock final : public blockparent {
    void create() override {
        blockparent::create();
        show_state();
    }

    void settle() override {
        play(snd_magic);
        shared().onoffblock = !shared().onoffblock;
        // This lever is among them, so its own picture changes here too.
        for (auto& lever : all(kind_of<onoffblock>{kind::onoffblock})) lever.show_state();
        for (auto& platform : all(kind_of<onoffplatform>{kind::onoffplatform})) platform.follow_state();
        ready = true;
    }

    void show_state() { frame = shared().onoffblock ? 1 : 0; }
};

class palace_area final : public actor {
public:
    explicit palace_area(bool game_state::*colour) : palace_cleared(colour) {}

private:
    static constexpr int outline_frame = 1;

    // Points to a member, not to a value, so one class can serve four colours: area_red is
    // registered with palacered and reads that flag of the shared state.
    bool game_state::*palace_cleared;

    void create() override {
        // Read only now; a flag that changes later does not alter an area that already exists.
        if (shared().*palace_cleared) {
            spawn(kind::solid, x, y);
        } else {
            frame = outline_frame;
        }
    }
};

}  // namespace

void add_switched_blocks(catalogue& kinds) {
    kinds.add<pplatform>(kind::pplatform).sprite(spr_pplatform).counts_as(kind::switchtimed);
    // Needs no switchtimed, as the levers find these platforms by their kind.
    kinds.add<onoffplatform>(kind::onoffplatform).sprite(spr_onoffplatform);
    kinds.add<onoffblock>(kind::onoffblock).sprite(spr_onoffblock).counts_as(kind::blockparent);
    kinds.add<palace_area>(kind::area_red, &game_state::palacered).sprite(spr_area_red);
    kinds.add<palace_area>(kind::area_blue, &game_state::palaceblue).sprite(spr_area_blue);
    kinds.add<palace_area>(kind::area_yellow, &game_state::palaceyellow).sprite(spr_area_yellow);
    kinds.add<palace_area>(kind::area_green, &game_state::palacegreen).sprite(spr_area_green);
}

}  // namespace game
