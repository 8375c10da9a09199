/*
 * Builds a draw list of the matching sprites, laid out from left to right in rows that wrap at the
 * sheet's width. For each sprite, `add_sprite` appends a label and a grid of frames and reports
 * the box they fill, from which `sprite_sheet` works out the next position and the sheet's size.
 * The commands point to the sprites in `data`, so that must outlive the list.
 */
#include "platform/render/sprite_sheet.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int sheet_width = 1600, margin = 12, frame_gap = 4;  // pixels of the sheet
constexpr int greatest_zoom = 4, longest_zoomed_side = 800, label_zoom = 2;
constexpr colour paper{52, 60, 84}, card{132, 158, 184};

/// Adds the text's glyphs, and returns its width.
int add_label(std::vector<draw_command>& commands, const sprite_info* font, std::string_view text, int left, int top) {
    if (!font) return 0;
    int x = left;
    for (const char letter : text) {
        // Glyphs start at "!", so "A" is frame 32; a character outside the font takes its first or
        // last frame, which keeps the index valid.
        const int glyph = std::clamp(letter - '!', 0, font->frame_count() - 1);
        const box& ink = font->frames[glyph].ink;
        commands.push_back(sprite_command{font,
                                          glyph,
                                          x + (font->origin_x - ink.left) * label_zoom,
                                          top + font->origin_y * label_zoom,
                                          {label_zoom, label_zoom}});
        x += (ink.width() + default_font.spacing) * label_zoom;
    }
    return x - left;
}

/// Adds one sprite's label and frames, and returns the pixels they take.
box add_sprite(std::vector<draw_command>& commands, const sprite_info& sprite, const sprite_info* font, int left,
               int top) {
    // A longest side of 100 would allow 8 and is held to 4, one of 300 gets 800 / 300 = 2, and one
    // beyond 800 keeps its own size.
    const int zoom = std::clamp(longest_zoomed_side / std::max(sprite.width, sprite.height), 1, greatest_zoom);
    const int width = sprite.width * zoom, height = sprite.height * zoom;
    // A zoomed width of 400 gives 1576 / 404 = 3 columns.
    const int columns = std::max(1, (sheet_width - 2 * margin) / (width + frame_gap));
    const int frames_top = top + (font ? font->height * label_zoom + frame_gap : 0);
    // The label counts towards the right edge, so a long name above narrow frames does not run
    // into the next sprite.
    box taken{left, top, left + add_label(commands, font, sprite.name, left, top), top};
    for (int frame = 0; frame < sprite.frame_count(); ++frame) {
        const int x = left + frame % columns * (width + frame_gap),
                  y = frames_top + frame / columns * (height + frame_gap);
        const box cell{x, y, x + width - 1, y + height - 1};
        commands.push_back(rectangle_command{cell, card, 1, 0});
        commands.push_back(sprite_command{
            &sprite, frame, x + sprite.origin_x * zoom, y + sprite.origin_y * zoom, {1.0 * zoom, 1.0 * zoom}});
        taken.right = std::max(taken.right, cell.right);
        taken.bottom = cell.bottom;
    }
    return taken;
}

}  // namespace

draw_list sprite_sheet(const assets& data, std::string_view prefix) {
    const sprite_info* font = data.sprites.find(default_font.glyphs);
    draw_list sheet;
    int x = margin, y = margin;
    for (const auto& sprite : data.sprites.all()) {
        if (!sprite->name.starts_with(prefix)) continue;
        std::vector<draw_command> trial;
        // A run into a throwaway list tells whether the sprite still fits in this row. At the
        // row's start there is no such test, since a sprite too wide for the sheet would fit no
        // better in the next row.
        if (x > margin && add_sprite(trial, *sprite, font, x, y).right >= sheet_width - margin) {
            x = margin;
            // This height already lies below the lowest sprite so far, margin included.
            y = sheet.size.height;
        }
        const box taken = add_sprite(sheet.commands, *sprite, font, x, y);
        x = taken.right + 1 + margin;
        sheet.size = {std::max(sheet.size.width, x), std::max(sheet.size.height, taken.bottom + 1 + margin)};
    }
    if (sheet.commands.empty()) throw std::runtime_error("no sprite's name begins with " + std::string(prefix));
    // The background needs the final size, so it can only be put in front of the others once they
    // are all there.
    sheet.commands.insert(sheet.commands.begin(),
                          rectangle_command{{0, 0, sheet.size.width, sheet.size.height}, paper, 1, 0});
    return sheet;
}

}  // namespace engine
