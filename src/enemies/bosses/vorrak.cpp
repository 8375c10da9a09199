// The great horned furnace. Nothing harms him but the lava under the floor that he breaks himself.

#include "names/sprites/enemies/bosses/vorrak.h"

#include "core/effects/shards.h"
#include "core/physics/footing.h"
#include "core/protocols/plain_hazard.h"
#include "enemies/bosses/bossparent.h"
#include "enemies/habits/placement.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

// Runs a boss as a machine of phases, with the bricks that break under him and the fire he spits.
// Timers and animation ends move him from phase to phase, while step() handles the changes that
// depend on where he is. Standing is the hub: a hop, a breath or an attack starts only from there,
// and otherwise tries again shortly. The attack flies to the ceiling, drops, and spends a moment
// smashing, which the bricks read from him to break themselves. Lava met during an attack makes
// him sink out of the room.
constexpr int cell = 16;

/// His pictures face left, so `direct` is 1 while he looks left. He has no body physics and passes through walls.
class vorrak final : public bossparent {
public:
    vorrak() : bossparent(landing::unstompable) {
        hitpoints = 99;  // never worn down
        direct = 1;
    }

    bool smashing() const { return now == phase::smashing; }

private:
    // From `rising` on he moves under his own power: he does not sink, and lava is the end of him.
    enum class phase {
        // clang-format off
        sinking, hopping, breathing, hovering, turning, standing,
        // attacking() compares with `rising`, so the phases of the attack must all stand on this
        // line and the others before it.
        rising, dropping, smashing, falling, pausing, looking_round,
        // clang-format on
    };
    enum posture { upright, hopping, inhaling, roaring, flailing, crouched };  // the frames of spr_vorrak

    static constexpr double hop_speed = -1, flight_speed = 4, drop_speed = 4, fall_speed = 3;  // pixels per step
    static constexpr double sinking_speed = 0.5;
    static constexpr double slow_gravity = 0.05;  // pixels per step, per step
    // At -1 and 0.05 a step he climbs for 20 steps and comes down for 20, which fills the 40 of a
    // hop.
    static constexpr int hop_steps = 40, steps_between_hops = 10;
    static constexpr int first_breath_steps = 60, breath_pose_steps = 7, steps_between_breaths = 50;
    static constexpr int attack_steps = 200, hover_steps = 10, smash_steps = 2, pause_steps = 20;
    // Unless he turns, he stands for 10 steps between hops, longer than any of these waits, so a
    // breath or an attack that is due gets its chance.
    static constexpr int hop_retry_steps = 3, breath_retry_steps = 5, attack_retry_steps = 2;  // while he is busy
    static constexpr int ceiling_y = 16, looks_round = 3;

    phase now = phase::standing;
    int looks_left = 0;

    timer next_hop{this, &vorrak::try_hop};
    timer hop_ends{this, &vorrak::end_hop};
    timer next_attack{this, &vorrak::try_attack};
    timer hover_ends{this, &vorrak::drop};
    timer smash_ends{this, &vorrak::test_floor};
    timer pause_ends{this, &vorrak::look_round};
    timer next_breath{this, &vorrak::try_breath};
    timer roars{this, &vorrak::roar};
    timer fire_due{this, &vorrak::breathe};
    touch meets_lava{this, kind::lava, &vorrak::melt};

    void enter(phase next, posture shown) {
        now = next;
        show_still(spr_vorrak, shown);
    }

    bool attacking() const { return now >= phase::rising; }
    bool on_floor() const { return meets(foot_row(*this), kind::solidtop, fit::box); }

    // Starts three separate clocks. Apart from this, next_attack is set only when try_attack()
    // puts itself off, so a second attack needs wake() to run again.
    void wake() override {
        next_hop.set(steps_between_hops);
        next_attack.set(attack_steps);
        next_breath.set(first_breath_steps);
    }

    void step() override {
        const bool supported = on_floor();
        gravity = supported || attacking() ? 0 : slow_gravity;
        if (supported && !attacking()) vspeed = 0;

        if (now == phase::standing) {
            if (face_player()) flip(phase::turning);
        } else if (now == phase::rising && y < ceiling_y + 1) {
            // At up to 4 pixels a step, y lies between 13 and 17 when this first holds, and
            // settle() brings it to 16.
            settle();
            enter(phase::hovering, flailing);
            hover_ends.set(hover_steps);
        } else if (now == phase::dropping && supported) {
            play(snd_thunder);
            settle();
            enter(phase::smashing, crouched);
            smash_ends.set(smash_steps);
        } else if (now == phase::falling && supported) {
            settle();
            pause();
        } else if (now == phase::sinking && below_room()) {
            destroy();
        }
    }

    // Standing about

    /// True if that turned him round.
    bool face_player() {
        const int before = direct;
        if (const tovan* hero = player()) direct = x > hero->x ? 1 : -1;
        return direct != before;
    }

