// The blocks that give something when they are bumped.

#include "level/blocks/item_blocks.h"

#include "core/items/item_table.h"
#include "core/items/powerupsprout.h"
#include "core/protocols/message_window.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/level/item_blocks.h"

namespace game {

namespace {

constexpr int cell = 16;              // pixels
constexpr double gleam_speed = 0.15;  // frames per step
constexpr int empty_frame = 1;        // of the blocks that are larger than a cell

/// A block whose gem catches the light.
template <class Base>
class gleaming : public Base {
public:
    gleaming() { this->frame_speed = gleam_speed; }
};

class block final : public gleaming<item_block> {
public:
    int sprout = item::coin;

private:
    std::span<int> contents() override { return {&sprout, 1}; }
    void show_empty() override { set_sprite(spr_qblock_empty); }
};

class block_triple final : public item_block {
public:
    std::array<int, 3> sprout{item::coin, item::coin, item::coin};

private:
    std::span<int> contents() override { return sprout; }
    void show_empty() override { frame = empty_frame; }
};

/// Gives a coin for every hit, for a while after the first.
class timed_block : public gleaming<blockparent> {
protected:
    enum class coin_time { never_hit, running, over, last_hit };
    coin_time cointime = coin_time::never_hit;

    /// Starts the time if this is the first hit.
    void open_window() {
        if (cointime != coin_time::never_hit) return;
        cointime = coin_time::running;
        window.set(window_steps);
    }

private:
    static constexpr int window_steps = 200;

    timer window{this, &timed_block::close_window};

    void close_window() { cointime = coin_time::over; }
};

class block_multicoin final : public timed_block {
    void hit() override {
        open_window();
        spawn(kind::blockcoin, x, y);
    }
    void settle() override {
        ready = cointime != coin_time::over;
        if (!ready) set_sprite(spr_qblock_empty);
    }
};

/// The first hit after its time gives a mushroom instead of a coin.
class block_multicoin_shroom final : public timed_block {
    void hit() override {
        open_window();
        if (cointime == coin_time::over) cointime = coin_time::last_hit;
        if (cointime != coin_time::last_hit) spawn(kind::blockcoin, x, y);
    }
    void settle() override {
        ready = cointime != coin_time::last_hit;
        if (ready) return;
        set_sprite(spr_qblock_empty);
        sprout_item(*this, item::mushroom, x, y);
    }
};

class block_coinchain final : public gleaming<blockparent> {
    void settle() override {
        spawn(kind::coinchain, x, y);
        set_sprite(spr_qblock_empty);
    }
};

struct large_block_type {
    kind_id kind;
    int prize;
    int count = 1;
    int delay = 0;  ///< steps from the settle to the first prize
};

constexpr auto large_block_types = std::to_array<large_block_type>({
    {kind::largeblock_hammer, item::of(form::hammer)},
    {kind::largeblock_fesker, item::of(form::fesker)},
    {kind::largeblock_frog, item::of(form::frog)},
    {kind::largeblock_1ups, item::oneup, 3, 1},
});

/// Two cells each way. Its prizes hop out, whatever form the player is in.
class large_block final : public blockparent {
public:
    explicit large_block(const large_block_type* row) : type(*row) {}

private:
    static constexpr int steps_between_prizes = 48;

    const large_block_type& type;
    int given = 0;
    timer next_prize{this, &large_block::give_prize};

    void hit() override { play(snd_grodlem); }

    void settle() override {
        frame = empty_frame;
        if (type.delay == 0) return give_prize();
        next_prize.set(type.delay);
    }

    void give_prize() {
        sprout_item(*this, type.prize, x + cell / 2, y)->bounce = true;
        if (++given < type.count) next_prize.set(steps_between_prizes);
    }
};

class messageblock final : public blockparent {
public:
    std::string varmsg = "No message has been set.";

private:
    /// Long enough for the player to fall clear once the box has closed.
    static constexpr int rest_steps = 24;

    timer rests{this, &messageblock::wake};

