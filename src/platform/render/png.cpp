/*
 * Saves an image as a PNG with SDL_image, through a surface that borrows the image's pixels.
 */
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/render/image.h"

namespace engine {

void write_png(const image& picture, const std::filesystem::path& file) {
    auto* pixels = const_cast<std::uint32_t*>(picture.pixels.data());  // SDL only reads them
    const auto [width, height] = picture.size;
    // Freed on return and on the throw alike. The pixels are not freed with it and stay the
    // image's own.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace engine
