// What the player pulls up from under his feet: tufts that grow on the ground, and blocks that are part of it.

#include "names/sprites/level/pullables.h"

#include "core/carrying/carrying.h"
#include "core/effects/shards.h"
#include "core/items/item_table.h"
#include "level/kinds.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/core/vegetable.h"

namespace game {

namespace {

// One class serves nearly all the pullables, taking what sets them apart from a row of a table.
// Each row is registered as a kind of its own, and its address goes to the constructor of each
// instance. When the pull is done, the thing breaks the ground, hands over a load or leaves
// something behind, as its row says, and then destroys itself. The sprout stands apart because its
// item is chosen by a setting.
struct pullable_type {
    kind_id kind;
    sprite_id picture;
    kind_id terrain{};   ///< what it is to those who walk into it
    kind_id in_hand{};   ///< what the player then carries
    bool heavy = false;  ///< takes a long pull, and tears up the ground
    // Null if nothing stays behind. It is called before the pulled thing is destroyed, so it may
    // read the position and spawn through it.
    void (*leave)(const actor& pulled) = nullptr;
};

void leave_coin(const actor& tuft) { tuft.spawn(kind::veggiecoin, tuft.x, tuft.y); }

void leave_five_coins(const actor& tuft) {
    // Sideways speeds: one coin goes straight, the others in mirrored pairs.
    for (const double spread : {0.0, 1.5, 0.75, -0.75, -1.5}) {
        tuft.spawn(kind::multiveggiecoin, tuft.x, tuft.y - 1).hspeed = spread;
    }
}

// A cell higher, because the basket's own solid terrain is still in place when this runs.
void leave_mushroom(const actor& basket) { basket.spawn(kind::mushroom, basket.x, basket.y - 16); }

void leave_dust(const actor& sand) { sand.puff(spr_digsand, sand.x, sand.y); }

// Fields that a row leaves out keep their defaults, and pulledout() and create() skip those that
// are empty.
constexpr auto pullable_types = std::to_array<pullable_type>({
    {.kind = kind::veggie_large, .picture = spr_tuft_heavy, .in_hand = kind::vegetable_large, .heavy = true},
    {.kind = kind::veggie_coin, .picture = spr_tuft, .leave = leave_coin},
    {.kind = kind::veggie_multicoin, .picture = spr_tuft_heavy, .heavy = true, .leave = leave_five_coins},
    {.kind = kind::veggie_bomb, .picture = spr_tuft, .in_hand = kind::grassbomb},
    {.kind = kind::veggie_shell, .picture = spr_tuft, .in_hand = kind::drevinshellup},
    {.kind = kind::vombelblock, .picture = spr_vombelblock, .terrain = kind::solid, .in_hand = kind::vombel},
    {.kind = kind::mblock, .picture = spr_mblock, .terrain = kind::solid, .in_hand = kind::mblockup},
    {.kind = kind::pullmush, .picture = spr_pullmush, .terrain = kind::solid, .leave = leave_mushroom},
    {.kind = kind::digsand, .picture = spr_sand, .terrain = kind::solidtop, .leave = leave_dust},
});

class pulled_thing final : public pullparent {
public:
    explicit pulled_thing(const pullable_type* row) : type(*row) { isheavy = type.heavy; }

private:
    const pullable_type& type;
    owned<> myterrain{this};

    void create() override {
        pullparent::create();
        if (type.terrain) myterrain = spawn(type.terrain, x, y);
    }

    void pulledout(tovan& hero) override {
        if (type.heavy) four_shard_break(*this);
        if (type.in_hand) hand_over(hero, type.in_hand);
        if (type.leave) type.leave(*this);
        // Comes last, since the steps above still use this actor and its position.
        destroy();
    }
};

/// Its item flies off the way the player faces.
class veggie_sprout final : public pullparent {
public:
    int sprout = item::mushroom;

private:
    void pulledout(tovan& hero) override {
        // An item without a picture yields no prize, but the tuft is used up all the same.
        if (const sprite_id picture = constant_get_sprite(sprout)) {
            instance& prize = spawn(kind::grasspowerup, x, y - 1);
            prize.hspeed = hero.direct;
            prize.set_sprite(picture);
        }
        destroy();
    }
};

}  // namespace

void add_pullables(catalogue& kinds) {
    // Has to be a reference: the instances keep the address of the row, and that of a loop copy
    // would soon dangle.
    for (const auto& type : pullable_types) {
        kinds.add<pulled_thing>(type.kind, &type).sprite(type.picture).counts_as(kind::pullparent);
    }
    kinds.add<veggie_sprout>(kind::veggie_sprout)
        .sprite(spr_tuft)
        .counts_as(kind::pullparent)
        .setting("sprout", &veggie_sprout::sprout);
}

}  // namespace game
