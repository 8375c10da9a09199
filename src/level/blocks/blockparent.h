#pragma once

#include "core/player/tovan.h"
#include "core/protocols/bumpable.h"
#include "level/kinds.h"

namespace game {

/// A block that can be knocked from below. Its picture goes up and comes back; its solid never moves.
class blockparent : public bumpable {
public:
    /// False during a bump, and for ever once the block is used up.
    bool ready = true;

    bool idle() const override { return ready; }
    void bump() override;
    /// The bump's motion alone, without the `hit`.
    void start_rising();

    void create() override;
    void step() override;

protected:
    static constexpr double bump_speed = 2;  // pixels per step
    static constexpr int bump_steps = 4;     // each way

    /// At the start of a bump.
    virtual void hit() {}
    /// At the top of a bump.
    virtual void turn();
    /// Back in its place. A block that is used up by the bump leaves `ready` false.
    virtual void settle() { ready = true; }
    virtual void touch_player(tovan& hero);

    /// As large as the block's sprite.
    owned<> mysolid{this};
    timer turns{this, &blockparent::turn};
    timer comes_to_rest{this, &blockparent::stop_moving};

private:
    void stop_moving();

    touch meets_player{this, kind::tovan, &blockparent::touch_player};
};

/// The airborne player's head is at its underside.
bool struck_from_below(const actor& block);
/// The player, if he is about to come down on it. Asking early lets it break before he has landed.
tovan* falling_onto(const actor& block);

/// Neither seen nor solid until the player jumps into it from underneath.
class hidden_block : public actor {
    virtual void reveal() = 0;
    void touch_player(tovan& hero);

    touch meets_player{this, kind::tovan, &hidden_block::touch_player};
};

}  // namespace game
