// Saw wheels. They never sleep, so they run from the start of the room.

#include "core/physics/markers.h"
#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/enemies/rotors.h"

namespace game {

namespace {

class saw_wheel : public enemyparent {
protected:
    void create() override {
        hardness = armour::shotproof;
        stomp = landing::unstompable;
        frame_speed = walking_pace;
        hums.set(hum_steps);
    }

    virtual bool audible() const { return true; }

private:
    static constexpr int hum_steps = 15;

    timer hums{this, &saw_wheel::hum};

    void hum() {
        if (audible()) play(snd_engine);
        hums.set(hum_steps);
    }
};

/// Rolls along the ground.
class grinder final : public saw_wheel {
    static constexpr double rolling_speed = 1.5;  // pixels per step

    void create() override {
        saw_wheel::create();
        start_as_walker();
    }

    void wake() override {
        if (hspeed == 0) hspeed = rolling_speed * side_of_player();
    }
};

/// Swings between direction markers, through whatever lies between.
class linegrinder final : public saw_wheel {
    path_movement track;

    void step() override {}
    void end_step() override { track.steer(*this); }
    bool audible() const override { return !outside_view(); }
};

}  // namespace

void add_grinders(catalogue& kinds) {
    kinds.add<grinder>(kind::grinder).sprite(spr_grinder).counts_as(kind::enemyparent);
    kinds.add<linegrinder>(kind::linegrinder).sprite(spr_linegrinder).counts_as(kind::enemyparent);
}

}  // namespace game
