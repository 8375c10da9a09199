#pragma once

#include "core/actor.h"

namespace game {

/// Adds blinking to a kind: `class cloud : public blinking<actor>`. From when `blinks` fires until it is stopped, the
/// instance is faint and full by turns.
template <class Base>
class blinking : public Base {
public:
    using Base::Base;

protected:
    int blink_steps = 4;  // of each
    double faint = 0.4;
    timer blinks{this, &blinking::blink};

private:
    void blink() {
        this->alpha = this->alpha == 1 ? faint : 1;
        blinks.set(blink_steps);
    }
};

}  // namespace game
