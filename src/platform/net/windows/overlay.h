#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/paint.h"

namespace engine {

class world;

/// The surface of the service's windows: 384 x 216, in the middle of the view and enlarged with it.
/// It draws in the normal Draw event, where positions are those of the room.
class overlay {
public:
    static constexpr extent size{384, 216};

    explicit overlay(world& game);

    /// The surface's pixels that the view shows: more than `size` where the view is wider or taller than it.
    box whole_view() const;

    /// Where this step's press was, if there was one.
    std::optional<box> press() const;

    void panel(box where, double alpha = 1) const;
    void fill(box where, colour with) const;
    /// As `canvas::text` reads them, centred from top to bottom.
    void write(std::string_view words, box where, align across, colour ink, double alpha = 1) const;
    void button(std::string_view label, box where, colour face) const;

    extent measure(std::string_view words) const;
    /// Plain words as lines for `write`.
    std::string wrap(std::string_view words, int width) const;

private:
    box in_room(box where) const;

    world& game_;
    int scale_;
    int left_, top_;  ///< in the view
};

}  // namespace engine
