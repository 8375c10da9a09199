/*
 * Turns the player into a boulder that carries him forward and breaks at a wall. `create` starts
 * the change, and `step` stays idle until the animation shows `boulder_frame`, which
 * `animation_end` freezes. From then on `step` sets his speed, lets him hop and looks for walls,
 * while `end_step` follows him. `on_destroy` throws the shards, but only if the roll had really
 * begun.
 */
#include "core/effects/hit_areas.h"
#include "core/effects/shards.h"
#include "core/player/overlay.h"
#include "core/protocols/enemy.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/effects.h"
#include "names/sprites/core/moves.h"

namespace game {

namespace {

/// The rock form as a boulder. It rolls until it meets a wall or the action key breaks it.
class rockroller final : public player_overlay {
    static constexpr int boulder_frame = 6;
    static constexpr double rolling_speed = 3, hop_speed = -3.5;  // pixels per step
    static constexpr double spin = 3;                             // degrees per step
    static constexpr int breaking_steps = 2;

    // Stays false when `create` gives up, so that `on_destroy` neither plays the break nor throws
    // shards.
    bool started = false;
    score_chain chain;

    timer breaks{this, &rockroller::destroy};
    touch meets_block{this, kind::blockparent, &rockroller::hit_block};
    touch meets_enemy{this, kind::enemyparent, &rockroller::hit_enemy};

    static bool at_a_wall(const tovan& hero) { return hero.wall_beside(-1) || hero.wall_beside(1); }

    void create() override {
        tovan* hero = player();
        // A wall on either side would end the roll at its first rolling step, so it does not
        // begin.
        if (!hero || at_a_wall(*hero)) return destroy();
        started = true;
        play(snd_magic);
        frame_speed = 0.2;
        take_over({.hide = true, .control = true, .protect = true});
        hero->hspeed = hero->vspeed = 0;
    }

    void animation_end() override {
        frame = boulder_frame;
        frame_speed = 0;
    }

    void step() override {
        tovan* hero = player();
        if (!hero || frame_index() != boulder_frame) return;
        hero->hspeed = rolling_speed * hero->direct;
        // A full turn takes 120 steps, or 360 pixels of ground.
        angle -= spin * hero->direct;

        if (key_pressed(keys::jump) && hero->on_ground()) {
            play(snd_jump);
            hero->vspeed = hop_speed;
            hero->state = stance::airborne;
        }
        if (at_a_wall(*hero)) return destroy();
        if (hero->vspeed < 0 && meets(spot(x, top()), kind::solid)) {
            hero->vspeed = 0;
            play(snd_bump);
        }
        if (key_pressed(keys::action)) breaks.set(breaking_steps);
    }

    void end_step() override {
        const tovan* hero = player();
        if (!hero || !hero->in_form(form::rock)) return destroy();
        move_to(hero->x, hero->y + 10);
        take_over({.protect = true});
    }

    void hit_block(bumpable& block) { bump_block(block); }
    void hit_enemy(enemy& victim) { chain.kill(victim); }

    void on_destroy() override {
        player_overlay::on_destroy();
        const tovan* hero = player();
        if (!started || !hero) return;

        // The shards start from the corners of a 16-pixel square: the right pair flies up to the
        // right (45 and 60 degrees), the left pair up to the left (120 and 135).
        play(snd_break);
        for (const auto& [from, direction] :
             {std::pair{point{0, 0}, 45}, {{0, -16}, 60}, {{-16, -16}, 120}, {{-16, 0}, 135}}) {
            throw_shard(*this, hero->x + from.x, hero->y + from.y, direction, spr_shard_rock);
        }
    }

    void draw() override {
        const tovan* hero = player();
        if (!hero) return;
        // He lends the boulder his own look except for the angle and the transparency, so it is
        // drawn solid even when he would not be.
        look how = hero->figure_look();
        how.angle = angle;
        how.alpha = 1;
        screen().sprite(sprite(), frame, x, y, how);
    }
};

}  // namespace

void add_rock_roll(catalogue& kinds) {
    kinds.add<rockroller>(kind::rockroller).sprite(spr_rockroller).depth(figure::usual_depth);
}

}  // namespace game
