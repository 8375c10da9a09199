/*
 * Paints a draw list in software onto an opaque image. Commands are painted in order, so a later
 * one covers an earlier one, and backdrops and scenery are broken down into sprites. A sprite's
 * pixels are 16-bit indexes into the atlas's colours; the colour found goes through the shading
 * and is then blended over the target. Sprites that are plain or just mirrored are copied
 * directly, while scaled or rotated ones are sampled from the target's side.
 */
#include "platform/render/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr std::uint32_t opaque = 0xff000000, rgb = 0x00ffffff;

std::uint32_t opacity_of(double alpha) { return std::clamp(pixel(alpha * 255 + 0.5), 0, 255); }

/// Paints 0xAARRGGBB over an opaque pixel.
inline void blend(std::uint32_t& under, std::uint32_t over) {
    const std::uint32_t alpha = over >> 24;
    if (alpha == 255) {
        under = over;
    } else if (alpha != 0) {
        // Stretches 0..255 to 0..256, so that a shift by 8 can divide: alpha 128 gives a share of
        // 129 and a rest of 127, and white over black comes out as 255 * 129 >> 8 = 128.
        const std::uint32_t share = alpha + (alpha >> 7), rest = 256 - share;
        // Red and blue are mixed in one multiplication. The weights add up to 256, so neither sum
        // outgrows its 16 bits and spills into the other.
        const std::uint32_t red_blue = ((over & 0xff00ff) * share + (under & 0xff00ff) * rest) >> 8 & 0xff00ff;
        const std::uint32_t green = ((over & 0xff00) * share + (under & 0xff00) * rest) >> 8 & 0xff00;
        under = opaque | red_blue | green;
    }
}

/// What inversion, tint and alpha make of a colour.
class shading {
public:
    explicit shading(const look& how)
        : inversion_(how.inverted ? rgb : 0), opacity_(opacity_of(how.alpha)), tint_(how.tint) {}

    bool changes_nothing() const { return inversion_ == 0 && opacity_ == 255 && tint_ == colours::white; }
    std::uint32_t operator()(std::uint32_t source) const {
        // Inverts before the tint is applied and leaves alpha alone, as inversion_ has no bits
        // there.
        source ^= inversion_;
        const auto scaled = [source](int shift, std::uint32_t by) {
            return (source >> shift & 0xff) * by / 255 << shift;
        };
        return scaled(24, opacity_) | scaled(16, tint_.red) | scaled(8, tint_.green) | scaled(0, tint_.blue);
    }

private:
    std::uint32_t inversion_, opacity_;
    colour tint_;
};

constexpr auto unshaded = [](std::uint32_t source) { return source; };

class painter {
public:
    painter(const sprite_atlas& atlas, image& target) : atlas_(atlas), target_(target) {}

    void operator()(const sprite_command& command) {
        const shading shade(command.how);
        // Chosen once per sprite, so that the inner loop for an unchanged one does no shading
        // work.
        if (shade.changes_nothing()) {
            sprite(command, unshaded);
        } else {
            sprite(command, shade);
        }
    }

    void operator()(const rectangle_command& command) {
        const auto [red, green, blue] = command.fill;
        const std::uint32_t fill = opacity_of(command.alpha) << 24 | red << 16 | green << 8 | blue;
        const box& whole = command.where;
        const box shown = whole.clipped(target_.bounds());
        const double radius = std::min({command.corner_radius, whole.width() / 2, whole.height() / 2});
        for (int y = shown.top; y <= shown.bottom; ++y) {
            // How far the middle of this row lies outside the centre of the corner's arc. With
            // radius 4 the first row gives 3.5, and 4 - sqrt(16 - 12.25) takes about 2.06 pixels
            // off each end; the fifth row gives -0.5 or less and keeps its full width.
            const double into_corner = radius - std::min(y - whole.top, whole.bottom - y) - 0.5;
            const int inset =
                into_corner > 0 ? pixel(radius - std::sqrt(radius * radius - into_corner * into_corner) + 0.5) : 0;
            // Insets count from the whole box, so a box partly off the target is not rounded at
            // the target's edge.
            const int right = std::min(shown.right, whole.right - inset);
            std::uint32_t* row = target_.row(y);
            for (int x = std::max(shown.left, whole.left + inset); x <= right; ++x) blend(row[x], fill);
        }
    }

    void operator()(const backdrop_command& command) {
        const sprite_info& tile = *command.sprite;
        // The first tile starts at 0 or less than one tile before it: with length 64, offset 10
        // gives -54 and offset -70 gives -6. The length must not be 0.
        const auto first = [](int offset, int length) { return (offset % length - length) % length; };
        for (int y = first(command.y, tile.height); y < target_.size.height; y += tile.height) {
            for (int x = first(command.x, tile.width); x < target_.size.width; x += tile.width) {
                sprite({&tile, 0, x + tile.origin_x, y + tile.origin_y}, unshaded);
            }
        }
    }

