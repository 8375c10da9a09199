// What the shooting forms throw. The player gives each shot its place and horizontal speed (player/combat.cpp).

#include "names/sprites/core/shots.h"

#include "core/protocols/enemy.h"
#include "core/protocols/shot_targets.h"
#include "core/scoring/score.h"
#include "core/shots/boomerang_path.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/effects.h"

namespace game {

namespace {

enum class blow {
    kills,    ///< for 100 points, and the shot is spent
    freezes,  ///< likewise spent
    pierces,  ///< kills in a chain and flies on
};

/// What a shot does to the enemies it meets.
struct warhead {
    blow effect;
    armour resisted_by;      ///< the least armour that it cannot harm
    bool stopped_by_armour;  ///< otherwise it passes through those it cannot harm
};

constexpr warhead plain_hit{blow::kills, armour::shotproof, true};
constexpr warhead ice_hit{blow::freezes, armour::heavy, true};
constexpr warhead hammer_hit{blow::pierces, armour::shotproof, true};
constexpr warhead boomerang_hit{blow::pierces, armour::shotproof, false};
constexpr warhead pyre_hit{blow::pierces, armour::immune, false};

// The victim is destroyed without a call to `killed()`, and no points are given here. It goes
// last, after its picture and place have been read for the ice.
void freeze(enemy& victim) {
    const sprite_info& picture = victim.sprite_data(victim.sprite());
    // This is the top left corner of the picture, on whole pixels: a victim at x 100.4 with an
    // origin of 8 gives 92.
    instance& ice = victim.spawn(kind::enemy_frozen, std::round(victim.x - picture.origin_x),
                                 std::round(victim.y - picture.origin_y));
    ice.set_sprite(victim.sprite());
    ice.as<ice_block>()->encase();
    victim.play(snd_magic);
    victim.destroy();
}

/// `Body` is `physicsparent` for those that meet the ground as other bodies do.
template <class Body>
class shot : public Body, public burstable {
public:
    explicit shot(warhead carried) : head(carried) {}

    void create() override {
        this->play(snd_fireball);
        this->frame_speed = 0.3;
    }

    void burst() override {
        this->play(snd_bump);
        leave_smoke();
        this->destroy();
    }

protected:
    virtual void leave_smoke() { this->spawn(kind::smoke, this->x - 8, this->y); }

private:
    const warhead head;
    // Each shot has its own, so kills add up over one flight and do not carry over to the next.
    score_chain chain;
    touch meets_enemy{this, kind::enemyparent, &shot::hit};

    void hit(enemy& victim) {
        // This relies on `armour` being ordered by strength. A shotproof enemy withstands a
        // fireball, which bursts on it, but a boomerang passes through. From `intangible` up, even
        // the shots that armour stops fly on.
        if (victim.hardness >= head.resisted_by) {
            if (head.stopped_by_armour && victim.hardness < armour::intangible) burst();
            return;
        }
        switch (head.effect) {
            // This returns past the burst() below, which spends the shots that leave the switch by
            // `break`.
            case blow::pierces: chain.kill(victim); return;
            case blow::freezes: freeze(victim); break;
            case blow::kills:
                this->play(snd_kick);
                give(*this, award::score100, victim.x, victim.y);
                victim.killed();
                break;
        }
        burst();
    }
};

// With `melts_once` the first ice ends the ball, without a bump or smoke; with `melts_all` it goes
// on.
enum class heat { none, melts_once, melts_all };

struct ball_type {
    kind_id kind;
    sprite_id picture;
    warhead head;
    heat warmth;
    int life_steps = 0;  ///< without any, it lasts while it is in view
};

constexpr auto ball_types = std::to_array<ball_type>({
    {kind::fireball, spr_fireball, plain_hit, heat::melts_once, 60},
    {kind::teamfireball, spr_teamfireball, plain_hit, heat::melts_once, 60},
    {kind::iceball, spr_iceball, ice_hit, heat::none},
    {kind::pyreball, spr_pyreball, pyre_hit, heat::melts_all},
});

/// Bounces along the ground until it meets a wall.
class bouncing_ball final : public shot<physicsparent> {
public:
    // The ball keeps a reference to its row, so the row must outlive it, as those in `ball_types`
    // do.
    explicit bouncing_ball(const ball_type* row) : shot(row->head), type(*row) {}

private:
    static constexpr double bounce = -2.5;  // pixels per step

    const ball_type& type;
    timer burns_out{this, &bouncing_ball::destroy};

    void create() override {
        shot::create();
        burns_out.set(type.life_steps);
    }

    void step() override {
        // Ice is also a wall, so it has to melt first.
        if (type.warmth != heat::none && melt_ice() && type.warmth == heat::melts_once) return destroy();
        if (wallturn()) return burst();
        gravitystep();
        if (standing()) hop(bounce);
        // A ball with a life of 60 steps may leave the view while it burns. One with none is
        // removed as soon as it is outside.
        if (!burns_out.running() && outside_view()) destroy();
    }

