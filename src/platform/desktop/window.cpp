/*
 * Opens SDL's window and copies finished pictures into its surface, without a renderer. show fits
 * the picture into the window as it is now, paints the bars around it and scales the pixels
 * straight into the surface, or through SDL when the formats differ. It also remembers the
 * picture's size and place, which picture_point uses to turn window positions back into picture
 * positions. The window's closer shuts down SDL as a whole.
 */
#include "platform/desktop/window.h"

#include <stdexcept>

#include <SDL.h>

#include "platform/render/scaler.h"

namespace engine {
namespace {

constexpr extent first_size{1280, 720};

/// Left to itself, SDL ends on a driver that shows nothing, and Wayland complains aloud when it is tried in vain.
const char* drivers_to_try() { return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM"; }

SDL_Window* open(const std::string& title) {
    // The driver hint counts only while the video system starts, so it must come before
    // SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers_to_try());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers are reported as themselves
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    std::string reason = "there is no display";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // X11 takes finished pixels as they are; going through OpenGL would only load a large driver.
        if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Window* handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                              first_size.width, first_size.height, SDL_WINDOW_RESIZABLE);
        if (handle) return handle;
        // The reason is copied before SDL_Quit, which may clear SDL's error text.
        reason = SDL_GetError();
    }
    // No window object exists yet on this path, so its closer cannot shut SDL down.
    SDL_Quit();
    throw std::runtime_error("cannot open a window: " + reason);
}

SDL_Rect rect_of(box area) { return {area.left, area.top, area.width(), area.height()}; }

// Box edges are inclusive. In a surface 800 high with the picture in rows 40 to 759, the upper bar
// takes rows 0 to 39 and the lower one rows 760 to 799. A picture that touches an edge gives a bar
// of no height or width there.
void paint_bars(SDL_Surface& surface, box picture) {
    const int right = surface.w - 1, bottom = surface.h - 1;
    const SDL_Rect bars[] = {rect_of({0, 0, right, picture.top - 1}), rect_of({0, picture.bottom + 1, right, bottom}),
                             rect_of({0, picture.top, picture.left - 1, picture.bottom}),
                             rect_of({picture.right + 1, picture.top, right, picture.bottom})};
    SDL_FillRects(&surface, bars, std::size(bars), SDL_MapRGB(surface.format, 0, 0, 0));
}

/// For the rare display whose pixels are not laid out as ours are.
void convert_and_scale(const image& picture, SDL_Surface& surface, box where) {
    const auto [width, height] = picture.size;
    auto* pixels = const_cast<std::uint32_t*>(picture.pixels.data());  // SDL only reads them
    // The surface borrows the pixels and must not outlive the picture. Its format has no alpha, so
    // the blit copies and does not blend.
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_XRGB8888);
    SDL_Rect place = rect_of(where);
    SDL_BlitScaled(source, nullptr, &surface, &place);
    SDL_FreeSurface(source);
}

}  // namespace

void window::closer::operator()(SDL_Window* handle) const {
    SDL_DestroyWindow(handle);
    SDL_Quit();
}

window::window(const std::string& title) : handle_(open(title)) {}

void window::show(const image& picture) {
    // Nothing is remembered either, so picture_point goes on using the picture shown before.
    if (picture.pixels.empty() || SDL_GetWindowFlags(handle_.get()) & SDL_WINDOW_MINIMIZED) return;
    // Resizing makes the old surface invalid, so it is asked for anew each time.
    SDL_Surface* surface = SDL_GetWindowSurface(handle_.get());
    if (!surface) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());

    picture_size_ = picture.size;
    picture_place_ = fit(picture.size, {surface->w, surface->h});
    paint_bars(*surface, picture_place_);
    const Uint32 format = surface->format->format;
    if (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) {
        // The pitch is in bytes and the scaler is given 32-bit pixels: 5120 bytes make a row of
        // 1280.
        scale(picture, {static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4}, picture_place_);
    } else {
        convert_and_scale(picture, *surface, picture_place_);
    }
    SDL_UpdateWindowSurface(handle_.get());
}

// With a picture of 320 by 180 shown at 1280 by 720 from row 40, the window point (640.5, 400.5)
// gives (160.125, 90.125). Points on the bars fall outside the picture and are not clamped. Before
// the first picture, size and place are both one pixel, so a point comes back unchanged.
point window::picture_point(point in_window) const {
    return {(in_window.x - picture_place_.left) * picture_size_.width / picture_place_.width(),
            (in_window.y - picture_place_.top) * picture_size_.height / picture_place_.height()};
}

extent window::size() const {
    extent size;
    SDL_GetWindowSize(handle_.get(), &size.width, &size.height);
    return size;
}

extent window::display_size() const {
    // If the query fails, the size stays 0 by 0.
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(handle_.get()), &bounds);
    return {bounds.w, bounds.h};
}

}  // namespace engine
