/*
 * Prepares text for drawing: whole numbers padded with zeros, and messages wrapped to a width in
 * pixels.
 */
#include "core/game/fonts.h"

#include "platform/engine/text.h"

namespace game {

std::string string_add_zeros(double number, int width) {
    const std::string digits = engine::number_text(std::round(number));
    // Width 4 turns 37 into 0037. A longer number stays whole, as max keeps the count of zeros
    // from going negative.
    return std::string(std::max(0, width - static_cast<int>(digits.size())), '0') + digits;
}

std::string string_make_width(const engine::canvas& screen, const engine::sprite_font& in_font, std::string_view text,
                              int width) {
    std::string lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = std::string{text.substr(start, end - start)} + ' ';
        // The blank after the word counts toward the width, and # is the line break.
        if (screen.measure(in_font, lines + word).width > width) lines += '#';
        lines += word;
        start = end + 1;
    }
    return lines;
}

}  // namespace game
