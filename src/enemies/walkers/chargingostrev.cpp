// The boar in a saucepan helmet. He charges, jumps what is in his way, and takes three hits.

#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/enemies/biters.h"

namespace game {

namespace {

class chargingostrev final : public facing_enemy {
    static constexpr double charge_speed = 1, jump_speed = -5;  // pixels per step
    static constexpr int wait_steps = 60, charge_steps = 200, hurt_steps = 60, hoofbeat_steps = 7;
    static constexpr int dazed_frame = 5;

    enum class phase { waiting, charging, jumping, hurt };
    phase now = phase::waiting;
    timer tires{this, &chargingostrev::wait};
    timer hoofbeats{this, &chargingostrev::beat_hooves};

    void create() override {
        // The award for a stomp is made in stompedon(), through the player's chain.
        stomp = landing::scores_itself;
        hitpoints = 3;
        wait();
        // This beat runs on through all phases, and beat_hooves() merely stays silent outside a
        // charge.
        hoofbeats.set(hoofbeat_steps);
    }

    void enter(phase next, sprite_id picture) {
        now = next;
        set_sprite(picture);
    }

    void wait() {
        // Tiring in mid-air is put off step by step. Once step() sees him land and sets the phase
        // back to charging, the next try succeeds.
        if (now == phase::jumping) return tires.set(1);
        enter(phase::waiting, spr_chargingostrev_paused);
        // Ends the immunity that killed() gave him.
        hardness = armour::none;
        hspeed = 0;
        frame_speed = 0.1;
        wakes.set(wait_steps);
    }

    void wake() override {
        // A wake-up set before a hit can come due while he is still hurt; without this test he
        // would charge out of his daze.
        if (now == phase::hurt || !player()) return wakes.set(wait_steps);
        enter(phase::charging, spr_chargingostrev);
        direct = side_of_player();
        hspeed = charge_speed * direct;
        frame_speed = walking_pace;
        tires.set(charge_steps);
    }

    void beat_hooves() {
        if (now == phase::charging) play(snd_bump);
        hoofbeats.set(hoofbeat_steps);
    }

    bool wall_ahead(int steps) const {
        // Looks ahead by whole steps of travel: at speed 1, wall_ahead(2) tests the column 2
        // pixels beyond his front edge. The lowest 4 pixels are left out.
        const double front = (hspeed > 0 ? right() : left()) + steps * hspeed;
        return hspeed != 0 && meets(column(front, top(), bottom() - 4), kind::solid);
    }

    void step() override {
        if (now == phase::charging && wall_ahead(2)) {
            enter(phase::jumping, spr_chargingostrev_jump);
            hop(jump_speed);
        }
        // Takes back the one pixel that he moves per step, so he rises along the wall while hspeed
        // stays set to carry him over it. This balances only while charge_speed is 1.
        if (wall_ahead(1)) x -= sign(hspeed);
        gravitystep();
        // Neither hspeed nor the tires timer was touched by the jump, so the charge goes on for
        // what is left of its 200 steps.
        if (now == phase::jumping && standing()) enter(phase::charging, spr_chargingostrev);
    }

    void stompedon() override {
        if (now == phase::hurt) return play(snd_stomp);
        if (tovan* hero = player()) hero->chain.musicalscale(*this);
        killed();
    }

    /// One hit.
    void killed() override {
        if (destroyed()) return;
        play(snd_hurt);
        enter(phase::hurt, spr_chargingostrev_hurt);
        frame = 0;
        // Of three hitpoints, the first two hits end in the daze below and the third goes to the
        // inherited death.
        if (--hitpoints <= 0) return enemyparent::killed();
        hardness = armour::immune;
        hspeed = 0;
        frame_speed = walking_pace;
        // Reuses the charge's timer, so an old countdown cannot cut the daze short; wait() follows
        // after 60 steps.
        tires.set(hurt_steps);
    }

    void animation_end() override {
        if (now != phase::hurt) return;
        // The hurt picture plays through once, then holds this frame until wait() changes the
        // picture.
        frame = dazed_frame;
        frame_speed = 0;
    }
};

}  // namespace

void add_chargingostrev(catalogue& kinds) {
    kinds.add<chargingostrev>(kind::chargingostrev).sprite(spr_chargingostrev_paused).counts_as(kind::deactenemyparent);
}

}  // namespace game
