// Generators: unseen ones that send things in from the edges of the view, and the pipe that walkers come out of.

#include "core/physics/footing.h"
#include "enemies/habits/crowding.h"
#include "enemies/habits/placement.h"
#include "enemies/habits/player_range.h"
#include "enemies/protocols/enemyparent.h"

#include "names/sounds.h"
#include "names/sprites/enemies/cannons.h"
#include "names/sprites/enemies/swimmers.h"

namespace game {

namespace {

// Sends enemies and hazards in on a timer, from the edges of the view or out of a pipe. The base
// class owns the clock and the range check, and each generator built on it supplies generate() and
// its interval. The pipe is separate: release() spawns a walker, pin() holds it level step by
// step, and let_go() ends that, the three sharing the `newenemy` handle and the walker's depth.
class view_generator : public actor, public player_range {
protected:
    explicit view_generator(int steps_between) : steps_between_(steps_between) {}

    virtual void generate() = 0;
    double any_column() const { return nearest_cell(view().x + random().below(view().width)); }

private:
    static constexpr int first_wait = 80, retry_steps = 10;

    int steps_between_;
    timer due{this, &view_generator::try_to_generate};

    void create() final {
        span_the_room(*this);
        due.set(first_wait);
    }

    void try_to_generate() {
        // Out of range it looks again after 10 steps and not after the full interval, so it acts
        // soon after the player comes in.
        if (!in_range(player())) return due.set(retry_steps);
        generate();
        due.set(steps_between_);
    }
};

class bulletgenerator final : public view_generator {
public:
    bulletgenerator() : view_generator(steps_between) {}

private:
    static constexpr int steps_between = 200;

    void generate() override {
        const int west = view().x - 6, east = view().x + view().width - 10;
        const int north = view().y - 6, south = view().y + view().height - 10;
        play(snd_grodlem);
        // Angles run counterclockwise from the right, so 45 climbs to the right from the lower
        // left corner; all four headings point into the view.
        send(west, south, 45, 0);
        send(east, south, 135, 3);
        send(east, north, 225, 2);
        send(west, north, 315, 1);
    }

    void send(int from_x, int from_y, double heading, int picture) const {
        instance& bird = spawn(kind::cannonball, from_x, from_y);
        bird.set_sprite(spr_bulletkuzzan_diagonal);
        bird.frame = picture;
        bird.set_direction(heading);
    }
};

class stormgenerator final : public view_generator {
public:
    stormgenerator() : view_generator(steps_between) {}

private:
    static constexpr int steps_between = 200;

    void generate() override { spawn(kind::lightning, any_column(), view().y - 14); }
};

class gilpetgenerator final : public view_generator {
public:
    gilpetgenerator() : view_generator(steps_between) {}

private:
    static constexpr int steps_between = 100;

    void generate() override { spawn(kind::generatorgilpet, any_column(), view().y + view().height - 4); }
};

/// A fish that leaps from below, toward the middle of the view.
class generatorgilpet final : public facing_enemy {
    static constexpr double slowest_leap = 4, most_extra_leap = 3;  // pixels per step
    static constexpr double lean = 10;                              // degrees from straight up
    static constexpr double weight = 0.1;                           // pixels per step, per step

    void create() override {
        direct = x > view().x + view().width / 2.0 ? -1 : 1;
        // The heading is 80 from the left half and 100 from the right, so the leap leans inward.
        // Against a weight of 0.1 the slowest rises about 78 pixels and the fastest just under
        // 238.
        set_motion(slowest_leap + random().below(most_extra_leap), 90 - lean * direct);
        gravity = weight;
        frame_speed = walking_pace;
        if (random().one_in(2)) set_sprite(spr_greengilpet);
    }

    void step() override {
        vspeed = std::min(vspeed, fastest_fall);
        if (y > room().size.height) destroy();
    }
};

/// The mouth of a pipe that lies on its side.
class pipeenemygenerator final : public actor {
public:
    // release() multiplies by it, so anything but -1 or 1 would change the walker's speed too.
    int type = -1;  ///< the side to which it opens
    int enemy = 1;  ///< counts through `walkers` from 1; any other number is a fresh choice each time

private:
    // Reordering these changes what comes out of each pipe that has `enemy` set.
    static constexpr std::array walkers{kind::trundel, kind::turvel, kind::brindok};
    static constexpr int first_wait = 100, steps_between = 200, sliding_steps = 30;
    // Doubles as a flag: pin() goes on while the walker has this depth, and let_go() ends that by
    // changing it.
    static constexpr int inside_depth = 10;

    handle<> newenemy;
    timer due{this, &pipeenemygenerator::release};
    timer slid_out{this, &pipeenemygenerator::let_go};
    timer pins{this, &pipeenemygenerator::pin};

    void create() override { due.set(first_wait); }
    void draw() override { draw_facing_in_place(sign(type)); }

    kind_id choose() const {
        constexpr int choices = walkers.size();
        // With `enemy` at 2 this takes index 1, a turvel; with 0 it draws from 1 to 3 and takes
        // one off.
        return walkers[(enemy >= 1 && enemy <= choices ? enemy : random().whole(1, choices)) - 1];
    }

    void release() {
        // Set before the crowding check, so that a skipped turn costs one interval and does not
        // stop the pipe.
        due.set(steps_between);
        const kind_id myenemy = choose();
        if (is_crowded_with(*this, myenemy)) return;

        instance& walker = spawn(myenemy, x + 8 + type, y + 16);
        if (myenemy == kind::trundel) walker.x -= 8;  // its origin is its left edge
        walker.hspeed = enemyparent::walking_speed * type;
        walker.depth = inside_depth;
        newenemy = walker;
        // These 30 steps are far fewer than the 200 between releases, so one handle is enough: a
        // walker is let go before the next one comes.
        slid_out.set(sliding_steps);
        pins.set(1);
    }

    /// Keeps the walker level while it slides out.
    void pin() {
        instance* walker = newenemy.wake();
        // With no walker left to hold, the chain of pins ends here, since nothing sets the timer
        // again until the next release.
        if (!walker) return;
        if (walker->as<actor>()->outside_view()) return walker->destroy();
        walker->y = y + 16;
        walker->vspeed = 0;
        if (walker->depth == inside_depth) pins.set(1);
    }

    void let_go() {
        if (instance* walker = newenemy.wake()) walker->depth = 0;
    }
};

}  // namespace

void add_generators(catalogue& kinds) {
    with_range(kinds.add<bulletgenerator>(kind::bulletgenerator).invisible());
    with_range(kinds.add<stormgenerator>(kind::stormgenerator).invisible());
    with_range(kinds.add<gilpetgenerator>(kind::gilpetgenerator).invisible());
    kinds.add<generatorgilpet>(kind::generatorgilpet).sprite(spr_gilpet).counts_as(kind::enemyparent);
    kinds.add<pipeenemygenerator>(kind::pipeenemygenerator)
        .sprite(spr_pipeenemygenerator)
        .depth(4)
        .setting("type", &pipeenemygenerator::type)
        .setting("enemy", &pipeenemygenerator::enemy);
}

}  // namespace game
