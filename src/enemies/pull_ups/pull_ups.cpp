// The flat-topped creatures that the player can ride and pull up.

#include "names/sprites/enemies/pull_ups.h"

#include "core/protocols/plain_hazard.h"
#include "enemies/habits/cactus_segment.h"
#include "enemies/habits/homing.h"
#include "enemies/habits/hop_pattern.h"
#include "enemies/habits/vine_climbing.h"
#include "enemies/protocols/nimbrelenemyparent.h"
#include "platform/engine/catalogue.h"

namespace game {

namespace {

// Walkers

enum class at_ledges { walks_off, turns };
// It decides in create() between a top of one cell and the wide one with the long pull.
enum class build { small, big };

// Base of the walkers here. A subclass that overrides create() or step() loses the top or the
// ledge habit unless it calls this version.
class quobbet : public nimbrelenemyparent {
public:
    explicit quobbet(at_ledges habit = at_ledges::walks_off, build size = build::small) : habit_(habit), size_(size) {}

protected:
    void create() override {
        size_ == build::big ? add_heavy_top() : add_top();
        start_as_walker();
    }

    void step() override {
        // The common step comes first, so that the ledge check sees the position and speed it
        // leaves.
        enemyparent::step();
        if (habit_ == at_ledges::turns) ledgeturn();
    }

private:
    at_ledges habit_;
    build size_;
};

class bombguy final : public quobbet {
public:
    // Set here because create() is inherited from quobbet, which does not touch hardness.
    bombguy() { hardness = armour::shotproof; }

private:
    // Replaces the usual change into a vegenemy. The bomb takes over the facing, and the walker
    // then removes itself so that only the carried one is left.
    void pulledout(tovan& hero) override {
        hand_over(hero, kind::bombguyup).xscale = direct;
        destroy();
    }
};

// It blows up on a wall or floor through fragile_load, or on an enemy through hit_enemy().
class bombguyup final : public fragile_load {
    void create() override {
        frame_speed = enemyparent::walking_pace;
        yscale = -1;
    }

    void strike() override { become(kind::explosion); }

    void hit_enemy(enemy& victim) override {
        // While it is carried it passes enemies without going off, and an enemy that is not
        // vulnerable does not set it off either.
        if (!held && victim.vulnerable()) strike();
    }
};

/// Slides after the player.
class krimbel final : public quobbet {
    // Stays false until wake(), so before that it moves without homing.
    bool chargenow = false;

    void wake() override { chargenow = true; }

    // Does not call quobbet::step(), so the ledge habit plays no part. The animation follows the
    // speed: 1.5 pixels per step gives 0.5 frames, and at rest the picture stands still.
    void step() override {
        walk_and_rebound(*this);
        if (chargenow) home_on_player(*this);
        frame_speed = speed() / 3;
    }
};

// Kettles

constexpr int first_pellet_steps = 150;
constexpr double pellet_speed = 1.5;  // pixels per step

// The pellet starts 10 pixels below the kettle's y and flies the way it faces: with direct at -1
// its speed is -1.5.
void spit_pellet(const enemy& kettle) {
    kettle.spawn(kind::tulvikball, kettle.x, kettle.y + 10).hspeed = pellet_speed * kettle.direct;
}

class tulvikball final : public passing_hazard {};

/// Walks, and now and then stops to spit.
class tulvik final : public quobbet {
public:
    using quobbet::quobbet;

private:
    static constexpr int half_stop_steps = 15;

    // The three timers form a ring in which each handler sets the next, so one is pending at a
    // time. A round takes 150 + 15 + 15 = 180 steps, the same as pellet_steps in tulvik_g.
    timer stops{this, &tulvik::halt_to_spit};
    timer spits{this, &tulvik::spit};
    timer goes_on{this, &tulvik::walk_on};

    void create() override {
        quobbet::create();
        stops.set(first_pellet_steps);
    }

    void halt_to_spit() {
        hspeed = frame_speed = 0;
        spits.set(half_stop_steps);
    }

    void spit() {
        spit_pellet(*this);
        goes_on.set(half_stop_steps);
    }

    void walk_on() {
        // The halt has set hspeed to 0, so the way to go on comes from direct.
        hspeed = walking_speed * direct;
        frame_speed = walking_pace;
        stops.set(first_pellet_steps);
    }
};

// Hoppers

/// Hops in the hop pattern, on the spot or as it walks. (A `hopper` moves only by hopping.)
class pattern_hopper : public nimbrelenemyparent {
protected:
    void create() override {
        add_top();
        next_hop.set(hop_pattern::first_wait);
    }

private:
    // Keeps its place in the pattern between hops; each take-off asks it for the next speed.
    hop_pattern hops;
    timer next_hop{this, &pattern_hopper::take_off};

