// Cannons. They are no enemies themselves: touching them does nothing, and attacks ignore them.

#include "names/sprites/enemies/cannons.h"

#include "enemies/habits/placement.h"
#include "enemies/habits/player_range.h"
#include "enemies/kinds.h"

#include "names/sounds.h"

namespace game {

namespace {

/// Where a ball starts, from the cannon's corner, and the direction in which it flies.
struct muzzle {
    double dx, dy, direction;
};

class cannon : public actor {
protected:
    static constexpr int retry_steps = 10;

    timer loaded{this, &cannon::fire};

    virtual void fire() = 0;

    /// The level designer turns a cannon round by placing it off this grid.
    bool on_the_grid() const { return placed_on_grid(*this, 32, 16); }

    void fire_ball(const muzzle& from) const {
        spawn(kind::cannonball, x + from.dx, y + from.dy).set_direction(from.direction);
        spawn(kind::smoke, x + from.dx, y + from.dy);
    }
};

struct battery {
    kind_id shot;
    bool upright = false;    ///< fires up and down
    int most_in_flight = 0;  ///< in the whole room; 0 is no limit
    bool puffs = true;
};

/// Has a mouth at either end, and fires toward the player unless he is close by.
class two_way_cannon final : public cannon {
public:
    explicit two_way_cannon(battery row) : row_(row) {}

private:
    static constexpr int first_wait = 100, reload_steps = 200;

    battery row_;

    void create() override { loaded.set(first_wait); }

    bool has_target() const {
        const tovan* hero = player();
        return hero && (row_.upright ? is_well_clear(hero->y, y) : is_well_clear(hero->x, x, pixel(sprite_width())));
    }

    void fire() override {
        loaded.set(reload_steps);
        if (!has_target() || (row_.most_in_flight > 0 && count(row_.shot) >= row_.most_in_flight)) return;
        play(snd_grodlem);
        if (row_.puffs) spawn(kind::smoke, x, y);
        spawn(row_.shot, x, y);
    }
};

/// Leans left or right, and only fires while it can be seen.
class mortar : public cannon {
protected:
    void create() override {
        frame = on_the_grid() ? 0 : 1;
        loaded.set(first_wait);
    }

    virtual void discharge() = 0;

private:
    static constexpr int first_wait = 80, reload_steps = 180;

    void fire() final {
        if (outside_view()) return loaded.set(retry_steps);
        loaded.set(reload_steps);
        play(snd_grodlem);
        discharge();
    }
};

class diacannon final : public mortar {
    static constexpr std::array directions{135.0, 45.0, 225.0, 315.0};  // by frame

    void create() override {
        mortar::create();
        const bool hangs = meets(spot(x + 8, y - 8), kind::solid);
        if (hangs) frame += 2;
    }

    void discharge() override { fire_ball({0, 0, directions[frame_index() % directions.size()]}); }
};

class bombcannon final : public mortar {
    static constexpr double lob = -4, across = 1;  // pixels per step

    void discharge() override {
        spawn(kind::smoke, x, y);
        instance& bomb = spawn(kind::cannonbomb, x + 8, y - 17);
        bomb.vspeed = lob;
        bomb.hspeed = frame_index() == 0 ? -across : across;
    }
};

/// A slanted barrel that fires from the end nearer to the player.
class sidecannon final : public cannon {
    static constexpr int first_wait = 80, reload_steps = 200;
    struct barrel {
        muzzle left, right;
    };
    static constexpr barrel rising{{0, 16, 225}, {16, 0, 45}}, falling{{0, 0, 135}, {16, 16, 315}};

    void create() override {
        frame = on_the_grid() ? 0 : 1;
        loaded.set(first_wait);
    }

    void fire() override {
        loaded.set(reload_steps);
        play(snd_grodlem);
        const barrel& slant = frame_index() == 0 ? rising : falling;
        fire_ball(side_of_player() < 0 ? slant.left : slant.right);
    }
};

/// A solid block with four barrels, which it turns between volleys.
class quadcannon final : public cannon {
    static constexpr int reload_steps = 100, turn_steps = 50;
    using volley = std::array<muzzle, 4>;
    static constexpr volley diagonal{{{16, 0, 45}, {0, 0, 135}, {0, 16, 225}, {16, 16, 315}}};
    static constexpr volley straight{{{16, 8, 0}, {8, 0, 90}, {0, 8, 180}, {8, 16, 270}}};

    owned<> mysolid{this};
    timer turns{this, &quadcannon::turn};

    void create() override {
        mysolid = spawn(kind::solid, x, y);
        mysolid->xscale = mysolid->yscale = 2;
        loaded.set(reload_steps);
    }

    void fire() override {
        loaded.set(reload_steps);
        turns.set(turn_steps);
        play(snd_grodlem);
        for (const muzzle& each : frame_index() == 0 ? diagonal : straight) fire_ball(each);
    }

    void turn() { frame = frame_index() == 0 ? 1 : 0; }
};

}  // namespace

void add_cannons(catalogue& kinds) {
    constexpr int before_their_shots = 4;
    // The cannons that fire sideways or up and down sleep outside the view: each shot shakes it, and one fired far
    // away would be lost at once. The mortars hold their fire by themselves, and the slanted and four-barrelled ones
    // fire wherever they are, so that their thud carries from out of sight.
    const auto add_two_way = [&](kind_id id, sprite_id picture, battery row) {
        kinds.add<two_way_cannon>(id, row).sprite(picture).depth(before_their_shots).counts_as(kind::deactivation);
    };
    add_two_way(kind::bulletkuzzan, spr_bulletkuzzan, {.shot = kind::bullet});
    add_two_way(kind::bulletkuzzan_side, spr_bulletkuzzan_side, {.shot = kind::bullet_side, .upright = true});
    add_two_way(kind::bulletkuzzan_homing, spr_bulletkuzzan_homing, {.shot = kind::bullet_homing, .most_in_flight = 3});
    add_two_way(kind::largecannon, spr_largecannon, {.shot = kind::largeball, .puffs = false});

    kinds.add<diacannon>(kind::diacannon).sprite(spr_diacannon).depth(before_their_shots);
    kinds.add<bombcannon>(kind::bombcannon).sprite(spr_bombcannon).depth(before_their_shots);
    kinds.add<sidecannon>(kind::sidecannon).sprite(spr_sidecannon).depth(before_their_shots);
    kinds.add<quadcannon>(kind::quadcannon).sprite(spr_quadcannon).depth(before_their_shots);
}

}  // namespace game
