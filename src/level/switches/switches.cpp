// The three switches that start the level manager's switch time when the player lands on them.

#include "names/sprites/level/switches.h"

#include "core/carrying/carrying.h"
#include "core/level/levelmanager.h"
#include "level/kinds.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/items.h"

namespace game {

namespace {

// Every switch here ends in this call, which does nothing where there is no level manager. The
// bell plays its ringing animation first, then starts the time and turns to smoke. The plungers
// start it at once and stay down on a timer of their own, one pressed through steppedon(), the
// other by a touch that it checks itself.
void start_switch_time(const actor& pressed) {
    if (levelmanager* level = pressed.manager()) level->switchstart();
}

/// A bell that rings once.
class klavet final : public holdparent {
    // The sprite doubles as the state, so there is no flag to keep in step with it.
    bool pressed() const { return sprite() == spr_klavet_press; }

    void create() override { frame_speed = usual_pace; }

    void steppedon(tovan&) override {
        if (pressed()) return;
        set_sprite(spr_klavet_press);
        // From the first frame, so that the time starts only after the whole ring.
        frame = 0;
        frame_speed = 0.5;
        play(snd_grodlem);
    }

    void animation_end() override {
        // The idle animation runs as well, and its ends must not set anything off.
        if (!pressed()) return;
        start_switch_time(*this);
        become(kind::smoke);
    }
};

/// Stays down for as long as the time that it started.
template <class Base>
class plunger : public Base {
protected:
    void press() {
        // Landing again while it is down neither restarts the time nor prolongs it.
        if (comes_up.running()) return;
        this->frame = down_frame;
        this->play(snd_grodlem);
        start_switch_time(*this);
        comes_up.set(levelmanager::switch_steps);
    }

private:
    static constexpr int up_frame = 0, down_frame = 1;

    timer comes_up{this, &plunger::come_up};

    void come_up() { this->frame = up_frame; }
};

class eswitch final : public plunger<holdparent> {
    void steppedon(tovan&) override { press(); }
};

/// Bolted in place.
class eswitch_red final : public plunger<actor> {
    touch meets_player{this, kind::tovan, &eswitch_red::touch_player};

    void touch_player(tovan& hero) {
        // He must be falling and more than 27 pixels higher: with y at 200, his y has to be below
        // 173.
        if (hero.vspeed > 0 && hero.y < y - 27) press();
    }
};

}  // namespace

void add_switches(catalogue& kinds) {
    kinds.add<klavet>(kind::klavet).sprite(spr_klavet).counts_as(kind::holdparent);
    kinds.add<eswitch>(kind::eswitch).sprite(spr_eswitch).counts_as(kind::holdparent);
    kinds.add<eswitch_red>(kind::eswitch_red).sprite(spr_eswitch_red);
}

}  // namespace game
