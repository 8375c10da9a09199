// Sparks: storm mites that run round blocks, with the surface always on their right hand.

#include <array>

#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/crawlers.h"

namespace game {

namespace {

class spark : public enemyparent {
public:
    explicit spark(double crawl_speed) : crawl_speed_(crawl_speed) {
        hardness = armour::shotproof;
        stomp = landing::unstompable;
    }

protected:
    /// Its box is smaller than its cell, so it first closes the gap to the surface.
    void create() override {
        const double nudge = 2 * xscale;
        x += nudge * side_of_surface(1, 0);
        y += nudge * side_of_surface(0, 1);
        start_as_walker();
    }

private:
    static constexpr int surface_reach = 8;  // pixels
    static constexpr int steps_between_turns = 4;
    /// Where to feel for a wall when heading right, up, left and down: a pixel ahead, and clear of the surface.
    static constexpr std::array<point, 4> feelers{{{1, -3}, {-3, -1}, {-1, 3}, {3, 1}}};

    int side_of_surface(int across, int down) const {
        for (const int side : {1, -1}) {
            if (touching(kind::solid, side * across * surface_reach, side * down * surface_reach)) return side;
        }
        return 0;
    }

    void wake() override {
        if (y != ystart) {
            head(y > ystart ? 0 : 2);
        } else {
            head(x > xstart ? 1 : x < xstart ? 3 : 0);
        }
    }

    void step() override {
        if (wakes.running() || just_turned.running()) return;
        if (touching(kind::solid, feelers[heading].x, feelers[heading].y)) {
            turn(1);
        } else if (!meets({left() + 3, top() - 1, right() - 3, bottom() + 1}, kind::solidtop) &&
                   !meets({left() - 1, top() + 3, right() + 1, bottom() - 3}, kind::solid)) {
            turn(3);
        }
    }

    void turn(int quarters_left) {
        head((heading + quarters_left) % 4);
        just_turned.set(steps_between_turns);
    }

    void head(int quarters) {
        heading = quarters;
        set_motion(crawl_speed_, 90 * heading);
    }

    void outside_room() override { destroy(); }

    double crawl_speed_;  // pixels per step
    int heading = 0;      // quarter turns to the left, from rightward
    timer just_turned{this};
};

/// No bigger than the others, but its halo reaches twice as far. Its origin is its centre.
class giantspark final : public spark {
public:
    using spark::spark;

private:
    void create() override {
        xscale = yscale = 2;
        spark::create();
    }

    void draw() override {
        screen().sprite(spr_giantspark_halo, frame, x, y);
        screen().sprite(sprite(), frame, x, y);
    }

    void killed() override {
        if (destroyed()) return;
        leave_remains(kind::enemy_dead).y = y;
        destroy();
    }
};

}  // namespace

void add_sparks(catalogue& kinds) {
    kinds.add<spark>(kind::littlespark, 1.0).sprite(spr_littlespark).counts_as(kind::deactenemyparent);
    kinds.add<spark>(kind::fastspark, 3.0).sprite(spr_fastspark).counts_as(kind::littlespark);
    kinds.add<giantspark>(kind::giantspark, 1.0).sprite(spr_giantspark).counts_as(kind::littlespark);
}

}  // namespace game
