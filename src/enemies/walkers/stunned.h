#pragma once

#include "core/carrying/carrying.h"
#include "enemies/protocols/enemyparent.h"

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

/// A walker that a stomp or a knock from below leaves as that kind of `stunned_walker`.
class stunnable_walker : public facing_enemy {
public:
    explicit stunnable_walker(kind_id stunned, armour resists = armour::none) : stunned_(stunned) {
        hardness = resists;
    }

    void stompedon() override { stun(*this, stunned_); }
    void bumped() override;

protected:
    void create() override { start_as_walker(); }

private:
    kind_id stunned_;
};

}  // namespace game
