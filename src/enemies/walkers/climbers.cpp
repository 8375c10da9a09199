// What gets about without a floor: the weevil on its vine, and the woodlouse that crawls round blocks.

#include "enemies/habits/vine_climbing.h"
#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/clemvar.h"
#include "names/sprites/enemies/spiketop.h"

namespace game {

namespace {

class clemvar final : public enemyparent {
    void create() override {
        frame_speed = walking_pace;
        climb_up(*this);
    }

    void step() override { turn_at_vine_end(*this); }
    void draw() override { draw_climber(*this); }
};

/// Something that a spiketop can cling to. Points are relative to its position.
struct surface {
    // The spot tested on waking, to find out whether this surface is there.
    point feeler;
    kind_id terrain;
    point clockwise;  ///< the way along it that goes clockwise round a block
    point drawn_at;
    double angle;
};

// Clockwise means right along a block's top, down its right side, left along its underside and up
// its left side. The walls are named from the crawler's view, so wall_on_left is the right side of
// a block.
constexpr surface on_floor{{0, 20}, kind::solidtop, {1, 0}, {0, 0}, 0};
constexpr surface on_ceiling{{0, -1}, kind::solid, {-1, 0}, {0, 15}, 180};
constexpr surface wall_on_left{{-9, 8}, kind::solid, {0, 1}, {7, 8}, 270};
constexpr surface wall_on_right{{8, 8}, kind::solid, {0, -1}, {-8, 8}, 90};

/// Its `direct` is 1 while it goes clockwise.
class spiketop final : public enemyparent {
    static constexpr int corner_steps = 7;

    // Both pointers refer to the constants above, which outlive every spiketop, so nothing is
    // owned here.
    const surface* clings_to = &on_floor;
    const surface* round_the_corner = &on_floor;
    timer corner_turned{this, &spiketop::unroll};
    // Has no action of its own; step() only asks whether it is still running.
    timer getting_a_grip{this};

    void create() override {
        hardness = armour::shotproof;
        stomp = landing::spiky;
        start_as_walker();
    }

    void wake() override {
        // Must come before crawl_along(), which multiplies by it.
        direct = side_of_player();
        // The first match wins, so in a corner the floor is preferred to the ceiling, and both to
        // the walls.
        for (const surface* each : {&on_floor, &on_ceiling, &wall_on_left, &wall_on_right}) {
            if (meets(spot(x + each->feeler.x, y + each->feeler.y), each->terrain)) return crawl_along(*each);
        }
    }

    void step() override {
        // It has no speed while it rolls round a corner. Going on would call roll_up() again and
        // restart its timer.
        if (hspeed == 0 && vspeed == 0) return;
        if (meets(ahead(0, 2), kind::enemyparent)) turn_back();
        // Going down, it also turns at things that are solid only on top.
        if (meets(ahead(1, 1), vspeed > 0 ? kind::solidtop : kind::solid)) turn_back();
        if (!getting_a_grip.running() && lost_its_surface()) roll_up();
    }

    void outside_room() override { destroy(); }

    void draw() override {
        screen().sprite(sprite(), frame, x + clings_to->drawn_at.x, y + clings_to->drawn_at.y,
                        {.xscale = 1.0 * direct, .angle = clings_to->angle});
    }

    /// The strip that its front edge passes over between so many steps from now.
    box ahead(int from, int to) const {
        // Each surface's direction has one zero part, so it moves either sideways or up and down,
        // and one test picks the leading edge. For hspeed -1, ahead(0, 2) spans from left() to 2
        // pixels left of it.
        if (hspeed != 0) {
            const int front = hspeed > 0 ? right() : left();
            return area(front + from * hspeed, top(), front + to * hspeed, bottom());
        }
        const int front = vspeed > 0 ? bottom() : top();
        return area(left(), front + from * vspeed, right(), front + to * vspeed);
    }

    bool lost_its_surface() const {
        return !meets({left(), top() - 1, right(), bottom() + 1}, kind::solidtop) &&
               !meets({left() - 1, top(), right() + 1, bottom()}, kind::solid);
    }

    void crawl_along(const surface& next) {
        clings_to = &next;
        // On the ceiling clockwise.x is -1, so with direct -1 the product is positive and it
        // crawls right.
        hspeed = walking_speed * direct * next.clockwise.x;
        vspeed = walking_speed * direct * next.clockwise.y;
    }

    void turn_back() {
        direct = -direct;
        crawl_along(*clings_to);
    }

    void roll_up() {
        if (vspeed != 0) {
            // Climbing past the end of a wall leads onto the top of the block, and going down past
            // it leads to the underside. `direct` stays the same, as the way round the block does
            // not change.
            round_the_corner = vspeed < 0 ? &on_floor : &on_ceiling;
        } else {
            round_the_corner = hspeed > 0 ? &wall_on_left : &wall_on_right;
        }
        // Only now, since the choice above reads the speeds that this clears.
        halt();
        set_sprite(spr_spiketop_turn);
        corner_turned.set(corner_steps);
    }

    void unroll() {
        set_sprite(spr_spiketop);
        crawl_along(*round_the_corner);
        // Just round the corner its body may not touch the new surface yet. These 7 steps keep
        // step() from taking that for another corner.
        getting_a_grip.set(corner_steps);
    }
};

}  // namespace

void add_climbers(catalogue& kinds) {
    kinds.add<clemvar>(kind::clemvar).sprite(spr_clemvar).counts_as(kind::deactenemyparent);
    kinds.add<spiketop>(kind::spiketop).sprite(spr_spiketop).counts_as(kind::deactenemyparent);
}

}  // namespace game
