/*
 * Reads one script line from left to right, each read shortening the view of what is left. That
 * view is kept trimmed at both ends, so it is empty exactly when nothing but blanks remains. It
 * borrows the caller's text, which must outlive it.
 */
#pragma once

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/text.h"

namespace playtest {

/// What is left of a line, read from the left. Asking for what does not come next throws.
class words {
public:
    // With no '#', find gives npos and the whole line is kept; "step 5 # wait" leaves "step 5".
    explicit words(std::string_view line) : rest_(trimmed(line.substr(0, line.find('#')))) {}

    bool empty() const { return rest_.empty(); }
    std::string_view peek() const { return rest_.substr(0, rest_.find_first_of(blanks)); }

    /// `what` names it in the error.
    std::string word(const std::string& what) {
        if (empty()) throw std::invalid_argument(what + " is missing");
        const std::string taken{peek()};
        rest_ = trimmed(rest_.substr(taken.size()));
        return taken;
    }

    double number(const std::string& what) {
        const std::string text = word(what);
        const auto value = engine::parse_number(text);
        if (!value) throw std::invalid_argument(what + " is a number, not " + text);
        return *value;
    }

    template <class Whole>
    Whole whole(const std::string& what, Whole least, Whole most) {
        const std::string text = word(what);
        Whole value{};
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end check refuses trailing characters, as in "12a"; a number too big for the type
        // sets fault.
        if (fault != std::errc{} || end != text.data() + text.size() || value < least || value > most) {
            throw std::invalid_argument(what + " is a whole number from " + std::to_string(least) + " to " +
                                        std::to_string(most) + ", not " + text);
        }
        return value;
    }

    std::string rest(const std::string& what) {
        if (empty()) throw std::invalid_argument(what + " is missing");
        // Blanks inside the text survive, unlike with word().
        return std::string{std::exchange(rest_, {})};
    }

private:
    static constexpr std::string_view blanks = " \t\r";

    static std::string_view trimmed(std::string_view text) {
        // If all is blank, min caps npos at the size, and below npos + 1 wraps to 0, giving an
        // empty view.
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(blanks)));
        return text.substr(0, text.find_last_not_of(blanks) + 1);
    }

    std::string_view rest_;
};

}  // namespace playtest
