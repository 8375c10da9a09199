#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/engine/geometry.h"

namespace engine {

/// Opaque 0xffRRGGBB pixels, row after row.
struct image {
    extent size;
    std::vector<std::uint32_t> pixels;

    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * size.width; }
    const std::uint32_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * size.width; }
    box bounds() const { return {0, 0, size.width - 1, size.height - 1}; }
};

/// Throws when the file cannot be written.
void write_png(const image& picture, const std::filesystem::path& file);

}  // namespace engine
