/*
 * Turns the recipes of a folder into packed sprites. One studio draws all recipes, and those whose
 * names begin with `spr_` have their frames cropped to their ink and appended to one shared pixel
 * array. A stored frame is an offset into that array plus its ink box, so pixels already packed
 * must stay where they are. The colours are copied last, because drawing keeps adding inks.
 */
#include "platform/data/sprite_loader.h"

#include <algorithm>

#include "platform/data/sprites/studio.h"

namespace engine {
namespace {

/// Pixels. Room that is never filled takes no memory, whereas growing would copy the atlas several times over.
constexpr std::size_t ample_atlas = 16 << 20;

// The box starts inside out, so that the first row with ink sets all four edges. In a row without
// ink `left` ends up past `right`, and the row is skipped.
box ink_of(const art::bitmap& frame) {
    box ink{frame.size.width, frame.size.height, -1, -1};
    for (int y = 0; y < frame.size.height; ++y) {
        int left = 0, right = frame.size.width - 1;
        while (left <= right && frame.at(left, y) == art::clear) ++left;
        while (left <= right && frame.at(right, y) == art::clear) --right;
        if (left <= right) ink = {std::min(ink.left, left), std::min(ink.top, y), std::max(ink.right, right), y};
    }
    return ink.empty() ? box{} : ink;
}

sprite_info pack(const std::string& name, const art::picture& picture, sprite_atlas& atlas) {
    const art::corner origin = picture.origin.value_or(art::corner{});
    sprite_info sprite{.name = name,
                       .width = picture.size.width,
                       .height = picture.size.height,
                       .origin_x = origin.x,
                       .origin_y = origin.y,
                       .mask = picture.mask.value_or(picture.frames.front().bounds())};
    for (std::size_t index = 0; index < picture.frames.size(); ++index) {
        // The search at the latest finds the frame itself, so only an earlier place means a
        // repeat. With frames A, B, A the third finds place 0 and shares the pixels of the first.
        const auto twin = std::ranges::find(picture.frames, picture.frames[index].pixels, &art::bitmap::pixels);
        if (const std::size_t earlier = twin - picture.frames.begin(); earlier < index) {
            sprite.frames.push_back(sprite.frames[earlier]);
            continue;
        }
        const art::bitmap frame = picture.finished_frame(index);
        const box ink = ink_of(frame);
        sprite.frames.push_back({static_cast<std::uint32_t>(atlas.pixels.size()), ink});
        for (int y = ink.top; y <= ink.bottom; ++y) {
            const auto row = frame.pixels.begin() + y * frame.size.width;
            atlas.pixels.insert(atlas.pixels.end(), row + ink.left, row + ink.right + 1);
        }
        // The shape covers the whole first frame row by row, outline included, and not just its
        // ink box.
        if (picture.exact && index == 0) {
            for (const art::ink dot : frame.pixels) sprite.shape.push_back(dot != art::clear);
        }
    }
    return sprite;
}

}  // namespace

void load_sprites(const std::filesystem::path& folder, assets& into) {
    const toml_file palette(folder / "palette.toml");
    palette.root().allow_only({"palette"});
    const std::vector<toml_file> files = read_toml_folder(folder);
    const art::recipe_book book = art::gather_recipes(files);

    into.atlas.pixels.reserve(ample_atlas);
    art::studio studio(book, palette.root().at("palette"));
    for (const auto& [name, recipe] : book) {
        const art::picture picture = studio.make(recipe);  // parts too, so that a fault in an unused one shows
        if (!name.starts_with("spr_")) continue;
        if (const sprite_info* rival = into.sprites.find(sprite_id{name})) {
            recipe.table.fail(name + " has the same hash as " + rival->name + "; rename one");
        }
        into.sprites.add(pack(name, picture, into.atlas));
    }
    into.atlas.colours = studio.inks().colours();
}

}  // namespace engine
