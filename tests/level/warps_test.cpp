/*
 * Sends the player through pipes, doors and a keyhole and checks where he comes out and what he
 * still has. While he travels, no instance of kind::tovan is in the room, so its count tells the
 * tests both that he has gone in and that he is back. The helpers put him in front of an entrance,
 * add a marker that names the destination, or give him a key. Entrances, markers and player must
 * line up by pixel, because an offset of a few pixels decides whether he is taken.
 */
#include "core/carrying/carrying.h"
#include "core/physics/markers.h"
#include "core/player/powers.h"
#include "core/travel/warp_markers.h"
#include "level/kinds.h"
#include "support/scene.h"

#include "names/rooms.h"
#include "names/sounds.h"

namespace game {
namespace {

constexpr int door_y = ground_y - 16;

bool player_appears(scene& s) {
    return s.step_until([&] { return s.count(kind::tovan) > 0; });
}

scene before_a(kind_id door) {
    scene s = on_flat_ground();
    s.place(door, 400, door_y);
    s.place_player(408, standing_y);
    // He must stand on the floor before a test presses up, as a door does not take him in the air.
    s.step(2);
    return s;
}

// The marker has to lie at the entrance it serves, so the caller passes the height. Multiplying by
// 1.0 turns the number of the arrival into a double, the type that the other numeric settings
// have.
void place_exit(scene& s, double y, arrival how) {
    s.place(
        kind::warproom, 400, y,
        {{"myroom", "rm_template"}, {"postchange", 1.0 * static_cast<int>(how)}, {"postx", 100.0}, {"posty", 200.0}});
}

void take_key(scene& s) {
    // The key is held before the thing is placed and stays held on return. Letting go of it would
    // make him drop what he carries.
    s.hold(keys::action);
    s.place(kind::key, s.player().x - 8, door_y);
    s.step(2);
}

TEST(pipe_mouths, lead_through_the_pipe_and_out_of_its_other_end) {
    struct passage {
        kind_id mouth;
        point mouth_at, start, end;
        key_code key;
    };
    // One block of 64 x 64 at (400, 192), with a floor before its sides.
    for (const auto& [mouth, mouth_at, start, end, key] : {
             passage{kind::warptop, {400, 192}, {416, 160}, {416, 256}, keys::down},
             {kind::warpbottom, {400, 240}, {416, 253}, {416, 160}, keys::up},
             {kind::warpleft, {400, 208}, {395, 208}, {472, 208}, keys::right},
             {kind::warpright, {448, 208}, {469, 208}, {392, 208}, keys::left},
         }) {
        SCOPED_TRACE(mouth.name());
        scene s = on_flat_ground();
        s.place_area(kind::solid, 400, 192, 64, 64);
        s.place(mouth, mouth_at.x, mouth_at.y);
        s.place_player(start.x, start.y);
        s.press(key);
        EXPECT_EQ(s.count(kind::tovan), 0);
        ASSERT_TRUE(player_appears(s));
        EXPECT_LE(distance(s.player().position(), end), 1);
    }
}

TEST(pipe_mouths, ignore_a_player_beside_them) {
    scene s = before_a(kind::warproom);
    // He stands 8 pixels to the left of this mouth's x, whereas the table above enters the same
    // kind from 16 pixels to the right of it.
    s.place(kind::warptop, 416, ground_y);
    s.press(keys::down, 5);
    EXPECT_EQ(s.count(kind::tovan), 1);
}

TEST(warps, take_him_and_all_he_has_to_the_stated_point) {
    for (const bool by_pipe : {true, false}) {
        for (const kind_id cargo : {kind::key, kind::vegetable_small, {kind::dunmo}, {kind::zevrinshoe}}) {
            for (const arrival how : {arrival::player, arrival::pipe, arrival::jump}) {
                SCOPED_TRACE(testing::Message() << cargo.name() << ", pipe " << by_pipe << ", arrival " << int(how));
                scene s = before_a(kind::door);
                // At 392 the mouth is 16 pixels to the left of the player, the offset at which it
                // takes him.
                s.place(kind::warptop, 392, ground_y);
                place_exit(s, by_pipe ? 384 : door_y, how);
                // The cast gives both arms the type void. A key has to be picked up with the
                // action key, while the other cargo is simply placed on him.
                cargo == kind::key ? take_key(s) : void(s.place(cargo, 408, standing_y));
                s.place(kind::invincibility, 408, standing_y);
                s.manager().switchstart();
                s.step(2);
                const hands before = s.player().holding;
                // Without this, the comparison after the journey would also hold for a player who
                // never had anything.
                ASSERT_NE(before, hands::empty);

                s.press(by_pipe ? keys::down : keys::up);
                ASSERT_TRUE(s.step_until([&] { return s.in_room(rm_template); }));
                // Depending on the way of arrival he may first be represented by another kind, so
                // all three are tried. The start position is compared because he may already have
                // moved.
                const figure* arrived = stand_in(s.manager(), kind::tovan, kind::warptovan, kind::jumpspawn);
                // The marker's postx of 100 gains 16 by pipe and 8 by door, while posty is used as
                // it is.
                EXPECT_EQ((point{arrived->xstart, arrived->ystart}), (point{by_pipe ? 116.0 : 108.0, 200}));
                s.manager().hiper = 40;
                ASSERT_TRUE(player_appears(s));
                s.step(3);
                EXPECT_EQ(s.player().holding, before);
                EXPECT_EQ(s.count(cargo), 1);
                EXPECT_EQ(s.count(kind::invincibility), 1);
                EXPECT_TRUE(s.manager().switchon);
            }
        }
    }
}

TEST(door, lets_him_out_at_its_marker_or_else_of_itself) {
    for (const auto& [marker, out_x] : {std::pair<kind_id, int>{kind::postchange, 808},
                                        {kind::warproom, 408},  // the stage has no next room
                                        {kind::speedmarker, 408}}) {
        scene s = before_a(kind::door);
        s.place(marker, 400, door_y,
                marker == kind::postchange ? std::vector<setting>{{"postx", 800.0}, {"posty", 1.0 * standing_y}}
                                           : std::vector<setting>{});
        take_key(s);
        // He is still inside after 55 steps and out again within the next 10. The action key stays
        // held throughout, which is why he still has the key in the end.
        s.press(keys::up, 55);
        EXPECT_EQ(s.count(kind::tovan), 0);
        s.step(10);
        EXPECT_EQ(s.player().x, out_x);
        EXPECT_EQ(s.player().holding, hands::holding);
    }
}

TEST(door, is_not_entered_in_the_air) {
    scene s = before_a(kind::door);
    s.press(keys::jump, 2);
    // Up goes down only when he has left the floor. Neither that press nor keeping it down may
    // open the door.
    s.press(keys::up, 90);
    EXPECT_FALSE(s.heard(snd_door));
}

TEST(door, hidden_and_locked_takes_the_switch_time_and_a_key) {
    scene s = before_a(kind::door_hidden_locked);
    s.place(kind::key, 400, door_y);
    // Outside the switch time neither the key lying there nor the press has any effect.
    s.press(keys::up, 3);
    EXPECT_EQ(s.count(kind::door_locked), 1);

    // A time of 20 steps runs out while he is inside, as 25 pass below. His figure in the doorway
    // must vanish with the door, but he still has to come out.
    s.manager().switchstart(20);
    s.step();
    EXPECT_EQ(s.count(kind::key), 0);
    s.press(keys::up);
    EXPECT_TRUE(s.the(kind::doortovan).visible);
    s.step(25);
    EXPECT_FALSE(s.the(kind::doortovan).visible);
    ASSERT_TRUE(player_appears(s));
    // The door is hidden again, so this press must not take him in.
    s.press(keys::up);
    EXPECT_TRUE(s.player().visible);
}

TEST(door, boarded_up_is_opened_by_an_explosion) {
    scene s = on_flat_ground();
    s.place(kind::door_bomb, 200, door_y);
    s.place(kind::explosion, 200, door_y);
    s.step();
    EXPECT_EQ(s.count(kind::door), 1);
    EXPECT_EQ(s.count(kind::shard), 4);
}

TEST(keyhole, takes_only_a_held_key_and_is_the_secret_exit) {
    scene s = on_flat_ground();
    s.place(kind::keyhole, 200, standing_y);
    s.place(kind::key, 200, door_y);
    s.place_player(204, standing_y);
    // The key lies at the keyhole unheld; touching it is not enough.
    s.step(5);
    EXPECT_FALSE(s.heard(snd_key));

    s.hold(keys::action);
    ASSERT_TRUE(s.step_until([&] { return s.heard(snd_key); }, 5));
    // The room stays for 119 steps after the sound and changes with the next one. By then both
    // player and key are gone, and the key is not carried over to the map.
    s.step(119);
    EXPECT_EQ(s.count(kind::tovan) + s.count(kind::key), 0);
    EXPECT_EQ(s.shared().clear, room_result::secret_exit);
    s.step();
    EXPECT_TRUE(s.in_room(rm_worldmap));
    EXPECT_FALSE(s.shared().carrieditem);
}

}  // namespace
}  // namespace game
