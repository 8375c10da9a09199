/*
 * Reads points, extents and boxes from tables and carries out the edits that apply to a whole
 * picture. Edits that move pixels move the origin, the mask and the anchors in the same way. Flips
 * and turns map the corners of pixels rather than their centres, so a pixel is found again as the
 * square between two mapped corners.
 */
#include "platform/data/sprites/picture.h"

#include <algorithm>

namespace engine::art {
namespace {

int read_coordinate(const toml_value& value) { return value.whole(-longest_side, longest_side); }

/// Takes the origin, the mask and the anchors where `move` takes their corners.
template <class Move>
void move_marks(picture& subject, Move move) {
    if (subject.origin) subject.origin = move(*subject.origin);
    if (subject.mask) {
        // The edges of a mask are inclusive, so its far corner lies one further out. Flipping may
        // swap the two corners, which min and max put right. In a picture 16 wide, a mask from 2
        // to 5 has corners 2 and 6, which flip to 14 and 10 and give 10 to 13.
        const corner a = move({subject.mask->left, subject.mask->top});
        const corner b = move({subject.mask->right + 1, subject.mask->bottom + 1});
        subject.mask = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) - 1, std::max(a.y, b.y) - 1};
    }
    for (auto& [name, points] : subject.anchors) std::ranges::transform(points, points.begin(), move);
}

/// Mirrors or turns the whole picture.
template <class Move>
void rearrange(picture& subject, extent new_size, Move move) {
    for (bitmap& frame : subject.frames) {
        bitmap moved(new_size);
        for (int y = 0; y < frame.size.height; ++y) {
            for (int x = 0; x < frame.size.width; ++x) {
                // Both corners are needed because a flip turns the left one into the right one. In
                // a width of 8, column 0 has corners 0 and 1, which become 8 and 7, so the pixel
                // lands in column 7.
                const corner a = move({x, y}), b = move({x + 1, y + 1});
                moved.at(std::min(a.x, b.x), std::min(a.y, b.y)) = frame.at(x, y);
            }
        }
        frame = std::move(moved);
    }
    subject.size = new_size;
    move_marks(subject, move);
}

}  // namespace

corner read_corner(const toml_value& pair) {
    const auto items = pair.items(2);
    return {read_coordinate(items[0]), read_coordinate(items[1])};
}

extent read_extent(const toml_value& pair) {
    const auto items = pair.items(2);
    return {items[0].whole(1, longest_side), items[1].whole(1, longest_side)};
}

box read_box(const toml_value& edges) {
    const auto items = edges.items(4);
    const box read{read_coordinate(items[0]), read_coordinate(items[1]), read_coordinate(items[2]),
                   read_coordinate(items[3])};
    if (read.empty()) edges.fail("expected left, top, right, bottom, with right >= left and bottom >= top");
    return read;
}

std::vector<corner> read_corners(const toml_value& value) {
    const auto items = value.items();
    // The result holds at least one point either way; callers rely on that when they take the
    // first point or a remainder by the count.
    if (items.empty() || !items.front().is_list()) return {read_corner(value)};
    std::vector<corner> points(items.size());
    std::ranges::transform(items, points.begin(), read_corner);
    return points;
}

bitmap bitmap::placed_on(extent canvas, corner shift) const {
    bitmap result(canvas);
    // Clipping on the new canvas drops what the shift pushes over its sides. Pixels that nothing
    // lands on stay clear.
    const box kept = bounds().shifted(shift.x, shift.y).clipped(result.bounds());
    for (int y = kept.top; y <= kept.bottom; ++y) {
        for (int x = kept.left; x <= kept.right; ++x) result.at(x, y) = at(x - shift.x, y - shift.y);
    }
    return result;
}

bitmap bitmap::outlined(ink edge) const {
    bitmap result = *this;
    if (edge == clear) return result;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (at(x, y) != clear) continue;
            // The neighbours are read from the bitmap itself and the edge goes into the copy, so
            // the outline stays one pixel wide. Diagonal neighbours do not count, and ink at the
            // border gets no edge outside the canvas.
            if ((x > 0 && at(x - 1, y)) || (x + 1 < size.width && at(x + 1, y)) || (y > 0 && at(x, y - 1)) ||
                (y + 1 < size.height && at(x, y + 1))) {
                result.at(x, y) = edge;
            }
        }
    }
    return result;
}

void picture::recolour(const palette& changes, const ink_table& inks) {
    for (bitmap& frame : frames) {
        for (ink& dot : frame.pixels) dot = changes.find(inks.letter(dot)).value_or(dot);
    }
}

void picture::turn(const toml_value& table) {
    if (const auto flip = table.find("flip")) {
        const std::string& axes = flip->text();
        if (axes != "x" && axes != "y" && axes != "xy") flip->fail("expected \"x\", \"y\" or \"xy\"");
        // The old size is captured by value, because `rearrange` changes the picture's size before
        // it moves the marks.
        rearrange(*this, size, [old = size, across = axes != "y", down = axes != "x"](corner at) {
            return corner{across ? old.width - at.x : at.x, down ? old.height - at.y : at.y};
        });
    }
    if (const auto rotate = table.find("rotate")) {
        if (rotate->whole(0, 270) % 90 != 0) rotate->fail("expected 90, 180 or 270");
        // Each pass is a quarter turn anticlockwise: the top right corner goes to the top left. A
        // value of 270 takes three passes, each swapping width and height anew.
        for (int left = rotate->whole(); left > 0; left -= 90) {
            rearrange(*this, {size.height, size.width}, [old = size](corner at) {
                return corner{at.y, old.width - at.x};
            });
        }
    }
}

void picture::resize(extent canvas, corner shift) {
    for (bitmap& frame : frames) frame = frame.placed_on(canvas, shift);
    size = canvas;
    if (shift.x == 0 && shift.y == 0) return;
    // A missing origin stands for the top-left corner. It has to be written down before the shift,
    // so that it stays at the same spot of the drawing: a shift of 3, 2 makes it 3, 2.
    origin = origin.value_or(corner{});
    move_marks(*this, [shift](corner at) { return corner{at.x + shift.x, at.y + shift.y}; });
}

void picture::enlarge(int factor) {
    size = {size.width * factor, size.height * factor};
    for (bitmap& frame : frames) {
        // The outline is drawn before scaling, so that it grows as thick as the other pixels. It
        // is cleared afterwards, or `finished_frame` would add a thin second one.
        const bitmap small = frame.outlined(outline);
        frame = bitmap{size};
        for (int y = 0; y < size.height; ++y) {
            // Division rounds down, so with factor 3 the columns 3, 4 and 5 all read column 1.
            for (int x = 0; x < size.width; ++x) frame.at(x, y) = small.at(x / factor, y / factor);
        }
    }
    outline = clear;
    move_marks(*this, [factor](corner at) { return corner{at.x * factor, at.y * factor}; });
}

}  // namespace engine::art
