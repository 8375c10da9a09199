#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/sprites/inks.h"
#include "platform/engine/geometry.h"

namespace engine::art {

/// No picture is larger, and no point of one lies further out.
inline constexpr int longest_side = 4096;

/// The top-left corner of a pixel.
struct corner {
    int x = 0, y = 0;
};

corner read_corner(const toml_value& pair);
extent read_extent(const toml_value& pair);
box read_box(const toml_value& edges);
/// One point, or a list of them.
std::vector<corner> read_corners(const toml_value& value);

struct bitmap {
    extent size;
    std::vector<ink> pixels;

    explicit bitmap(extent of) : size(of), pixels(static_cast<std::size_t>(of.width) * of.height) {}
    ink& at(int x, int y) { return pixels[y * size.width + x]; }
    ink at(int x, int y) const { return pixels[y * size.width + x]; }
    box bounds() const { return {0, 0, size.width - 1, size.height - 1}; }

    /// A new canvas with this one's pixels at `shift`.
    bitmap placed_on(extent canvas, corner shift) const;
    /// With `edge` in every clear pixel beside a drawn one.
    bitmap outlined(ink edge) const;
};

/// A table of a sprite file, worked out but for its outline, which stays apart so that others can build on it.
struct picture {
    extent size;
    std::vector<bitmap> frames;
    std::optional<corner> origin;
    std::optional<box> mask;
    std::map<std::string, std::vector<corner>, std::less<>> anchors;
    palette colours;
    ink outline = clear;
    bool exact = false, wrap = false;

    bitmap finished_frame(std::size_t index) const { return frames[index].outlined(outline); }

    void recolour(const palette& changes, const ink_table& inks);
    /// Applies the `flip` and then the `rotate` of a table.
    void turn(const toml_value& table);
    void resize(extent canvas, corner shift);
    /// Every pixel, the outline's included, becomes a square of that side.
    void enlarge(int factor);
};

}  // namespace engine::art
