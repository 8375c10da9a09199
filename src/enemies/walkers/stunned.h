#pragma once

#include "core/carrying/carrying.h"

namespace game {

/// A walker that has been knocked out. It can be held and kicked, and takes the first enemy that it meets with it.
class stunned_walker : public holdparent {
public:
    void draw() override { draw_facing_in_place(direct); }

protected:
    virtual void killed();

private:
    void hit_enemy(enemy& victim);

    score_chain chain;
    touch meets_enemy{this, kind::enemyparent, &stunned_walker::hit_enemy};
};

/// Replaces a walker, whose origin is its middle, by that kind of `stunned_walker`.
instance& stun(enemy& walker, kind_id stunned);

}  // namespace game
