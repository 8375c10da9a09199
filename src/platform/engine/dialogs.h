#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/engine/draw_list.h"

namespace engine {

class canvas;
class input_state;

/// Message boxes and text prompts. While one is open the game stands still behind it, and a room change that was asked
/// for waits, so whoever opened it is still there when it closes.
class dialogs {
public:
    struct dialog {
        std::string words;
        std::string typed;
        std::function<void(const std::string&)> on_answer;  ///< empty for a message
        bool masked = false;
    };

    void show_message(std::string words) { queue_.push_back({std::move(words)}); }
    /// Cancelling answers with the text that it began with.
    void prompt(std::string question, std::string text, std::function<void(const std::string&)> on_answer,
                bool masked = false) {
        queue_.push_back({std::move(question), std::move(text), std::move(on_answer), masked});
    }

    const dialog* open() const { return queue_.empty() ? nullptr : &queue_.front(); }

    /// Takes the place of the game's step while one is open.
    void step(input_state& input, canvas& screen);

private:
    /// Whether the dialog is done with.
    bool take_input(dialog& shown, input_state& input, box button);
    /// Returns where its button is.
    static box draw(const dialog& shown, canvas& screen);

    std::deque<dialog> queue_;
    bool showing_ = false;
    draw_list behind_;
    std::string first_text_;
};

}  // namespace engine
