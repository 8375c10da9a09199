// The passage between the two ends of the map's pipe.

#include "core/game/returntomap.h"
#include "core/level/levelmanager.h"
#include "core/player/figure.h"
#include "flow/kinds.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/core/masks.h"

namespace game {

namespace {

/// Stands in end 1. The room places the traveller in end 0.
class mappipemanager final : public actor {
    void create() override {
        shared().clear = room_result::cleared;
        if (shared().pipetype != 1) return;
        for (instance& each : all(kind::warptovan)) each.move_to(x, y);
    }

    void room_end() override {
        if (levelmanager* level = manager()) level->musicdisable();
    }
};

/// The way back to the map, deep in one end.
class warpmapscreen final : public actor {
public:
    int pipetype = 0;

private:
    touch meets_traveller{this, kind::warptovan, &warpmapscreen::leave};

    void leave() {
        shared().pipetype = pipetype;
        returntomap(*this);
    }
};

}  // namespace

void add_pipe_area(catalogue& kinds) {
    kinds.add<mappipemanager>(kind::mappipemanager);
    kinds.add<warpmapscreen>(kind::warpmapscreen)
        .sprite(spr_cellmask)
        .invisible()
        .setting("pipetype", &warpmapscreen::pipetype);
}

}  // namespace game
