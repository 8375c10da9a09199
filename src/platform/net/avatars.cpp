/*
 * Turns an instance into a pose that can go over the wire, and a received pose back into the look
 * of an avatar. Rooms and sprites travel as hashes of their ids, so a pose can only be shown by a
 * game that knows the same names. Nothing is kept between calls: the pose carries everything that
 * one side tells the other. pose_of leaves the outfit at its default, while strike_pose copies
 * whatever outfit the pose holds.
 */
#include "platform/net/avatars.h"

#include "platform/engine/world.h"
#include "platform/net/online_service.h"

namespace engine {

namespace {

constexpr point out_of_sight{-1000, -1000};

// Red takes bits 16 to 23, green 8 to 15 and blue the lowest eight: {1, 2, 3} becomes 0x010203.
std::uint32_t packed(colour tint) { return tint.red << 16 | tint.green << 8 | tint.blue; }

colour unpacked(std::uint32_t tint) {
    return {static_cast<std::uint8_t>(tint >> 16), static_cast<std::uint8_t>(tint >> 8),
            static_cast<std::uint8_t>(tint)};
}

}  // namespace

wire::pose pose_of(world& game, kind_id player) {
    const wire::pose nobody{.room = room_id{game.room().name}.hash()};
    const instance* who = game.instances().first(player);
    if (!who) return nobody;  // one who is hidden still counts: his mount draws him

    const auto narrow = [](double value) { return static_cast<float>(value); };
    // Fields not named here keep their defaults. fmod keeps the sign while taking off whole turns,
    // so an angle of -370 is sent as -10.
    const wire::pose pose{.room = nobody.room,
                          .sprite = who->sprite().hash(),
                          .x = narrow(who->x),
                          .y = narrow(who->y),
                          .direction = narrow(who->direction()),
                          .speed = narrow(who->speed()),
                          .frame = narrow(who->frame_index()),
                          .frame_speed = narrow(who->frame_speed),
                          .xscale = narrow(who->xscale),
                          .yscale = narrow(who->yscale),
                          .alpha = narrow(std::clamp(who->alpha, 0.0, 1.0)),
                          .angle = narrow(std::fmod(who->angle, 360)),
                          .tint = packed(who->tint)};
    // connection::send silently drops an invalid message, so a pose out of range is swapped for
    // one that names the room but no sprite.
    return wire::is_valid(wire::to_server{pose}) ? pose : nobody;
}

void strike_pose(instance& avatar, const wire::pose& pose) {
    const world& game = avatar.here();
    const auto picture = sprite_id::from_hash(pose.sprite);
    avatar.visible = pose.room == room_id{game.room().name}.hash() && picture && game.content().sprites.find(picture);
    if (!avatar.visible) {
        avatar.halt();
        avatar.move_to(out_of_sight.x, out_of_sight.y);
        return;
    }

    avatar.set_motion(pose.speed, pose.direction);
    // Needs the speeds that set_motion has just set. With x at 100 and hspeed 4 the avatar is put
    // at 96, and this step's motion brings it to 100.
    avatar.move_to(pose.x - avatar.hspeed, pose.y - avatar.vspeed);  // this step's motion is still to come
    avatar.set_sprite(picture);
    avatar.frame = pose.frame;
    avatar.frame_speed = pose.frame_speed;
    avatar.xscale = pose.xscale;
    avatar.yscale = pose.yscale;
    avatar.alpha = pose.alpha;
    avatar.angle = pose.angle;
    avatar.tint = unpacked(pose.tint);
    if (auto* fields = avatar.as<engine::avatar>()) fields->outfit = pose.outfit;
}

}  // namespace engine
