/*
 * Draws stamps, filled shapes and lines onto one bitmap. The shapes only work out which pixels
 * they cover; each pixel then goes through `dot`, which applies dithering, wrapping, clipping and
 * the blend with what is already there. Shapes may therefore pass coordinates that lie off the
 * bitmap.
 */
#include "platform/data/sprites/brush.h"

#include <algorithm>
#include <cmath>

namespace engine::art {
namespace {

/// Calls `visit(x, y)` for the pixels of a one-pixel line through the points.
template <class Visit>
void trace(const std::vector<corner>& points, Visit visit) {
    visit(points.front().x, points.front().y);
    for (std::size_t index = 1; index < points.size(); ++index) {
        const corner from = points[index - 1];
        const int dx = points[index].x - from.x, dy = points[index].y - from.y;
        const int length = std::max(std::abs(dx), std::abs(dy));
        // Starting at 1 keeps the joint of two segments from being visited twice. Steps follow the
        // longer axis, so the line has no gaps, and two equal points give length 0 and no
        // division.
        for (int along = 1; along <= length; ++along) {
            const double share = static_cast<double>(along) / length;
            visit(from.x + pixel(dx * share + 0.5), from.y + pixel(dy * share + 0.5));
        }
    }
}

/// The Catmull-Rom curve through a ring of heights, at `position` heights from the first.
double curve_at(const std::vector<double>& heights, double position) {
    const auto whole = static_cast<std::size_t>(position);
    const double t = position - static_cast<double>(whole);
    const auto height = [&](std::size_t ahead) {
        // Adding the size before the remainder keeps the place before the first from going below
        // zero. With 4 heights and position 3.5 the places read are 2, 3, 0 and 1, and `t` is 0.5.
        return heights[(whole + heights.size() - 1 + ahead) % heights.size()];
    };
    const double a = height(0), b = height(1), c = height(2), d = height(3);
    // At t = 0 this gives `b` and at t = 1 it gives `c`, so the curve passes through the heights
    // themselves.
    return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2;
}

}  // namespace

inline void brush::dot(int x, int y, ink fill) {
    const auto [width, height] = target_.size;
    if (y < 0 || y >= height || (how_.dither && (x + y) % 2 != 0)) return;
    if (x < 0 || x >= width) {
        if (!how_.wrap) return;
        // The remainder of a negative number is negative or zero, hence the second step: with
        // width 16, x = -3 becomes 13. Only x wraps; rows above or below are dropped earlier.
        x = (x % width + width) % width;
    }
    ink& there = target_.at(x, y);
    if (how_.inside && there == clear) return;
    // A clear fill rubs out what is there, even with `behind`. Stamps leave out their clear pixels
    // and so do not get here with one.
    if (fill == clear) {
        there = clear;
    } else if (there == clear) {
        there = fill;
    } else {
        there = how_.behind ? inks_.over(there, fill) : inks_.over(fill, there);
    }
}

void brush::stamp(const bitmap& source, corner top_left) {
    for (int y = 0; y < source.size.height; ++y) {
        for (int x = 0; x < source.size.width; ++x) {
            if (source.at(x, y) != clear) dot(top_left.x + x, top_left.y + y, source.at(x, y));
        }
    }
}

void brush::rectangle(box where, ink fill) {
    for (int y = where.top; y <= where.bottom; ++y) {
        for (int x = where.left; x <= where.right; ++x) dot(x, y, fill);
    }
}

void brush::ellipse(box where, ink fill) {
    for (int y = where.top; y <= where.bottom; ++y) {
        // `down` is the distance from the centre in half heights, so the root gives the half width
        // of a unit circle at this row, which is then scaled to the box.
        const double down = (y - where.centre_y()) * 2 / where.height();
        const double reach = std::sqrt(1 - down * down) * where.width() / 2;
        rectangle({-pixel(reach - where.centre_x()), y, pixel(where.centre_x() + reach), y}, fill);
    }
}

void brush::polygon(const std::vector<corner>& points, ink fill) {
    // Rim and inside overlap, and a translucent fill must reach each pixel once: gather them first.
    const auto [left, right] = std::ranges::minmax(points, {}, &corner::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &corner::y);
    const box bounds{left.x, top.y, right.x, bottom.y};
    bitmap covered({bounds.width(), bounds.height()});
    const auto cover = [&](int x, int y) { covered.at(x - bounds.left, y - bounds.top) = 1; };

    std::vector<corner> rim = points;
    rim.push_back(points.front());
    trace(rim, cover);
    std::vector<double> crossings;
    for (int y = bounds.top; y <= bounds.bottom; ++y) {
        crossings.clear();
        for (std::size_t index = 1; index < rim.size(); ++index) {
            const corner a = rim[index - 1], b = rim[index];
            // Counting an end at `y` on one side only makes a corner between two descending edges
            // count once, keeps the crossings even in number, and leaves out level edges, which
            // would divide by zero. For the edge (0,0) to (4,4), row 2 gives x = 2. The lowest row
            // has no crossings at all and is covered by the rim alone.
            if ((a.y <= y) != (b.y <= y)) crossings.push_back(a.x + 1.0 * (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::ranges::sort(crossings);
        for (std::size_t pair = 0; pair + 1 < crossings.size(); pair += 2) {
            for (int x = -pixel(-crossings[pair]); x <= crossings[pair + 1]; ++x) cover(x, y);
        }
        for (int x = bounds.left; x <= bounds.right; ++x) {
            if (covered.at(x - bounds.left, y - bounds.top)) dot(x, y, fill);
        }
    }
}

void brush::line(const std::vector<corner>& points, ink fill) {
    trace(points, [&](int x, int y) { dot(x, y, fill); });
}

void brush::ridge(const std::vector<double>& heights, ink fill, ink edge) {
    const auto [width, height] = target_.size;
    std::vector<int> tops(width);
    for (int x = 0; x < width; ++x) {
        // The heights are spread over the full width: 4 of them on 64 columns sit at columns 0,
        // 16, 32 and 48, and the last stretch leads back to the first.
        tops[x] = pixel(curve_at(heights, static_cast<double>(x * heights.size()) / width) + 0.5);
    }
    for (int y = std::max(0, std::ranges::min(tops)); y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (y < tops[x]) continue;
            // The edge reaches down to the lower neighbour, so that it stays unbroken on steep flanks.
            const int lower_neighbour = std::max(tops[x > 0 ? x - 1 : width - 1], tops[x + 1 < width ? x + 1 : 0]);
            dot(x, y, y == tops[x] || y < lower_neighbour ? edge : fill);
        }
    }
}

}  // namespace engine::art
