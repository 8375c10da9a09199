// The game's link to the online service, and the figure that shows the other player.

#include "core/actor.h"
#include "online/kinds.h"
#include "platform/engine/catalogue.h"
#include "platform/net/online_service.h"

#include "names/rooms.h"
#include "names/sprites/core/hero.h"

namespace game {

namespace {

/// Starts the service's client, and gives it its turn in every step of every room.
class onlinedriver final : public actor {
    void create() override {
        online().online_init(*this);
        online().online_configure({
            .game_version = 1,
            .local_player = kind::tovan,
            .remote_player = kind::other_player,
            .copyable = {kind::fireball, kind::teamfireball, kind::dano, kind::dane, kind::cloud},
            .match_room = spr_clou,
            .end_room = rm_endscreen,
            .login_room = rm_login,
        });
    }

    void begin_step() override { online().online_receive(); }
    void step() override { online().online_step(); }
    void draw() override { online().online_draw(); }
};

/// The client moves and dresses it.
class other_player final : public actor, public avatar {};

/// A figure for trying the connection out: it darts about under the arrow keys.
class test_player final : public actor {
    static constexpr double stride = 18;  // pixels per step

    void read_input() override { move_to(x + stride * arrows_across(), y + stride * arrows_down()); }
};

}  // namespace

void add_driver(catalogue& kinds) {
    kinds.add<onlinedriver>(kind::onlinedriver).persistent().depth(-10'000);
    kinds.add<other_player>(kind::other_player).persistent().depth(-4);
    kinds.add<test_player>(kind::player).sprite(spr_tovan_big_walk);
}

}  // namespace game
