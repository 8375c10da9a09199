#pragma once

#include "core/actor.h"

namespace game {

/// What a creature of many segments leaves: it lies upside down and sheds one corpse after another.
/// Its creator sets the three fields.
class enemy_multidead final : public actor {
public:
    sprite_id killsprite;
    int killxscale = 1;
    int count = 4;  ///< corpses still to drop

private:
    static constexpr int steps_between = 8;

    void create() override;
    void draw() override;
    void shed();
    sprite_id picture() const { return killsprite == sprite_id{} ? sprite() : killsprite; }

    timer next_corpse{this, &enemy_multidead::shed};
};

}  // namespace game
