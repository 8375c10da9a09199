// The yorpel: a tall bird that takes two stomps.

#include "names/sprites/enemies/yorpel.h"

#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

namespace game {

namespace {

class yorpel final : public facing_enemy {
    static constexpr int neck_length = 16;  // pixels

    void create() override { start_as_walker(); }

    // The sprite is the only record of the first stomp: while it is still spr_yorpel the neck
    // folds, and after that a stomp flattens it.
    void stompedon() override { sprite() == spr_yorpel ? fold_neck() : leave_flattened(spr_yorpel_sq); }

    void fold_neck() {
        // Lowers it by the lost neck, so its feet stay on the ground.
        y += neck_length;
        set_sprite(spr_yorpel2);
        set_mask(spr_enemymask);
        hspeed *= 2;
    }
};

}  // namespace

void add_yorpel(catalogue& kinds) {
    kinds.add<yorpel>(kind::yorpel).sprite(spr_yorpel).counts_as(kind::deactenemyparent);
}

}  // namespace game
