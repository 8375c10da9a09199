/*
 * Lets windows draw and take presses in small surface pixels, which are enlarged by a whole number
 * and centred in the game's view. Drawing goes through in_room to room positions, and press goes
 * the opposite way from the pointer. Scale and margins are fixed on construction, so a view of
 * another size needs a new overlay.
 */
#include "platform/net/windows/overlay.h"

#include "platform/engine/window_style.h"
#include "platform/engine/world.h"

namespace engine {

// A view of 1280 x 720 gives scale 3 and margins of 64 and 36. A view narrower than the surface
// keeps scale 1 and gets a negative left margin.
overlay::overlay(world& game)
    : game_(game),
      scale_(std::max(1, std::min(game.view().width / size.width, game.view().height / size.height))),
      left_((game.view().width - size.width * scale_) / 2),
      top_((game.view().height - size.height * scale_) / 2) {}

box overlay::in_room(box where) const {
    // Edges are inclusive, so the far ones are derived from the next pixel: at scale 3, 0 to 9
    // becomes 0 to 29.
    const box enlarged{where.left * scale_, where.top * scale_, (where.right + 1) * scale_ - 1,
                       (where.bottom + 1) * scale_ - 1};
    return enlarged.shifted(game_.view().x + left_, game_.view().y + top_);
}

box overlay::whole_view() const {
    return {-(left_ / scale_), -(top_ / scale_), (game_.view().width - left_) / scale_ - 1,
            (game_.view().height - top_) / scale_ - 1};
}

std::optional<box> overlay::press() const {
    if (!game_.input().pointer_pressed()) return std::nullopt;
    const point at = game_.input().pointer();
    return spot((at.x - left_) / scale_, (at.y - top_) / scale_);
}

void overlay::panel(box where, double alpha) const {
    game_.screen().rectangle(in_room(where.grown(2)), window_style::brass, alpha, 6 * scale_);
    game_.screen().rectangle(in_room(where), window_style::paper, alpha, 4 * scale_);
}

void overlay::fill(box where, colour with) const { game_.screen().rectangle(in_room(where), with, 1, 3 * scale_); }

void overlay::write(std::string_view words, box where, align across, colour ink, double alpha) const {
    const box space = in_room(where);
    game_.screen().text(default_font, words, across == align::centre ? space.centre_x() : space.left,
                        space.centre_y() + scale_, {across, align::centre, ink, alpha, scale_});
}

void overlay::button(std::string_view label, box where, colour face) const {
    // Drawn first and one pixel lower, so that it shows along the bottom edge of the face.
    fill(where.shifted(0, 1), window_style::shadow);
    fill(where, face);
    write(literal_text(label), where, align::centre, window_style::ink);
}

extent overlay::measure(std::string_view words) const { return game_.screen().measure(default_font, words); }

std::string overlay::wrap(std::string_view words, int width) const {
    return window_style::wrapped(game_.screen(), words, width);
}

}  // namespace engine
