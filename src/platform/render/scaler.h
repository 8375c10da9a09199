#pragma once

#include "platform/render/image.h"

namespace engine {

/// Where a picture goes in a window: centred, and enlarged by a whole number unless it has to shrink.
box fit(extent picture, extent window);

/// Pixels that belong to someone else, such as a window.
struct pixel_rows {
    std::uint32_t* first;
    int stride;  ///< pixels from one row to the next
};

/// Scales `source` onto the rectangle `where` of `target`, without smoothing.
void scale(const image& source, pixel_rows target, box where);

}  // namespace engine
