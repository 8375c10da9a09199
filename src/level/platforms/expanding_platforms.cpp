// A hub from which four blocks slide out and back.

#include "level/platforms/platform.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/level/platforms.h"

namespace game {

namespace {

/// Only the outer blocks, which move a whole pixel a step, lift and push the player.
class expandplatblock final : public platform {
    void end_step() override {
        tovan* rider = riding::rider_of(*this);
        if (rider && vspeed == std::round(vspeed)) riding::snap(*this, *rider);
        if (std::abs(hspeed) == 1) riding::push(*this);
    }
};

constexpr point across{1, 0}, upright{0, 1};

class expandplatform final : public platform {
public:
    /// It spreads along the two axes by turns.
    expandplatform(point first_axis, point second_axis) : axis(first_axis), next_axis(second_axis) {}

private:
    static constexpr int rest_steps = 60, slide_steps = 32;
    static constexpr std::array<double, 4> reaches{16, -16, 32, -32};  // pixels

    point axis, next_axis;
    bool spread = false;  // or spreading
    std::array<owned<>, 4> myblocks{{{this}, {this}, {this}, {this}}};
    timer rest_ends{this, &expandplatform::slide};
    timer slide_ends{this, &expandplatform::settle};

    void create() override {
        for (owned<>& block : myblocks) block = spawn(kind::expandplatblock, x, y);
        rest_ends.set(rest_steps);
    }

    /// Puts every block that share of its reach out, to cover `travel` times its reach in one slide.
    void arrange(double share, double travel) {
        for (std::size_t i = 0; i < reaches.size(); ++i) {
            instance* block = myblocks[i].get();
            if (!block) continue;
            const point reach{axis.x * reaches[i], axis.y * reaches[i]};
            block->move_to(x + reach.x * share, y + reach.y * share);
            block->hspeed = reach.x * travel / slide_steps;
            block->vspeed = reach.y * travel / slide_steps;
        }
    }

    void slide() {
        spread ? arrange(1, -1) : arrange(0, 1);
        spread = !spread;
        slide_ends.set(slide_steps);
    }

    void settle() {
        arrange(spread ? 1 : 0, 0);
        if (!spread) std::swap(axis, next_axis);
        rest_ends.set(rest_steps);
    }
};

}  // namespace

void add_expanding_platforms(catalogue& kinds) {
    constexpr int behind_the_hub = 1;
    kinds.add<expandplatform>(kind::expandplatform_h, across, across)
        .sprite(spr_expandplatform_h)
        .counts_as(kind::solid);
    kinds.add<expandplatform>(kind::expandplatform_v, upright, upright)
        .sprite(spr_expandplatform_v)
        .counts_as(kind::solid);
    kinds.add<expandplatform>(kind::expandplatform_hv, across, upright)
        .sprite(spr_expandplatform_hv)
        .counts_as(kind::solid);
    kinds.add<expandplatblock>(kind::expandplatblock)
        .sprite(spr_expandplatblock)
        .depth(behind_the_hub)
        .counts_as(kind::solid);
}

}  // namespace game