    void operator()(const scenery_command& command) {
        const scenery_layer& layer = *command.layer;
        // Widened by reach for pieces whose x is off the target but whose picture is not: with x
        // -100, width 320 and reach 40 the range is 60 to 460. The search below needs the pieces
        // sorted by x.
        const int first_x = -command.x - layer.reach, last_x = target_.size.width - command.x + layer.reach;
        auto piece = std::ranges::lower_bound(layer.pieces, first_x, {}, &scenery_piece::x);
        for (; piece != layer.pieces.end() && piece->x <= last_x; ++piece) {
            const int frame = (piece->frame + (piece->animated ? command.tick : 0)) % piece->sprite->frame_count();
            sprite({piece->sprite, frame, command.x + piece->x, command.y + piece->y}, unshaded);
        }
    }

private:
    template <class Shade>
    void sprite(const sprite_command& command, Shade shade) {
        const look& how = command.how;
        const box& ink = command.sprite->frames[command.frame].ink;
        const box source = how.part.empty() ? ink : ink.clipped(how.part);
        // A scale of zero must stop here, as resample divides by it.
        if (source.empty() || how.xscale == 0 || how.yscale == 0) return;
        if (how.angle == 0 && std::abs(how.xscale) == 1 && std::abs(how.yscale) == 1) {
            copy(command, source, shade);
        } else {
            resample(command, source, shade);
        }
    }

    const std::uint16_t* pixel_of(const sprite_command& command, int column, int line) const {
        return &atlas_.pixels[command.sprite->frames[command.frame].atlas_index(column, line)];
    }

    /// Pixel for pixel, perhaps mirrored: nearly everything is drawn this way.
    template <class Shade>
    void copy(const sprite_command& command, box source, Shade shade) {
        const sprite_info& sprite = *command.sprite;
        // A column lands on base_x + column * step_x. A sprite 16 wide with origin 8, drawn at
        // 100, covers 92 to 107; mirrored, the extra 1 in base_x puts column 0 on 107 and column
        // 15 on 92, so it covers the same pixels.
        const int step_x = sign(command.how.xscale), step_y = sign(command.how.yscale);
        // Where the frame's top-left pixel goes.
        const int base_x = command.x - sprite.origin_x * step_x - (step_x < 0);
        const int base_y = command.y - sprite.origin_y * step_y - (step_y < 0);
        const box shown = area(base_x + source.left * step_x, base_y + source.top * step_y,
                               base_x + source.right * step_x, base_y + source.bottom * step_y)
                              .clipped(target_.bounds());
        if (shown.empty()) return;
        const std::uint32_t* colours = atlas_.colours.data();
        for (int y = shown.top; y <= shown.bottom; ++y) {
            // Undoes that mapping for the leftmost pixel shown. For a mirrored sprite the inner
            // loop then walks backwards along the atlas line.
            const std::uint16_t* from = pixel_of(command, (shown.left - base_x) * step_x, (y - base_y) * step_y);
            std::uint32_t* to = target_.row(y);
            for (int x = shown.left, column = 0; x <= shown.right; ++x, column += step_x) {
                blend(to[x], shade(colours[from[column]]));
            }
        }
    }

    /// Scaled or rotated: each pixel of the target takes the one of the frame that lies under its centre.
    template <class Shade>
    void resample(const sprite_command& command, box source, Shade shade) {
        const sprite_info& sprite = *command.sprite;
        const look& how = command.how;
        const double radians = how.angle * std::numbers::pi / 180, cosine = std::cos(radians), sine = std::sin(radians);

        box shown{target_.size.width, target_.size.height, -1, -1};
        for (const int column : {source.left, source.right + 1}) {
            for (const int line : {source.top, source.bottom + 1}) {
                const double u = (column - sprite.origin_x) * how.xscale, v = (line - sprite.origin_y) * how.yscale;
                // Positive angles turn counter-clockwise, with y growing downwards: at 90 degrees
                // a point to the right of the origin goes above it.
                const int x = pixel(command.x + u * cosine + v * sine), y = pixel(command.y - u * sine + v * cosine);
                shown = {std::min(shown.left, x), std::min(shown.top, y), std::max(shown.right, x),
                         std::max(shown.bottom, y)};
            }
        }
        shown = shown.clipped(target_.bounds());

        // The inverse of the scaling and rotation above, as movement in the frame per target
        // pixel. With xscale 2 and no angle, one pixel to the right is half a column, so a column
        // is drawn twice.
        const point per_x{cosine / how.xscale, sine / how.yscale}, per_y{-sine / how.xscale, cosine / how.yscale};
        for (int y = shown.top; y <= shown.bottom; ++y) {
            std::uint32_t* to = target_.row(y);
            for (int x = shown.left; x <= shown.right; ++x) {
                const double dx = x + 0.5 - command.x, dy = y + 0.5 - command.y;
                const double u = sprite.origin_x + dx * per_x.x + dy * per_y.x;
                const double v = sprite.origin_y + dx * per_x.y + dy * per_y.y;
                // The bounds of a rotated sprite include pixels beside it, which this test skips.
                // It has to come before the casts, which cut off the fraction and could otherwise
                // pick a pixel outside the source.
                if (u >= source.left && u < source.right + 1 && v >= source.top && v < source.bottom + 1) {
                    blend(to[x], shade(atlas_.colours[*pixel_of(command, static_cast<int>(u), static_cast<int>(v))]));
                }
            }
        }
    }

    const sprite_atlas& atlas_;
    image& target_;
};

}  // namespace

void rasterise(const draw_list& list, const sprite_atlas& atlas, image& target) {
    target.size = list.size;
    // Opaque black clears what the target held and gives blend the opaque pixels that it needs
    // beneath.
    target.pixels.assign(static_cast<std::size_t>(list.size.width) * list.size.height, opaque);
    painter paint(atlas, target);
    for (const draw_command& command : list.commands) std::visit(paint, command);
}

}  // namespace engine
