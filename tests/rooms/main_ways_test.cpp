// The main way through each level, played small and big on foot. He never presses jump in the air, so no cloud carries
// him, and he must not die on the way: grace spares him the enemies, but not a pit, lava or a crusher.

#include "rooms/routes.h"

#include "names/rooms.h"

namespace game {
namespace {

struct level {
    const char* name;
    room_id start;
    bool (*play)(scene&, pilot&);
};

constexpr std::array levels{
    level{"quarrow_hills", rm_quarrowhills, play_to_the_pole},
    level{"vellan", rm_pipesatvellan, play_to_the_pole},
    level{"orvesk", rm_wildorvesk, play_to_the_pole},
    level{"facility", rm_poweruppendrak, play_to_the_pole},
    level{"fort", rm_forttamrivo, play_fort},
};

void PrintTo(const level& played, std::ostream* out) { *out << played.name; }

using way = std::tuple<level, form, std::uint64_t>;

std::string name_of(const testing::TestParamInfo<way>& info) {
    const auto& [played, shape, seed] = info.param;
    return std::string{played.name} + (shape == form::small ? "_small_" : "_big_") + std::to_string(seed);
}

class main_way : public testing::TestWithParam<way> {};

TEST_P(main_way, leads_to_the_goal_without_clouds_or_a_death) {
    const auto& [played, shape, seed] = GetParam();
    scene s{{.seed = seed}};
    s.shared().dunmo = mount::none;
    s.enter(played.start);
    pilot keys{s};
    keys.shape = shape;
    keys.clouds = false;
    EXPECT_TRUE(played.play(s, keys));
    EXPECT_EQ(keys.deaths, 0);
}

INSTANTIATE_TEST_SUITE_P(levels, main_way,
                         testing::Combine(testing::ValuesIn(levels), testing::Values(form::small, form::big),
                                          testing::Values(1, 2, 3)),
                         name_of);

}  // namespace
}  // namespace game
