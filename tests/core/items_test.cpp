/*
 * Checks what items do to the player and how they move on their own. Most tests build a scene with
 * with_player, hand over one item with give_to_player and read the shared state one step later.
 * The handle that comes back tells whether the item was used up. The rest place an item without a
 * player and follow its path, its picture or the kind it turns into.
 */
#include "names/sprites/core/items.h"

#include "core/items/item_table.h"
#include "core/player/powers.h"
#include "enemies/kinds.h"
#include "support/scene.h"

#include "names/music.h"
#include "names/sounds.h"
#include "names/sprites/core/mount_items.h"

namespace game {
namespace {

// The form and the reserve are set before the player is placed.
scene with_player(form shape, int reserve = item::none) {
    scene s = on_flat_ground();
    s.shared().powerup = shape;
    s.shared().reserveitem = reserve;
    s.place_player(200, standing_y);
    return s;
}

// Puts an item where the player stands and takes one step. The result is false when the item was
// taken and true while it still lies there. The picture is set before the step, because a
// reserveitem is known by its picture alone.
handle<> give_to_player(scene& s, kind_id kind, sprite_id picture = {}) {
    instance& given = s.place(kind, 192, ground_y - 16);
    if (picture) given.set_sprite(picture);
    const handle kept = given;
    s.step();
    return kept;
}

TEST(items, each_gives_the_form_of_its_number) {
    // Starts at 1, since 0 is no item. Each number goes to a picture and comes back as the form's
    // number, so the two tables must agree.
    for (int constant = 1; constant < form_count; ++constant) {
        scene s = with_player(form::small);
        make_any_item(s.player(), 192, ground_y - 16, constant_get_sprite(constant));
        s.step();
        EXPECT_EQ(item::of(s.shared().powerup), constant);
        EXPECT_EQ(s.shared().score, 100);
        EXPECT_EQ(s.player().invincible, protection::grace);
    }
}

TEST(items, fill_the_reserve_alike_whether_found_or_dropped_from_it) {
    struct pickup {
        form before;
        int reserve;
        kind_id kind;
        form after;
        int reserve_after;
    };
    // The old form goes into the reserve: fire that takes a leaf leaves 2 there, even over an 8. A
    // mushroom, 1, goes in only when the reserve is empty, so big with 8 keeps the 8. A small
    // player has nothing to put away.
    for (const pickup& each : {pickup{form::small, 0, kind::fireflower, form::fire, 0},
                               {form::big, 0, kind::fireflower, form::fire, 1},
                               {form::big, 8, kind::fireflower, form::fire, 8},
                               {form::fire, 8, kind::leaf, form::leaf, 2},
                               {form::small, 0, kind::mushroom, form::big, 0},
                               {form::fire, 0, kind::mushroom, form::fire, 1},
                               {form::fire, 8, kind::mushroom, form::fire, 8}}) {
        for (bool dropped : {false, true}) {
            SCOPED_TRACE(testing::Message() << item::of(each.before) << each.kind.name() << each.reserve << dropped);
            scene s = with_player(each.before, each.reserve);
            // The dropped item wears the picture of the kind it stands for, so both rounds deal
            // with the same item and differ only in the score.
            const sprite_id picture = s.here().kinds().find(each.kind)->sprite;
            EXPECT_FALSE(give_to_player(s, dropped ? kind::reserveitem : each.kind, picture));
            EXPECT_EQ(s.shared().powerup, each.after);
            EXPECT_EQ(s.shared().reserveitem, each.reserve_after);
            EXPECT_EQ(s.shared().score, dropped ? 0 : 100);
        }
    }
}

TEST(items, wait_for_a_small_player_under_a_low_ceiling) {
    for (kind_id kind : {kind::mushroom, kind::carrot, kind::reserveitem}) {
        scene s = with_player(form::small);
        // There is no headroom for a bigger form, so the item has to stay and he has to stay
        // small.
        s.place(kind::solid, 192, s.player().top() - 20);
        EXPECT_TRUE(give_to_player(s, kind)) << kind.name();
        EXPECT_EQ(s.shared().powerup, form::small);
    }
}

TEST(items, lives_and_poison) {
    scene s = with_player(form::fire);
    const int lives = s.shared().lives;
    for (kind_id kind : {kind::oneup, kind::threeupmoon, kind::poison}) EXPECT_FALSE(give_to_player(s, kind));
    // One life and three lives make four; the poison, which comes last, adds none and takes fire
    // down to big rather than to small.
    EXPECT_EQ(s.shared().lives, lives + 4);
    EXPECT_EQ(s.shared().powerup, form::big);
}

TEST(poison, a_tail_spin_swats_it_and_a_statue_leaves_it_lying) {
    for (auto [move, stays] : {std::pair{kind::spinner, false}, {kind::statue, true}}) {
        scene s = with_player(form::fesker);
        s.hold(keys::down);
        s.hold(keys::action);
        // The move is placed by hand at his position and must be there before the poison is.
        s.place(move, 200, standing_y);
        EXPECT_EQ(bool{give_to_player(s, kind::poison)}, stays);
        EXPECT_EQ(s.shared().powerup, form::fesker);
    }
}

TEST(star, a_second_one_prolongs_the_power_without_restarting_its_music) {
    scene s = with_player(form::big);
    give_to_player(s, kind::star);
    EXPECT_TRUE(s.heard(snd_dazzik));
    s.step(600);
    give_to_player(s, kind::star);
    EXPECT_FALSE(s.heard(snd_dazzik));
    // The power is still on 991 steps after the second star, counting the step in give_to_player,
    // and ends within 15 more. Without the second star it would have run out long before, as the
    // first one is 600 steps older.
    s.step(990);
    EXPECT_EQ(s.count(kind::invincibility), 1);
    EXPECT_TRUE(s.step_until([&] { return s.count(kind::invincibility) == 0; }, 15));
}

TEST(star, leaves_the_switch_song_playing) {
    scene s = with_player(form::big);
    s.manager().switchstart();
    give_to_player(s, kind::star);
    EXPECT_EQ(s.count(kind::invincibility), 1);
    // The power itself is given; only its music yields to the song already playing.
    EXPECT_FALSE(s.heard(snd_dazzik));
}

TEST(items, rise_as_high_as_their_motion_takes_them) {
    for (auto [kind, height] : {std::pair{kind::mushroom, 0},
                                {kind::leaf, 48},
                                {kind::star, 66},
                                {kind::walljumpshroom, 53},
                                {kind::propellershroom, 112}}) {
        scene s = on_flat_ground();
        s.place_area(kind::solid, 96, 160, 16, 160);
        const handle thing = s.place(kind, 150, ground_y - 16);
        // y grows downwards, so the highest point is the smallest y.
        double highest = thing->y;
        for (int i = 0; i < 160; ++i, s.step()) highest = std::min<double>(highest, thing->y);
        EXPECT_NEAR(ground_y - 16 - highest, height, 4) << kind.name();
    }
}

TEST(leaf, swings_down_through_the_floor_and_out_of_the_room) {
    scene s = on_flat_ground();
    const handle leaf = s.place(kind::leaf, 200, 300);
    // The wait ends when the leaf is gone or when it strays more than 17 pixels from 216. The
    // check after it tells the two apart.
    EXPECT_TRUE(s.step_until([&] { return !leaf || std::abs(leaf->x - 216) > 17; }, 900));
    EXPECT_FALSE(leaf);
}

TEST(leaf, faces_the_way_it_drifted_over_the_two_steps_before) {
    scene s = on_flat_ground();
    const handle leaf = s.place(kind::leaf, 200, 100);
    std::vector<double> xs;
    int turns_seen = 0;
    for (int i = 0; i < 120 && leaf; ++i, s.step()) {
        xs.push_back(leaf->x);
        const std::size_t n = xs.size();
        if (i <= 16 || n < 4) continue;  // still rising
        // The last entry is the present position, so the frame follows the drift between the third
        // and the first step before it: 2 to the right, 1 to the left.
        const int expected = xs[n - 2] > xs[n - 4] ? 2 : 1;
        EXPECT_EQ(leaf->frame, expected) << "step " << i;
        // Counts the changes of direction, so that a leaf drifting one way only cannot pass.
        turns_seen += (xs[n - 1] > xs[n - 2]) != (xs[n - 2] > xs[n - 3]);
    }
    EXPECT_GE(turns_seen, 2);
}

TEST(fireflower, is_trampled_by_an_enemy) {
    scene s = on_flat_ground();
    const handle flower = s.place(kind::fireflower, 200, ground_y - 16);
    s.place(kind::trundel, 220, ground_y - 16);
    EXPECT_TRUE(s.step_until([&] { return !flower; }, 30));
}

TEST(grasspowerup, becomes_its_item_at_the_top_of_its_arc) {
    for (auto [picture, kind, hspeed] : {std::tuple{spr_mushroom, kind::mushroom, 1}, {spr_leaf, kind::leaf, 0}}) {
        scene s = on_flat_ground();
        s.place(kind::grasspowerup, 200, ground_y - 17, {{"hspeed", 1.0}}).set_sprite(picture);
        // It sets out 17 pixels above the ground and must have turned into its item at least 55
        // pixels higher. The mushroom keeps the sideways speed, the leaf drops it.
        s.step(35);
        EXPECT_EQ(s.the(kind).hspeed, hspeed);
        EXPECT_LT(s.the(kind).y, ground_y - 72);
    }
}

TEST(items, on_their_way_animate_and_only_a_leaf_from_the_reserve_or_a_chest_stands_still) {
    struct delivery {
        kind_id kind;
        double leaf_pace;
    };
    for (const delivery each :
         {delivery{kind::grasspowerup, actor::usual_pace}, {kind::reserveitem, 0}, {kind::getpowerup, 0}}) {
        int row = 0;
        for (const sprite_id picture :
             {spr_leaf, spr_key, spr_spring, spr_spring_super, spr_eswitch, spr_hatch, spr_mushroom}) {
            // The row number stands for the picture in a failure message.
            SCOPED_TRACE(each.kind.name() + std::to_string(row++));
            scene s = on_flat_ground();
            const handle item = s.place(each.kind, 100, 100);
            item->set_sprite(picture);
            s.step(3);
            EXPECT_EQ(item->frame_speed, picture == spr_leaf ? each.leaf_pace : actor::usual_pace);
        }
    }
}

TEST(getpowerup, a_sixteenth_prize_replaces_the_fifteenth_and_lives_are_given_at_once) {
    scene s = with_player(form::big);
    const int lives = s.shared().lives;
    // Entry 0 holds the number of prizes, so one place is left. The leaf takes it, the star
    // replaces the leaf in the last entry, and the moon becomes three lives without needing a
    // place.
    s.shared().inventory[0] = inventory_capacity - 1;
    for (sprite_id prize : {spr_leaf, spr_star, spr_3upmoon}) s.place(kind::getpowerup, 100, 200).set_sprite(prize);
    s.step(101);
    EXPECT_EQ(s.shared().inventory[0], inventory_capacity);
    EXPECT_EQ(s.shared().inventory.back(), item::star);
    EXPECT_EQ(s.shared().lives, lives + 3);
    EXPECT_EQ(s.shared().clear, room_result::cleared);
}

}  // namespace
}  // namespace game
