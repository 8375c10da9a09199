#pragma once

#include "core/player/tovan.h"
#include "core/protocols/enemy.h"
#include "enemies/kinds.h"

namespace game {

/// The base of every enemy. Unless a kind says otherwise it walks, turns at walls and at other enemies, falls, is
/// stomped or hurts by the contact rule, and leaves its own picture tumbling off the screen.
class enemyparent : public enemy {
public:
    static constexpr double walking_speed = 0.5;  // pixels per step
    static constexpr double walking_pace = 0.15;  // frames per step

    /// The walker's step.
    void step() override;

    void killed() override;
    void stompedon() override;

protected:
    /// From Create to the first `wake`.
    static constexpr int steps_to_wake = 2;

    /// In Create: it animates, and sets off toward the player `steps_to_wake` later.
    void start_as_walker();
    virtual void wake();

    /// Walks away from an enemy that it overlaps.
    virtual void separate();
    /// Turns back before an edge; true if it did. Only for the kinds that call it.
    bool ledgeturn();
    void face_its_way();

    /// The contact rule.
    virtual void touch_player(tovan& hero);
    bool comes_from_above(const tovan& hero) const;
    /// A block is bumped under it.
    void blockhop() override;

    /// Leaves `enemy_dead` or `enemy_stomped` with its present picture, upside down in its place.
    instance& leave_remains(kind_id remains) const;

    timer wakes{this, &enemyparent::wake};

private:
    void take_spin(tovan& hero);
    void take_stomp(tovan& hero);

    touch meets_player{this, kind::tovan, &enemyparent::touch_player};
};

/// An enemy whose sprite has a centred origin, and is drawn facing the way it goes.
class facing_enemy : public enemyparent {
public:
    void draw() override { draw_facing(direct); }

protected:
    /// Gives way to a `stomped` with that picture.
    void leave_flattened(sprite_id picture);
};

}  // namespace game
