// The login room's two boxes and its buttons, and the fallback to the service's own window.

#include "names/sprites/online/login.h"

#include "core/game/fonts.h"
#include "online/kinds.h"
#include "online/login/text_box.h"
#include "online/waiting_music.h"
#include "platform/engine/catalogue.h"
#include "platform/net/online_service.h"

#include "names/rooms.h"

namespace game {

namespace {

constexpr sized_font f_text{default_font, 2};

/// A text box in the room. Android has no keys, so there a press on it asks for the text in a prompt.
class entry_field : public actor {
protected:
    entry_field(const char* label, bool secret) : caption(label), masked(secret) {}

    text_box entry;

    void create() override {
        entry = text_box::TextBox_Create(position(), text_box::accepts::any, caption);
        entry.TextBox_MaxChar(longest_entry);
        entry.TextBox_Pass(masked);
    }

    void edit() {
        entry.TextBox_Step(here().input());
        if (mouse_pressed()) entry.TextBox_Click(mouse(), style.border);
    }

    bool runs_on(operating_system system) const { return here().machine().system == system; }
    virtual void take_answer(const std::string& answer) { entry.TextBox_SetText(answer); }

private:
    static constexpr int longest_entry = 32;  // characters
    static constexpr text_box::backing style{
        .border = 32, .least = {256, 0}, .corner_radius = 20, .selected = {128, 128, 128}, .other = colours::white};

    const char* const caption;
    const bool masked;

    void read_input() override {
        if (!visible || !clicked() || !runs_on(operating_system::android)) return;
        here().dialogs().prompt(
            caption, "", [this](const std::string& answer) { take_answer(answer); }, masked);
    }

    void draw() override {
        entry.TextBox_DrawBackground(screen(), f_text, style);
        entry.TextBox_Draw(screen(), f_text);
    }
};

class nickname_field final : public entry_field {
public:
    nickname_field() : entry_field("Nickname", false) {}

private:
    void create() override {
        entry_field::create();
        shared().username.clear();
        shared().password.clear();
        here().input().take_keystrokes();  // the key that chose this room is no part of a name
    }

    void step() override {
        edit();
        shared().username = entry.TextBox_GetText();
        const bool registered = online().online_has_account(shared().username);
        for (instance& each : all(kind::pass)) each.visible = registered;
    }
};

/// Only there while the nickname has an account.
class password_field final : public entry_field {
public:
    password_field() : entry_field("Password", true) {}

private:
    void step() override {
        if (!visible) return;
        edit();
        if (runs_on(operating_system::windows)) shared().password = entry.TextBox_GetText();
    }

    void take_answer(const std::string& answer) override {
        entry_field::take_answer(answer);
        shared().password = answer;
    }
};

/// Swells under a press, and acts on a release.
class button : public actor {
protected:
    virtual void act() = 0;

    void read_input() override {
        if (clicked()) xscale = yscale = pressed_scale;
        if (!here().input().pointer_released()) return;
        const bool on_it = overlaps(spot(mouse().x, mouse().y));
        xscale = yscale = 1;
        if (on_it) act();
    }

private:
    static constexpr double pressed_scale = 1.1;
};

class login final : public button {
    static constexpr int logged_in = 0, already_logged_in = 6;

    void create() override { play_waiting_music(*this); }

    void read_input() override {
        button::read_input();
        if (key_pressed(keys::enter) && !key_down(keys::alt)) act();
    }

    /// A second login would only be refused.
    void step() override {
        if (online().online_logged_in()) here().go_to(rm_play);
    }

    void act() override {
        online().online_set_username(shared().username);
        online().online_set_password(shared().password);
        // The answer may come when the room has been left.
        online().online_login([asker = handle<login>{*this}](int code) {
            if (asker) asker->loginresult(code);
        });
    }

    void loginresult(int code) const {
        if (code == logged_in) return here().go_to_next_room();

        if (code == already_logged_in) {
            here().dialogs().show_message("You're already logged in!");
            here().restart_room();
        } else if (here().machine().system == operating_system::windows) {
            here().dialogs().show_message(online_service::online_login_error_text(code));
            here().restart_room();
        } else {
            here().dialogs().show_message("Server Error, loading generic login");
            here().go_to(rm_login2);
        }
    }
};

/// Where no browser can be opened, it shows the page's address on the board, for the player to open by hand.
class registerbutton final : public button {
    // On the board, centred between the password box, whose bottom is at 243, and the buttons, whose top is at 259.
    static constexpr double address_x = 320, address_y = 246;

    std::string by_hand;

    void create() override { frame = 1; }
    void act() override {
        if (std::string address = online().online_open_registration_page(); !address.empty()) {
            by_hand = "To register, open " + std::move(address);
        }
    }
    void draw() override {
        draw_self();
        if (!by_hand.empty())
            screen().text(Fuente, literal_text(by_hand), address_x, address_y, {.across = align::centre});
    }
};

/// The way back to the start menu, for a player who finds no server or no partner.
class backbutton final : public button {
    void read_input() override {
        button::read_input();
        if (key_pressed(keys::escape) && !exists(kind::login2)) act();  // there the key is the service window's
    }

    void act() override {
        here().audio().stop_all();
        here().go_to(rm_menu);
    }
};

/// Hands the login over to the service's own window.
class login2 final : public actor {
    void create() override {
        play_waiting_music(*this);
        online().online_show_login_window([opener = handle<login2>{*this}](bool logged_in) {
            if (opener) logged_in ? opener->loggedin() : opener->loginclosed();
        });
        online().online_show_keyboard();
    }

    void loggedin() const { here().go_to(rm_play); }
    void loginclosed() const { here().restart_room(); }
};

}  // namespace

void add_login(catalogue& kinds) {
    kinds.add<nickname_field>(kind::name).mask(spr_textboxmask);
    kinds.add<password_field>(kind::pass).mask(spr_textboxmask).invisible();
    kinds.add<login>(kind::login).sprite(spr_loginbuttons);
    kinds.add<registerbutton>(kind::registerbutton).sprite(spr_loginbuttons);
    kinds.add<backbutton>(kind::backbutton).sprite(spr_backbutton);
    kinds.add<login2>(kind::login2);
}

}  // namespace game
