/*
 * Runs short scripts through run_script and checks the JSON dumps, the pictures and the errors
 * that come of them. output_of gives each script a new game, dumps_of parses what it wrote line by
 * line, and first picks one instance out of a dump. The level text ends with a line break, so a
 * test can append its own commands to it directly.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/data/temporary_folder.h"
#include "playtest/script.h"
#include "support/scene.h"

namespace playtest {
namespace {

using nlohmann::json;
using testing::HasSubstr;

std::string output_of(const std::string& script) {
    game::scene game;
    std::istringstream in(script);
    std::ostringstream out;
    run_script(game, in, out);
    return out.str();
}

std::vector<json> dumps_of(const std::string& script) {
    std::vector<json> dumps;
    std::istringstream lines(output_of(script));
    // Each line of output has to be a complete JSON value, as the parser throws on anything else
    // and so fails the test.
    for (std::string line; std::getline(lines, line);) dumps.push_back(json::parse(line));
    return dumps;
}

json first(const json& dump, const std::string& kind) {
    for (const json& each : dump["instances"]) {
        if (each["kind"] == kind) return each;
    }
    // A field read from this null is null too, so comparing it with an expected value fails the
    // check without throwing.
    return nullptr;
}

// The floor is 40 by 2 cells of 16 pixels: 640 wide, and from y 184 down to the stage's lower edge
// at 216.
const std::string level = R"(
    set powerup 1   # big
    set dunmo 0
    stage 640 216
    place solid 0 184 xscale=40 yscale=2

    place levelmanager 0 0
    place tovan 64 152
)";

TEST(playtest, sets_a_stage_presses_keys_and_reports) {
    const auto dumps = dumps_of(level + "dump\nhold 39\nstep 30\nrelease 39\nplace trundel 300 100 vspeed=-2.5\ndump");
    ASSERT_EQ(dumps.size(), 2U);
    const json &before = dumps[0], &after = dumps[1];
    EXPECT_EQ(before["view"], json({0, 0, 384, 216}));
    EXPECT_EQ(before["state"]["powerup"], 1);
    // The far edges of a box are inclusive: 0 + 640 - 1 = 639 and 184 + 32 - 1 = 215.
    EXPECT_EQ(first(before, "solid")["box"], json({0, 184, 639, 215}));
    // Of the commands between the two dumps, only step may move the counter; hold, release and
    // place may not.
    EXPECT_EQ(after["step"], before["step"].get<int>() + 30);
    EXPECT_GT(first(after, "tovan")["x"], first(before, "tovan")["x"]);
    EXPECT_EQ(first(after, "trundel")["vspeed"], -2.5);
    EXPECT_EQ(before["sounds"][0], "snd_coin");
    EXPECT_THAT(after["sounds"].dump(), testing::Not(HasSubstr("snd_coin")));
}

// The game is made here and not by output_of, because its random source is looked at after the
// script has ended.
TEST(playtest, the_seed_restarts_the_random_source) {
    game::scene game;
    std::istringstream script("step 5\nseed 7");
    run_script(game, script, std::cout);
    EXPECT_EQ(game.here().random().below(1), engine::random_source{7}.below(1));
}

TEST(playtest, writes_pictures_of_the_view_and_the_room) {
    const engine::temporary_folder folder;
    const std::string file = folder.path() / "picture.png";
    for (const auto& [command, width] : {std::pair{"shot ", 384}, {"overview ", 640}}) {
        output_of(level + "step 1\n" + command + file);
        std::ifstream png(file, std::ios::binary);
        // A PNG stores its width big-endian in bytes 16 to 19, so the two bytes read next are
        // enough below 65536: 640 arrives as 2 and 128.
        png.ignore(18);  // up to the lower half of the width
        const int high = png.get(), low = png.get();
        EXPECT_EQ(high * 256 + low, width);
    }
}

TEST(playtest, names_the_line_and_what_is_wrong_with_it) {
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "there is no command jump"},
        {"step", "the number of steps is missing"},
        {"step -1", "the number of steps is a whole number"},
        {"step 1 2", "step does not take 2"},
        {"hold 300", "the key code is a whole number from 1 to 255"},
        {"set powerup 25", "powerup is a whole number from 0 to 24"},
        {"set speed 1", "there is no variable speed"},
        {"room rm_nowhere", "there is no room rm_nowhere"},
        {"place enemyparent 0 0", "there is no kind enemyparent"},
        {"place solid 0 nan", "y is a number"},
        {"place solid 0 0 colour=1", "solid has no setting colour"},
        {"place solid 0 0 sprite=spr_none", "the setting sprite of solid is the name of a sprite"},
        {"shot /nonexistent/a.png", "cannot write /nonexistent/a.png"},
        {"sheet a.png nothing", "no sprite's name begins with nothing"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { output_of("# first\n" + line); },
                    testing::ThrowsMessage<bad_line>(HasSubstr("line 2: " + message)));
    }
}

}  // namespace
}  // namespace playtest
