// Drums that dip under the player and throw him up.

#include "names/sprites/level/note_blocks.h"

#include "core/items/item_table.h"
#include "core/items/powerupsprout.h"
#include "core/travel/travellers.h"
#include "level/blocks/blockparent.h"
#include "level/springs/springs.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

// A landing and a bump both end in settle, which makes the drum ready again and lets out its
// content. The landing is found in step, which starts the dip; come_back then turns the movement
// round and starts comes_to_rest, inherited from blockparent.
class noteblock : public blockparent {
public:
    /// Comes out at the first bump, on the side away from the player. It never gives coins.
    int sprout = item::coin;

    noteblock() { frame_speed = usual_pace; }

protected:
    virtual void toss(tovan& hero) {
        if (spring_up(hero)) play(snd_spring);
    }

private:
    bool landed_on = false;
    timer comes_back{this, &noteblock::come_back};

    void step() override {
        blockparent::step();
        // The area tested is the one-pixel strip above the top edge. While ready is false the
        // search is skipped, so a dip that is under way cannot be started again.
        tovan* hero = ready ? player_in({left(), top() - 1, right(), top()}) : nullptr;
        if (!hero) return;
        ready = false;
        landed_on = true;
        vspeed = bump_speed;
        comes_back.set(bump_steps);
        play(snd_bump);
        toss(*hero);
    }

    void come_back() {
        // The drum rises at the speed of its dip and for as many steps, so it ends at the height
        // where it began.
        vspeed = -bump_speed;
        comes_to_rest.set(bump_steps);
    }

    void settle() override {
        ready = true;
        // The exchange leaves item::coin behind, so the content comes out once and later bumps
        // give nothing. The result may be null and is tested before use.
        instance* leaving = sprout_item(*this, std::exchange(sprout, item::coin), x, y);
        // Positive is downward: an item that would leave at -2 leaves at 2 when the player is on
        // top.
        if (leaving && landed_on) leaving->vspeed = std::abs(leaving->vspeed);
        landed_on = false;
    }
};

class noteblock_yellow final : public noteblock {
    void toss(tovan& hero) override { super_spring_up(hero); }
};

/// With the jump key held, its throw does not end in this room.
class noteblock_warp final : public noteblock {
public:
    room_id myroom;

private:
    void create() override {
        noteblock::create();
        myroom = room().next;
    }

    void toss(tovan& hero) override {
        // A false result means that there was no throw, and then the player must not be sent to
        // another room either.
        if (!spring_up(hero)) return;
        play(snd_spring);
        launch_to_room(hero, myroom);
    }
};

class noteblock_hidden final : public hidden_block {
public:
    explicit noteblock_hidden(kind_id once_found) : visible_kind(once_found) {}

private:
    kind_of<noteblock> visible_kind;

    void reveal() override { become(visible_kind).bump(); }
};

class warpnoteblock_hidden final : public hidden_block {
public:
    room_id myroom;

private:
    void create() override { myroom = room().next; }

    void reveal() override {
        noteblock_warp& found = become(kind_of<noteblock_warp>{kind::noteblock_warp});
        // The room set on the hidden block has to be carried over, since a warp drum takes
        // room().next as its own default.
        found.myroom = myroom;
        found.bump();
    }
};

template <class Class>
kind_builder<Class> add_drum(catalogue& kinds, kind_id kind, sprite_id picture) {
    return kinds.add<Class>(kind).sprite(picture).setting("sprout", &noteblock::sprout);
}

}  // namespace

void add_note_blocks(catalogue& kinds) {
    add_drum<noteblock>(kinds, kind::noteblock, spr_noteblock).counts_as(kind::blockparent);
    add_drum<noteblock_yellow>(kinds, kind::noteblock_yellow, spr_noteblock_yellow).counts_as(kind::noteblock);
    add_drum<noteblock_warp>(kinds, kind::noteblock_warp, spr_noteblock_warp)
        .counts_as(kind::noteblock)
        .setting("myroom", &noteblock_warp::myroom);

    // The second argument reaches the constructor as the kind to become. No sprout setting is
    // offered here, so a revealed drum starts with item::coin.
    kinds.add<noteblock_hidden>(kind::noteblock_hidden, kind::noteblock).sprite(spr_noteblock).invisible();
    kinds.add<noteblock_hidden>(kind::yellownoteblock_hidden, kind::noteblock_yellow)
        .sprite(spr_noteblock_yellow)
        .invisible();
    kinds.add<warpnoteblock_hidden>(kind::warpnoteblock_hidden)
        .sprite(spr_noteblock_warp)
        .invisible()
        .setting("myroom", &warpnoteblock_hidden::myroom);
}

}  // namespace game
