// The items as they lie, walk, bounce or drift about a level.

#include "names/sprites/core/items.h"

#include "core/items/item_table.h"
#include "core/items/powerupparent.h"
#include "core/level/levelmanager.h"
#include "core/player/powers.h"
#include "platform/engine/catalogue.h"
#include "platform/engine/path.h"

#include "names/music.h"
#include "names/sounds.h"

namespace game {

namespace {

/// Sets off toward the player.
class walking_item : public powerupparent {
public:
    void create() override {
        powerupparent::create();
        // The value from side_of_player serves as direction and speed in one, measured from 8
        // pixels right of the item's x.
        hspeed = side_of_player(x + 8);
    }
};

class mushroom final : public walking_item {
    void collect(tovan& hero) override {
        // Returning before anything is given leaves the mushroom in place, to be taken once there
        // is room.
        if (!has_room_to_grow(hero)) return;
        give(*this, award::score100, x, y);
        take_mushroom(shared());
        play(snd_powerup);
        play(snd_jwin);
        hero.startgrace();
        destroy();
    }
};

/// Any enemy tramples it.
class fireflower final : public powerupparent {
    touch meets_enemy{this, kind::enemyparent, &fireflower::destroy};
};

/// Shoots up out of its block, then swings down through everything.
class leaf final : public powerupparent {
    static constexpr int rising_steps = 16, left_frame = 1, right_frame = 2;
    // Offsets of one swing: 32 pixels out to the right and back, ending 20 pixels lower than it
    // began.
    static constexpr auto pth_leafpath = std::to_array<point>(
        {{0, 0}, {5, 6}, {13, 11}, {22, 13}, {29, 12}, {32, 10}, {27, 16}, {19, 21}, {10, 23}, {3, 22}, {0, 20}});

    path_walker swing{pth_leafpath};
    timer rises{this, &leaf::start_drifting};
    double xprev = 0, xprevprev = 0;  // where it was one and two steps ago

    // Rising 3 pixels a step for 16 steps lifts it about 48 pixels. Both remembered positions
    // start at x, so the first comparisons have real values to work with.
    void create() override {
        vspeed = -3;
        frame = right_frame;
        rises.set(rising_steps);
        xprev = xprevprev = x;
    }

    void start_drifting() {
        vspeed = 0;
        // Down from the registered 2: a lower depth is nearer the front.
        depth = 0;
    }

    void step() override {
        // Shifts the history by one step. With x at 12 and 10 and 7 remembered, it returns 7 and
        // keeps 12 and 10. It runs before the check of the timer, so the history is up to date
        // when the swing begins.
        const double two_steps_ago = std::exchange(xprevprev, std::exchange(xprev, x));
        if (rises.running()) return;
        // It faces the way it has come over the last two steps, so a turn of the swing shows a little late.
        frame = x > two_steps_ago ? right_frame : left_frame;
        const point moved = swing.advance(1);
        // advance gives a movement, not a place, so the swing carries on from wherever the rise
        // ended.
        move_to(x + moved.x, y + moved.y);
        if (below_room()) destroy();
    }

    // Left empty so that the leaf does not take on the inherited reaction.
    void blockhop() override {}
};

/// Floats up, and slowly sinks again; its blades turn with its speed.
class propellershroom final : public powerupparent {
    static constexpr double slight_gravity = 0.01;
    static constexpr double blade_turn = 0.15;  // frames per pixel of its rise or fall

    void create() override { vspeed = -1.5; }
    void step() override {
        powerupparent::step();
        // Set after the base step, so that the slight gravity is the value that the step ends
        // with.
        if (!standing()) gravity = slight_gravity;
        // The sign follows the movement: rising at -1.5 gives -0.225 frames a step, so the blades
        // turn backward, stand still at the top and turn forward as it sinks.
        frame_speed = blade_turn * vspeed;
    }
};

/// Leaps off every wall.
class walljumpshroom final : public walking_item {
    static constexpr double leap = -5;  // pixels per step

    // Calls the two parts separately because it needs the result of wallturn. The hop comes after
    // gravitystep, so the leap is what the step ends with.
    void step() override {
        const bool turned = wallturn();
        gravitystep();
        if (turned) hop(leap);
    }
};

class star final : public walking_item {
    static constexpr double bounce = -4, light_gravity = 0.125;

    void create() override {
        walking_item::create();
        frame_speed = 0.3;
    }

    // Hops again whenever it stands. In the air the light gravity takes 0.125 off the 4 pixels per
    // step, so a bounce rises for about 32 steps.
    void step() override {
        walking_item::step();
        if (standing()) {
            hop(bounce);
        } else {
            gravity = light_gravity;
        }
    }

