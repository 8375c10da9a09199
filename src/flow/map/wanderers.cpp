// The places that pace to and fro, and start their rooms when the token stops on them.

#include "flow/map/maptovan.h"
#include "flow/map/progress.h"
#include "platform/engine/catalogue.h"

#include "names/rooms.h"
#include "names/sounds.h"
#include "names/sprites/flow/places.h"

namespace game {

namespace {

class wanderer : public worldparent {
public:
    bool enterable() const override { return false; }

    void create() override {
        frame_speed = map_frame_speed;
        pace_right();
    }

protected:
    virtual void meet(maptovan& token) = 0;

    int direct = 1;

private:
    static constexpr double pace_speed = 0.5;  // pixels per step
    static constexpr int pace_steps = 32;      // each way

    void pace_right() {
        x = xstart - pace_speed * pace_steps / 2;
        pace(1, turns_left);
    }
    void pace_left() { pace(-1, turns_right); }

    void pace(int way, timer& next_turn) {
        direct = way;
        hspeed = way * pace_speed;
        next_turn.set(pace_steps);
    }

    void touch_token(maptovan& token) {
        if (token.waiting() && !here().changing_room()) meet(token);
    }

    timer turns_left{this, &wanderer::pace_left};
    timer turns_right{this, &wanderer::pace_right};
    touch meets_token{this, kind::maptovan, &wanderer::touch_token};
};

/// A brother who bars the road until he is beaten in battle.
class mapmekkar final : public wanderer {
public:
    int type = 0;
    int powerup = no_prize;

private:
    struct battle {
        sprite_id picture;
        room_id room;
    };
    static constexpr auto battles = std::to_array<battle>({
        {spr_mapmekkar, rm_hammerbattle},
        {spr_mapfmekkar, rm_firebattle},
        {spr_mapbmekkar, rm_boomerangbattle},
        {spr_mapsmekkar, rm_sledgebattle},
    });

    bool known_type() const { return type >= 0 && type < std::ssize(battles); }
    /// Any other type fights the sledge battle.
    const battle& own_battle() const { return known_type() ? battles[type] : battles.back(); }

    void create() override { remembered() ? destroy() : wanderer::create(); }
    /// The hammer brother, and any of an unknown type, keeps the picture that he was given.
    void room_start() override {
        if (known_type() && type != 0) set_sprite(own_battle().picture);
    }

    void meet(maptovan& token) override {
        shared().prize[0] = powerup;
        token.leavemap();
        enter_without_splash(own_battle().room);
    }

    void cleared() override {
        const maptovan* token = first(kind::maptovan);
        if (token && token->position() == point{xstart, ystart}) vanish_for_good();
    }

    void draw() override { draw_facing_in_place(direct); }
};

/// The card game's place. The token makes it, and it stays until it has been played.
class mapcard final : public wanderer {
    // What "cardgame" holds in `worldmap`.
    static constexpr double absent = 0, standing = 1, played = 2;
    static constexpr int lingering_steps = 30;

    bool ready = false;
    timer leaves{this, &mapcard::vanish};

    void create() override {
        wanderer::create();
        value_map& progress = shared().worldmap;
        const double stage = stored(progress, "cardgame", absent);
        ready = stage != played;
        if (stage == absent) {
            progress["cardgame"] = standing;
            store_point(progress, "cardgame", {xstart, ystart});
            play(snd_magic);
            spawn(kind::smoke, x, y);
        } else if (stage == played) {
            progress.erase("cardgame");
            leaves.set(lingering_steps);
        }
    }

    void meet(maptovan& token) override {
        if (!ready) return;
        shared().worldmap["cardgame"] = played;
        token.leavemap();
        here().go_to(rm_cardgame);
    }
};

}  // namespace

void add_wanderers(catalogue& kinds) {
    kinds.add<mapmekkar>(kind::mapmekkar)
        .sprite(spr_mapmekkar)
        .counts_as(kind::worldparent)
        .setting("type", &mapmekkar::type)
        .setting("powerup", &mapmekkar::powerup);
    kinds.add<mapcard>(kind::mapcard).sprite(spr_mapcard).depth(-1).counts_as(kind::worldparent);
}

}  // namespace game
