// The dormouse who throws powder kegs. The player pulls one up while its fuse runs, and throws it back.

#include "names/sprites/enemies/bosses/tazzop.h"

#include "enemies/bosses/pacing.h"
#include "level/pullables/carryables.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/level/pullables.h"

namespace game {

namespace {

class tazzop final : public pacing_boss {
public:
    tazzop() : pacing_boss(reach, spr_tazzop_hurt) {}

private:
    static constexpr int reach = 32;  // pixels that it paces to the left of its place
    static constexpr int first_throw_steps = 60, throw_steps = 210, throw_pose_steps = 60, stride_steps = 7;
    static constexpr int carrying_frame = 0, throwing_frame = 2;
    static constexpr double weakest_throw = 2.5, most_extra_throw = 2.5;  // pixels per step

    int anim = 0;  // the walking frame that is drawn for `carrying_frame`

    timer next_throw{this, &tazzop::throw_bomb};
    timer next_stride{this, &tazzop::stride};
    timer next_hop{this, &tazzop::jump};
    timer throw_ends{this, &tazzop::take_bomb};

    void create() override {
        // The base's create must still run, as it places the top that the player stands on.
        pacing_boss::create();
        // The stride timer runs from birth and sets itself again without conditions, so he steps
        // in place even before he wakes.
        next_stride.set(stride_steps);
    }

    void wake() override {
        pacing_boss::wake();
        show_still(spr_tazzop, carrying_frame);
        next_throw.set(first_throw_steps);
        next_hop.set(first_pacing_hop_steps);
    }

    // Frame 0 alone is not enough: the hurt sprite may show that frame too, and he must not hold a
    // keg then.
    bool carrying() const { return vulnerable() && frame == carrying_frame; }
    // At x = 100 this gives 84 when he faces right and 100 when he faces left. Drawing and
    // throwing share it, so the keg leaves from where it was seen.
    double bomb_x() const { return x - 8 - 8 * direct; }

    void stride() {
        anim = 1 - anim;
        next_stride.set(stride_steps);
    }

    /// His second hop falls into his first throw, so he hops once for each waking.
    void jump() {
        // He hops 15 steps after waking and is due again at 75, but the throw at 60 holds its pose
        // until 120. This return then leaves the timer unset.
        if (!carrying()) return;
        hop(pacing_hop);
        next_hop.set(pacing_hop_steps);
    }

    void throw_bomb() {
        if (hurt()) return;
        frame = throwing_frame;
        // The speed lies between 2.5 and just under 5 pixels per step; a draw of 1.5 throws at 4,
        // toward the side he faces.
        spawn(kind::tazzop_thrownbomb, bomb_x(), y).hspeed =
            direct * (weakest_throw + random().below(most_extra_throw));
        play(snd_hammer);
        throw_ends.set(throw_pose_steps);
        next_throw.set(throw_steps);
    }

    void take_bomb() {
        // A hit may have changed the pose since the throw, so only the throwing frame is put back.
        if (frame == throwing_frame) frame = carrying_frame;
    }

    void dying() override {
        pacing_boss::dying();
        // A keg is one kind in flight and another at rest, so both have to be cleared.
        dispel(kind::tazzop_thrownbomb);
        dispel(kind::tazzop_bomb);
    }

    void draw() override {
        // While he carries, the walking frame comes from `anim`, since `frame` has to stay 0 to
        // mark the pose. Otherwise the current sprite is drawn as it is.
        if (!carrying()) return draw_facing(direct);
        screen().sprite(spr_tazzop, anim, x, y, {.xscale = 1.0 * direct});
        screen().sprite(spr_grassbomb, 0, bomb_x(), y);
    }
};

class tazzop_thrownbomb final : public physicsparent {
    static constexpr double lift = -1;  // pixels per step

    touch meets_player{this, kind::tovan, &tazzop_thrownbomb::explode};

    void create() override { vspeed = lift; }

    void step() override {
        // Remembered from before gravity moves the keg; further down it turns a wall hit into a
        // straight drop.
        const bool met_wall = wallturn();
        gravitystep();
        // A keg that comes down on him is tossed up again and skips the landing below, so it does
        // not settle there as a resting one.
        if (touching(kind::tazzop, 0, 1)) {
            vspeed = lift;
            return;
        }
        if (met_wall) hspeed = 0;
        if (!standing()) return;
        // Landing replaces it with the kind that can be pulled up, whose fuse starts from the full
        // unlit time.
        spawn(kind::tazzop_bomb, x, pixel(y));
        destroy();
    }

    void explode() { become(kind::explosion); }
};

/// At rest on the floor, to be stood on and pulled up.
class tazzop_bomb final : public pullparent {
    owned<> mysolid{this};
    timer fuse_lights{this, &tazzop_bomb::light_fuse};
    timer fuse_ends{this, &tazzop_bomb::explode};

    void create() override {
        mysolid = spawn(kind::solid, x, y);
        fuse_lights.set(grassbomb::unlit_steps);
    }

    void light_fuse() {
        frame_speed = 0.3;
        // Both waits come from the carried keg's own constants, so a fuse lasts as long on the
        // floor as in the hand.
        fuse_ends.set(grassbomb::burning_steps);
    }

    void explode() { become(kind::explosion); }

    void pulledout(tovan& hero) override {
        auto& carried = static_cast<grassbomb&>(hand_over(hero, kind::grassbomb));
        // The carried keg takes over the burning animation and what is left of each timer, so
        // pulling it up does not win time. These must be read before destroy.
        carried.frame_speed = frame_speed;
        carried.fuse_lights.set(fuse_lights.left());
        carried.fuse_ends.set(fuse_ends.left());
        destroy();
    }
};

}  // namespace

void add_tazzop(catalogue& kinds) {
    kinds.add<tazzop>(kind::tazzop).sprite(spr_tazzop).counts_as(kind::bossparent);
    kinds.add<tazzop_thrownbomb>(kind::tazzop_thrownbomb).sprite(spr_grassbomb).depth(-2);
    kinds.add<tazzop_bomb>(kind::tazzop_bomb).sprite(spr_grassbomb).counts_as(kind::pullparent);
}

}  // namespace game
