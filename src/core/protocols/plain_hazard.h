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

}  // namespace game
