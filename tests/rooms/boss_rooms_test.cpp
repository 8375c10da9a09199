/*
 * Whole boss rooms are played through by a pilot that holds keys, from the entrance to the win.
 * One test wins in every listed room, the other dies in the middle of a fight and checks that the
 * room is back as it was before winning it.
 */
#include "enemies/bosses/bossparent.h"
#include "support/boss_fights.h"

#include "names/rooms.h"

namespace game {
namespace {

TEST(boss_rooms, each_fight_is_won_by_keys_and_pays_for_the_time_left) {
    for (const room_id room :
         {rm_forttamrivo_kattuk, rm_forttamrivo_dorvik, rm_forttamrivo_halbrek, rm_forttamrivo_ysolka,
          rm_forttamrivo_fubrin, rm_forttamrivo_dastu, rm_forttamrivo_sorvin, rm_forttamrivo_praskel,
          rm_forttamrivo_nemmik, rm_forttamrivo_tazzop, rm_forttamrivo_hulgat, rm_forttamrivo_classicvorrak,
          rm_forttamrivo_tovorrak}) {
        scene s;
        s.shared().tovanstart = true;
        s.shared().timer = 300;
        s.enter(room);
        SCOPED_TRACE(s.here().room().name);
        pilot hands{s};

        EXPECT_TRUE(win_boss_room(s, hands)) << hands.whereabouts();
        // Each second left pays 100, so 100 seconds make 10000.
        EXPECT_GT(s.shared().score, 100 * 100) << "at least 100 seconds are left to pay for";
        EXPECT_EQ(s.shared().lives, 5);
    }
}

TEST(boss_rooms, a_death_opens_the_door_and_starts_the_fight_afresh) {
    scene s;
    s.enter(rm_forttamrivo_fubrin);
    const sound_id fort_music = s.manager().music();
    pilot hands{s};
    ASSERT_TRUE(enter_arena(s, hands));
    // The circle marks that the fight has begun, so the music is read after it appears.
    ASSERT_TRUE(hands.wait_until([&] { return s.count(kind::magiccircle) > 0; }));
    const sound_id boss_music = s.manager().music();
    EXPECT_TRUE(s.playing(boss_music));
    EXPECT_FALSE(s.playing(fort_music));
    // Hurts the boss before the death, so that the 3 hitpoints below show a fresh start and not an
    // untouched boss.
    s.the(kind::bossparent).killed();

    s.player().die();
    ASSERT_TRUE(hands.wait_for_player());
    hands.step(30);
    EXPECT_FALSE(s.the(kind::bossdoor).visible);
    EXPECT_EQ(s.count(kind::autoscroll) + s.count(kind::magiccircle), 0);
    EXPECT_EQ(s.the(kind::bossparent).hitpoints, 3);
    EXPECT_FALSE(s.the(kind::bossparent).vulnerable());
    EXPECT_TRUE(s.playing(fort_music));
    EXPECT_FALSE(s.playing(boss_music));
    EXPECT_TRUE(win_boss_room(s, hands)) << hands.whereabouts();
}

}  // namespace
}  // namespace game
