// Item blocks that are something else until they are hit: hidden, spiked or flying.

#include "core/items/item_table.h"
#include "core/physics/markers.h"
#include "core/physics/riding.h"
#include "level/blocks/item_blocks.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/level/item_blocks.h"

namespace game {

namespace {

class block_hidden final : public hidden_block {
public:
    int sprout = item::coin;

private:
    // The one item is passed as a list of length one, since `become_bumped_block` takes as many
    // items as the block holds.
    void reveal() override { become_bumped_block(*this, kind::block, {&sprout, 1}); }
};

class block_triple_hidden final : public hidden_block {
public:
    std::array<int, 3> sprout{item::coin, item::coin, item::coin};

private:
    void reveal() override { become_bumped_block(*this, kind::block_triple, sprout); }
};

/// Turns its one spiked face round and round. It can only be hit while the spikes are on top.
class block_spiked final : public actor {
public:
    int sprout = item::coin;

private:
    // `turn` adds one modulo four, so the order here sends the spikes clockwise. The values must
    // stay equal to the frame numbers, because `spikes` casts one to the other.
    enum class side { top, right, bottom, left };  // its frames
    static constexpr int upright_steps = 100, sideways_steps = 16;
    static constexpr double push_off = 1.5, toss = -4;  // pixels per step, given to one who stands on it as it turns

    timer turns{this, &block_spiked::turn};

    side spikes() const { return static_cast<side>(frame_index()); }

    void create() override { turns.set(upright_steps); }

    void turn() {
        frame = (frame_index() + 1) % 4;
        // The frame has already advanced, so the delay belongs to the side now shown. A full round
        // takes 100 + 16 + 100 + 16 = 232 steps.
        turns.set(spikes() == side::right || spikes() == side::left ? sideways_steps : upright_steps);
        // Looks in a strip 5 pixels high over the block, and throws off a player who stands there
        // at each turn, whichever side comes next. One who is merely jumping past is left alone.
        if (tovan* rider = player_in({left(), top() - 5, right(), top()}); rider && rider->on_ground()) {
            rider->hspeed = push_off;
            rider->vspeed = toss;
        }
    }

    void step() override {
        if (spikes() == side::top && struck_from_below(*this)) {
            become_bumped_block(*this, kind::block, {&sprout, 1});
            // The block has been replaced, so the sting must not be tested in this step.
            return;
        }
        // The shoe helps against spikes underfoot only; those on the other three sides still hurt
        // its wearer.
        const bool shod = spikes() == side::top && shared().dunmo == mount::shoe;
        if (tovan* hero = player_in(sting()); hero && !shod) hero->takehit();
    }

    // A strip one pixel outside the spiked face and one pixel short at either end, so that
    // touching a neighbouring face at the corner does not hurt. For a block from 100 to 115 across
    // with its top at 50, the upper strip is at 49, from 101 to 114.
    box sting() const {
        switch (spikes()) {
            case side::top: return row(top() - 1, left() + 1, right() - 1);
            case side::right: return column(right() + 1, top() + 1, bottom() - 1);
            case side::bottom: return row(bottom() + 1, left() + 1, right() - 1);
            case side::left: return column(left() - 1, top() + 1, bottom() - 1);
        }
        return {};
    }
};

/// Flies like a platform, and stays wherever it is hit.
class block_winged final : public actor {
public:
    int sprout = item::coin;

private:
    path_movement path;

    void create() override {
        frame_speed = usual_pace;
        path.start(*this);
    }

    void step() override {
        if (struck_from_below(*this))
            become_bumped_block(*this, kind::block, {&sprout, 1}).set_sprite(spr_qblock_winged);
    }

    void end_step() override {
        // The path sets the course first, and riders are dealt with after it.
        path.steer(*this);
        riding::snap_carry_and_push(*this);
    }
};

// Each class needs a public `sprout`. Its type is deduced, so a single item and an array of three
// both fit.
template <class Class>
kind_builder<Class> add_disguised(catalogue& kinds, kind_id kind, sprite_id picture) {
    return kinds.add<Class>(kind).sprite(picture).setting("sprout", &Class::sprout);
}

}  // namespace

void add_disguised_blocks(catalogue& kinds) {
    // The hidden pair is not registered as solid, so the player can pass through until `reveal`
    // puts a bumped block there. The other two are solid from the start.
    add_disguised<block_hidden>(kinds, kind::block_hidden, spr_qblock).invisible();
    add_disguised<block_triple_hidden>(kinds, kind::block_triple_hidden, spr_block_triple).invisible();
    add_disguised<block_spiked>(kinds, kind::block_spiked, spr_block_spiked).counts_as(kind::solid);
    add_disguised<block_winged>(kinds, kind::block_winged, spr_block_winged).counts_as(kind::solid);
}

}  // namespace game
