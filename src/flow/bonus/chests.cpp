// The prizes that come in a chest: those of the mushroom house, and the one for a battle.

#include "core/game/returntomap.h"
#include "core/items/item_table.h"
#include "core/level/levelmanager.h"
#include "core/player/tovan.h"
#include "core/protocols/message_window.h"
#include "flow/map/worldparent.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/flow/bonus.h"

namespace game {

/// Runs a room that ends a while after one prize has been given.
class prize_giver : public actor {
public:
    void give_prize(int constant, point at) {
        constexpr int steps_to_leave = 200;
        spawn(kind::getpowerup, at.x, at.y).set_sprite(constant_get_sprite(constant));
        if (levelmanager* level = manager()) level->musicstop.set(steps_to_leave - 1);
        leaves.set(steps_to_leave);
    }

    bool prize_given() const { return leaves.running(); }

private:
    void leave() { returntomap(*this); }

    timer leaves{this, &prize_giver::leave};
};

namespace {

/// The host of the mushroom house.
class mushpellik final : public prize_giver {
    static constexpr int steps_before_greeting = 35;

    timer greets{this, &mushpellik::greet};

    void create() override {
        frame_speed = 0.04;
        greets.set(steps_before_greeting);
    }

    void greet() { spawn(kind::messagebox, 0, 0).varmsg = "Pick a box. Its contents will help you on your way."; }
};

class chest final : public actor {
public:
    /// Which of the house's three prizes it holds. Without one it is not there.
    void set_type(int index) {
        type = index;
        if (type < 0 || type >= std::ssize(shared().prize) || shared().prize[type] == no_prize) destroy();
    }

private:
    int type = 0;

    void read_input() override {
        if (!key_pressed(keys::action) || !touching(kind::tovan)) return;
        prize_giver* host = first(kind::mushpellik);
        if (!host || host->prize_given()) return;
        frame = 1;
        host->give_prize(shared().prize[type], {x + 8, y});
    }
};

/// Hidden until no enemy is about.
class hammerprize final : public prize_giver {
    static constexpr int open_steps = 50;

    enum class phase { hidden, waiting, taken };
    phase now = phase::hidden;
    timer hides{this, &hammerprize::toggle_in_smoke};
    touch meets_player{this, kind::tovan, &hammerprize::open};

    void step() override {
        if (now != phase::hidden || exists(kind::deactenemyparent)) return;
        now = phase::waiting;
        toggle_in_smoke();
    }

    void open() {
        if (now != phase::waiting) return;
        now = phase::taken;
        frame = 1;
        give_prize(shared().prize[0], position());
        hides.set(open_steps);
    }

    void toggle_in_smoke() {
        spawn(kind::smoke, x, y);
        visible = !visible;
    }
};

}  // namespace

void add_chests(catalogue& kinds) {
    kinds.add<mushpellik>(kind::mushpellik).sprite(spr_mushpellik).depth(3);
    kinds.add<chest>(kind::chest).sprite(spr_chest).depth(3).setting("type", &chest::set_type);
    kinds.add<hammerprize>(kind::hammerprize).sprite(spr_hammerprize).depth(3).invisible();
}

}  // namespace game
