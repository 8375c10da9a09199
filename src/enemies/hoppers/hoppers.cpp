// Hoppers: the red toad, the brick with a tenant, the fire snake and the flint.

#include "names/sprites/enemies/hoppers.h"

#include <array>

#include "core/effects/shards.h"
#include "enemies/habits/homing.h"
#include "enemies/habits/hop_pattern.h"
#include "enemies/hoppers/hopper.h"
#include "enemies/remains/enemy_multidead.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

/// Hops on the spot and watches the player.
class zimpet_red final : public facing_enemy {
    static constexpr int crouched_frame = 0, airborne_frame = 1;

    hop_pattern hops;
    timer next_hop{this, &zimpet_red::jump};

    // The first hop comes after 50 steps and later ones 100 steps apart, because jump sets the
    // timer again itself.
    void create() override { next_hop.set(hop_pattern::first_wait); }

    void step() override {
        enemyparent::step();
        if (standing()) frame = crouched_frame;
        face_player(*this);
    }

    void jump() {
        // The count goes up before it is tested, so hops one to three leave at -3 and the fourth
        // at -5.
        hop(hops.next());
        frame = airborne_frame;
        next_hop.set(hop_pattern::steps_between);
    }
};

/// Passes for a brick, takes a look from under it, and leaps at the player.
class bricktrundel final : public hopper {
public:
    // The rise lasts about 7.5 / 0.3 = 25 steps, which takes it some 94 pixels up and 34 across.
    bricktrundel() : hopper({.vspeed = -7.5, .hspeed = 1.375, .gravity = 0.3}, landing::stomps) {}

private:
    static constexpr int aim_steps = 10;
    timer aimed{this, &bricktrundel::pounce};

    void create() override { waiting.set(wait_steps); }

    // One attack runs through four calls: this starts the animation, animation_end picks the side,
    // pounce leaps 10 steps later, and the inherited landed() sets `waiting` for the next round.
    void waited() override {
        // The timer has run out by now, so without setting it again the brick would never look for
        // a player again.
        if (!player()) return waiting.set(wait_steps);
        frame_speed = 0.3;
    }

    void animation_end() override {
        // Stops the animation on its first frame, so that it does not come to an end again and aim
        // a second time.
        frame = frame_speed = 0;
        // The side is chosen here and not in pounce, which takes `direct` as it finds it. With no
        // player left, the old facing stands and the leap still comes.
        face_player(*this);
        aimed.set(aim_steps);
    }

    void pounce() { hop_toward(direct); }

    void stompedon() override { killed(); }

    void killed() override {
        // A second call in the same step would leave a second set of remains and shards.
        if (destroyed()) return;
        spawn(kind::enemy_stomped, std::round(x + 4), std::round(y + 8)).set_sprite(spr_microtrundel);
        four_shard_break(*this);
        destroy();
    }
};

/// The head and the tail pieces of a fire snake make the same hop, and pay other enemies no heed.
class hopping_flame : public hopper {
protected:
    explicit hopping_flame(landing landed_on) : hopper({.vspeed = -3.85, .hspeed = 1, .gravity = 0.15}, landed_on) {
        frame_speed = walking_pace;
    }

    // Stands in for hopper::step and leaves out enemyparent::step. Gravity must come before
    // fly_or_land, which asks whether it is standing after the move.
    void step() override {
        wallturn();
        gravitystep();
        fly_or_land();
    }

    void waited() override { hop_toward(direct); }
    void draw() override { draw_facing_in_place(direct); }
};

class firesnake_part final : public hopping_flame {
public:
    firesnake_part() : hopping_flame(landing::no_contact) { hardness = armour::intangible; }

    // Puts the piece on the head's take-off spot with the head's facing. Since both use the same
    // leap, it then retraces the head's hop `delay` steps behind.
    void follow(const enemy& head, int delay) {
        move_to(head.x, head.y);
        direct = head.direct;
        waiting.set(delay);
    }

private:
    // The inherited version would set `waiting` to 100 steps and send the piece off on a hop of
    // its own. Pieces hop only when follow() tells them to.
    void landed() override {}
};

class firesnake final : public hopping_flame {
public:
    firesnake() : hopping_flame(landing::unstompable) {}

private:
    static constexpr int steps_apart = 5;

    // One `this` for each piece: a change in the number of pieces needs the same change in this
    // list.
    std::array<owned<firesnake_part>, 4> mypart{this, this, this, this};

    void create() override {
        for (auto& part : mypart) part = *spawn(kind::firesnake_part, x, y).as<firesnake_part>();
        waiting.set(wait_steps);
    }

    // Keeps the tail awake as long as the head is, so that no piece is left behind asleep.
    void begin_step() override {
        for (const auto& part : mypart) part.wake();
    }

    void step() override {
        hopping_flame::step();
        // Turns only on the ground, so that the next hop goes to the side where the player was
        // last seen. Without a player it keeps its side.
        if (standing() && player()) direct = side_of_player(x + 8);
    }

    void waited() override {
        for (int delay = 0; const auto& part : mypart) {
            // Counted before the test, so a lost piece leaves a gap and the rest keep their
            // places. The delays are 5, 10, 15 and 20 steps; without the second piece, the third
            // still waits 15.
            delay += steps_apart;
            if (part) part->follow(*this, delay);
        }
        hop_toward(direct);
    }

    void killed() override {
        if (destroyed()) return;
        const instance& head = leave_remains(kind::enemy_dead);
        enemy_multidead& tail = spawn(kind::enemy_multidead, head.x, head.y);
        tail.killsprite = spr_firesnake_part;
        // The size of the array, so it is 4 even when some piece has already gone.
        tail.count = static_cast<int>(mypart.size());
        destroy();
    }
};

/// Hops right and left by turns, on a beat that no landing upsets.
class pebbrik final : public hopper {
public:
    pebbrik() : hopper({.vspeed = -7.5, .hspeed = 1.425, .gravity = 0.35}, landing::unstompable) {}

private:
    static constexpr int beat_steps = 150;
    static constexpr int sitting_frame = 0, airborne_frame = 1;
    int next_side = 1;

    void create() override { waiting.set(beat_steps); }
    // Leaves out the inherited waiting.set(100), which would replace what remains of the 150-step
    // beat at every landing.
    void landed() override { play(snd_bump); }

    void step() override {
        hopper::step();
        frame = standing() ? sitting_frame : airborne_frame;
    }

    // Hops whether or not there is a player, and sets its own timer, since landed() does not.
    void waited() override {
        hop_toward(next_side);
        next_side = -next_side;
        waiting.set(beat_steps);
    }
};

}  // namespace

void add_hoppers(catalogue& kinds) {
    kinds.add<zimpet_red>(kind::zimpet_red).sprite(spr_zimpet_red).counts_as(kind::deactenemyparent);
    kinds.add<bricktrundel>(kind::bricktrundel).sprite(spr_bricktrundel).counts_as(kind::deactenemyparent);
    kinds.add<firesnake>(kind::firesnake).sprite(spr_firesnake).counts_as(kind::deactenemyparent);
    // Depth 1 sets the pieces apart from the head, which gives no depth; they are spawned on the
    // very spot where it stands.
    kinds.add<firesnake_part>(kind::firesnake_part)
        .sprite(spr_firesnake_part)
        .depth(1)
        .counts_as(kind::deactenemyparent);
    kinds.add<pebbrik>(kind::pebbrik).sprite(spr_pebbrik).counts_as(kind::deactenemyparent);
}

}  // namespace game
