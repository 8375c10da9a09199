#include "support/scene.h"

#include "names/music.h"
#include "names/rooms.h"

namespace game {
namespace {

TEST(end_screen, silences_the_tunes_numbered_up_to_ten_and_plays_nothing) {
    scene s;
    const std::map<int, sound_id>& numbered = s.here().content().numbered_sounds;
    for (const auto& [number, tune] : numbered) s.here().audio().play(tune, {.loop = true});
    s.here().audio().play(snd_hurryup);
    s.take_sounds();

    s.enter(rm_endscreen);
    s.step();
    for (const auto& [number, tune] : numbered) EXPECT_EQ(s.playing(tune), number > 10) << number;
    EXPECT_TRUE(s.playing(snd_hurryup));
    EXPECT_TRUE(s.take_sounds().empty());
}

}  // namespace
}  // namespace game
