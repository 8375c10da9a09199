#pragma once

#include "core/game/game_state.h"
#include "core/kinds.h"
#include "platform/engine/entity.h"

namespace engine {
class advert_service;
class online_service;
}  // namespace engine

namespace engine::keys {
inline constexpr key_code jump = shift, action = control;
}

namespace game {

/// What the kinds of one running game share.
struct game_context : shared_data {
    game_state state;
    online_service* online = nullptr;
    advert_service* adverts = nullptr;
};

/// The base of every game kind with behaviour.
class actor : public entity {
public:
    game_context& context() const { return static_cast<game_context&>(here().shared()); }
    game_state& shared() const { return context().state; }
    online_service& online() const { return *context().online; }

    /// Absent while he travels, finishes a level or dies.
    tovan* player() const;
    /// Absent outside level rooms.
    levelmanager* manager() const;

    /// -1 when the player is left of that x, or absent; otherwise 1.
    int side_of_player(double from_x) const;
    int side_of_player() const { return side_of_player(x); }
    /// The player, if he overlaps the area.
    tovan* player_in(box area) const;

    /// -1, 0 or 1 by the arrow keys; opposite keys cancel out.
    int arrows_across() const { return key_down(keys::right) - key_down(keys::left); }
    int arrows_down() const { return key_down(keys::down) - key_down(keys::up); }

    /// Lies more than 16 pixels beyond an edge of the view.
    bool outside_view() const;
    /// Its top is below the room's bottom edge.
    bool below_room() const { return top() > room().size.height; }

    /// Turns its direction the short way, by at most that many degrees.
    void turn_towards_direction(double target, double largest_turn);

    /// For a sprite with a centred origin.
    void draw_facing(int direct) const;
    /// For a sprite whose origin is its left edge: it turns round inside its own box.
    void draw_facing_in_place(int direct) const;

    /// Shows that sprite at a pace, or held on one frame.
    void show(sprite_id picture, double frames_per_step);
    void show_still(sprite_id picture, double at_frame);

    /// A `smoke` that shows another picture.
    instance& puff(sprite_id picture, double at_x, double at_y, int at_depth = puff_depth) const;

    static constexpr int puff_depth = -6;
    /// Frames per step: the pace of most animations.
    static constexpr double usual_pace = 0.15;
};

}  // namespace game
