// The kinds that others count as, so that they can be found and touched together.

#include "core/carrying/carrying.h"
#include "core/items/powerupparent.h"
#include "core/protocols/enemy.h"
#include "platform/engine/catalogue.h"

namespace game {

void add_parents(catalogue& kinds) {
    kinds.add_parent(kind::powerupparent);
    kinds.add_parent(kind::carryparent);
    kinds.add_parent(kind::holdparent);
    kinds.add_parent(kind::blockparent);
    kinds.add_parent(kind::enemyparent);
    kinds.add_parent(kind::switchtimed);

    // These two sleep outside the view: enemies, and anything else.
    kinds.add_parent(kind::deactenemyparent).counts_as(kind::enemyparent);
    kinds.add_parent(kind::deactivation);
}

}  // namespace game
