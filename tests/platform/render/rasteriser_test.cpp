/*
 * Small pictures are drawn from a two by two tile and compared as text, one letter per pixel with
 * a slash between rows, so that a failure can be read as a picture. `painted` runs the commands
 * through the rasteriser and `letters` turns the result into text. The scaler is tested with the
 * same helpers.
 */
#include "platform/render/rasteriser.h"

#include <gtest/gtest.h>

#include "platform/render/scaler.h"

namespace engine {
namespace {

constexpr std::uint32_t black = 0xff000000, red = 0xffff0000, green = 0xff00ff00, blue = 0xff0000ff;

// "rg" over "b.", and then a frame that is all blue.
const sprite_atlas atlas{{0, red, green, blue}, {1, 2, 3, 0, 3, 3, 3, 3}};
// The leading 0 and 4 are where each frame starts in the atlas's indices. Boxes include their last
// pixel, so 0 to 1 is two pixels wide.
const sprite_info tile{.width = 2, .height = 2, .frames = {{0, {0, 0, 1, 1}}, {4, {0, 0, 1, 1}}}};

image painted(std::vector<draw_command> commands, extent size = {4, 4}) {
    image result;
    rasterise({size, std::move(commands)}, atlas, result);
    return result;
}

std::string letters(const image& picture) {
    const std::map<std::uint32_t, char> known{{black, '.'}, {red, 'r'}, {green, 'g'}, {blue, 'b'}};
    std::string text;
    for (int at = 0; const std::uint32_t each : picture.pixels) {
        if (at++ % picture.size.width == 0 && !text.empty()) text += '/';
        text += known.contains(each) ? known.at(each) : '?';
    }
    return text;
}

TEST(rasteriser, places_each_command_and_clips_it_to_the_view) {
    const scenery_layer layer{0, {{&tile, 0, 0, 0}, {&tile, 0, 9, 0}, {&tile, 0, 12, 2, true}, {&tile, 0, 40, 0}}, 2};
    // Scaling and turning happen about the command's position: mirrored at x 2, the tile covers
    // columns 0 and 1 and reads "gr".
    const std::pair<draw_command, std::string> cases[] = {
        {sprite_command{&tile, 0, 2, 2}, "..../..../..rg/..b."},
        {sprite_command{&tile, 0, -1, 3}, "..../..../..../g..."},
        {sprite_command{&tile, 0, 9, 0}, "..../..../..../...."},
        {sprite_command{&tile, 0, 2, 2, {.xscale = -1}}, "..../..../gr../.b.."},
        {sprite_command{&tile, 0, 2, 2, {.yscale = -1}}, "..b./..rg/..../...."},
        {sprite_command{&tile, 0, 0, 0, {.xscale = 2, .yscale = 3}}, "rrgg/rrgg/rrgg/bb.."},
        {sprite_command{&tile, 0, 4, 0, {.xscale = -2}}, "ggrr/..bb/..../...."},
        {sprite_command{&tile, 0, 2, 2, {.angle = 90}}, "..g./..rb/..../...."},
        {sprite_command{&tile, 0, 2, 2, {.part = {1, 0, 5, 5}}}, "..../..../...g/...."},
        {sprite_command{&tile, 0, 0, 0, {.xscale = 1e30, .yscale = NAN}}, "..../..../..../...."},
        {rectangle_command{{-5, 1, 1, 2}, {255, 0, 0}, 1, 0}, "..../rr../rr../...."},
        {rectangle_command{{0, 0, 3, 3}, {255, 0, 0}, 1, 9}, ".rr./rrrr/rrrr/.rr."},
        {backdrop_command{&tile, 101, -7}, ".b.b/grgr/.b.b/grgr"},
        {scenery_command{&layer, -10, 0, 3}, "g.../..../..bb/..bb"},
    };
    for (const auto& [command, expected] : cases) EXPECT_EQ(letters(painted({command})), expected);
}

TEST(rasteriser, inverts_tints_and_blends) {
    // At half alpha red keeps 128 and blue 126, so rounding costs one of 255. Alpha outside 0 to 1
    // is clamped.
    const std::pair<look, std::uint32_t> cases[] = {
        {{.inverted = true}, 0xff00ffff},
        {{.tint = {128, 255, 255}}, 0xff800000},
        {{.alpha = 0.5}, 0xff80007e},
        {{.alpha = -1}, blue},
        {{.alpha = 7}, red},
    };
    for (const auto& [how, expected] : cases) {
        const image red_over_blue = painted({sprite_command{&tile, 1, 0, 0}, sprite_command{&tile, 0, 0, 0, how}});
        EXPECT_EQ(red_over_blue.row(0)[0], expected);
        EXPECT_EQ(red_over_blue.row(1)[1], blue) << "a clear pixel stays clear";
    }
}

TEST(scaler, enlarges_by_whole_pixels_and_shrinks_only_when_it_must) {
    // 1280 / 384 and 720 / 216 are both 3.33, so the factor is 3 and the picture 1152 by 648. The
    // margins are 64 and 36, and the last column is 64 + 1152 - 1 = 1215.
    EXPECT_EQ(fit({384, 216}, {1280, 720}), (box{64, 36, 1215, 683}));
    EXPECT_EQ(fit({384, 216}, {192, 500}), (box{0, 196, 191, 303}));
    EXPECT_EQ(fit({384, 216}, {1, 1}), (box{0, 0, 0, 0}));

    image window = painted({}, {6, 5});
    scale(painted({sprite_command{&tile, 0, 0, 0}}, {2, 2}), {window.pixels.data(), 6}, fit({2, 2}, window.size));
    EXPECT_EQ(letters(window), ".rrgg./.rrgg./.bb.../.bb.../......");
}

}  // namespace
}  // namespace engine
