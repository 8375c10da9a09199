// Burners, and the jets of flame that they light. None of them sleeps, so a row of burners keeps its beat.

#include "names/sprites/enemies/burners.h"

#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

// Lights jets of flame on a fixed beat, each of which then lives by itself. A burner only spawns
// its flame and sets its timer again. The jet changes its picture in animation_end(), while its
// fuel timer merely marks that the end is due, so the burning picture runs to its last frame
// before the flame goes out.
class burner final : public actor {
public:
    explicit burner(kind_id flame) : flame_(flame) {}

private:
    static constexpr int first_wait = 100, steps_between = 200;

    kind_id flame_;
    timer lights{this, &burner::light};

    void create() override { lights.set(first_wait); }

    void light() {
        spawn(flame_, x, y);
        lights.set(steps_between);
    }
};

class jet final : public enemyparent {
public:
    jet(sprite_id start, sprite_id burning) : start_(start), burning_(burning) {}

private:
    // Counted from the spawning, ignition included. It must stay well below the 200 steps between
    // lightings, or jets from one burner would overlap.
    static constexpr int fuel_steps = 100;

    enum class phase { igniting, burning, out_of_fuel, going_out };
    phase ready = phase::igniting;
    sprite_id start_, burning_;
    timer fuel_ends{this, &jet::run_dry};

    void create() override {
        hardness = armour::immune;
        stomp = landing::unstompable;
        frame_speed = 0.5;
        fuel_ends.set(fuel_steps);
    }

    // Empty so that enemyparent's own step does not run.
    void step() override {}
    void run_dry() { ready = phase::out_of_fuel; }
    // The start picture serves twice, for the lighting and for the going out.
    void toggleflame() { set_sprite(sprite() == burning_ ? start_ : burning_); }

    void animation_end() override {
        switch (ready) {
            case phase::igniting:
                ready = phase::burning;
                toggleflame();
                play(snd_flames);
                break;
            case phase::burning: break;
            case phase::out_of_fuel:
                ready = phase::going_out;
                toggleflame();
                break;
            case phase::going_out: destroy(); break;
        }
    }
};

struct burner_row {
    kind_id nozzle, flame;
    sprite_id nozzle_picture, start, burning;
};

constexpr burner_row burners[] = {
    {kind::engine, kind::engines, spr_burner_left, spr_engine_start, spr_engine},
    {kind::engine2, kind::engines2, spr_burner_right, spr_engine2_start, spr_engine2},
    {kind::vengine, kind::vengines, spr_burner_up, spr_vengine_start, spr_vengine},
    {kind::vengine2, kind::vengines2, spr_burner_down, spr_vengine2_start, spr_vengine2},
};

}  // namespace

void add_burners(catalogue& kinds) {
    for (const burner_row& each : burners) {
        kinds.add<burner>(each.nozzle, each.flame).sprite(each.nozzle_picture).depth(4);
        auto flame = kinds.add<jet>(each.flame, each.start, each.burning).sprite(each.start);
        // The first flame is the parent kind of the other three, so a test for `engines` takes in
        // all four jets.
        each.flame == kind::engines ? flame.counts_as(kind::enemyparent) : flame.counts_as(kind::engines);
    }
}

}  // namespace game
