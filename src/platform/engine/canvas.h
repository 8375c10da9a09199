#pragma once

#include <string>
#include <string_view>

#include "platform/engine/draw_list.h"

namespace engine {

struct assets;

/// Fills a draw list. Positions are those of the room, or of the view while the screen-fixed layer is drawn,
/// and are rounded to whole pixels.
class canvas {
public:
    explicit canvas(const assets& content) : assets_(content) {}

    /// The frame is rounded down and wraps. The empty id draws nothing.
    void sprite(sprite_id picture, double frame, double x, double y, const look& how = {});
    void sprite(const sprite_info& picture, double frame, double x, double y, const look& how = {});
    void rectangle(box where, colour fill, double alpha = 1, int corner_radius = 0);
    /// "#" breaks the line; backslash-"#" is a visible "#".
    void text(const sprite_font& font, std::string_view words, double x, double y, const text_look& how = {});
    extent measure(const sprite_font& font, std::string_view words) const;
    /// Back to black: what has been drawn so far in this step is gone.
    void clear() { list_.commands.clear(); }
    /// Shows an earlier picture of the screen again.
    void replay(const draw_list& earlier);

    /// The last step's picture; during Draw, as much of this step's as there is.
    const draw_list& picture() const { return list_; }

    // For the runtime.
    void start(box view);
    void fix_to_screen() { left_ = top_ = 0; }
    void backdrop(const sprite_info& picture, point corner);
    void scenery(const scenery_layer& layer, int tick);

private:
    const assets& assets_;
    draw_list list_;
    int left_ = 0, top_ = 0;
};

/// The frame that a sprite shows at that position of its animation.
int wrapped_frame(const sprite_info& picture, double frame);

/// `words` with every "#" made visible, for drawing what somebody has typed.
std::string literal_text(std::string_view words);

}  // namespace engine
