// Snails and hermit crabs: on the ground, in the air and under the ceiling.

#include "names/sprites/enemies/turvels.h"

#include "core/physics/footing.h"
#include "core/physics/markers.h"
#include "enemies/habits/homing.h"
#include "enemies/shelled/shelled_walker.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/shells.h"

namespace game {

namespace {

class jumpingturvel final : public shelled_walker {
public:
    jumpingturvel() : shelled_walker(spr_shell) {}

private:
    static constexpr double leap = -6;  // pixels per step

    void step() override {
        enemyparent::step();
        if (standing()) vspeed = leap;
    }

    void stompedon() override { become(kind::turvel).hspeed = hspeed; }
};

/// Flies where the markers send it, or hangs in the air and watches the player.
class paraturvel final : public shelled_walker {
public:
    paraturvel(sprite_id shell, kind_id wingless) : shelled_walker(shell), wingless_(wingless) {}

private:
    kind_id wingless_;
    path_movement flight;

    void create() override { flight.start(*this); }

    void step() override {
        hspeed == 0 ? face_player(*this) : face_its_way();
        frame_speed = speed() / 6;
        flight.steer(*this);
    }

    void outside_room() override { destroy(); }
    void stompedon() override { become(wingless_); }
};

class brindok final : public shelled_walker {
public:
    brindok() : shelled_walker(spr_brindok_dead) { stomp = landing::spiky; }

private:
    /// Its picture is on its back already.
    void killed() override {
        instance& body = leave_dead_shell(*this, spr_brindok_dead, x - 8);
        body.y -= 16;
        body.yscale = 1;
    }
};

/// Its shell is a bomb, which any knock lights.
class treskel final : public shelled_walker {
public:
    treskel() : shelled_walker(spr_treskel_bomb, armour::shotproof) {}

private:
    void stompedon() override { leave_bomb().y -= 2; }
    void bumped() override { toss(leave_bomb()); }

    instance& leave_bomb() {
        instance& bomb = spawn(kind::fuzlet_hold, x - 8, y);
        bomb.set_sprite(spr_treskel_bomb);
        destroy();
        return bomb;
    }
};

/// Walks upside down, lets go above the player or where the ceiling ends, and lands as a sliding shell.
class ceiling_walker final : public enemyparent {
public:
    ceiling_walker(sprite_id shell, armour resists) : shell_(shell) {
        hardness = resists;
        stomp = landing::spiky;
    }

private:
    static constexpr int ambush_range = 48;  // pixels to either side

    sprite_id shell_;
    bool falling = false;

    void create() override { start_as_walker(); }

    void gravitystep() override {
        if (falling) {
            fall();
        } else if (ceiling_ends() || player_below()) {
            let_go();
        }
    }

    bool ceiling_ends() const { return hspeed != 0 && !meets(spot(hspeed > 0 ? x + 2 : x - 3, y - 4), kind::solid); }

    bool player_below() const {
        const tovan* hero = player();
        return hero && std::abs(hero->x - x) < ambush_range && hero->y > y;
    }

    void let_go() {
        falling = true;
        gravity = body_gravity;
        hspeed = 0;
        set_mask(sprite());
        set_sprite(shell_);
    }

    void fall() {
        vspeed = std::min(vspeed, fastest_fall);
        const instance* floor = first_in(foot_row(*this), kind::solidtop, fit::box);
        if (!floor && !meets(foot_row(*this), kind::slopeparent)) return;

        // The last step of the fall may have taken it a little way into the floor.
        if (floor && bottom() < floor->top() + landing_depth) y -= bottom() + 1 - floor->top();
        leave_sliding_shell(*this, shell_, x - 8, direct);
    }

    void outside_room() override { destroy(); }

    void draw() override {
        if (falling) return screen().sprite(sprite(), frame, x - 8, y, own_look());
        screen().sprite(sprite(), frame, x, y + 16, {.xscale = 1.0 * direct, .yscale = -1});
    }
};

}  // namespace

void add_turvels(catalogue& kinds) {
    const auto sleeper = [](auto kind, sprite_id picture) { kind.sprite(picture).counts_as(kind::deactenemyparent); };

    sleeper(kinds.add<shelled_walker>(kind::turvel, spr_shell), spr_turvel);
    sleeper(kinds.add<jumpingturvel>(kind::jumpingturvel), spr_jumpingturvel);
    sleeper(kinds.add<paraturvel>(kind::paraturvel, spr_shell, kind::turvel), spr_paraturvel);
    sleeper(kinds.add<paraturvel>(kind::paraturvel_red, spr_shell_red, kind::turvel_red).counts_as(kind::paraturvel),
            spr_paraturvel_red);
    sleeper(kinds.add<treskel>(kind::treskel), spr_treskel);

    sleeper(kinds.add<shelled_walker>(kind::kesmobeetle, spr_shell_kesmo, armour::shotproof), spr_kesmobeetle);
    sleeper(kinds.add<ceiling_walker>(kind::kesmo_ceiling, spr_shell_kesmo_down, armour::shotproof), spr_kesmobeetle);
    sleeper(kinds.add<brindok>(kind::brindok), spr_brindok);
    sleeper(kinds.add<ceiling_walker>(kind::brindok_ceiling, spr_brindok_dead, armour::none), spr_brindok);
}

}  // namespace game
