// What the ice ball makes of an enemy: a block to stand on, pull up and throw.

#include "names/sprites/enemies/frozen.h"

#include "core/effects/blinking.h"
#include "core/effects/shards.h"
#include "enemies/protocols/nimbrelenemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/effects.h"

namespace game {

namespace {

void shatter(actor& ice, double at_y) {
    ice.play(snd_bump);
    ice.play(snd_shatter);
    for (const double direction : {45, 60, 120, 135}) throw_shard(ice, ice.x, at_y, direction, spr_shard_th);
    ice.destroy();
}

class enemy_frozen final : public blinking<nimbrelenemyparent>, public ice_block {
    static constexpr int largest_small_side = 18;  // pixels
    static constexpr int steady_steps = 400, lasts_steps = 500;

    owned<> mysolid{this};
    timer thaws{this, &enemy_frozen::thaw};

    void create() override {
        hardness = armour::heavy;
        stomp = landing::no_contact;
        add_top(kind::slippery);
        blinks.set(steady_steps);
        thaws.set(lasts_steps);
    }

    void encase() override {
        const bool tall = bottom() - top() > largest_small_side, wide = right() - left() > largest_small_side;
        set_sprite(tall ? (wide ? spr_frozenenemy_big : spr_frozenenemy_tall)
                        : (wide ? spr_frozenenemy_wide : spr_frozenenemy));
        if (wide) mytop->xscale = 2;
        isheavy = tall && wide;
        leave_solids();

        // The solid stops short of its feet, or the block would never find the ground.
        mysolid = spawn(kind::solid, x, y);
        mysolid->set_mask(sprite());
        mysolid->yscale = tall ? 0.8 : 0.6;
    }

    /// The block is larger than what was frozen, so it moves out toward the first side that is free.
    void leave_solids() {
        const auto blocked = [&](int across, int down) {
            const box edge = across != 0 ? column(across > 0 ? right() : left(), top(), bottom())
                                         : row(down > 0 ? bottom() : top(), left(), right());
            return meets(edge, kind::solid);
        };
        for (const auto& [across, down] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            if (blocked(across, down)) continue;
            while (blocked(-across, -down)) move_to(x + across, y + down);
            return;
        }
    }

    void end_step() override {
        if (mysolid) mysolid->move_to(x, pixel(y));
        nimbrelenemyparent::end_step();
    }

    void draw() override { draw_self(); }

    void thaw() { outside_view() ? destroy() : killed(); }
    void killed() override { shatter(*this, y); }
    void pulledout(tovan& hero) override { hand_itself_over(hero, kind::frozenenemy_pickup); }
};

/// Upside down, so that it rises from its origin over the carrier's head, in its box and in its picture.
class frozenenemy_pickup final : public fragile_load {
    void create() override { yscale = -1; }

    void step() override {
        fragile_load::step();
        if (!held && outside_view()) destroy();
    }

    void strike() override { shatter(*this, y - 16); }
};

}  // namespace

void add_frozen(catalogue& kinds) {
    kinds.add<enemy_frozen>(kind::enemy_frozen).sprite(spr_frozenenemy).counts_as(kind::nimbrelenemyparent);
    kinds.add<frozenenemy_pickup>(kind::frozenenemy_pickup)
        .sprite(spr_frozenenemy)
        .depth(-4)
        .counts_as(kind::carryparent);
}

}  // namespace game
