// Plants that live in pipes: those that come out to bite, those that spit fire, and the one that jumps.

#include <array>

#include "core/protocols/plain_hazard.h"
#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/molvets.h"

namespace game {

namespace {

constexpr int in_pipe_depth = 12;

/// Which way a pipe opens. Points and boxes are relative to the plant's position.
struct opening {
    point outward;
    box too_close;  ///< a player here keeps a shy plant in
    point smoke;
    point mouth;
    // Indexed by angle / 90 in whole numbers, so 45 gives 0 and 315 gives 3. Each entry is the
    // picture with the mouth shut, and the next picture has it open.
    std::array<int, 4> aiming_frames;  ///< for 45, 135, 225 and 315 degrees
};

// The box runs left, top, right, bottom, with y growing downward. For a plant at (100, 200) it
// spans 68 to 132 across and 136 to 232 down.
constexpr opening upward{{0, -1}, {-32, -64, 32, 32}, {-8, 0}, {0, -1}, {0, 2, 4, 6}};
constexpr opening downward{{0, 1}, {-32, 0, 32, 96}, {-8, 16}, {0, 17}, {6, 4, 2, 0}};
constexpr opening rightward{{1, 0}, {0, -32, 96, 32}, {16, -8}, {25, -8}, {2, 4, 6, 0}};
constexpr opening leftward{{-1, 0}, {-64, -32, 32, 32}, {0, -8}, {7, -8}, {4, 2, 0, 6}};

/// A short plant's head is nearer to the pipe.
constexpr opening with_smoke_at(opening pipe, point smoke) {
    pipe.smoke = smoke;
    return pipe;
}

enum class temper { shy, bold };

/// Nothing touches it while it is hidden. It moves by its timers alone.
class pipe_plant : public enemyparent {
public:
    pipe_plant(const opening& opens, temper its_temper) : pipe(opens), mood(its_temper) {}

protected:
    // Without a player even a bold plant stays in. The box is shifted to the plant's whole-pixel
    // position, and while the plant is hidden that is its start.
    bool dares_come_out() const {
        return player() && (mood == temper::bold || !player_in(pipe.too_close.shifted(pixel(x), pixel(y))));
    }

    void come_out(double speed_out) {
        hardness = armour::none;
        stomp = landing::spiky;
        move_outward(speed_out);
    }

    void move_outward(double speed_out) {
        hspeed = speed_out * pipe.outward.x;
        vspeed = speed_out * pipe.outward.y;
    }

    // The way back need not end exactly at the start, so it is put there outright, and no error
    // adds up over the rounds. Both contact settings are undone by come_out, so a plant that moved
    // out without it would stay untouchable.
    void hide() {
        halt();
        move_to(xstart, ystart);
        hardness = armour::intangible;
        stomp = landing::no_contact;
    }

    // This has to be a copy: with_smoke_at hands add_pipe_plants temporaries, which are gone after
    // their statement.
    const opening pipe;

private:
    const temper mood;

    // Empty on purpose of the timers: the walker's step would add gravity and turn the plant at
    // the walls of its pipe.
    void step() override {}

    // Leaves a puff of smoke instead of the tumbling picture of enemyparent. The check keeps a
    // second blow in the same step from making a second puff.
    void killed() override {
        if (destroyed()) return;
        spawn(kind::smoke, x + pipe.smoke.x, y + pipe.smoke.y);
        destroy();
    }
};

struct cycle {
    int hidden_steps, out_steps;
};

class molvetplant : public pipe_plant {
public:
    molvetplant(const opening& opens, temper its_temper, cycle its_cycle = {100, 100})
        : pipe_plant(opens, its_temper), timing(its_cycle) {}

protected:
    void create() override {
        frame_speed = walking_pace;
        rest();
    }

    // The fully_out timer holds a pointer to this virtual method, and a call through it still
    // reaches an override, which is how firemolvet adds its shots. An override must call this one,
    // or the plant never withdraws.
    virtual void stand_out() {
        halt();
        withdraws.set(timing.out_steps);
    }

private:
    static constexpr double growing_speed = 0.75;  // pixels per step
    static constexpr int growing_steps = 43;

    // A round takes the hidden steps, 43 to grow, the steps outside and 43 to withdraw: 100 + 43 +
    // 100 + 43 = 286 by default. Growing covers 43 * 0.75 = 32.25 pixels.
    const cycle timing;
    timer rested{this, &molvetplant::try_coming_out};
    timer fully_out{this, &molvetplant::stand_out};
    timer withdraws{this, &molvetplant::withdraw};
    timer fully_in{this, &molvetplant::rest};

    void rest() {
        hide();
        rested.set(timing.hidden_steps);
    }

    void try_coming_out() {
        // A shy plant asks again on the next step, so it comes out as soon as the player leaves
        // the box.
        if (!dares_come_out()) return rested.set(1);
        come_out(growing_speed);
        fully_out.set(growing_steps);
    }

    void withdraw() {
        // It can still bite and be killed on the way in, since only hide changes its contact
        // settings.
        move_outward(-growing_speed);
        fully_in.set(growing_steps);
    }
};

/// Spits twice each time it is out, along the diagonal toward the player. Its `direct` is that angle.
class firemolvet final : public molvetplant {
public:
    explicit firemolvet(const opening& opens) : molvetplant(opens, temper::shy, {140, 130}) {}

private:
    // The shots fall 60 and 120 steps after it stands out, and it withdraws after 130. With
    // out_steps below 120 the second shot would come from a plant on its way in.
    static constexpr int steps_per_shot = 60;
    static constexpr double fire_speed = 1;  // pixels per step

