// Bubbles, the storm's rain and lightning, and the starry puff of a spin stomp.

#include "core/effects/one_shot.h"
#include "core/mounts/ridden_mount.h"
#include "core/player/teams.h"
#include "platform/engine/catalogue.h"
#include "platform/engine/path.h"

#include "names/sounds.h"
#include "names/sprites/core/effects.h"

namespace game {

namespace {

constexpr double bubble_alpha = 0.8;

/// The swimmer's breath.
class bubble final : public actor {
    static constexpr auto pth_bubbles = std::to_array<point>({{0, 0}, {2, -6}, {0, -12}, {-2, -18}, {0, -24}});
    path_walker wobble{pth_bubbles};

    void create() override { alpha = bubble_alpha; }

    void step() override {
        const point moved = wobble.advance(1);
        move_to(x + moved.x, y + moved.y);
        if (!touching(kind::swim) || touching(kind::solid)) destroy();
    }
};

/// Shot out of a blow pipe, it lasts until the water has stopped it.
class blownbubble final : public actor {
    static constexpr double slowest = 0.1;  // pixels per step

    void create() override {
        alpha = bubble_alpha;
        friction = 0.2;
    }
    void step() override {
        if (speed() < slowest) destroy();
    }
};

class rain final : public actor {
    static constexpr double slowest = 3, speed_spread = 1;  // pixels per step
    static constexpr double slant = 225;                    // degrees: down and to the left

    void create() override {
        alpha = 0.7;
        set_motion(slowest + random().below(speed_spread), slant);
    }
    void step() override {
        if (y > room().size.height) destroy();
    }
};

/// Whitens the whole view for a moment.
class lightningsheet final : public actor {
    static constexpr int brightening_steps = 5, life_steps = 100;

    int age = 0;
    timer ends{this, &lightningsheet::destroy};

    void create() override {
        alpha = 0;
        ends.set(life_steps);
    }
    void step() override {
        ++age;
        alpha = std::max(0.0, 1 - std::abs(age - brightening_steps) / double{brightening_steps});
    }
    void draw() override {
        if (alpha > 0) screen().rectangle(view().bounds(), colours::white, alpha);
    }
};

/// What is left of an enemy under a spin jump: a puff, and four stars flying apart.
class spinsmoke final : public one_shot {
public:
    spinsmoke() : one_shot(0.3) {}

private:
    static constexpr int star_steps = 16;
    static constexpr double fireball_speed = 3;  // pixels per step

    point spread;
    timer stars{this};

    void create() override {
        play(snd_spinstomp);
        stars.set(star_steps);
        if (shared().dunmo == mount::shoe && talent_of(shared()) == talent::fire) {
            for (int side : {1, -1}) throw_own_fireball(*this, x + 8, y, side * fireball_speed);
        }
    }

    void step() override { spread = {spread.x + 2, spread.y + 1}; }

    void draw() override {
        if (stars.running()) {
            for (double across : {-spread.x, spread.x}) {
                for (double down : {-spread.y, spread.y})
                    screen().sprite(spr_spinstar, 0, x + 8 + across, y + 8 + down);
            }
        }
        draw_self();
    }
};

}  // namespace

void add_particles(catalogue& kinds) {
    constexpr int weather_depth = -30;
    kinds.add<bubble>(kind::bubble).sprite(spr_bubble).depth(actor::puff_depth);
    kinds.add<blownbubble>(kind::blownbubble).sprite(spr_blownbubble).depth(actor::puff_depth);
    kinds.add<rain>(kind::rain).sprite(spr_rain).depth(weather_depth);
    kinds.add<lightningsheet>(kind::lightningsheet).depth(weather_depth);
    kinds.add<spinsmoke>(kind::spinsmoke).sprite(spr_smoke).depth(actor::puff_depth);
}

}  // namespace game