    // The interval is counted from take-off to take-off, not from the landing.
    void take_off() {
        hop(hops.next());
        next_hop.set(hop_pattern::steps_between);
    }
};

class dobrisk final : public pattern_hopper {
    void create() override {
        // Gives it the top and the first hop; start_as_walker() only adds the walking.
        pattern_hopper::create();
        start_as_walker();
    }
};

/// Hops on the spot and watches the player.
class zimpet : public pattern_hopper {
    // Frame 1 is set on the way up and stays through the fall, until it stands again. The ground
    // check comes last, so it wins if both hold.
    void step() override {
        enemyparent::step();
        if (vspeed < 0) frame = 1;
        if (standing()) frame = 0;
        face_player(*this);
    }
};

class tulvik_g final : public zimpet {
    static constexpr int pellet_steps = 180;
    timer spits{this, &tulvik_g::spit};

    void create() override {
        // zimpet has no create() of its own, so this reaches past it to the hopper's.
        pattern_hopper::create();
        spits.set(first_pellet_steps);
    }

    void spit() {
        spit_pellet(*this);
        spits.set(pellet_steps);
    }
};

// The climber and the stack

/// A lift on a vine.
class redclemvar final : public nimbrelenemyparent {
    void create() override {
        add_top();
        frame_speed = walking_pace;
        climb_up(*this);
    }

    void step() override {
        // The vine's end is tried first, and if it turned there the rider is not checked in that
        // step. The check matters only on the way up, when vspeed is negative.
        if (!turn_at_vine_end(*this) && vspeed < 0 && would_crush_rider()) slide_down(*this);
    }

    // Looks for the player in the 4 pixels above its top, then for a solid in the one pixel row
    // above his head. Without a rider the answer is false and the second look is skipped.
    bool would_crush_rider() const {
        const tovan* rider = player_in({left(), top() - 4, right(), top()});
        return rider && meets({rider->left(), rider->top() - 1, rider->right(), rider->top()}, kind::solid);
    }

    void draw() override { draw_climber(*this); }
};

/// Only the head of the stack has a top.
class zumbrel_green final : public cactus_segment<nimbrelenemyparent> {
    // Whether a segment is the head is asked anew each step, so one that becomes the head later
    // gets its top then.
    void step() override {
        if (!is_head()) {
            mytop.destroy();
        } else if (!mytop) {
            // Reached only while there is no top, so a head does not add another one each step.
            add_top();
        }
        // Runs before the speed is copied from below, so that the copy has the last word.
        cactus_segment::step();
        // Its own speed is what carries the player.
        if (const enemy* below = segment_below()) hspeed = below->hspeed;
    }

    // Keeps its own picture as a vegenemy, with the animation stopped.
    void pulledout(tovan& hero) override { hand_itself_over(hero, kind::vegenemy).frame_speed = 0; }
};

}  // namespace

void add_pull_ups(catalogue& kinds) {
    // Takes the registration whatever its class, which is why the parameter is auto, and gives
    // each creature the same two parent kinds.
    const auto sleeper = [](auto kind, sprite_id picture) {
        kind.sprite(picture).counts_as(kind::nimbrelenemyparent, kind::deactenemyparent);
    };

    sleeper(kinds.add<quobbet>(kind::quobbet), spr_quobbet);
    sleeper(kinds.add<quobbet>(kind::quobbet_b, at_ledges::turns), spr_quobbet_b);
    sleeper(kinds.add<quobbet>(kind::quobbetbig, at_ledges::walks_off, build::big), spr_quobbetbig);
    sleeper(kinds.add<quobbet>(kind::quobbetbig_b, at_ledges::turns, build::big), spr_quobbetbig_b);
    sleeper(kinds.add<bombguy>(kind::bombguy), spr_bombguy);
    sleeper(kinds.add<krimbel>(kind::krimbel), spr_krimbel);
    sleeper(kinds.add<tulvik>(kind::tulvik), spr_tulvik);
    sleeper(kinds.add<tulvik>(kind::tulvik_b, at_ledges::turns), spr_tulvik_b);
    sleeper(kinds.add<tulvik_g>(kind::tulvik_g), spr_tulvik_g);
    sleeper(kinds.add<zimpet>(kind::zimpet), spr_zimpet);
    sleeper(kinds.add<dobrisk>(kind::dobrisk), spr_dobrisk);
    sleeper(kinds.add<redclemvar>(kind::redclemvar), spr_redclemvar);
    sleeper(kinds.add<zumbrel_green>(kind::zumbrel_green), spr_zumbrel_green);

    // The pellet and the lit bomb bypass the helper, since they are not creatures to ride or pull.
    kinds.add<tulvikball>(kind::tulvikball).sprite(spr_tulvikball).depth(1);
    kinds.add<bombguyup>(kind::bombguyup).sprite(spr_bombguyup).depth(-4).counts_as(kind::carryparent);
}

}  // namespace game