    void flip(phase why) {
        now = why;
        show(spr_vorrak_flip, walking_pace);
        frame = 0;
    }

    void animation_end() override {
        if (now == phase::turning) return enter(phase::standing, upright);
        if (now != phase::looking_round) return;
        // From 3, this turns him at the first and second end of the animation and stops at the
        // third, so he has looked both ways.
        if (--looks_left > 0) {
            direct = -direct;
            return;
        }
        enter(phase::standing, upright);
        face_player();
        wakes.set(2);
    }

    void try_hop() {
        if (now != phase::standing) return next_hop.set(hop_retry_steps);
        enter(phase::hopping, hopping);
        hop(hop_speed);
        hop_ends.set(hop_steps);
    }

    void end_hop() {
        enter(phase::standing, upright);
        next_hop.set(steps_between_hops);
    }

    // Leads to roar() after 7 steps and to breathe() after 7 more. The phase stays `breathing`
    // throughout, which keeps hops and attacks out.
    void try_breath() {
        if (now != phase::standing) return next_breath.set(breath_retry_steps);
        enter(phase::breathing, inhaling);
        roars.set(breath_pose_steps);
    }

    void roar() {
        frame = roaring;
        fire_due.set(breath_pose_steps);
    }

    void breathe() {
        play(snd_vashrun);
        spawn(kind::vorrakfire, x, y + 8);
        enter(phase::standing, upright);
        next_breath.set(steps_between_breaths);
    }

    // The attack from the ceiling

    void try_attack() {
        // The target below is taken from the player, so with none about he waits as if busy.
        if (now != phase::standing || !player()) return next_attack.set(attack_retry_steps);
        enter(phase::rising, upright);
        y -= 1;
        face_player();
        point target{nearest_cell(player()->x), ceiling_y};
        // Where a wall fills that spot he aims one cell nearer to himself: from x 200, a target of
        // 96 becomes 112.
        if (touching(kind::solid, target.x - x, target.y - y)) target.x += x > target.x ? cell : -cell;
        set_motion(flight_speed, direction_to(position(), target));
    }

    void settle() {
        hspeed = vspeed = 0;
        move_to(nearest_cell(x), nearest_cell(y));
    }

    void drop() {
        now = phase::dropping;
        vspeed = drop_speed;
    }

    // Runs after the bricks have had time to break. If something still holds him up he pauses;
    // otherwise he falls until a floor or lava stops him.
    void test_floor() {
        if (on_floor()) return pause();
        now = phase::falling;
        vspeed = fall_speed;
    }

    void pause() {
        now = phase::pausing;
        pause_ends.set(pause_steps);
    }

    void look_round() {
        flip(phase::looking_round);
        looks_left = looks_round;
    }

    void melt() {
        // Sinking is not an attacking phase, so further touches of the lava end here and the
        // defeat is counted once.
        if (!attacking()) return;
        enter(phase::sinking, flailing);
        depth = 10;
        vspeed = sinking_speed;
        play(snd_vorrakfall);
        defeated();
    }
};

// Each brick checks a single point, 8 pixels in from its left and one above its top, and breaks
// only if he covers it while smashing. The boss keeps no list of bricks.
class vorrakbrick final : public actor {
    void step() override {
        instance* boss = first_in(spot(x + 8, y - 1), kind::vorrak);
        if (!boss || !boss->as<vorrak>()->smashing()) return;
        throw_four_shards(*this);
        destroy();
    }
};

/// Comes down toward the player's side, and then runs along the floor.
class vorrakfire final : public passing_hazard {
    static constexpr double flight_speed = 1;  // pixels per step, on either axis

    int direct = -1;
    touch meets_floor{this, kind::solidtop, &vorrakfire::land};

    void create() override {
        direct = side_of_player();
        hspeed = flight_speed * direct;
        vspeed = flight_speed;
        frame_speed = 0.15;
    }

    void land(instance& floor) {
        // Only a fall from above counts. With the floor at 100 it lands from y 88 and is put at
        // 84, but at 89 it passes on. Once landed, vspeed is 0 and later floors change nothing.
        if (vspeed <= 0 || y >= floor.y - 11) return;
        y = floor.y - cell;
        vspeed = 0;
        set_sprite(spr_vorrakfire);
    }

    void draw() override { draw_facing(direct); }
};

}  // namespace

void add_vorrak(catalogue& kinds) {
    kinds.add<vorrak>(kind::vorrak).sprite(spr_vorrak).counts_as(kind::bossparent);
    kinds.add<vorrakbrick>(kind::vorrakbrick).sprite(spr_vorrakbrick).depth(10).counts_as(kind::solid);
    kinds.add<vorrakfire>(kind::vorrakfire).sprite(spr_vorrakfire_falling).depth(-2);
}

}  // namespace game
