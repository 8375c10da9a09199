// What gives the player height: springs to carry about, the springboard, and the propeller block.

#include "level/springs/springs.h"

#include "core/carrying/carrying.h"
#include "core/effects/blinking.h"
#include "core/protocols/switch_listener.h"
#include "level/kinds.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/items.h"
#include "names/sprites/level/springs.h"

namespace game {

namespace {

constexpr double spring_speed = -5.2, super_spring_speed = -6.7;  // pixels per step

/// Flexes once each time that it throws the player.
template <class Base>
class springy : public Base {
protected:
    void bounce(tovan& hero) {
        this->frame_speed = 0.5;
        toss(hero);
    }
    virtual void toss(tovan& hero) {
        this->play(snd_spring);
        spring_up(hero);
    }

private:
    void animation_end() override { this->frame = this->frame_speed = 0; }
};

class spring : public springy<holdparent> {
    void steppedon(tovan& hero) override { bounce(hero); }
};

class spring_super final : public spring {
    void toss(tovan& hero) override {
        if (!super_spring_up(hero)) play(snd_spring);
    }
};

/// Only on loan: a while after it is first picked up, or when it is lost, it is back where it stood.
class spring_timed final : public blinking<spring> {
    static constexpr int loan_steps = 500, steady_steps = 400;

    timer timed{this, &spring_timed::vanish};

    void step() override {
        holdparent::step();
        if (!held || timed.running()) return;
        timed.set(loan_steps);
        blinks.set(steady_steps);
    }

    void vanish() {
        if (!outside_view()) play(snd_bump);
        destroy();
    }

    void on_destroy() override {
        spawn(kind::spring_timed, xstart, ystart);
        spawn(kind::smoke, xstart, ystart);
        holdparent::on_destroy();
    }
};

/// Lasts as long as the switch time.
class spring_blue final : public spring, public switch_listener {
    void switch_time_changed(bool running) override {
        if (!running) become(kind::smoke);
    }
};

class spring_hidden final : public actor, public switch_listener {
    void switch_time_changed(bool running) override {
        if (running) spawn(kind::spring_blue, x, y);
    }
};

/// A springboard on a wall. It is drawn for a wall on its right.
class bouncer final : public springy<actor> {
    touch meets_player{this, kind::tovan, &bouncer::touch_player};

    void create() override {
        if (meets(spot(x - 25, y + 4), kind::solid)) xscale = -1;
    }

    void touch_player(tovan& hero) {
        const bool feet_on_board = hero.y > y - 25 && hero.y < y - 20;
        if (hero.vspeed > 0 && feet_on_board) bounce(hero);
    }
};

/// Halves the gravity of whoever holds it.
class propellerblock final : public holdparent {
    void end_step() override {
        holdparent::end_step();
        tovan* hero = player();
        if (held && hero && hero->airborne()) {
            frame_speed = usual_pace;
            hero->vspeed -= hero->gravity / 2;
        } else {
            frame = frame_speed = 0;
        }
    }
};

}  // namespace

bool spring_up(tovan& hero) {
    hero.rebound();
    hero.vspeed = spring_speed;
    return hero.jumpnow == jump_phase::held;
}

bool super_spring_up(tovan& hero) {
    if (!spring_up(hero)) return false;
    hero.play(snd_superspring);
    hero.play(snd_jippen);
    hero.vspeed = super_spring_speed;
    return true;
}

void add_springs(catalogue& kinds) {
    kinds.add<spring>(kind::spring).sprite(spr_spring).counts_as(kind::holdparent);
    kinds.add<spring_super>(kind::spring_super).sprite(spr_spring_super).counts_as(kind::holdparent);
    kinds.add<spring_timed>(kind::spring_timed).sprite(spr_spring_timed).counts_as(kind::holdparent);
    kinds.add<spring_blue>(kind::spring_blue).sprite(spr_spring_blue).counts_as(kind::holdparent, kind::switchtimed);
    kinds.add<spring_hidden>(kind::spring_hidden).sprite(spr_spring_blue).invisible().counts_as(kind::switchtimed);
    kinds.add<bouncer>(kind::bouncer).sprite(spr_bouncer);
    kinds.add<propellerblock>(kind::propellerblock).sprite(spr_propellerblock).counts_as(kind::holdparent);
}

}  // namespace game
