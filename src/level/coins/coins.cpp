#include "level/coins/coins.h"

#include <string>

#include "core/effects/blinking.h"
#include "core/physics/physicsparent.h"
#include "core/player/tovan.h"
#include "core/protocols/switch_listener.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/level/coins.h"

namespace game {

namespace {

constexpr double toss_speed = -4, toss_gravity = 0.125;  // of every coin that flies up

void count_coin(const actor& piece) {
    piece.play(snd_coin);
    ++piece.shared().coins;
}

/// Points and a sparkle at that height take its place.
void cash_in(actor& piece, double at_y) {
    give(piece, award::score100, piece.x, at_y);
    piece.spawn(kind::sparkletrail, piece.x + 8, at_y - 8);
    piece.destroy();
}

void collect(actor& piece) {
    count_coin(piece);
    cash_in(piece, piece.y);
}

class coin : public actor {
    touch meets_player{this, kind::tovan, &coin::touch_player};
    touch meets_block{this, kind::blockparent, &coin::touch_block};

    void create() override { frame_speed = coin_frame_speed; }

    void touch_player() {
        if (visible) collect(*this);
    }
    void touch_block(bumpable& block) {
        if (visible && block.rising()) become(kind::veggiecoin).set_sprite(sprite());
    }
};

/// Only there during the switch time.
class pcoin final : public coin, public switch_listener {
    void switch_time_changed(bool running) override { visible = running; }
};

/// A coin that is already the player's: it is counted at once, flies up, and is gone on its way down.
class tossed_coin final : public actor {
public:
    /// It ends that many pixels above where it began.
    explicit tossed_coin(int height) : end_height(height) {}

private:
    const int end_height;

    void create() override {
        count_coin(*this);
        frame_speed = coin_frame_speed;
        vspeed = toss_speed;
        gravity = toss_gravity;
    }
    void step() override {
        if (vspeed > 0 && y > ystart - end_height) cash_in(*this, ystart - end_height);
    }
};

/// One of a handful that burst from the ground, to be picked up before they fade.
class multiveggiecoin final : public blinking<physicsparent> {
    static constexpr int steady_steps = 100, life_steps = 180;

    timer ends{this, &multiveggiecoin::vanish};
    touch meets_player{this, kind::tovan, &multiveggiecoin::touch_player};

    void create() override {
        frame_speed = coin_frame_speed;
        vspeed = toss_speed;
        faint = 0.6;
        blinks.set(steady_steps);
        ends.set(life_steps);
    }

    void step() override {
        physicsparent::step();
        if (standing()) {
            hspeed = 0;
        } else {
            gravity = toss_gravity;
        }
    }

    void touch_player() {
        if (vspeed >= 0) collect(*this);
    }
    void vanish() { become(kind::smoke); }
};

/// One of a level's five medallions. Once taken it stays away until the level is entered anew from the map.
class acecoin final : public actor {
    static constexpr std::size_t full_set = 5;
    static constexpr int twirl_steps = 30;

    timer twirls{this, &acecoin::vanish};
    touch meets_player{this, kind::tovan, &acecoin::take};

    std::string identity() const { return std::to_string(id()); }

    void create() override {
        frame_speed = coin_frame_speed;
        if (shared().acecoins.contains(identity())) destroy();
    }

    void take() {
        if (twirls.running()) return;
        play(snd_acecoin);
        shared().acecoins[identity()] = 1;
        if (shared().acecoins.size() == full_set) {
            give(*this, award::oneup, x, y);
            shared().score += 100;
        } else {
            give(*this, award::score100, x, y);
            play(snd_hoohoo);
        }
        frame_speed = 1;
        twirls.set(twirl_steps);
    }

    void vanish() {
        spawn(kind::sparkletrail, x + 8, y);
        destroy();
    }
};

}  // namespace

instance& spawn_in_step(const actor& maker, kind_id kind, double at_x, double at_y) {
    const instance* model = maker.first(kind);
    instance& made = maker.spawn(kind, at_x, at_y);
    if (model) made.frame = model->frame;
    return made;
}

void add_coins(catalogue& kinds) {
    constexpr int behind_blocks = 1;
    kinds.add<coin>(kind::coin).sprite(spr_coin).depth(behind_blocks);
    kinds.add<pcoin>(kind::pcoin).sprite(spr_pcoin).depth(behind_blocks).invisible().counts_as(kind::switchtimed);
    kinds.add<tossed_coin>(kind::blockcoin, 16).sprite(spr_coin).depth(behind_blocks);
    kinds.add<tossed_coin>(kind::veggiecoin, 0).sprite(spr_coin);
    kinds.add<multiveggiecoin>(kind::multiveggiecoin).sprite(spr_coin);
    kinds.add<acecoin>(kind::acecoin).sprite(spr_acecoin);
}

}  // namespace game
