#pragma once

#include "core/player/powers.h"

namespace game {

/// What the game state's `ycolor` gives a mount.
enum class talent { none, fire, ground_pound, flight };
inline constexpr int talent_count = 4;

talent talent_of(const game_state& state);

/// Only a player with empty hands, whom nothing else has taken over, can get on.
inline bool can_mount(const tovan& hero) { return hero.holding == hands::empty && hero.visible; }

/// A mount with the player on it. It hides him, goes where he goes and draws them both. The level manager makes it anew
/// in every room for as long as the game state's `dunmo` names it.
class ridden_mount : public mount_base {
public:
    /// `below_rider` is the distance from the rider's y to its own.
    ridden_mount(mount which, double below_rider) : which_(which), below_rider_(below_rider) {}

    void create() override;
    void on_destroy() override;
    void room_end() override;

protected:
    static constexpr double walking_pace = 0.15;  // frames per step

    bool flying = false;

    talent own_talent() const { return talent_of(shared()); }
    void carry(figure& rider);
    /// Sends a shock wave along the ground if he has just landed.
    void pound_on_landing(const tovan& hero);
    /// While the jump key is held, lifts him from the moment he begins to fall. False when it is not even trying.
    bool fly(tovan& hero, bool able = true);
    /// He leaves in a spin.
    void throw_off();

private:
    void beat_wings();

    mount which_;
    double below_rider_;
    bool was_airborne_ = false;
    timer wing_beat_{this, &ridden_mount::beat_wings};
};

}  // namespace game
