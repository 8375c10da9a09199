// Plants that need no pipe: the two that keep a seed aloft, the snapping seedling and the cactus.

#include "enemies/habits/cactus_segment.h"
#include "enemies/habits/homing.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/molvets.h"
#include "names/sprites/enemies/zumbrel.h"

namespace game {

namespace {

/// A plant with a `plantball` over its head, which lasts as long as the plant.
class ball_plant : public enemyparent {
public:
    /// The ball has turned round.
    virtual void ballturn() = 0;

protected:
    /// Both points are relative to its position.
    ball_plant(point ball_at, point smoke_at) : ball_at_(ball_at), smoke_at_(smoke_at) {}

    void create() override;

    handle<> myball;

private:
    point ball_at_, smoke_at_;

    /// Before the timers, so that the ball never moves without counting.
    void begin_step() override { myball.wake(); }

    void killed() override {
        if (destroyed()) return;
        spawn(kind::smoke, x + smoke_at_.x, y + smoke_at_.y);
        destroy();
    }

    void on_destroy() override {
        if (myball.wake()) spawn(kind::smoke, myball->x, myball->y);
        myball.destroy();
    }
};

class plantball final : public enemyparent {
public:
    handle<ball_plant> parent;

private:
    static constexpr double floating_speed = 1;  // pixels per step
    static constexpr int steps_each_way = 100;

    timer next_turn{this, &plantball::turn};

    void create() override {
        hardness = armour::immune;
        stomp = landing::unstompable;
        frame_speed = 0.3;
        vspeed = -floating_speed;
        next_turn.set(steps_each_way);
    }

    void step() override {}

    void turn() {
        vspeed = -vspeed;
        if (parent.wake()) parent->ballturn();
        next_turn.set(steps_each_way);
    }
};

void ball_plant::create() {
    stomp = landing::spiky;
    myball = spawn(kind::plantball, x + ball_at_.x, y + ball_at_.y);
    myball->as<plantball>()->parent = this;
}

class ballmolvet final : public ball_plant {
public:
    ballmolvet() : ball_plant({-8, -16}, {-8, 0}) {}

private:
    void step() override {}
    void ballturn() override { frame = 1 - frame; }
};

/// Paces to and fro on its roots.
class skabbun final : public ball_plant {
public:
    skabbun() : ball_plant({0, -7}, {0, 8}) {}

private:
    static constexpr int steps_each_way = 150;
    timer next_turn{this, &skabbun::turn};

    void create() override {
        ball_plant::create();
        frame_speed = walking_pace;
        hspeed = walking_speed;
        next_turn.set(steps_each_way);
    }

    void step() override {
        if (myball) myball->x = x;
        wallturn();
        gravitystep();
    }

    void turn() {
        hspeed = -hspeed;
        next_turn.set(steps_each_way);
    }

    void ballturn() override { set_sprite(sprite() == spr_walkmolvet ? spr_walkmolvet2 : spr_walkmolvet); }
};

/// Jumps at a player who passes over it.
class hagwin final : public facing_enemy {
    static constexpr double reach = 20;            // pixels to either side
    static constexpr double jump = -6;             // pixels per step
    static constexpr double heavy_gravity = 0.35;  // pixels per step, per step

    void create() override {
        stomp = landing::spiky;
        frame_speed = walking_pace;
    }

    void step() override {
        enemyparent::step();
        face_player(*this);
        if (!standing()) {
            gravity = heavy_gravity;
            return;
        }
        const tovan* hero = player();
        const bool overhead = hero && std::abs(hero->x - x) < reach && hero->y < y;
        set_sprite(overhead ? spr_hagwin_jump : spr_hagwin);
        if (overhead) hop(jump);
    }
};

class zumbrel final : public cactus_segment<enemyparent> {
public:
    zumbrel() { stomp = landing::spiky; }
};

}  // namespace

void add_wild_plants(catalogue& kinds) {
    kinds.add<ballmolvet>(kind::ballmolvet).sprite(spr_ballmolvet).depth(12).counts_as(kind::deactenemyparent);
    kinds.add<skabbun>(kind::skabbun).sprite(spr_walkmolvet).counts_as(kind::deactenemyparent);
    kinds.add<plantball>(kind::plantball).sprite(spr_plantball).counts_as(kind::deactenemyparent);
    kinds.add<hagwin>(kind::hagwin).sprite(spr_hagwin).counts_as(kind::deactenemyparent);
    kinds.add<zumbrel>(kind::zumbrel).sprite(spr_zumbrel).counts_as(kind::deactenemyparent);
}

}  // namespace game
