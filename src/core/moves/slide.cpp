/*
 * Slides the player along on his belly, in his shell or as a penguin. The movement is shared: the
 * slider moves itself sideways and writes its `x`, `hspeed` and `direct` into the player, while
 * his own movement supplies `y`. A slide starts on the belly in `create`, and `shellslide` changes
 * it to one of the other two. Slopes speed it up and friction on the flat wears it down. It ends
 * when Down is released, when it grows too slow or, except in the shell, at a wall.
 */
#include "core/player/powers.h"
#include "core/protocols/enemy.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/effects.h"
#include "names/sprites/core/hero.h"
#include "names/sprites/core/masks.h"
#include "names/sprites/core/moves.h"

namespace game {

namespace {

/// Drives the player sideways while Down is held, and kills what is in his way. His own step still does the falling.
class slider final : public slide {
    static constexpr double top_speed = 3, slowest = 0.05, hop_speed = -3;                  // pixels per step
    static constexpr double slope_pull = 0.1, belly_friction = 0.1, slick_friction = 0.02;  // pixels per step, per step
    static constexpr double pixels_per_shell_frame = 6;
    static constexpr int dust_steps = 8, tucking_steps = 6;

    enum class style { belly, shell, penguin };
    style type = style::belly;
    int direct = 1;
    score_chain chain;

    timer raises_dust{this, &slider::raise_dust};
    timer tucks_in{this, &slider::tuck_in};
    touch meets_enemy{this, kind::enemyparent, &slider::hit_enemy};

    void create() override {
        tovan* hero = player();
        if (!hero) return destroy();
        take_over({.control = true, .protect = true});
        hero->skidnow = skid_sound::barred;
        stop(snd_skid);
        hspeed = hero->hspeed;
        direct = hero->direct;
        lie_on_belly(*hero);
        raises_dust.set(dust_steps);
    }

    void lie_on_belly(const tovan& hero) {
        set_sprite(hero.picture(pose::slide));
        set_mask(hero.in_form(form::small) ? spr_smallmask : spr_bigmask);
    }

    // Any powerup but the penguin's gets the shell style here; `suits` then makes `step` end the
    // slide unless he is in the `blueshell` form.
    void shellslide() override {
        type = shared().powerup == form::penguin ? style::penguin : style::shell;
        set_sprite(type == style::penguin ? spr_tovan_penguin_swim : spr_tovan_shell_ducking);
        set_mask(spr_smallmask);
        frame_speed = 0.3;
        if (tovan* hero = player()) hero->isduck = true;
        tucks_in.set(tucking_steps);
    }

    void tuck_in() {
        if (type == style::shell) return set_sprite(spr_inshell);
        frame = 2;
        frame_speed = 0;
    }

    bool suits(const tovan& hero) const {
        return type == style::belly || hero.in_form(type == style::shell ? form::blueshell : form::penguin);
    }

    void step() override {
        tovan* hero = player();
        if (!hero || !key_down(keys::down) || !suits(*hero)) return destroy();
        hero->hspeed = hspeed;
        hero->direct = direct;
        hero->x = x;
        y = hero->y;
        take_over({.protect = true});

        // The belly picture and mask are chosen anew each step because his form may change under
        // way.
        type == style::belly ? lie_on_belly(*hero) : glide(*hero);
        follow_ground(*hero);
        // `follow_ground` may just have ended the slide, hence the test of `active`: without it a
        // finished shell could still bounce.
        if (active() && wall_ahead()) type == style::shell ? bounce() : destroy();
    }

    void glide(tovan& hero) {
        if (key_pressed(keys::jump) && hero.on_ground()) {
            play(snd_jump);
            hero.vspeed = hop_speed;
            hero.state = stance::airborne;
        }
        if (type == style::penguin) direct = hspeed > 0 ? 1 : -1;
        // At the top speed of 3 this is half a frame per step.
        if (sprite() == spr_inshell) frame_speed = speed() / pixels_per_shell_frame;
    }

    bool slope_under(int from_x, int to_x) const {
        return meets(area(from_x, bottom(), to_x, bottom() + 2), kind::slopeparent);
    }

    void follow_ground(const tovan& hero) {
        const bool left_on_slope = slope_under(left(), left()), right_on_slope = slope_under(right(), right());
        // With only the left edge on a slope he is pulled right by 0.1 per step, with only the
        // right edge to the left. With both, the pulls cancel out and the speed holds.
        hspeed = std::clamp(hspeed + slope_pull * (left_on_slope - right_on_slope), -top_speed, top_speed);

        const bool on_the_flat = hero.on_ground() && !left_on_slope && !right_on_slope;
        // From 3, a belly slide on the flat lasts about 30 steps and a slick one about 150. On
        // slopes and in the air friction takes nothing.
        friction = !on_the_flat ? 0 : type == style::belly ? belly_friction : slick_friction;
        if (on_the_flat && std::abs(hspeed) < slowest) destroy();
    }

    bool wall_ahead() const {
        // Looks one pixel further than the coming move: at a speed of 3, up to 4 pixels beyond the
        // leading edge.
        const int edge = hspeed > 0 ? right() : left();
        return hspeed != 0 && meets(area(edge, top() + 4, edge + sign(hspeed) + hspeed, bottom() - 1), kind::solid);
    }

    // Only `hspeed` is turned; `direct`, and with it the way he faces, stays as it was.
    void bounce() {
        play(snd_bump);
        spawn(kind::blockbumper, x - 8 + sign(hspeed), y + 16);  // as far ahead as the wall is felt
        puff(spr_shellbump, x + 8 * sign(hspeed), y + 24);
        hspeed = -hspeed;
    }

    void raise_dust() {
        if (slope_under(left() - 3, left() - 1)) puff(spr_skidsmoke, x - 8, y + 24);
        if (slope_under(right() + 1, right() + 3)) puff(spr_skidsmoke, x + 1, y + 24);
        raises_dust.set(dust_steps);
    }

    void hit_enemy(enemy& victim) { chain.kill(victim); }

    /// Its turn comes before the player's, who then shows the slide.
    void draw() override {
        tovan* hero = player();
        if (!hero) return;
        hero->set_sprite(sprite());
        hero->frame = frame;
    }

    void on_destroy() override {
        slide::on_destroy();
        // Lifts the bar that `create` put on the skidding sound.
        if (tovan* hero = player()) hero->skidnow = skid_sound::silent;
    }
};

}  // namespace

void add_slide(catalogue& kinds) { kinds.add<slider>(kind::slider); }

}  // namespace game
