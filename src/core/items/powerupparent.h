#pragma once

#include "core/physics/physicsparent.h"
#include "core/player/tovan.h"

namespace game {

/// An item that lies or walks about. Taking it gives the form that its sprite stands for.
class powerupparent : public physicsparent {
public:
    void create() override { frame_speed = usual_pace; }

protected:
    virtual void collect(tovan& hero);

private:
    touch meets_player{this, kind::tovan, &powerupparent::collect};
};

/// False for a small player under a low ceiling, who cannot take an item.
bool has_room_to_grow(const tovan& hero);
/// The old form goes into the reserve box.
void take_form(game_state& state, sprite_id item_picture);
/// Makes a small player big; any other keeps it in an empty reserve box.
void take_mushroom(game_state& state);

}  // namespace game
