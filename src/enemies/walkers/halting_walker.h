#pragma once

#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

namespace game {

/// A walker that stands still now and then to attack, though never in the air or with the player close by.
class halting_walker : public facing_enemy {
protected:
    halting_walker(int first_wait, int attack_steps) : first_wait_(first_wait), attack_steps_(attack_steps) {}

    virtual void attack(const tovan& hero) = 0;

    void create() override {
        start_as_walker();
        next_attack.set(first_wait_);
    }

    virtual void walk_on() {
        hspeed = walking_speed * direct;
        set_sprite(info().sprite);
        frame_speed = walking_pace;
        next_attack.set(steps_between);
    }

private:
    static constexpr int steps_between = 200;
    static constexpr double too_close = 32;  // pixels

    void try_attack() {
        const tovan* hero = player();
        if (!standing() || !hero || std::abs(hero->x - x) <= too_close) return next_attack.set(1);
        hspeed = 0;
        attack(*hero);
        attack_ends.set(attack_steps_);
    }

    int first_wait_, attack_steps_;
    timer next_attack{this, &halting_walker::try_attack};
    timer attack_ends{this, &halting_walker::walk_on};
};

}  // namespace game
