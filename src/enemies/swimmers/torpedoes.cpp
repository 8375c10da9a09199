// The hatch whose grab lowers a clockwork fish and lets it go.

#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/swimmers.h"

namespace game {

namespace {

// It is passive until released: torpedoglove spawns it, sets its direction and its sinking speed,
// stops it, and then calls release, which starts both the swimming and the bubbles.
class torpedowuxol final : public facing_enemy {
public:
    void release() {
        hspeed = running_speed * direct;
        frame_speed = walking_pace;
        next_bubble.set(bubble_steps);
    }

private:
    static constexpr double running_speed = 1;  // pixels per step
    static constexpr int bubble_steps = 4;

    timer next_bubble{this, &torpedowuxol::leave_bubble};

    void create() override { hardness = armour::shotproof; }

    void step() override {
        if (outside_view()) destroy();
    }

    void leave_bubble() {
        // The bubble appears on the tail side: at x - 16 when it swims right, and at x + 8 when it
        // swims left.
        puff(spr_bubble2, x - 4 - 12 * direct, y + random().below(8));
        next_bubble.set(bubble_steps);
    }
};

// Each timer's method sets the next timer, so just one is running at a time. A full round takes 32
// + 10 + 10 + 32 + 150 = 234 steps, and the first starts after 20.
class torpedoglove final : public actor {
    static constexpr double winch_speed = 1;  // pixels per step
    static constexpr int first_wait = 20, winch_steps = 32, pause_steps = 10, reload_steps = 150;
    static constexpr int shut_frame = 0, open_frame = 1;

    // The torpedo destroys itself outside the view, perhaps while still held, so hold and let_go
    // test this handle before using it.
    handle<torpedowuxol> mytorpedo;
    timer loaded{this, &torpedoglove::lower};
    timer lowered{this, &torpedoglove::hold};
    timer held{this, &torpedoglove::let_go};
    timer emptied{this, &torpedoglove::raise};
    timer raised{this, &torpedoglove::reload};

    void create() override { loaded.set(first_wait); }

    void lower() {
        mytorpedo = spawn(kind::torpedowuxol, x + 16, y + 16).as<torpedowuxol>();
        mytorpedo->direct = side_of_player();
        // Both get the same speed, so the fish stays in the grab on the way down.
        mytorpedo->vspeed = vspeed = winch_speed;
        lowered.set(winch_steps);
    }

    void hold() {
        stop_fully_lowered(*this);
        if (mytorpedo) stop_fully_lowered(*mytorpedo);
        held.set(pause_steps);
    }

    static void stop_fully_lowered(instance& load) {
        load.vspeed = 0;
        // Worked out from the starting height, not from the steps actually moved, so the end is
        // exactly 32 pixels down. The torpedo started 16 pixels below the glove and ends 16 below
        // it.
        load.y = load.ystart + winch_speed * winch_steps;
    }

    void let_go() {
        frame = open_frame;
        if (mytorpedo) mytorpedo->release();
        emptied.set(pause_steps);
    }

    void raise() {
        vspeed = -winch_speed;
        raised.set(winch_steps);
    }

    void reload() {
        vspeed = 0;
        // Back to the exact starting height, so that no error builds up from one round to the
        // next.
        y = ystart;
        frame = shut_frame;
        loaded.set(reload_steps);
    }
};

class torpedolaunch final : public actor {
    // The hatch itself does nothing more; the glove it spawns here runs the whole cycle.
    void create() override { spawn(kind::torpedoglove, x, y); }
};

}  // namespace

void add_torpedoes(catalogue& kinds) {
    kinds.add<torpedolaunch>(kind::torpedolaunch).sprite(spr_torpedolaunch).depth(3);
    kinds.add<torpedoglove>(kind::torpedoglove).sprite(spr_torpedoglove).depth(4).counts_as(kind::deactivation);
    kinds.add<torpedowuxol>(kind::torpedowuxol).sprite(spr_torpedowuxol).depth(5).counts_as(kind::enemyparent);
}

}  // namespace game
