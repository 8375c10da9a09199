#pragma once

#include "core/physics/physicsparent.h"
#include "core/player/tovan.h"
#include "core/protocols/enemy.h"

// The three ways in which the player gets hold of things. What is in his hands follows whoever stands in for him, and
// comes along into the next room, so it must not be a kind that sleeps outside the view.

namespace game {

/// Something that leaves the player's hands, or the dinosaur's mouth, under its own power.
struct throwable {
    virtual void send_off(tovan& thrower) = 0;

protected:
    ~throwable() = default;
};

/// Carried over the head from the moment it is made, and thrown with the action key. It then falls through all terrain,
/// unless its kind runs `wallturn` and `gravitystep`.
class carryparent : public physicsparent, public throwable {
public:
    static constexpr double thrown_gravity = 0.25;  // pixels per step, per step

    bool held = true;
    score_chain chain;

    void step() override;
    void end_step() override;
    void room_end() override;
    void on_destroy() override;

    void send_off(tovan& thrower) final;

protected:
    /// It has just left his hands.
    virtual void thrown(tovan& thrower);
    virtual void hit_enemy(enemy& victim);
    void blockhop() override {}

private:
    void drop();
    void rest_on(const figure& holder, double below_his_top);

    touch meets_enemy{this, kind::enemyparent, &carryparent::hit_enemy};
};

/// Lies about until the player walks into it with the action key down; held in front of him until he lets that go.
class holdparent : public physicsparent, public throwable {
public:
    bool held = false;
    int direct = 1;

    void step() override;
    void end_step() override;
    void room_end() override;
    void on_destroy() override;

    /// From now on it follows the player.
    void pick_up();
    void send_off(tovan& thrower) final;

protected:
    /// The player has landed on it.
    virtual void steppedon(tovan&) {}
    /// It has just left his hands.
    virtual void release(tovan& thrower);
    virtual void touch_player(tovan& hero);
    void blockhop() override;

private:
    void follow_player(tovan& hero);

    touch meets_player{this, kind::tovan, &holdparent::touch_player};
};

/// What the player can pull up while he stands on it.
struct pullable {
    bool isheavy = false;

    /// The pull is done.
    virtual void pulledout(tovan& hero) = 0;

protected:
    ~pullable() = default;
};

/// Starts the pull of a `pullable` instance if the player is on it and asks for it.
void offer_pull(actor& thing);
/// Starts it without asking.
void startpull(actor& thing, const tovan& hero);

/// Sits in the ground until it is pulled out; by default that gives a small vegetable.
class pullparent : public actor, public pullable {
public:
    void create() override { frame_speed = usual_pace; }
    void step() override { offer_pull(*this); }
    void pulledout(tovan& hero) override;
};

/// Puts a new carried thing of that kind over the player's head.
instance& hand_over(tovan& hero, kind_id carried);

}  // namespace game
