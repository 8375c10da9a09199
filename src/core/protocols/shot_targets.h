#pragma once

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

}  // namespace game