    void settle() override {
        play(snd_message);
        play(snd_hoohoo);
        rests.set(rest_steps);
        spawn(kind::messagebox, 0, 0).varmsg = varmsg;
    }
    void wake() { ready = true; }
};

/// Clears the view of enemies, as often as it is hit.
class block_vombel final : public gleaming<blockparent> {
    void hit() override {
        play(snd_grodlem);
        spawn(kind::vombelkiller, view().x, view().y);
    }
};

/// The roulette: it runs through every prize, and gives the one that it shows when it is hit.
class block_view final : public blockparent {
public:
    block_view() { frame_speed = 1.0 / steps_per_picture; }

    /// Puts that many more to its right, each stopped on the picture after its neighbour's.
    void line_up(int copies) {
        constexpr int spacing = 32;  // pixels
        for (int place = 1; place <= copies; ++place) {
            instance& copy = spawn(kind::block_view, x + place * spacing, y);
            copy.frame = frame + place;
            copy.frame_speed = 0;
        }
    }

private:
    static constexpr int steps_per_picture = 16;
    static constexpr int form_items = form_count - 1, mounts = 8;
    static constexpr std::array last_prizes{item::oneup, item::star, item::poison, item::threeupmoon};

    static int prize_at(int picture) {
        if (picture < form_items) return item::mushroom + picture;
        if (picture < form_items + mounts) return item::first_egg - (picture - form_items);
        return last_prizes.at(picture - form_items - mounts);
    }

    void hit() override { frame_speed = 0; }

    void settle() override {
        const int prize = prize_at(frame_index());
        if (prize == item::of(form::leaf)) {
            spawn(kind::leaf, x, y);
        } else {
            sprout_item(*this, prize, x, y);
        }
        set_sprite(spr_viewblock_em);
    }
};

template <class Class, class... Arguments>
kind_builder<Class> add_block(catalogue& kinds, kind_id kind, sprite_id picture, Arguments... arguments) {
    return kinds.add<Class>(kind, arguments...).sprite(picture).counts_as(kind::blockparent);
}

}  // namespace

void item_block::hit() {
    for (double at_x = x; const int content : contents()) {
        if (content == item::coin) spawn(kind::blockcoin, at_x, y);
        at_x += cell;
    }
}

void item_block::settle() {
    for (double at_x = x; const int content : contents()) {
        const bool must_grow_first = content > item::mushroom && shared().powerup == form::small;
        sprout_item(*this, must_grow_first ? item::mushroom : content, at_x, y);
        at_x += cell;
    }
    show_empty();
}

item_block& become_bumped_block(actor& disguise, kind_id kind, std::span<const int> contents) {
    item_block& revealed = disguise.spawn(kind_of<item_block>{kind}, pixel(disguise.x), pixel(disguise.y));
    std::ranges::copy(contents, revealed.contents().begin());
    revealed.bump();
    disguise.destroy();
    return revealed;
}

void add_item_blocks(catalogue& kinds) {
    add_block<block>(kinds, kind::block, spr_qblock).setting("sprout", &block::sprout);
    add_block<block_triple>(kinds, kind::block_triple, spr_block_triple).setting("sprout", &block_triple::sprout);
    add_block<block_multicoin>(kinds, kind::block_multicoin, spr_qblock);
    add_block<block_multicoin_shroom>(kinds, kind::block_multicoin_shroom, spr_qblock);
    add_block<block_coinchain>(kinds, kind::block_coinchain, spr_qblock);
    for (const auto& type : large_block_types) add_block<large_block>(kinds, type.kind, spr_largeblock, &type);
    add_block<messageblock>(kinds, kind::messageblock, spr_messageblock).setting("varmsg", &messageblock::varmsg);
    add_block<block_vombel>(kinds, kind::block_vombel, spr_block_vombel);
    add_block<block_view>(kinds, kind::block_view, spr_block_view).setting("stopped_copies", &block_view::line_up);
}

}  // namespace game
