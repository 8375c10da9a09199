#pragma once

#include "core/player/tovan.h"

namespace game {

/// Not an enemy: attacks, stomps and the star ignore it, and touching it hurts.
class plain_hazard : public actor {
protected:
    virtual void hurt(tovan& hero) { hero.takehit(); }

private:
    touch meets_player{this, kind::tovan, &plain_hazard::hurt};
};

/// One that is gone once it has left the view.
class passing_hazard : public plain_hazard {
protected:
    void step() override {
        if (outside_view()) destroy();
    }
};

}  // namespace game