    handle<> fire;
    timer first_shot{this, &firemolvet::spit};
    timer second_shot{this, &firemolvet::spit};

    void create() override {
        molvetplant::create();
        // This comes after the base create, which sets a walking pace; step picks the frame
        // itself.
        frame_speed = 0;
        direct = 135;
    }

    void step() override {
        // A player level with the plant counts as above it, and one straight over it as to the
        // left, which gives 135. With no player the last angle stands.
        if (const tovan* hero = player()) {
            const bool below = hero->y > y;
            direct = hero->x > x ? (below ? 315 : 45) : (below ? 225 : 135);
        }
        // The mouth stays open while the latest fire still overlaps the plant. For an upward plant
        // aiming at 225 the frame is 4, or 5 with the mouth open.
        const bool mouth_open = fire && overlaps(*fire);
        frame = pipe.aiming_frames[direct / 90] + mouth_open;
    }

    void stand_out() override {
        molvetplant::stand_out();
        first_shot.set(steps_per_shot);
        second_shot.set(2 * steps_per_shot);
    }

    void spit() {
        fire = spawn(kind::plantfire, x + pipe.mouth.x, y + pipe.mouth.y);
        fire->set_motion(fire_speed, direct);
    }
};

class plantfire final : public passing_hazard {
    static constexpr int steps_in_mouth = 8;
    timer leaves_mouth{this, &plantfire::come_to_front};

    void create() override {
        frame_speed = 0.15;
        // At a fire_speed of 1 it has gone 8 pixels by then. Until that moment it keeps its
        // registered depth of 11, one less than the plant's 12.
        leaves_mouth.set(steps_in_mouth);
    }

    void come_to_front() { depth = 0; }

    void hurt(tovan& hero) override {
        hero.takehit();
        destroy();
    }
};

/// Shoots out of its pipe and sinks back on whirling leaves.
class jumpmolvet final : public pipe_plant {
public:
    explicit jumpmolvet(temper its_temper) : pipe_plant(upward, its_temper) {}

private:
    // Both ways must cover the same distance, 3 * 40 = 120 up and 1 * 120 = 120 down, or hide
    // would make it jump the rest of the way home.
    static constexpr double rising_speed = 3, sinking_speed = 1;  // pixels per step
    static constexpr int hidden_steps = 80, rising_steps = 40, sinking_steps = 120;

    timer rested{this, &jumpmolvet::try_jump};
    timer at_the_top{this, &jumpmolvet::sink};
    timer back_home{this, &jumpmolvet::rest};

    void create() override { rest(); }

    void rest() {
        hide();
        frame = frame_speed = 0;
        rested.set(hidden_steps);
    }

    void try_jump() {
        // A refusal leads through rest, so the next try comes about 81 steps later, not on the
        // next step as with molvetplant.
        if (!dares_come_out()) return back_home.set(1);
        come_out(rising_speed);
        at_the_top.set(rising_steps);
    }

    void sink() {
        move_outward(-sinking_speed);
        frame_speed = walking_pace;
        back_home.set(sinking_steps);
    }
};

}  // namespace

void add_pipe_plants(catalogue& kinds) {
    const auto biting = [&](kind_id kind, sprite_id picture, const opening& pipe, temper mood) {
        kinds.add<molvetplant>(kind, pipe, mood).sprite(picture).depth(in_pipe_depth).counts_as(kind::deactenemyparent);
    };
    biting(kind::molvetplant, spr_molvetplant, upward, temper::shy);
    biting(kind::molvetplant_down, spr_molvetplant_down, downward, temper::shy);
    biting(kind::molvetplant_right, spr_molvetplant_right, rightward, temper::shy);
    biting(kind::molvetplant_left, spr_molvetplant_left, leftward, temper::shy);
    biting(kind::molvetplant_red, spr_molvetplant_red, upward, temper::bold);
    biting(kind::molvetplant_down_red, spr_molvetplant_down_red, downward, temper::bold);
    biting(kind::molvetplant_right_red, spr_molvetplant_right_red, rightward, temper::bold);
    biting(kind::molvetplant_left_red, spr_molvetplant_left_red, leftward, temper::bold);
    biting(kind::molvetplant_short, spr_molvetplant_short, with_smoke_at(upward, {-8, 7}), temper::shy);
    biting(kind::molvetplant_down_short, spr_molvetplant_down_short, with_smoke_at(downward, {-8, 9}), temper::shy);

    const auto spitting = [&](kind_id kind, sprite_id picture, const opening& pipe) {
        kinds.add<firemolvet>(kind, pipe).sprite(picture).depth(in_pipe_depth).counts_as(kind::deactenemyparent);
    };
    spitting(kind::firemolvet, spr_firemolvet, upward);
    spitting(kind::firemolvet_down, spr_firemolvet_down, downward);
    spitting(kind::firemolvet_right, spr_firemolvet_right, rightward);
    spitting(kind::firemolvet_left, spr_firemolvet_left, leftward);
    kinds.add<plantfire>(kind::plantfire).sprite(spr_plantfire).depth(in_pipe_depth - 1);

    // These never sleep, or one that jumped out of the top of the view would stay up there.
    const auto jumping = [&](kind_id kind, sprite_id picture, temper mood) {
        kinds.add<jumpmolvet>(kind, mood).sprite(picture).depth(in_pipe_depth).counts_as(kind::enemyparent);
    };
    jumping(kind::jumpmolvet, spr_jumpmolvet, temper::shy);
    jumping(kind::jumpmolvet_red, spr_jumpmolvet_red, temper::bold);
}

}  // namespace game
