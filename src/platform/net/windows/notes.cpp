#include "platform/net/windows/notes.h"

#include "platform/engine/window_style.h"

namespace engine {

namespace {

constexpr int life_steps = 300, fade_steps = 20;
constexpr std::size_t most_notes = 3;
/// Narrow enough to keep clear of the titles at the top of the screens around a match, and of the login room's logo.
constexpr int widest = 150;          // pixels
constexpr int padding = 4, gap = 7;  // pixels
constexpr int counters_line = 32;    // pixels at the top of a level, for its counters and the pause button

}  // namespace

void notes::add(std::string words) {
    std::erase_if(shown_, [&](const note& each) { return each.words == words; });
    shown_.insert(shown_.begin(), {std::move(words), life_steps});
    if (shown_.size() > most_notes) shown_.pop_back();
}

void notes::step() {
    for (note& each : shown_) --each.steps_left;
    std::erase_if(shown_, [](const note& each) { return each.steps_left == 0; });
}

void notes::draw(const overlay& screen) const {
    // The login room's view is wider than the surface, whose corner would be on the login board.
    const box view = screen.whole_view();
    const int right = view.right - gap - padding;
    int top = view.top + counters_line + gap + padding;
    for (const note& each : shown_) {
        const std::string lines = screen.wrap(each.words, widest);
        const extent needed = screen.measure(lines);
        const box text{right - needed.width, top, right, top + needed.height};
        const double alpha = std::min(1.0, static_cast<double>(each.steps_left) / fade_steps);
        screen.panel(text.grown(padding), alpha);
        screen.write(lines, text, align::start, window_style::ink, alpha);
        top = text.bottom + 2 * padding + gap;
    }
}

}  // namespace engine
