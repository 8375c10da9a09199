#pragma once

#include <span>

#include "online/kinds.h"
#include "platform/net/online_client.h"
#include "server_support/test_server.h"
#include "support/scene.h"

#include "names/rooms.h"

namespace game {

/// Where a sprite that is not mirrored shows its ink, in pixels of the view.
inline box ink_of(const sprite_command& drawn) {
    const sprite_info& picture = *drawn.sprite;
    const box& ink = picture.frames[drawn.frame].ink;
    const auto across = [&](int column) { return drawn.x + pixel((column - picture.origin_x) * drawn.how.xscale); };
    const auto down = [&](int line) { return drawn.y + pixel((line - picture.origin_y) * drawn.how.yscale); };
    return {across(ink.left), down(ink.top), across(ink.right + 1) - 1, down(ink.bottom + 1) - 1};
}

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
    bool shows(std::string words) { return where_shown(std::move(words)).has_value(); }

    /// Around the first place where the last picture holds these words, blanks aside; in pixels of the view.
    std::optional<box> where_shown(std::string words) {
        std::string text;
        std::vector<box> places;
        for (const draw_command& each : here().picture().commands) {
            const auto* glyph = std::get_if<sprite_command>(&each);
            if (glyph && (glyph->sprite->name == "spr_defaultfont" || glyph->sprite->name == "spr_fuente")) {
                text += static_cast<char>('!' + glyph->frame);
                places.push_back(ink_of(*glyph));
            }
        }
        std::erase(words, ' ');
        const std::size_t found = text.find(words);
        if (found == text.npos || words.empty()) return std::nullopt;
        box around = places[found];
        for (const box& each : std::span{places}.subspan(found, words.size())) {
            around = {std::min(around.left, each.left), std::min(around.top, each.top),
                      std::max(around.right, each.right), std::max(around.bottom, each.bottom)};
        }
        return around;
    }
};

}  // namespace game
