// The game's link to the online service, and the figure that shows the other player.

#include "core/mounts/shoes.h"
#include "online/kinds.h"
#include "platform/engine/catalogue.h"
#include "platform/net/online_service.h"

#include "names/rooms.h"
#include "names/sprites/core/hero.h"

namespace game {

namespace {

/// A byte for each field. The form counts from 1, so that 0 is a player on foot.
std::uint32_t as_outfit(const std::optional<shod_picture>& shod) {
    if (!shod) return 0;
    return (static_cast<int>(shod->rider) + 1) | static_cast<int>(shod->colour) << 8 | shod->frame << 16 |
           shod->hop << 24;
}

std::optional<shod_picture> from_outfit(std::uint32_t outfit) {
    const auto byte = [&](int index) { return static_cast<std::uint8_t>(outfit >> 8 * index); };
    if (byte(0) == 0 || byte(0) > form_count || byte(1) >= talent_count) return std::nullopt;
    return shod_picture{form{byte(0) - 1}, talent{byte(1)}, byte(2), byte(3)};
}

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
            .outfit = [this] { return as_outfit(picture_in_shoe(*this)); },
        });
    }

    void begin_step() override { online().online_receive(); }
    void step() override { online().online_step(); }
    void draw() override { online().online_draw(); }
};

/// The client moves and dresses it.
class other_player final : public actor, public avatar {
    void draw() override {
        const auto shod = from_outfit(outfit);
        shod ? shod->draw(screen(), position(), {.xscale = xscale, .alpha = alpha}) : draw_self();
    }
};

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
