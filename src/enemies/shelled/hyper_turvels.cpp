// Snails that chase and shoot. The level manager scatters the hyper walker over every room.

#include "names/sprites/enemies/hyper_turvels.h"

#include <array>

#include "enemies/habits/homing.h"
#include "enemies/shelled/shelled_walker.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/core/hero.h"
#include "names/sprites/enemies/shells.h"
#include "names/sprites/enemies/turvels.h"

namespace game {

namespace {

constexpr int first_shot_steps = 25;
constexpr double fire_speed = 3;  // pixels per step

/// The fire starts clear of the walker and is faster than it, so the two never meet.
void shoot(const enemy& walker) {
    instance& fire = walker.spawn(kind::mekkarfire, walker.x + 16 * walker.direct, walker.y);
    fire.hspeed = fire_speed * walker.direct;
    fire.xscale = walker.direct;
}

class turvel_hyper final : public shelled_walker {
public:
    turvel_hyper() : shelled_walker(spr_shell_hyper) {}

private:
    static constexpr std::array skins{spr_hyperskin_0, spr_casco,       spr_hyperskin_2, spr_hyperskin_3,
                                      spr_hyperskin_4, spr_hyperskin_5, spr_hyperskin_6};
    static constexpr int shot_steps = 50, first_jump_steps = 30, jump_steps = 150, cloud_steps = 21;
    static constexpr double jump_speed = -7;  // pixels per step

    timer next_jump{this, &turvel_hyper::jump};
    timer next_shot{this, &turvel_hyper::try_shot};
    timer cloud_due{this, &turvel_hyper::leave_cloud};
    touch meets_fire{this, kind::mekkarfire, &turvel_hyper::burn};
    touch meets_level_fire{this, kind::mekkarfire2, &turvel_hyper::burn};

    void create() override {
        set_sprite(skins[random().whole(0, skins.size() - 1)]);
        frame_speed = 1;
        next_shot.set(first_shot_steps);
        next_jump.set(first_jump_steps);
        ++shared().hiper;
    }

    void on_destroy() override { --shared().hiper; }

    void step() override {
        walk_and_rebound(*this);
        if (const tovan* hero = player()) {
            home_on_player(*this);
            // It no longer counts as standing then, so a ledge does not keep it from a player below.
            if (hero->y > y) gravity = body_gravity;
        }
        ledgeturn();
        frame = random().whole(0, 3);
    }

    void try_shot() {
        if (!standing()) return next_shot.set(1);
        shoot(*this);
        next_shot.set(shot_steps);
    }

    void jump() {
        hop(jump_speed);
        gravity = body_gravity;
        cloud_due.set(cloud_steps);
        next_jump.set(jump_steps);
    }

    void leave_cloud() { spawn(kind::cloud, x, y + 40); }

    /// Counts as a hit, on this machine only.
    void burn() {
        ++shared().danoa;
        destroy();
    }

    void stompedon() override { destroy(); }
};

class paraturvel_hyper final : public shelled_walker {
public:
    paraturvel_hyper() : shelled_walker(spr_shell_hyper) {}

private:
    static constexpr double take_off = -1;  // pixels per step

    bool chargenow = false;

    void wake() override { chargenow = true; }

    void step() override {
        walk_and_rebound(*this);
        if (standing()) vspeed = take_off;
        gravity = 0;
        if (const tovan* hero = player(); hero && chargenow) {
            home_on_player(*this);
            vspeed = homed(vspeed, hero->y > y ? 1 : -1);
        }
        frame_speed = speed() / 4;
    }

    void outside_room() override { destroy(); }
    void stompedon() override { become(kind::turvel_hyper); }
};

/// Fires once, and from then on goes about in the player's shape. A grinder makes it call for hyper walkers.
class turvel_red final : public shelled_walker {
public:
    turvel_red() : shelled_walker(spr_shell_red) {}

private:
    static constexpr extent scatter_field{5000, 1500};
    static constexpr int most_calls = 8;

    int calls = 0;
    timer shot_due{this, &turvel_red::try_shot};
    touch meets_grinder{this, kind::grinder, &turvel_red::call_walker};

    void create() override {
        start_as_walker();
        shot_due.set(first_shot_steps);
    }

    void try_shot() {
        if (!standing()) return shot_due.set(1);
        shoot(*this);

        const int feet = bottom();
        set_sprite(spr_tovan_big_walk);
        y -= bottom() - feet;
    }

    void call_walker() {
        if (calls == most_calls) return;
        ++calls;
        const double at_x = random().below(scatter_field.width);
        spawn(kind::turvel_hyper, at_x, random().below(scatter_field.height));
    }

    void stompedon() override { destroy(); }
    void killed() override { destroy(); }
};

}  // namespace

void add_hyper_turvels(catalogue& kinds) {
    kinds.add<turvel_hyper>(kind::turvel_hyper).sprite(spr_hyperskin_0).counts_as(kind::deactenemyparent);
    kinds.add<paraturvel_hyper>(kind::paraturvel_hyper).sprite(spr_paraturvel_hyper).counts_as(kind::deactenemyparent);
    kinds.add<turvel_red>(kind::turvel_red).sprite(spr_turvel_red).counts_as(kind::deactenemyparent);
}

}  // namespace game
