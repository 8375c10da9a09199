#pragma once

#include "core/carrying/carrying.h"
#include "enemies/protocols/enemyparent.h"

namespace game {

/// An enemy that the player can stand on, ride along with, and pull up to throw. Its box must begin at its y.
class nimbrelenemyparent : public facing_enemy, public pullable {
public:
    nimbrelenemyparent() { stomp = landing::stands_on; }

    void end_step() override;
    /// He carries it upside down, as a `vegenemy`.
    void pulledout(tovan& hero) override;

protected:
    /// Puts a top of one cell's width on its head. Without a top it neither carries him nor can be pulled.
    void add_top(kind_id surface = kind::solidtop);
    /// A top of two cells' width, and a long pull.
    void add_heavy_top();

    /// Gives way to a carried thing that has its picture.
    instance& hand_itself_over(tovan& hero, kind_id carried);

    owned<> mytop{this};
};

/// A carried thing that is used up by the first wall or floor that it is thrown against.
class fragile_load : public carryparent {
public:
    void step() override;

protected:
    virtual void strike() = 0;
};

}  // namespace game
