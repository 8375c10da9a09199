// The hen who rides a rain cloud along the top of the view, and her prickly eggs.

#include "core/level/levelmanager.h"
#include "enemies/habits/bobbing.h"
#include "enemies/habits/crowding.h"
#include "enemies/habits/homing.h"
#include "enemies/habits/player_range.h"

#include "names/sounds.h"
#include "names/sprites/enemies/sky.h"

namespace game {

namespace {

/// Brings a beaten rider back, unless the level is over by then.
class quemboticker final : public actor, public player_range {
public:
    // Overwritten by the rider's on_destroy just after the spawn, so that either kind of rider
    // comes back as itself.
    kind_id myquembo = kind::quembo;

private:
    static constexpr int away_steps = 1000;

    timer returns{this, &quemboticker::bring_back};

    void create() override {
        span_the_room(*this);
        returns.set(away_steps);
    }

    void bring_back() {
        // The timer is not set again here, so a rider whose return falls due while the music is
        // disabled stays away.
        if (manager() && manager()->musicdisabled) return;
        become(myquembo).as<player_range>()->take_range_of(*this);
    }
};

/// She never sleeps: parked outside the room, she still watches for the player's return.
class quembo final : public enemyparent, public player_range {
    static constexpr int throw_steps = 150;

    bobbing bob;
    timer next_throw{this, &quembo::wind_up};

    void create() override {
        span_the_room(*this);
        start_as_walker();
        next_throw.set(throw_steps);
    }

    double middle_of_range() const { return (xmin + xmax) / 2; }

    void wake() override {
        const bool from_the_left = manager() && manager()->x > middle_of_range();
        // She enters from the side away from the manager's half of her range. With a range of 0 to
        // 1000 and the manager at 700, she starts 64 pixels left of the view.
        x = from_the_left ? view().x - 64 : view().x + view().width + 64;
        visible = true;
    }

    void step() override {
        const instance* follow = player();
        // The manager is what she follows by default; the player takes its place when there is no
        // manager or an autoscroll exists.
        if (manager() && !exists(kind::autoscroll)) follow = manager();

        if (!follow) {
            hspeed = 0;
        } else if (in_range(follow)) {
            hspeed = homed(hspeed, sign(follow->x - x));
            // Holds her at the view's edges while the one she follows is in range. It also pulls
            // her in from the 64 pixels outside where wake puts her.
            x = std::clamp<double>(x, view().x - 15, view().x + view().width - 1);
        } else {
            // Out of range she flies away from the one she follows: if that is right of the
            // middle, the sign is -1 and she heads left. Nothing clamps her here, so she can leave
            // the view.
            hspeed = homed(hspeed, sign(middle_of_range() - follow->x));
        }
        park_when_left_behind();
        bob.advance();
        y = view().y + 16 + bob.offset();
    }

    void park_when_left_behind() {
        // This runs on every step, so once parked she is put back at the same spot for as long as
        // the view stays away. With the view at 500, an x of 460 is below 468 and becomes -32.
        if (x < view().x - 32) x = -32;
        if (x > view().x + view().width + 16) x = room().size.width + 16;
    }

    void wind_up() {
        // Set before the checks, so a throw that is skipped is simply tried again 150 steps later.
        next_throw.set(throw_steps);
        if (!in_range(player()) || is_crowded_with(*this, kind::brindok)) return;
        set_sprite(spr_quembo_throw);
        frame = 0;
    }

    void animation_end() override {
        // The flying picture comes to its end too; only the end of the throwing picture lets go of
        // an egg.
        if (sprite() != spr_quembo_throw) return;
        set_sprite(spr_quembo);
        play(snd_hammer);
        instance& egg = spawn(kind::quembo_egg, x, y);
        egg.hspeed = hspeed;
        if (is(kind::quembo_ball)) {
            egg.set_sprite(spr_quembo_ball);
            // A ball gets a fixed speed in place of hers. If she hangs still, it goes left.
            egg.hspeed = hspeed > 0 ? 1 : -1;
        }
    }

    void on_destroy() override {
        quemboticker& ticker = *spawn(kind::quemboticker, x, y).as<quemboticker>();
        // Kind and range must both be handed over here, as the ticker is all that remains of her
        // when the time is up.
        ticker.myquembo = own_kind();
        ticker.take_range_of(*this);
    }
};

/// Hatches where it lands. Showing the ball's picture, it bounces for ever instead.
class quembo_egg final : public enemyparent {
    static constexpr double toss_speed = -4;    // pixels per step
    static constexpr double egg_gravity = 0.2;  // pixels per step, per step

    void create() override {
        stomp = landing::spiky;
        vspeed = toss_speed;
        frame_speed = 0.3;
    }

    void step() override {
        enemyparent::step();
        if (!standing()) {
            gravity = egg_gravity;
        } else if (sprite() == spr_quembo_ball) {
            hop(toss_speed);
        } else {
            spawn(kind::brindok, x + 8, y);
            destroy();
        }
    }
};

}  // namespace

void add_quembo(catalogue& kinds) {
    // Both kinds share one class and one picture; they differ only where animation_end asks for
    // the ball's kind. They start invisible, and wake shows them.
    for (const kind_id rider : {kind::quembo, kind::quembo_ball}) {
        with_range(kinds.add<quembo>(rider).sprite(spr_quembo).depth(-1).invisible().counts_as(kind::enemyparent));
    }
    kinds.add<quembo_egg>(kind::quembo_egg).sprite(spr_quembo_egg).counts_as(kind::deactenemyparent);
    kinds.add<quemboticker>(kind::quemboticker).invisible();
}

}  // namespace game
