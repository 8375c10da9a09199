// A flying kettle that follows the player, spits its tail of flames at him one by one, and then boils over.

#include "core/protocols/plain_hazard.h"
#include "enemies/biters/biter.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/biters.h"

namespace game {

namespace {

constexpr double flight_speed = 1;  // pixels per step
constexpr double largest_turn = 8;  // degrees per step

class firebruntel_tail final : public plain_hazard {
public:
    handle<> parent;  ///< the kettle, or the flame ahead

private:
    int direct = -1;

    void create() override { frame_speed = 0.3; }
    void draw() override { draw_facing(direct); }

    /// While any flame is near the view, all that is ahead of it stays awake.
    void begin_step() override {
        // Wakes the one ahead and calls its begin_step() in turn, up to the kettle, which is no
        // flame and so ends the chain of calls.
        instance* ahead = parent.wake();
        if (auto* flame = ahead ? ahead->as<firebruntel_tail>() : nullptr) flame->begin_step();
    }

    void step() override {
        // It waits while it still covers the one ahead, which strings the flames out behind the
        // kettle.
        if (!parent || overlaps(*parent)) return set_speed(0);
        const double heading = direction_to(position(), {parent->x + 8, parent->y});
        // From rest it sets off straight at its goal; once moving it turns by at most 8 degrees a
        // step, so turning right round takes 23.
        if (speed() == 0) set_motion(flight_speed, heading);
        turn_towards_direction(heading, largest_turn);
        const auto* flame = parent->as<firebruntel_tail>();
        // Facing passes down the tail, from the kettle to the first flame and on from flame to
        // flame.
        direct = flame ? flame->direct : parent->as<enemy>()->direct;
    }
};

// Flies for 200 steps, aims for 10, spits and recoils for 30. Each spit costs a flame, so the
// fifth aim finds none left, and it flashes and explodes roughly 1230 steps after it was made.
class firebruntel final : public biter {
    static constexpr int flight_steps = 200, aim_steps = 10, recoil_steps = 30, flash_steps = 60;
    static constexpr int flying_frame = 0, stopped_frame = 1, spitting_frame = 2;

    std::array<handle<>, 4> mytail;
    // Flames left: those at indexes below this are still unspent.
    int mytails = mytail.size();
    timer sets_off{this, &firebruntel::fly};
    timer flight_ends{this, &firebruntel::take_aim};
    timer aimed{this, &firebruntel::spit};
    timer boils_over{this, &firebruntel::explode};

    void create() override {
        hardness = armour::shotproof;
        handle<> ahead = *this;
        for (handle<>& flame : mytail) {
            flame = spawn(kind::firebruntel_tail, x + 8, y);
            // The exchange gives this flame the one before it, and makes it the one ahead for the
            // next. The first gets the kettle.
            flame->as<firebruntel_tail>()->parent = std::exchange(ahead, flame);
        }
        sets_off.set(2);
    }

    void begin_step() override {
        for (const handle<>& flame : mytail) flame.wake();
    }

    void on_destroy() override {
        for (const handle<>& flame : mytail) flame.destroy();
    }

    // Without a player it keeps its present heading.
    double heading_to_player() const { return player() ? direction_to(position(), player()->position()) : direction(); }

    void step() override {
        turn_towards_direction(heading_to_player(), largest_turn);
        watch_player();
    }

    void fly() {
        set_motion(flight_speed, heading_to_player());
        if (mytails == 0) frame = flying_frame;
        flight_ends.set(flight_steps);
    }

    void take_aim() {
        set_speed(0);
        if (mytails > 0) frame = stopped_frame;
        aimed.set(aim_steps);
    }

    void spit() {
        if (mytails == 0) return flash();
        frame = spitting_frame;
        instance& fire = spawn(kind::hulgat_fire, x + 8, y);
        fire.set_sprite(spr_firebruntel_fire);
        fire.set_speed(flight_speed);
        // Takes the last flame, which no other follows.
        mytail[--mytails].destroy();
        sets_off.set(recoil_steps);
    }

    void flash() {
        set_sprite(spr_firebruntel_flash);
        frame_speed = 0.3;
        boils_over.set(flash_steps);
    }

    void explode() { become(kind::explosion); }
    void stompedon() override { killed(); }

    void killed() override {
        if (destroyed()) return;
        biter::killed();
        // Only the flames that are left fall as parts; with none, there is nothing to shed.
        if (mytails > 0) shed_parts(spr_firebruntel_tail, mytails, x + 8).killxscale = direct;
    }
};

}  // namespace

void add_firebruntel(catalogue& kinds) {
    kinds.add<firebruntel>(kind::firebruntel).sprite(spr_firebruntel).depth(-1).counts_as(kind::deactenemyparent);
    kinds.add<firebruntel_tail>(kind::firebruntel_tail).sprite(spr_firebruntel_tail).counts_as(kind::deactivation);
}

}  // namespace game
