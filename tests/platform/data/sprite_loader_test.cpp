/*
 * Describes pictures in TOML, loads them and compares the result as letters. parts holds three
 * source pictures, load puts them in a folder with a palette and the table under test, and letters
 * reads the pixels back out of the atlas as rows of text. Further tests look at origin, mask and
 * ink, at sets named with a star, and at the messages for broken tables.
 */
#include "platform/data/sprite_loader.h"

#include <fstream>

#include <gmock/gmock.h>

#include "platform/data/data_error.h"
#include "platform/data/temporary_folder.h"

namespace engine {
namespace {

// hook has two frames, rgb over r.. and bbb over an empty row, and its anchor tip moves from (2,
// 0) to (0, 1) between them. These names lack the spr_ prefix, so they serve as sources and make
// no sprites.
constexpr auto parts = R"(
[hook]
origin = [1, 0]
mask = [0, 0, 0, 1]
anchors = { tip = [[2, 0], [0, 1]] }
frames = ["rgb\nr", "bbb"]
[dot]
frames = ["g", "b"]
[ball]
outline = "r"
frames = ["...\n.g.\n..."]
)";

assets load(const std::string& text) {
    const temporary_folder folder;
    std::ofstream(folder.path() / "palette.toml") << "palette = { r = '#ff0000', g = '#00ff00', b = '#0000ff' }";
    std::ofstream(folder.path() / "parts.toml") << parts;
    std::ofstream(folder.path() / "subject.toml") << text;
    assets loaded;
    load_sprites(folder.path(), loaded);
    return loaded;
}

/// Rows joined by "/" and frames by " "; "?" is a colour outside the palette.
std::string letters(const assets& data, std::string_view name = "spr_a") {
    const std::map<std::uint32_t, char> known{{0, '.'}, {0xffff0000, 'r'}, {0xff00ff00, 'g'}, {0xff0000ff, 'b'}};
    const sprite_info* sprite = data.sprites.find(sprite_id{name});
    if (!sprite) return "absent";
    std::string text;
    for (const sprite_frame& frame : sprite->frames) {
        for (int at = 0; at < sprite->width * sprite->height; ++at) {
            if (at % sprite->width == 0 && !text.empty()) text += at == 0 ? ' ' : '/';
            const int x = at % sprite->width, y = at / sprite->width;
            const bool inked = frame.ink.overlaps(spot(x, y));
            // Only pixels within the frame's ink box are looked up in the atlas; the rest count as
            // transparent.
            const auto letter = known.find(inked ? data.atlas.colours[data.atlas.pixels[frame.atlas_index(x, y)]] : 0);
            text += letter == known.end() ? '?' : letter->second;
        }
    }
    return text;
}

TEST(sprite_loader, makes_the_pixels_that_a_table_describes) {
    // The rows pin down some orders: a flip comes before a turn, turns run anticlockwise, and the
    // outline goes around the finished layers. A part's at places its origin: hook, with origin
    // (1, 0), starts in column 1 when put at [2,2]. A picked frame keeps its own anchor, so
    // pick=[1] puts the dot at (0, 1), but in the dot's first frame. With wrap, column 4 of a
    // picture 4 wide lands in column 0.
    const std::pair<std::string, std::string> cases[] = {
        {"from='hook'", "rgb/r.. bbb/..."},
        {"from='hook'\npick=[1,0,1]", "bbb/... rgb/r.. bbb/..."},
        {"from='hook'\npick=[0]\nrecolour={r='g',g='r',b='.'}", "gr./g.."},
        {"from='hook'\npick=[0]\npalette={r='#123456'}", "?gb/?.."},
        {"from='hook'\npick=[0]\nflip='xy'", "..r/bgr"},
        {"from='hook'\npick=[0]\nrotate=90", "b./g./rr"},
        {"from='hook'\npick=[0]\nflip='x'\nrotate=270", ".b/.g/rr"},
        {"from='hook'\npick=[0]\nsize=[3,3]\nshift=[1,1]", ".../.rg/.r."},
        {"from='ball'", ".r./rgr/.r."},
        {"from='ball'\nlayers=[{sprite='dot',at=[0,1]}]", "rr./ggr/rr."},
        {"from='hook'\nlayers=[{sprite='dot',at='tip'}]", "rgg/r.. bbb/b.."},
        {"from='hook'\npick=[1]\nlayers=[{sprite='dot',at='tip'}]", "bbb/g.."},
        {"from='hook'\npick=[0]\nlayers=[{sprite='dot',at=[0,1],repeat=[3,1],behind=true}]", "rgb/rgg"},
        {"from='hook'\npick=[0]\nlayers=[{rect=[0,0,2,1],fill='b',inside=true}]", "bbb/b.."},
        {"from='dot'\npick=[0]\npalette={z='#ff000080'}\nlayers=[{rect=[0,0,0,0],fill='z'}]", "?"},
        {"frames=[[{sprite='ball',recolour={r='b'}},{sprite='hook',frame=1,at=[2,2]}]]", ".b../bgb./.bbb/...."},
        {"size=[4,2]\nwrap=true\nlayers=[{rect=[2,0,4,1],fill='r',dither=true}]", "r.r./...r"},
        {"size=[4,4]\nlayers=[{ellipse=[0,0,3,3],fill='r'}]", ".rr./rrrr/rrrr/.rr."},
        {"size=[5,3]\nlayers=[{polygon=[[2,0],[4,2],[0,2]],fill='r'}]", "..r../.rrr./rrrrr"},
        {"size=[3,3]\nlayers=[{line=[[0,0],[2,2],[2,0]],fill='r'}]", "r.r/.rr/..r"},
        {"size=[4,3]\nlayers=[{ridge=[0,2],fill='g',edge='r'}]", "r.../gr.r/ggrg"},
    };
    for (const auto& [table, expected] : cases) EXPECT_EQ(letters(load("[spr_a]\n" + table)), expected) << table;
}

TEST(sprite_loader, origin_and_mask_follow_the_picture) {
    struct row {
        std::string table;
        std::pair<int, int> origin;
        box mask;
    };
    // The origin lies on the lines between pixels, the mask on the pixels. Flipping a width of 3
    // moves the origin from 1 to 3 - 1 = 2, but mask column 0 to 3 - 1 - 0 = 2. An origin given
    // along with a flip is taken as it stands. Without a mask the whole final picture counts, 5 by
    // 4 giving (0, 0, 4, 3).
    for (const auto& [table, origin, mask] : {
             row{"from='hook'\nflip='x'", {2, 0}, {2, 0, 2, 1}},
             {"from='hook'\nrotate=90", {0, 2}, {0, 2, 1, 2}},
             {"from='hook'\nsize=[9,9]\nshift=[4,5]", {5, 5}, {4, 5, 4, 6}},
             {"from='hook'\nflip='x'\norigin=[0,1]", {0, 1}, {2, 0, 2, 1}},
             {"from='ball'\nflip='xy'\nsize=[5,4]", {0, 0}, {0, 0, 4, 3}},
         }) {
        const assets data = load("[spr_a]\n" + table);
        const sprite_info& sprite = *data.sprites.find(sprite_id{"spr_a"});
        EXPECT_EQ(std::pair(sprite.origin_x, sprite.origin_y), origin) << table;
        EXPECT_EQ(sprite.mask, mask) << table;
    }
}

TEST(sprite_loader, measures_the_drawn_pixels) {
    const assets data = load("[spr_a]\nexact=true\nframes=[\"...\\n.rr\", '.']");
    const sprite_info& sprite = *data.sprites.find(sprite_id{"spr_a"});
    // The picture is 3 by 2 and shape lists its pixels row by row, so the two r come last.
    EXPECT_THAT(sprite.shape, testing::ElementsAre(0, 0, 0, 0, 1, 1));
    EXPECT_EQ(sprite.frames[0].ink, (box{1, 1, 2, 1}));
    EXPECT_TRUE(sprite.frames[1].ink.empty());
}

TEST(sprite_loader, a_set_makes_one_sprite_for_each_match) {
    const assets data = load(R"(
        pose_walk = { frames = ["rr"], anchors = { head = [1, 0] } }
        pose_duck = { frames = ["r"] }
        pose_swim = { frames = ["r"] }
        spr_hat_swim = { frames = ["bbb"] }
        "spr_hat_*" = { from = "pose_*", layers = [{ sprite = "dot", at = "head" }] }
        "spr_blue_*" = { from = "spr_hat_*", recolour = { r = "b" } }
    )");
    EXPECT_EQ(letters(data, "spr_hat_walk"), "rg");
    // pose_duck has no head. In a set that layer is left out, whereas a single sprite that asks
    // for a missing anchor is refused.
    EXPECT_EQ(letters(data, "spr_hat_duck"), "r");
    // A sprite written out by name wins over the set that would also make it.
    EXPECT_EQ(letters(data, "spr_hat_swim"), "bbb");
    // One set can draw on another: rg from the hat set becomes bg.
    EXPECT_EQ(letters(data, "spr_blue_walk"), "bg");
    EXPECT_EQ(letters(data, "pose_walk"), "absent");
}

TEST(sprite_loader, names_the_file_the_line_and_the_fault) {
    const std::pair<std::string, std::string> cases[] = {
        {"[spr_a]\nframes = ['''\nrr\nrx\n''']", "subject.toml:4: spr_a: frames: the palette has no colour \"x\""},
        {"[spr_a]\nfrom='dot'\norgin=[1,1]", "subject.toml:3: spr_a: orgin: unknown key"},
        {"[unused]\nfrom='nothing'", "subject.toml:2: unused: from: there is no picture \"nothing\""},
        {"[spr_a]\nfrom='b'\n[b]\nfrom='spr_a'", "is made from itself"},
        {"\n[dot]\nframes=['r']", "subject.toml:2: dot: the name is taken at "},
        {"[spr_a]\nfrom='dot'\npick=[2]", "subject.toml:3: spr_a: pick: 2 is not within 0 to 1"},
        {"[spr_a]\nfrom='dot'\nmask=[1,2]", "subject.toml:3: spr_a: mask: expected a list of 4"},
        {"[spr_a]\nfrom='dot'\nlayers=[{sprite='dot',at='head'}]", "subject.toml:3: spr_a: at: the picture has no"},
        {"[spr_a]\nfrom='dot'\npalette={z='#12345g'}", "subject.toml:3: spr_a: z: \"#12345g\" is neither"},
        {"[spr_a]\nframes=[]", "subject.toml:2: spr_a: frames: the picture has no pixels"},
        {"[spr_a]\norigin=[0,0]", "subject.toml:1: spr_a: \"frames\" is missing"},
        {"['spr_*']\nfrom='pose_*'", "subject.toml:2: spr_*: from: no picture matches pose_*"},
        {"[spr_a]\n\nfrom=", "subject.toml:3: "},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { load(text); }, testing::ThrowsMessage<data_error>(testing::HasSubstr(message))) << text;
    }
}

}  // namespace
}  // namespace engine
