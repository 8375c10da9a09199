// Little motors that travel along markers, with a rope below or a saw on top.

#include "level/platforms/marker_tracked.h"
#include "level/platforms/platform.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/level/platforms.h"

namespace game {

namespace {

// Runs small platforms along marked paths while a repeating timer keeps up their engine sound. The
// rope kinds hang a separate rope object one cell below; in End Step, once the speed is settled,
// the engine passes its position and speed to the rope, which shifts a climbing player by that
// speed on touch. One rope kind starts its path on creation, the other waits until its rope
// reports a climber. The saw kind has no rope and hits a player just above it.
class motor : public platform {
protected:
    static constexpr double hum_steps = 15;

    virtual bool audible() const { return !outside_view(); }
    virtual double steps_between_hums() const { return hum_steps; }

    timer hums{this, &motor::hum};

private:
    // The timer is set again even when nothing is heard, so the hum resumes once the motor is
    // audible. Stopping first keeps motors, which share one sound, from piling up copies.
    void hum() {
        if (audible()) {
            stop(snd_engine);
            play(snd_engine);
        }
        hums.set(steps_between_hums());
    }
};

/// Takes a climber along. Its engine draws it.
class movingrope_rope final : public actor {
public:
    double xspeed = 0, yspeed = 0;  ///< the engine's
    bool ison = false;              ///< the player was climbing when he last touched it

private:
    touch meets_player{this, kind::tovan, &movingrope_rope::take_along};

    void take_along(tovan& hero) {
        ison = hero.state == stance::climbing;
        if (ison) hero.move_to(hero.x + xspeed, hero.y + yspeed);
    }
};

class rope_engine : public motor {
public:
    void set_ropelength(int pieces) {
        // The rope must already exist, so let_rope_down has to run before this. A length of 0 or
        // less becomes 1.
        ropelength = std::max(pieces, 1);
        rope->yscale = ropelength;
    }

protected:
    void let_rope_down() { rope = spawn(kind_of<movingrope_rope>{kind::movingrope_rope}, x, y + cell); }
    bool climbed() const { return rope && rope->ison; }

    /// In End Step, once the speeds of the next step are settled.
    void haul() {
        if (rope) {
            rope->move_to(x, y + cell);
            // The rope is placed by hand and never moves itself; these speeds only tell take_along
            // how far to shift the climber.
            rope->xspeed = hspeed;
            rope->yspeed = vspeed;
        }
        riding::snap_carry_and_push(*this);
    }

private:
    enum part { housing, strand, knot };

    int ropelength = 1;
    owned<movingrope_rope> rope{this};

    bool audible() const override { return !outside_view() || (rope && !rope->outside_view()); }

    void draw() override {
        screen().sprite(sprite(), housing, x, y);
        // With a length of 3, strands hang one and two cells down and the knot three.
        for (int piece = 1; piece <= ropelength; ++piece) {
            screen().sprite(sprite(), piece == ropelength ? knot : strand, x, y + cell * piece);
        }
    }
};

class movingrope final : public rope_engine {
    path_movement path;

    void create() override {
        path.start(*this);
        let_rope_down();
        hums.set(hum_steps);
    }

    void end_step() override {
        path.steer(*this);
        haul();
    }
};

/// Waits until its rope is climbed.
class movingrope_touch final : public marker_tracked<rope_engine> {
    void create() override {
        read_start_marker();
        let_rope_down();
    }

    void step() override {
        // After a stop marker waiting() stays false, so climbing again does not restart the
        // journey.
        if (!waiting() || !climbed()) return;
        set_off();
        hums.set(hum_steps);
    }

    void end_step() override { haul(); }
    // Speed 2 hums every 7.5 steps, speed 0.5 every 30. The zero case avoids dividing by zero at
    // rest.
    double steps_between_hums() const override { return speed() == 0 ? 0 : hum_steps / speed(); }
};

class movingsaw final : public motor {
    static constexpr int blade_height = 28;    // pixels above its box
    static constexpr double blade_pace = 0.5;  // frames per step

    path_movement path;

    void create() override {
        frame_speed = blade_pace;
        path.start(*this);
        hums.set(hum_steps);
    }

    void end_step() override {
        path.steer(*this);
        // The strip ends at y - 1, which leaves the motor's own box out.
        if (tovan* hero = player_in(area(left(), y - blade_height, right(), y - 1))) hero->takehit();
        riding::snap_carry_and_push(*this);
    }
};

}  // namespace

void add_engines(catalogue& kinds) {
    kinds.add<movingrope>(kind::movingrope)
        .sprite(spr_movingrope)
        .counts_as(kind::solid)
        .setting("ropelength", &rope_engine::set_ropelength);
    kinds.add<movingrope_touch>(kind::movingrope_touch)
        .sprite(spr_movingrope)
        .counts_as(kind::movingrope)
        .setting("ropelength", &rope_engine::set_ropelength);
    kinds.add<movingrope_rope>(kind::movingrope_rope).sprite(spr_ropemask).invisible().counts_as(kind::climb);
    kinds.add<movingsaw>(kind::movingsaw).sprite(spr_movingsaw).counts_as(kind::solid);
}

}  // namespace game
