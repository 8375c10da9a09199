#include "level/warps/doors.h"

#include "core/effects/shards.h"
#include "core/level/levelmanager.h"
#include "core/travel/travellers.h"
#include "core/travel/warp_markers.h"
#include "level/kinds.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/travel.h"
#include "names/sprites/level/warps.h"

namespace game {

void door_locked::unlock() {
    play(snd_chest);
    spawn(kind::smoke, x, y);
    become(unlocked_).visible = true;
}

void door_locked::draw() {
    draw_self();
    screen().sprite(spr_door_lock, 0, x, y - 4);
}

namespace {

/// Leads to where the `warproom` or `postchange` under it says, or else back out of itself.
class door final : public doorway {
    static constexpr double swing_speed = 0.15;  // frames per step
    static constexpr int wide_open_frame = 4, passage_steps = 55, barrier_steps = 2;

    handle<traveller> visitor;
    timer passage{this, &door::let_out};

    void read_input() override {
        if (!key_pressed(keys::up) || !visible) return;
        tovan* hero = touching(kind::tovan);
        if (!hero || hero->airborne()) return;
        play(snd_door);
        frame_speed = swing_speed;
        visitor = spawn(kind::doortovan, x + 8, y - 16);
        hero->destroy();
        passage.set(passage_steps);
    }

    /// If the switch time ends now, he vanishes with the door.
    void step() override {
        if (visitor && is(kind::door_hidden)) visitor->visible = visible;
    }

    void animation_end() override { frame = frame_speed = 0; }

    void let_out() {
        if (!visitor) return;
        if (const warproom* exit = touching(kind::warproom); exit && exit->leave(door_width)) return;

        const warp_marker* shortcut = touching(kind::postchange);
        turn_into_player(*visitor, shortcut ? shortcut->destination(door_width) : visitor->position());
        if (levelmanager* level = manager()) level->raise_barrier(barrier_steps);
    }

    /// Once it is wide open the visitor goes behind it, and draws the dark behind himself.
    void draw() override {
        if (frame < wide_open_frame) screen().sprite(spr_door_inside, 0, x, y);
        draw_self();
    }
};

/// Boarded up until something explodes beside it.
class door_bomb final : public actor {
    touch meets_blast{this, kind::explosion, &door_bomb::blow_open};

    void blow_open(instance& blast) {
        if (blast.own_kind() != kind::explosion) return;
        play(snd_break);
        for (const double heading : {45, 60, 120, 135}) throw_shard(*this, x, y, heading);
        become(kind::door);
    }

    void draw() override {
        draw_self();
        screen().sprite(spr_door_boards, 0, x, y);
    }
};

}  // namespace

void add_doors(catalogue& kinds) {
    constexpr int depth = 2;  // just before a visitor who has gone in
    kinds.add<door>(kind::door).sprite(spr_door).depth(depth);
    kinds.add<door_locked>(kind::door_locked, kind::door).sprite(spr_door).depth(depth);
    kinds.add<door_bomb>(kind::door_bomb).sprite(spr_door).depth(depth);

    const auto hidden = [&](auto added, kind_id parent) {
        added.sprite(spr_door_hidden).depth(depth).invisible().counts_as(parent, kind::switchtimed);
    };
    hidden(kinds.add<door>(kind::door_hidden), kind::door);
    hidden(kinds.add<door_locked>(kind::door_hidden_locked, kind::door_hidden), kind::door_locked);
}

}  // namespace game
