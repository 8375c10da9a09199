// The tail spin of the leaf and fesker forms, and the fesker's statue.

#include "core/effects/blinking.h"
#include "core/effects/hit_areas.h"
#include "core/player/overlay.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/hero.h"
#include "names/sprites/core/moves.h"

namespace game {

namespace {

/// One turn on the spot. The damage is done by a bumper at his feet.
class spinner final : public player_overlay {
    owned<> bumper{this};

    void create() override {
        play(snd_spin);
        frame_speed = 0.3;
        if (shared().powerup == form::fesker) set_sprite(spr_tovan_fesker_spin);
        take_over({.hide = true});
        bumper = spawn_lasting_bumper(*this, x - 8, y + 16);
    }

    void end_step() override {
        const tovan* hero = player();
        if (!hero || !hero->in_form(form::leaf, form::fesker)) return destroy();
        move_to(hero->x, hero->y);
        if (bumper) bumper->move_to(x - 8, y + 16);
    }

    void animation_end() override { destroy(); }
    void draw() override { draw_as_player(sprite(), frame); }
};

/// Nothing hurts him while he keeps the action key and Down held, up to a limit that it blinks to warn of.
class statue final : public blinking<player_overlay> {
    static constexpr int smoke_steps = 8, steady_steps = 90, longest_steps = 120, flicker_steps = 2;

    timer crumbles{this, &statue::destroy};
    timer appears{this, &statue::appear};

    void create() override {
        take_over({.hide = true, .control = true, .protect = true});
        if (tovan* hero = player()) hero->hspeed = hero->vspeed = 0;
        transform();
        blink_steps = flicker_steps;
        blinks.set(steady_steps);
        crumbles.set(longest_steps);
        appears.set(smoke_steps);
    }

    void step() override {
        const tovan* hero = player();
        if (!hero || !hero->in_form(form::fesker) || !key_down(keys::action) || !key_down(keys::down)) return destroy();
        move_to(hero->x, hero->y);
        take_over({.protect = true});
    }

    void on_destroy() override {
        player_overlay::on_destroy();
        transform();
    }

    void transform() const {
        const tovan* hero = player();
        if (!hero) return;
        play(snd_magic);
        spawn(kind::statuesmoke, hero->x, hero->y + 8);
    }

    void appear() { visible = true; }

    void draw() override { draw_as_player(sprite(), frame); }
};

}  // namespace

void add_tail_moves(catalogue& kinds) {
    kinds.add<spinner>(kind::spinner).sprite(spr_spinner).mask(spr_spinner).depth(figure::usual_depth);
    kinds.add<statue>(kind::statue).sprite(spr_statue).depth(figure::usual_depth).invisible();
}

}  // namespace game