    void collect(tovan&) override {
        // A star power already running is set back to its full length; the steps do not add up,
        // and no second one is spawned.
        if (star_power* running = first(kind::invincibility)) {
            running->set_steps_left(star_power::full_steps);
            play(snd_gotcha);
        } else {
            start_star_power();
        }
        play(snd_powerup);
        destroy();
    }

    void start_star_power() {
        spawn(kind::invincibility, x, y);
        play(snd_letsgo);
        // The level manager may be null, and then the music simply starts. With one whose switchon
        // is set the music is held back, but musicstop is set either way.
        levelmanager* level = manager();
        if (!level || !level->switchon) play(snd_dazzik, {.loop = true, .priority = 99});
        if (level) level->musicstop.set(1);
    }
};

class oneup final : public walking_item {
    void collect(tovan&) override {
        give(*this, award::oneup, x, y);
        destroy();
    }
};

/// Hangs where it is put.
class threeupmoon final : public actor {
    // It is a plain actor and not a powerupparent, so it brings its own touch and gets no walking
    // or falling.
    touch meets_player{this, kind::tovan, &threeupmoon::collect};

    void create() override { frame_speed = usual_pace; }
    void collect() {
        give(*this, award::threeup, x, y);
        destroy();
    }
};

/// A tail spin swats it, and it cannot get at a statue.
class poison final : public walking_item {
    void collect(tovan& hero) override {
        // Any spinner in existence counts, and it is asked about first, so the player takes no
        // hit.
        if (exists(kind::spinner)) {
            become(kind::smoke);
            return;
        }
        hero.takehit();
        // Asked only after takehit; while a statue exists the poison stays.
        if (!exists(kind::statue)) destroy();
    }
};

// Returns the builder so that a caller can add to it, as the leaf does with its depth. Counting as
// powerupparent lets code that looks for that kind find the item.
template <class Class>
kind_builder<Class> add_item(catalogue& kinds, kind_id kind, sprite_id picture) {
    return kinds.add<Class>(kind).sprite(picture).counts_as(kind::powerupparent);
}

struct still_item {
    kind_id kind;
    sprite_id picture;
};

// These need no class of their own: they run as plain powerupparent and differ only in kind and
// picture. An item with its own movement or its own collect is registered separately in add_items.
constexpr auto still_items = std::to_array<still_item>({
    {kind::hammersuit, spr_hammersuit},
    {kind::feskersuit, spr_feskersuit},
    {kind::frogsuit, spr_frogsuit},
    {kind::iceflower, spr_iceflower},
    {kind::superflower, spr_superflower},
    {kind::carrot, spr_carrot},
    {kind::ninjasuit, spr_ninjasuit},
    {kind::beeshroom, spr_beeshroom},
    {kind::blueshell, spr_blueshell},
    {kind::penguinsuit, spr_penguinsuit},
    {kind::boomerangflower, spr_boomerangflower},
    {kind::acorn, spr_acorn},
    {kind::cloudflower, spr_cloudflower},
    {kind::rockshroom, spr_rockshroom},
    {kind::pyreflower, spr_pyreflower},
    {kind::fladdiksuit, spr_fladdiksuit},
    {kind::karatesuit, spr_karatesuit},
    {kind::supercrown, spr_supercrown},
});

}  // namespace

void add_items(catalogue& kinds) {
    for (const auto& [kind, picture] : still_items) add_item<powerupparent>(kinds, kind, picture);
    add_item<mushroom>(kinds, kind::mushroom, spr_mushroom);
    add_item<fireflower>(kinds, kind::fireflower, spr_fireflower);
    add_item<leaf>(kinds, kind::leaf, spr_leaf).depth(2);
    // Uses walking_item directly, since it walks but has nothing else of its own.
    add_item<walking_item>(kinds, kind::bombshroom, spr_bombshroom);
    add_item<propellershroom>(kinds, kind::propellershroom, spr_propellershroom);
    add_item<walljumpshroom>(kinds, kind::walljumpshroom, spr_walljumpshroom);
    add_item<star>(kinds, kind::star, spr_star);
    add_item<oneup>(kinds, kind::oneup, spr_1up);
    add_item<poison>(kinds, kind::poison, spr_poison);
    // Does not go through add_item, which would make it count as a powerupparent.
    kinds.add<threeupmoon>(kind::threeupmoon).sprite(spr_3upmoon);
}

}  // namespace game