    // Melts at most one piece a call, so even a `melts_all` ball clears its way by one piece a
    // step.
    bool melt_ice() {
        instance* ice = first_in(melting_reach(bounds()), kind::icecoin);
        if (ice) ice->as<meltable>()->melt();
        return ice != nullptr;
    }
};

/// Arcs through walls and floors alike.
class hammer final : public shot<actor> {
public:
    hammer() : shot(hammer_hit) {}

private:
    void create() override {
        shot::create();
        // Against this gravity it climbs for about 22 steps, some 50 pixels, before it falls.
        vspeed = -4.5;
        gravity = 0.2;
    }
    void step() override {
        // Only the lower edge counts, so a hammer that rises above the view can still come down
        // into it.
        if (y > view().y + view().height) destroy();
    }
    void draw() override { draw_facing(hspeed < 0 ? -1 : 1); }
};

/// Flies in straight diagonals, reflected by whatever it meets.
class superball final : public shot<actor> {
public:
    superball() : shot(plain_hit) {}

private:
    static constexpr int life_steps = 200;
    timer wears_out{this, &superball::vanish};

    void create() override {
        shot::create();
        vspeed = 2;
        wears_out.set(life_steps);
    }

    void step() override {
        // Looks one step ahead of the leading edge, so that it turns before it enters the wall:
        // with its right side at 100 and a speed of 3, it tests column 103.
        if (meets(column((hspeed > 0 ? right() : left()) + hspeed, top(), bottom()), kind::solid)) hspeed = -hspeed;
        const bool falling = vspeed > 0;
        // On the way up only `solid` reflects it, so it rises through a platform such as the
        // cloud, which counts as `solidtop`.
        if (meets(row((falling ? bottom() : top()) + vspeed, left(), right()),
                  falling ? kind::solidtop : kind::solid)) {
            vspeed = -vspeed;
        }
        // The speed is read anew: a ball that has just bounced off the ground is rising and is not
        // turned a second time. A slope reverses both axes, which sends it back the way it came.
        if (vspeed > 0 && touching(kind::slopeparent, hspeed, vspeed)) {
            hspeed = -hspeed;
            vspeed = -vspeed;
        }
        if (outside_view()) destroy();
    }

    void vanish() {
        spawn(kind::smoke, x + 2, y - 6);
        destroy();
    }
};

class shuriken final : public shot<actor> {
public:
    shuriken() : shot(plain_hit) {}

private:
    static constexpr double spin = 60;  // degrees per step

    touch meets_wall{this, kind::solid, &shuriken::burst};
    touch meets_slope{this, kind::slopeparent, &shuriken::touch_slope};

    void step() override {
        angle = normal_direction(angle - spin * sign(hspeed));
        if (outside_view()) destroy();
    }

    /// A slope rises ahead when its near top corner is air.
    void touch_slope(instance& slope) {
        // Flying right, it looks at the left top corner. If the slope fills that corner, its
        // ground falls away ahead and the shuriken flies on.
        if (!slope.overlaps(spot(hspeed > 0 ? slope.left() : slope.right(), slope.top()))) burst();
    }

    void leave_smoke() override { puff(spr_skidsmoke, x - 4, y - 4); }
};

class boomerang final : public shot<actor> {
public:
    boomerang() : shot(boomerang_hit) {}

private:
    boomerang_path path;
    touch meets_player{this, kind::tovan, &boomerang::be_caught};

    void step() override {
        path.steer(*this);
        if (outside_view()) destroy();
    }

    void be_caught() {
        // On the way out a touch is ignored, or it could be caught just as it leaves his hand.
        if (path.homeward()) become(kind::smoke);
    }
};

/// Harmless until it goes off.
class minibomb final : public physicsparent {
    static constexpr int fuse_steps = 150;
    static constexpr double light_gravity = 0.1;

    timer fuse{this, &minibomb::explode};

    void create() override {
        play(snd_fireball);
        frame_speed = 0.3;
        vspeed = -2;
        fuse.set(fuse_steps);
    }

    void step() override {
        physicsparent::step();
        if (standing()) {
            hspeed = 0;
        } else {
            // Set after the base step, so this value replaces whatever gravity that step left.
            gravity = light_gravity;
        }
        if (outside_view()) destroy();
    }

    void explode() {
        spawn(kind::explosion, x + 4, y + 3).set_sprite(spr_explosion_centred);
        destroy();
    }
};

}  // namespace

void add_shots(catalogue& kinds) {
    constexpr int depth = -4;
    // By reference, since the address is kept; that of a loop copy would dangle.
    for (const ball_type& type : ball_types) {
        kinds.add<bouncing_ball>(type.kind, &type).sprite(type.picture).depth(depth);
    }
    kinds.add<hammer>(kind::hammer).sprite(spr_hammer).depth(depth);
    kinds.add<superball>(kind::superball).sprite(spr_superball).depth(depth);
    kinds.add<shuriken>(kind::shuriken).sprite(spr_shuriken).depth(depth);
    kinds.add<boomerang>(kind::boomerang_b).sprite(spr_boomerang_b).depth(depth);
    kinds.add<minibomb>(kind::minibomb).sprite(spr_minibomb).depth(depth);
}

}  // namespace game
