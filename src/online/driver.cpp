// The game's link to the online service, and the figure that shows the other player.

#include "core/mounts/dinosaur.h"
#include "core/mounts/shoes.h"
#include "online/kinds.h"
#include "platform/engine/catalogue.h"
#include "platform/net/online_service.h"

#include "names/rooms.h"
#include "names/sprites/core/hero.h"

namespace game {

namespace {

// What a player rides, in a byte for each field. The form counts from 1, so that 0 is a player on foot. The second
// byte is the clog's colour, or, with its top bit set, the dinosaur's colour, gait and wing; a game that knows only the
// clog shows the dinosaur's rider on foot.

constexpr std::uint32_t on_dinosaur = 0x80, winged = 0x10, unused_on_dinosaur = 0x60;
static_assert(talent_count == 4 && saddled_picture::gait_count == 4, "two bits each");

std::uint32_t form_byte(form rider) { return static_cast<std::uint32_t>(rider) + 1; }

std::uint32_t as_outfit(const shod_picture& shod) {
    return form_byte(shod.rider) | static_cast<std::uint32_t>(shod.colour) << 8 | shod.frame << 16 | shod.hop << 24;
}

std::uint32_t as_outfit(const saddled_picture& saddled) {
    const std::uint32_t second = on_dinosaur | static_cast<std::uint32_t>(saddled.colour) |
                                 static_cast<std::uint32_t>(saddled.shown) << 2 | (saddled.winged ? winged : 0);
    return form_byte(saddled.rider) | second << 8 | saddled.frame << 16 | saddled.wing_frame << 24;
}

std::uint32_t outfit_of(const actor& local) {
    if (const auto shod = picture_in_shoe(local)) return as_outfit(*shod);
    if (const auto saddled = picture_on_dinosaur(local)) return as_outfit(*saddled);
    return 0;
}

/// It comes from the partner's game, so only what that could have sent is drawn.
struct worn {
    std::uint32_t outfit;

    std::uint8_t byte(int index) const { return static_cast<std::uint8_t>(outfit >> 8 * index); }
    bool has_rider() const { return byte(0) > 0 && byte(0) <= form_count; }
    form rider() const { return form{byte(0) - 1}; }

    std::optional<shod_picture> shoe() const {
        if (!has_rider() || byte(1) >= talent_count) return std::nullopt;
        return shod_picture{rider(), talent{byte(1)}, byte(2), byte(3)};
    }

    std::optional<saddled_picture> dinosaur() const {
        const std::uint32_t second = byte(1);
        if (!has_rider() || !(second & on_dinosaur) || (second & unused_on_dinosaur)) return std::nullopt;
        return saddled_picture{.rider = rider(),
                               .colour = static_cast<talent>(second & 3),
                               .shown = static_cast<saddled_picture::gait>(second >> 2 & 3),
                               .frame = byte(2),
                               .winged = (second & winged) != 0,
                               .wing_frame = byte(3)};
    }
};

/// Starts the service's client, and gives it its turn in every step of every room.
class onlinedriver final : public actor {
    void create() override {
        online().online_init(*this);
        online().online_configure({
            .game_version = 1,
            .local_player = kind::tovan,
            .remote_player = kind::other_player,
            .match_room = spr_clou,
            .end_room = rm_endscreen,
            .login_room = rm_login,
            .outfit = [this] { return outfit_of(*this); },
        });
    }

    void begin_step() override { online().online_receive(); }
    void step() override { online().online_step(); }
    void draw() override { online().online_draw(); }
};

/// The client moves and dresses it.
class other_player final : public actor, public avatar {
    void draw() override {
        const look how{.xscale = xscale, .alpha = alpha};
        if (const auto shod = worn{outfit}.shoe()) return shod->draw(screen(), position(), how);
        if (const auto saddled = worn{outfit}.dinosaur()) return saddled->draw(screen(), position(), how);
        draw_self();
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
