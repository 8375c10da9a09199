// A snake of standing blocks: its head lays them and its tail takes them up.

#include "core/physics/markers.h"
#include "level/platforms/platform.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/level/platforms.h"

namespace game {

namespace {

/// The head or the tail. It turns as soon as it noses into a marker, so markers lie one cell beyond the corners.
class train_end : public platform {
public:
    void snap_to_grid() { move_to(std::round(x / cell) * cell, std::round(y / cell) * cell); }

protected:
    void create() override { set_motion(1, 0); }

    void end_step() override {
        if (const auto way = marked_direction(*this, bounds())) {
            set_direction(*way);
            snap_to_grid();
        }
        // It slides through the train's own blocks, and must not pull him into the one he stands on.
        tovan* rider = riding::rider_of(*this);
        if (rider && !meets(row(top() - 1, rider->left(), rider->right()), kind::blocktrain_middle)) {
            riding::snap(*this, *rider);
        }
    }
};

class blocktrain_front final : public train_end {
public:
    handle<train_end> myback;

private:
    static constexpr double steps_per_block = 15;  // at speed 1; the snap makes up the last pixel

    timer lays{this, &blocktrain_front::lay_block};
    touch meets_speed{this, kind::speedmarker, &blocktrain_front::take_speed};
    touch meets_stop{this, kind::stopmarker, &blocktrain_front::arrive};

    void create() override {
        train_end::create();
        spawn(kind::blocktrain_middle, x, y);
        plan_next_block();
    }

    void end_step() override {
        train_end::end_step();
        riding::push(*this);
    }

    void plan_next_block() {
        if (speed() != 0) lays.set(steps_per_block / speed());
    }

    void lay_block() {
        snap_to_grid();
        spawn(kind::blocktrain_middle, x, y);
        if (myback) {
            myback->snap_to_grid();
            spawn(kind::blocktrain_killer, myback->x, myback->y);
        }
        if (!outside_view()) play(snd_engine);
        plan_next_block();
    }

    void set_train_speed(double wanted) {
        set_speed(wanted);
        if (myback) myback->set_speed(wanted);
        snap_to_grid();
    }

    void take_speed(speedmarker& marker) {
        if (marker.setspeed == speed()) return;
        set_train_speed(marker.setspeed);
        plan_next_block();
    }

    void arrive() { set_train_speed(0); }
};

class blocktrain_killer final : public actor {
    timer expires{this, &blocktrain_killer::expire};
    touch meets_block{this, kind::blocktrain_middle, &blocktrain_killer::take_up};

    void create() override { expires.set(2); }
    void take_up(instance& block) { block.destroy(); }
    void expire() { destroy(); }
};

/// The train at rest: its last block, which unfolds the others to its right when it is stepped on.
class blocktrain final : public platform {
    static constexpr int blocks = 8;

    void step() override {
        if (!player_in({left(), top() - 2, right(), top() + 4})) return;
        auto& myfront = spawn(kind_of<blocktrain_front>{kind::blocktrain_front}, x + (blocks - 1) * cell, y);
        for (int block = 1; block < blocks - 1; ++block) spawn(kind::blocktrain_middle, x + block * cell, y);
        myfront.myback = become(kind_of<train_end>{kind::blocktrain_back});
    }
};

}  // namespace

void add_blocktrain(catalogue& kinds) {
    constexpr int over_the_middle = -1;
    kinds.add<blocktrain>(kind::blocktrain).sprite(spr_blocktrain).counts_as(kind::solid);
    kinds.add<blocktrain_front>(kind::blocktrain_front)
        .sprite(spr_blocktrain_front)
        .depth(over_the_middle)
        .counts_as(kind::solid);
    kinds.add<train_end>(kind::blocktrain_back)
        .sprite(spr_blocktrain_middle)
        .depth(over_the_middle)
        .counts_as(kind::solid);
    kinds.add(kind::blocktrain_middle).sprite(spr_blocktrain_middle).counts_as(kind::solid);
    kinds.add<blocktrain_killer>(kind::blocktrain_killer).sprite(spr_blocktrain_middle).invisible();
}

}  // namespace game
