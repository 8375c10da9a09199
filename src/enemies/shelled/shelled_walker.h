#pragma once

#include "enemies/shelled/shells.h"

namespace game {

/// A walker that leaves its shell however it is beaten. Its origin is its middle, a shell's is its left edge.
class shelled_walker : public facing_enemy {
public:
    explicit shelled_walker(sprite_id shell, armour resists = armour::none) : shell_(shell) { hardness = resists; }

    void create() override { start_as_walker(); }
    void stompedon() override { leave_shell(*this, shell_, x - 8); }
    void bumped() override { leave_overturned_shell(*this, shell_, x - 8); }
    void killed() override { leave_dead_shell(*this, shell_, x - 8); }

private:
    sprite_id shell_;
};

}  // namespace game
