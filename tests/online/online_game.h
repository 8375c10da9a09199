#pragma once

#include "online/kinds.h"
#include "platform/net/online_client.h"
#include "server_support/test_server.h"
#include "support/scene.h"

#include "names/rooms.h"

namespace game {

/// The whole game with the real client, used as a player would use it.
class online_game : public scene {
public:
    /// It starts in the login room.
    explicit online_game(const test::test_server& server, operating_system system = operating_system::windows)
        : scene({.system = system, .connect = [&](host& machine) {
                     server.introduce_to(machine.files.path_of(""));
                     return make_online_client();
                 }}) {
        enter(rm_login);
        step(2);
    }

    void click_on(kind_id target) {
        click(the(target).x, the(target).y);
        step();
    }

    /// Into the text box, or into the prompt that the click opens.
    void fill_in(kind_id field, std::string_view text) {
        click_on(field);
        step();
        type(text);
        step();
        if (here().dialogs().open()) tap(keys::enter);
        step();
    }

    void tap(key_code code) {
        press(code);
        step();
    }

    /// Steps for as long as the server takes.
    template <class Condition>
    [[nodiscard]] bool runs_until(Condition holds) {
        return test::eventually([&] {
            step();
            return holds();
        });
    }
    [[nodiscard]] bool reaches(room_id room) {
        return runs_until([&] { return in_room(room); });
    }

    /// Waits for a message box, and closes it.
    std::string read_message() {
        if (!runs_until([&] { return here().dialogs().open(); })) return {};
        const std::string words = here().dialogs().open()->words;
        tap(keys::enter);
        step(2);
        return words;
    }

    int times_drawn(sprite_id picture) {
        return std::ranges::count_if(here().picture().commands, [&](const draw_command& each) {
            const auto* drawn = std::get_if<sprite_command>(&each);
            return drawn && sprite_id{drawn->sprite->name} == picture;
        });
    }

    /// Whether the last picture holds these words, blanks aside.
    bool shows(std::string words) {
        std::string text;
        for (const draw_command& each : here().picture().commands) {
            const auto* glyph = std::get_if<sprite_command>(&each);
            if (glyph && (glyph->sprite->name == "spr_defaultfont" || glyph->sprite->name == "spr_fuente")) {
                text += static_cast<char>('!' + glyph->frame);
            }
        }
        std::erase(words, ' ');
        return text.find(words) != text.npos;
    }
};

}  // namespace game
