#pragma once

#include "platform/engine/geometry.h"

namespace game {

/// What a block needs of a shot that breaks on it.
struct burstable {
    virtual void burst() = 0;

protected:
    ~burstable() = default;
};

/// What fire needs of an `icecoin`.
struct meltable {
    virtual void melt() = 0;

protected:
    ~meltable() = default;
};

/// Fire with that box melts the ice in this one.
constexpr engine::box melting_reach(const engine::box& fire) {
    return {fire.left - 6, fire.top - 4, fire.right + 6, fire.bottom + 4};
}

}  // namespace game
