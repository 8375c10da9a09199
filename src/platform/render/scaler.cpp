/*
 * Places a picture in a window and copies its pixels there, taking for each target pixel the
 * source pixel it falls on. The box from `fit` can go straight to `scale`.
 */
#include "platform/render/scaler.h"

#include <algorithm>

namespace engine {

box fit(extent picture, extent window) {
    // The tighter side decides: 640 by 400 in a window of 320 by 300 gives 0.5, so a size of 320
    // by 200 with its top at 50.
    const double most = std::min(1.0 * window.width / picture.width, 1.0 * window.height / picture.height);
    const double factor = most >= 1 ? pixel(most) : most;
    const int width = std::max(1, pixel(picture.width * factor)), height = std::max(1, pixel(picture.height * factor));
    return box{0, 0, width - 1, height - 1}.shifted((window.width - width) / 2, (window.height - height) / 2);
}

void scale(const image& source, pixel_rows target, box where) {
    const int width = where.width(), height = where.height();
    std::vector<int> columns(width);
    // Rounding down keeps the index below the source's width: 2 columns spread over 5 give 0, 0,
    // 0, 1, 1.
    for (int x = 0; x < width; ++x) columns[x] = x * source.size.width / width;

    // Most rows repeat the one above, and copying one costs far less than scaling it.
    const std::uint32_t* scaled_from = nullptr;
    const std::uint32_t* above = nullptr;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = target.first + (where.top + y) * target.stride + where.left;
        const std::uint32_t* from = source.row(y * source.size.height / height);
        if (from == scaled_from) {
            std::copy_n(above, width, row);
        } else {
            std::ranges::transform(columns, row, [from](int x) { return from[x]; });
        }
        scaled_from = from;
        above = row;
    }
}

}  // namespace engine
