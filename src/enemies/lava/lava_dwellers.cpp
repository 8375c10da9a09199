// The newt that leaps out of lava, and the two lilies that spit embers.

#include "names/sprites/enemies/lava_dwellers.h"

#include "core/physics/footing.h"
#include "core/protocols/plain_hazard.h"
#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

/// The harmless warning: a pair of eyes comes up and looks around before each leap.
class wumgol final : public actor {
    // The two depths lie 16 pixels apart, which is rising_speed times rising_steps, 1 * 16. If one
    // of them changes without the others, stop_at makes the eyes jump at the end of a rise or a
    // dive.
    static constexpr double peeking_depth = 4, lurking_depth = 20;  // pixels below where it was placed
    static constexpr double rising_speed = 1;                       // pixels per step
    static constexpr int first_wait = 60, rising_steps = 16, look_steps = 30, crouch_steps = 30, lurk_steps = 200;

    // The timers form a ring, each handler setting the next: it rises for 16 steps, looks for 30,
    // dives for 16, crouches for 30, leaps and lurks for 200, about 292 steps a round. A handler
    // that set no timer would end the ring.
    timer lurked{this, &wumgol::rise};
    timer risen{this, &wumgol::look_around};
    timer looked{this, &wumgol::dive};
    timer dived{this, &wumgol::crouch};
    timer crouched{this, &wumgol::leap};

    void create() override {
        stop_at(lurking_depth);
        lurked.set(first_wait);
    }

    void rise() {
        vspeed = -rising_speed;
        risen.set(rising_steps);
    }

    void look_around() {
        stop_at(peeking_depth);
        frame_speed = 0.05;
        looked.set(look_steps);
    }

    void dive() {
        vspeed = rising_speed;
        frame_speed = 0;
        dived.set(rising_steps);
    }

    void crouch() {
        stop_at(lurking_depth);
        crouched.set(crouch_steps);
    }

    void leap() {
        // The leaper is an instance of its own. This one stays at lurking_depth and goes on with
        // its round without waiting for it.
        spawn(kind::wumgol_jump, x + 8, y);
        play(snd_wumgol);
        lurked.set(lurk_steps);
    }

    // The depth is counted from ystart, not from where it has got to, so that no error adds up
    // from round to round.
    void stop_at(double below_start) {
        vspeed = 0;
        y = ystart + below_start;
    }
};

class wumgol_jump final : public enemyparent {
    static constexpr double leap_up = -3.2, leap_across = 1.5;  // pixels per step
    static constexpr double weight = 0.15;                      // pixels per step, per step

    void create() override {
        hardness = armour::heavy;
        stomp = landing::unstompable;
        direct = side_of_player();
        frame_speed = walking_pace;
        hspeed = leap_across * direct;
        // With a weight of 0.15 the upward 3.2 is used up after about 21 steps, some 34 pixels up
        // and 32 across.
        vspeed = leap_up;
        gravity = weight;
    }

    // This replaces the walker's step, so walls and other enemies do not turn it, and direct keeps
    // the side chosen in create.
    void step() override {
        if (outside_view() || !touching(kind::lava, 0, 4)) destroy();
        vspeed = std::min(vspeed, fastest_fall);
    }

    void draw() override { draw_facing_in_place(direct); }
};

struct ember_flight {
    double speed;    ///< pixels per step
    double gravity;  ///< pixels per step, per step
    double drag;     ///< the same, sideways
    double pace;     ///< frames per step
};

/// Spreads out, then drifts down through everything.
class ember final : public passing_hazard {
public:
    explicit ember(const ember_flight& flight) : drag(flight.drag) {
        hspeed = flight.speed;
        gravity = flight.gravity;
        frame_speed = flight.pace;
    }

private:
    const double drag;

    void step() override {
        // A speed that is no multiple of the drag never comes to rest, which makes the ember quiver.
        const bool at_rest = std::abs(hspeed) < drag / 200;
        // With a drag of 0.05 and a speed of 0.03 left, the next speeds would be -0.02, 0.03,
        // -0.02 and so on. The limit here is 0.00025, wide enough for what rounding leaves over.
        hspeed = at_rest ? 0 : hspeed - drag * sign(hspeed);
        passing_hazard::step();
    }
};

class fire_lily : public enemyparent {
protected:
    void spit(kind_id embers) const {
        for (const int direction : {135, 45, 120, 60}) spawn(embers, x + 12, y).set_direction(direction);
    }

private:
    void create() override {
        hardness = armour::shotproof;
        stomp = landing::unstompable;
        frame_speed = walking_pace;
    }
};

class vulcanolotus final : public fire_lily {
    void animation_end() override { spit(kind::lotusball); }
};

class lavalotus final : public fire_lily {
    static constexpr int flickers_between = 14, open_steps = 30;

    int flickers_left = flickers_between;
    timer closes{this, &lavalotus::close};

    void animation_end() override {
        // Fourteen animation ends count down from 14 to 0, and the fifteenth spits and leaves -1
        // behind. The counter no longer holds anything back then, so the picture has to stand
        // still until close sets it to 14 again.
        if (flickers_left-- > 0) return;
        set_sprite(spr_lavalotus_spit);
        frame_speed = 0;
        spit(kind::lavalotusball);
        closes.set(open_steps);
    }

    void close() {
        set_sprite(spr_lavalotus);
        frame_speed = walking_pace;
        flickers_left = flickers_between;
    }
};

}  // namespace

void add_lava_dwellers(catalogue& kinds) {
    constexpr int under_lava_depth = 12;
    kinds.add<wumgol>(kind::wumgol).sprite(spr_wumgol).depth(under_lava_depth).counts_as(kind::deactivation);
    kinds.add<wumgol_jump>(kind::wumgol_jump)
        .sprite(spr_wumgol_jump)
        .depth(under_lava_depth)
        .counts_as(kind::enemyparent);

    kinds.add<lavalotus>(kind::lavalotus).sprite(spr_lavalotus).counts_as(kind::deactenemyparent);
    kinds.add<ember>(kind::lavalotusball, ember_flight{1.5, 0.03375, 0.003125, 0.125})
        .sprite(spr_lavalotusball)
        .depth(-1);
    kinds.add<vulcanolotus>(kind::vulcanolotus).sprite(spr_vulcanolotus).counts_as(kind::deactenemyparent);
    // Twice the speed and twice the gravity of the lavalotus ember, but 16 times the drag: a
    // sideways speed of 3 is gone in 60 steps, where 1.5 at 0.003125 takes 480.
    kinds.add<ember>(kind::lotusball, ember_flight{3, 0.0675, 0.05, 0.3}).sprite(spr_lotusball).depth(-1);
}

}  // namespace game
