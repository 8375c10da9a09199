#pragma once

#include <string>
#include <string_view>

#include "platform/engine/canvas.h"

/// What the runtime's dialogs and the online service's windows have in common.
namespace engine::window_style {

inline constexpr colour ink{27, 20, 38}, paper{255, 248, 236}, brass{224, 165, 102}, field{215, 220, 230};
inline constexpr colour shadow{118, 104, 120}, warning{168, 38, 56};

/// Plain words as lines of the default font, broken at blanks.
inline std::string wrapped(const canvas& screen, std::string_view words, int width) {
    std::string lines;
    while (!words.empty()) {
        const std::string_view word = words.substr(0, words.find(' '));
        words.remove_prefix(std::min(words.size(), word.size() + 1));
        const std::string next = literal_text(word);
        if (!lines.empty()) lines += screen.measure(default_font, lines + ' ' + next).width > width ? '#' : ' ';
        lines += next;
    }
    return lines;
}

}  // namespace engine::window_style
