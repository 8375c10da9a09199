/*
 * Follows whichever figure now stands for the player, `kind::tovan` or `kind::warptovan`, and
 * kills enemies by touch while its time runs. With neither present it hides, and a hidden star
 * neither sparkles nor kills, though `runs_out` keeps counting. `room_end` puts the steps left
 * into the shared state, so that they can outlast the room.
 */
#include "core/level/levelmanager.h"
#include "core/player/powers.h"
#include "core/protocols/enemy.h"
#include "core/travel/travellers.h"
#include "platform/engine/catalogue.h"

#include "names/music.h"
#include "names/sprites/core/moves.h"

namespace game {

namespace {

/// Star power: it keeps the player from harm and kills what he touches, bosses included.
class invincibility final : public star_power {
    static constexpr int flash_steps = 4, sparkle_steps = 8;
    static constexpr int too_few_to_carry_over = 5;  // steps

    score_chain chain;
    timer runs_out{this, &invincibility::run_out};
    timer sparkles{this, &invincibility::sparkle};
    timer flashes{this, &invincibility::flash};
    touch meets_enemy{this, kind::enemyparent, &invincibility::hit_enemy};

    figure* bearer() const { return stand_in(*this, kind::tovan, kind::warptovan); }

    void set_steps_left(int steps) override { runs_out.set(steps); }

    void create() override {
        frame_speed = 0.25;
        runs_out.set(full_steps);
        sparkles.set(1);
        flashes.set(flash_steps);
    }

    void step() override {
        const figure* who = bearer();
        visible = who != nullptr;
        if (!who) return;
        move_to(who->x, who->y);

        tovan* hero = player();
        depth = hero ? puff_depth : in_pipe_depth - 1;
        if (hero) hero->invincible = protection::star;
    }

    void flash() {
        if (figure* who = bearer()) who->isflashing = !who->isflashing;
        flashes.set(flash_steps);
    }

    void sparkle() {
        sparkles.set(sparkle_steps);
        if (!visible) return;
        const double across = random().below(16), down = random().below(16);
        spawn(kind::sparkletrail, x - 8 + across, y - 8 + down).depth = depth;
    }

    void hit_enemy(enemy& victim) {
        if (!visible || !victim.vulnerable()) return;
        // However many hit points are left, they are cleared before the kill.
        victim.hitpoints = 0;
        chain.kill(victim);
    }

    // `flash` may have left `isflashing` on, so it is cleared here. The star's protection gives
    // way to a spell of grace, and the level's `musicstart` timer is set to go off a step later.
    void run_out() {
        stop(snd_dazzik);
        if (levelmanager* level = manager()) level->musicstart.set(1);
        if (figure* who = bearer()) who->isflashing = false;
        if (tovan* hero = player()) {
            hero->invincible = protection::grace;
            hero->startgrace();
        }
        destroy();
    }

    void room_end() override {
        // With 6 steps left the star is carried over; with 5 or fewer it is dropped, and its sound
        // is stopped here instead of in `run_out`.
        if (runs_out.left() > too_few_to_carry_over) {
            shared().star = runs_out.left();
        } else {
            stop(snd_dazzik);
        }
    }
};

}  // namespace

void add_star_power(catalogue& kinds) { kinds.add<invincibility>(kind::invincibility).sprite(spr_invincibility); }

}  // namespace game
