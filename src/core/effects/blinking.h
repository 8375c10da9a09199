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

    /// Lets the blinking run on until it is next full, and end there.
    void blink_out() { last_blinks = true; }

private:
    bool last_blinks = false;

    void blink() {
        this->alpha = this->alpha == 1 ? faint : 1;
        if (last_blinks && this->alpha == 1) {
            last_blinks = false;
            return;
        }
        blinks.set(blink_steps);
    }
};

}  // namespace game
