/*
 * Drives the player through a chain of short lunges, or one strike in the air. A ground strike
 * goes from `winding_up` to `striking` to `waiting`, moved on by timers and by the player's own
 * `hspeed`: once he has come to a stop, the strike can end. The action key pressed while waiting
 * starts the next blow; otherwise he steps back and the overlay ends. `step` reacts to stops,
 * walls and immune enemies, and `end_step` then follows him and brings the bumper along.
 */
#include "core/effects/hit_areas.h"
#include "core/player/overlay.h"
#include "core/protocols/enemy.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/masks.h"
#include "names/sprites/core/moves.h"

namespace game {

namespace {

/// Punches and kicks by turns on the ground, or one flying strike. The damage is done by a bumper in front of him.
class karateattack final : public player_overlay {
    static constexpr int guard_frame = 0, punch_frame = 1, kick_frame = 3, flying_frame = 5;
    static constexpr double long_lunge = 3, short_lunge = 2, recoil_speed = 2, dive_speed = 4;  // pixels per step
    static constexpr int frame_steps = 4, strike_steps = 30, long_dash_steps = 25, short_dash_steps = 10;
    static constexpr int guard_steps = 8, back_step_steps = 12, recoil_steps = 20;
    static constexpr int reach = 12;  // pixels

    enum class phase { waiting, winding_up, striking };
    enum class blow { punch, kick, flying };

    phase attack = phase::winding_up;
    blow combo = blow::punch;  // the next on the ground
    bool delay = false;        // the strike is too young to end
    owned<> bumper{this};

    timer extends{this, &karateattack::extend};
    timer withdraws{this, &karateattack::withdraw};
    timer lunges{this, &karateattack::lunge};
    timer steps_back{this, &karateattack::step_back};
    timer ends{this, &karateattack::destroy};
    timer delay_ends{this, &karateattack::end_delay};
    // It calls nothing; `end_step` asks whether it is still running.
    timer airdash{this};

    bool pressing_forward(const tovan& hero) const { return key_down(hero.direct > 0 ? keys::right : keys::left); }

    void create() override {
        tovan* hero = player();
        if (!hero) return destroy();
        take_over({.hide = true, .control = true});
        bumper = spawn_lasting_bumper(*this, x, y);
        bumper->set_mask(spr_bigmask);
        start_strike(*hero);
    }

    void read_input() override {
        tovan* hero = player();
        if (!hero || attack != phase::waiting || !key_pressed(keys::action)) return;
        if (key_down(hero->direct > 0 ? keys::left : keys::right)) hero->direct = -hero->direct;
        start_strike(*hero);
    }

    void start_strike(tovan& hero) {
        play(snd_stomp2);
        play(random().pick({snd_ya, snd_yah, snd_hah}));
        if (hero.on_ground() && !key_down(keys::up)) {
            frame = guard_frame;
            attack = phase::winding_up;
            lunges.set(frame_steps);
        } else {
            fly(hero);
        }
        delay = true;
        delay_ends.set(strike_steps);
        // These belong to the winding down of the strike before. Left running, they would change
        // the frame of the new strike or end it midway.
        for (timer* winding_down : {&withdraws, &steps_back, &ends}) winding_down->stop();
    }

    // An upward strike can also start from the ground, where the one pixel lifts him clear.
    // Without Up or Down he flies level for 25 steps, or 10 when not pressing forward.
    void fly(tovan& hero) {
        attack = phase::striking;
        combo = blow::flying;
        frame = flying_frame;
        hero.hspeed = long_lunge * hero.direct;
        if (key_down(keys::up)) {
            hero.vspeed = -dive_speed;
            hero.y -= 1;
        } else if (key_down(keys::down)) {
            hero.vspeed = dive_speed;
        } else {
            hero.vspeed = 0;
            airdash.set(pressing_forward(hero) ? long_dash_steps : short_dash_steps);
        }
    }

    // `combo` is switched here already, so from now on it names the blow to come. A punch shows
    // frame 1 and, 4 steps later, 2; a kick shows 3 and then 4.
    void lunge() {
        frame = combo == blow::punch ? punch_frame : kick_frame;
        combo = combo == blow::punch ? blow::kick : blow::punch;
        attack = phase::striking;
        extends.set(frame_steps);
        if (tovan* hero = player()) hero->hspeed = (pressing_forward(*hero) ? long_lunge : short_lunge) * hero->direct;
    }

    void extend() { ++frame; }
    void withdraw() { --frame; }
    void end_delay() { delay = false; }

    void step() override {
        tovan* hero = player();
        if (!hero) return;
        // While `delay` holds, a stop counts only with a wall in front, and he recoils from it.
        // After that any stop ends the strike.
        if (attack == phase::striking && hero->hspeed == 0) {
            if (!delay) {
                finish_strike();
            } else if (hero->wall_beside(hero->direct)) {
                recoil(*hero);
            }
        }
        // An immune enemy within 12 pixels in front pushes him back at 1 pixel per step, whatever
        // the phase.
        const box ahead = area(hero->x, hero->top() + 4, hero->x + reach * hero->direct, hero->bottom() - 1);
        for (const enemy& each : all_in(ahead, kind::enemyparent)) {
            if (each.hardness == armour::immune) hero->hspeed = -hero->direct;
        }
    }

    // Opens the window for the next blow: 8 steps here and the 12 of `step_back`, 20 in all. A
    // flying strike has no follow-up.
    void finish_strike() {
        if (combo == blow::flying) return destroy();
        attack = phase::waiting;
        withdraws.set(frame_steps);
        steps_back.set(guard_steps);
    }

    void recoil(tovan& hero) {
        hero.hspeed = -recoil_speed * hero.direct;
        if (combo != blow::flying) frame = guard_frame;
        // With a wall behind him too he recoils again and again, which must not put off the end.
        if (!ends.running()) ends.set(recoil_steps);
        // `extend` would turn the guard frame 0 into 1, and `end_delay` would let `finish_strike`
        // cut into the recoil.
        for (timer* cut_short : {&airdash, &extends, &delay_ends}) cut_short->stop();
    }

    void step_back() {
        frame = guard_frame;
        ends.set(back_step_steps);
        if (tovan* hero = player()) hero->hspeed = -hero->direct;
    }

    void end_step() override {
        tovan* hero = player();
        if (!hero || !hero->in_form(form::karate)) return destroy();
        // `y` is still his height from the step before, so putting it back holds him level. This
        // has to come before `move_to`, which takes over his height.
        if (airdash.running() && hero->hspeed != 0) {
            hero->y = y;
            hero->vspeed = 0;
        }
        move_to(hero->x, hero->y);
        if (bumper) bumper->move_to(x + 8 * hero->direct, y);
    }

    void draw() override { draw_as_player(sprite(), frame); }
};

}  // namespace

void add_karate(catalogue& kinds) {
    kinds.add<karateattack>(kind::karateattack).sprite(spr_karateattack).depth(figure::usual_depth);
}

}  // namespace game
