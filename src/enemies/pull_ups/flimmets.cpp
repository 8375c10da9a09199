// The prickly neighbours of the creatures that can be pulled up: thistles that cough embers, and a walking burr.

#include "names/sprites/enemies/flimmets.h"

#include "core/protocols/plain_hazard.h"
#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

// The value reaches flimmet through its constructor. With sideways, cough() gives the ember a
// horizontal speed; with upward it leaves the speed that the ember was spawned with.
enum class aim { upward, sideways };

// Two timers that set themselves again drive it: one flips the idle frames, the other runs the
// volleys. They share only the frame.
class flimmet : public enemyparent {
public:
    explicit flimmet(aim embers) : embers_(embers) { stomp = landing::spiky; }

protected:
    void create() override {
        sways.set(sway_steps);
        // The random part keeps neighbours from coughing in unison: the first ember comes after at
        // least 32 and fewer than 96 steps.
        coughs.set(first_rest_steps + random().below(most_extra_first_rest));
    }

private:
    static constexpr int sway_steps = 7, cough_steps = 30;
    static constexpr int first_rest_steps = 32, most_extra_first_rest = 64;
    static constexpr int rest_steps = 16, most_extra_rest = 48;
    static constexpr double ember_across = 1;  // pixels per step
    static constexpr int coughing_frame = 2;

    aim embers_;
    // It is 0 between volleys and at most 2 within one.
    int fire = 0;  // embers of the present volley
    timer sways{this, &flimmet::sway};
    timer coughs{this, &flimmet::go_on_with_volley};

    void sway() {
        // The coughing frame is left alone, since 1 - 2 would give frame -1.
        if (frame != coughing_frame) frame = 1 - frame;
        sways.set(sway_steps);
    }

    // From 0 it coughs at once. After the first ember there is a one in four chance of a second,
    // and after a second the volley ends.
    void go_on_with_volley() {
        if (fire == 0 || (fire == 1 && random().one_in(4))) return cough();
        fire = 0;
        frame = 0;
        coughs.set(rest_steps + random().below(most_extra_rest));
    }

    void cough() {
        ++fire;
        frame = coughing_frame;
        instance& ember = spawn(kind::flimmetfire, x, y);
        // Without a player the ember gets no sideways speed. At exactly x + 8 he counts as being
        // on the left.
        if (const tovan* hero = player(); hero && embers_ == aim::sideways) {
            ember.hspeed = ember_across * (hero->x > x + 8 ? 1 : -1);
        }
        coughs.set(cough_steps);
    }
};

/// Shuffles after the player.
class flimmet_blue final : public flimmet {
public:
    flimmet_blue() : flimmet(aim::sideways) {}

private:
    static constexpr int first_look_steps = 50, look_steps = 48;
    timer looks{this, &flimmet_blue::follow_player};

    void create() override {
        // This override replaces the base create(), so without this call neither the swaying nor
        // the coughing would start.
        flimmet::create();
        wakes.set(steps_to_wake);
        looks.set(first_look_steps);
    }

    void follow_player() {
        // Without a player it keeps the speed it had, but the timer is set again either way, so it
        // goes on looking.
        if (player()) hspeed = walking_speed * side_of_player(x + 8);
        looks.set(look_steps);
    }
};

// Leaving drag aside, -4 against 0.1 per step takes 40 steps to the top, about 80 pixels up.
class flimmetfire final : public plain_hazard {
    static constexpr double lob = -4;                    // pixels per step
    static constexpr double weight = 0.1, drag = 0.005;  // pixels per step, per step

    void create() override {
        play(snd_vashrun);
        frame_speed = 0.3;
        vspeed = lob;
        gravity = weight;
        friction = drag;
    }

    void step() override {
        // Only the lower edge counts, so an ember that leaves by the top can still fall back into
        // view.
        if (y > view().y + view().height) destroy();
    }
};

class quisbo final : public facing_enemy {
    void create() override {
        hardness = armour::shotproof;
        stomp = landing::spiky;
        start_as_walker();
    }
};

}  // namespace

void add_flimmets(catalogue& kinds) {
    // Red and green are one class; the extra argument goes to the constructor and is their only
    // difference in behaviour.
    kinds.add<flimmet>(kind::flimmet_red, aim::sideways).sprite(spr_flimmet_red).counts_as(kind::deactenemyparent);
    kinds.add<flimmet>(kind::flimmet_green, aim::upward).sprite(spr_flimmet_green).counts_as(kind::deactenemyparent);
    kinds.add<flimmet_blue>(kind::flimmet_blue).sprite(spr_flimmet_blue).counts_as(kind::deactenemyparent);
    kinds.add<flimmetfire>(kind::flimmetfire).sprite(spr_flimmetfire).depth(-2);
    kinds.add<quisbo>(kind::quisbo).sprite(spr_quisbo).counts_as(kind::deactenemyparent);
}

}  // namespace game
