// Glazed bricks that the player lifts out of a wall and sends sliding.

#include "core/carrying/carrying.h"
#include "core/effects/blinking.h"
#include "core/effects/hit_areas.h"
#include "core/effects/shards.h"
#include "core/protocols/throwable_brick.h"
#include "level/kinds.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/effects.h"
#include "names/sprites/level/bricks.h"

namespace game {

namespace {

/// Its colour is its sprite, which is all that survives a change of room or the dinosaur's mouth.
class thrownbrick final : public blinking<holdparent> {
public:
    void pickedup(tovan& hero) {
        hero.holding = hands::holding;
        pick_up();
    }

private:
    static constexpr double sliding_speed = 3;  // pixels per step
    // The brick blinks for its last 100 steps. Both counts start in create, so time spent in the
    // player's hands uses them up too.
    static constexpr int life_steps = 500, steady_steps = 400;

    bool harmtovan = false;  // it has been clear of the player since he let go
    score_chain chain;
    timer crumbles{this, &thrownbrick::shatter};
    touch meets_enemy{this, kind::enemyparent, &thrownbrick::hit_enemy};

    // These three tests read the sprite, so set_sprite decides how a brick behaves. A blue one
    // passes none of them.
    bool explosive() const { return sprite() == spr_bombbrick_th; }
    bool brittle() const { return sprite() == spr_redbrick_th || explosive(); }
    bool bouncy() const { return sprite() == spr_greenbrick_th; }

    void create() override {
        frame_speed = 0.5;
        crumbles.set(life_steps);
        blinks.set(steady_steps);
    }

    void release(tovan& thrower) override {
        holdparent::release(thrower);
        hspeed = sliding_speed * thrower.direct;
        vspeed = 0;
    }

    void step() override {
        // Besides the movement, this return skips the line that sets harmtovan, which therefore
        // stays false until the brick is let go.
        if (held) return;
        // Taken before wallturn, which may reverse the speed, so that knock_on_wall is given the
        // speed of the impact.
        const double before = hspeed;
        const bool struck = wallturn();
        gravitystep();
        if (struck) {
            knock_on_wall(*this, before);
            // Green slides on after a wall and the other colours break. Returning here keeps the
            // rest of the step from running on a destroyed brick.
            if (!bouncy()) return shatter();
        }
        if (!touching(kind::tovan)) harmtovan = true;
    }

    void hit_enemy(enemy& victim) {
        // The kill is tried first, and the brick stays whole if it fails. After a kill a held
        // brick breaks whatever its colour, while a sliding blue or green one goes on to the next
        // enemy with the same score chain.
        if (chain.kill(victim) && (held || brittle())) shatter();
    }

    void touch_player(tovan& hero) override {
        if (!harmtovan) return;
        hero.takehit();
        if (brittle()) shatter();
    }

    void shatter() {
        if (!outside_view()) play(snd_break);
        if (explosive()) spawn(kind::explosion, x, y);
        throw_four_shards(*this, spr_shard_th);
        destroy();
    }
};

class bluebrick final : public actor, public throwable_brick {
public:
    explicit bluebrick(sprite_id once_lifted) : throwable_brick{once_lifted} { frame_speed = usual_pace; }

private:
    void step() override {
        if (!key_pressed(keys::action)) return;
        // The area reaches two pixels past each side and one above the top, so the brick can be
        // lifted from beside it or from on top of it.
        tovan* hero = player_in({left() - 2, top() - 1, right() + 2, bottom() - 2});
        if (!hero || !hero->canhold()) return;
        thrownbrick& lifted = spawn(kind_of<thrownbrick>{kind::thrownbrick}, hero->x, hero->y + 16);
        // The colour passes from the wall to the hand through this sprite. Without it each lifted
        // brick would keep the blue one that its kind starts with.
        lifted.set_sprite(throwsprite);
        lifted.pickedup(*hero);
        destroy();
    }
};

}  // namespace

void add_thrown_bricks(catalogue& kinds) {
    kinds.add<bluebrick>(kind::bluebrick, spr_bluebrick_th).sprite(spr_bluebrick).counts_as(kind::solid);
    kinds.add<bluebrick>(kind::redbrick, spr_redbrick_th).sprite(spr_redbrick).counts_as(kind::bluebrick);
    kinds.add<bluebrick>(kind::greenbrick, spr_greenbrick_th).sprite(spr_greenbrick).counts_as(kind::bluebrick);
    kinds.add<bluebrick>(kind::bombbrick, spr_bombbrick_th).sprite(spr_bombbrick).counts_as(kind::bluebrick);
    kinds.add<thrownbrick>(kind::thrownbrick).sprite(spr_bluebrick_th).counts_as(kind::holdparent);
}

}  // namespace game
