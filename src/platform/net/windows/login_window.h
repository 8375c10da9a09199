#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/net/windows/screen_keyboard.h"

namespace engine {

/// The service's own way to log in, for systems on which the game's login screen fails.
class login_window {
public:
    enum class wish { none, log_in, register_name, close };

    void show_keyboard() { keyboard_.emplace(); }
    /// After `log_in` it asks for no other until that one was refused.
    wish step(const overlay& screen, input_state& input);
    void refuse(std::string reason);
    void draw(const overlay& screen) const;

    const std::string& name() const { return typed_[name_field]; }
    const std::string& password() const { return typed_[password_field]; }

private:
    enum field : std::size_t { name_field, password_field };

    wish take(keystroke stroke);
    wish take(box press);
    void draw_field(const overlay& screen, field which) const;

    std::array<std::string, 2> typed_;
    field focus_ = name_field;
    std::optional<screen_keyboard> keyboard_;
    std::string refusal_;
    bool waiting_ = false;
    int age_ = 0;  ///< steps
};

}  // namespace engine
