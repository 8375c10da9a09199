#pragma once

#include <memory>
#include <string>

#include "platform/render/image.h"

struct SDL_Window;

namespace engine {

/// The game's resizable window.
class window {
public:
    /// Throws when there is no display.
    explicit window(const std::string& title);

    /// Shows the picture as large as it fits, between black bars.
    void show(const image& picture);
    /// The point of the last picture that lies under a point of the window.
    point picture_point(point in_window) const;

    extent size() const;
    extent display_size() const;

private:
    struct closer {
        void operator()(SDL_Window* handle) const;
    };

    std::unique_ptr<SDL_Window, closer> handle_;
    extent picture_size_{1, 1};
    box picture_place_{0, 0, 0, 0};
};

}  // namespace engine
