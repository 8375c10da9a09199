#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/instance.h"

namespace engine {

/// What the game tells the service about itself.
struct online_setup {
    int game_version = 0;
    kind_id local_player;   ///< its room, place and picture are sent every step
    kind_id remote_player;  ///< shows another player; its class is an `avatar`
    room_id match_room, end_room;
    room_id login_room;  ///< where a player in the lobby is sent when his connection is lost
    /// Asked in every step: what the local player's sprite does not tell of his looks.
    std::function<std::uint32_t()> outfit = [] { return 0U; };
};

/// The instance that shows another player.
struct avatar {
    int player_id = 0;
    std::string name;
    std::uint32_t outfit = 0;  ///< as his game gave it, unchecked

protected:
    ~avatar() = default;
};

/// The game's side of the online service. This class is the service as it is without a connection: nobody is ever
/// there, and nothing is sent. The client derives from it.
class online_service {
public:
    /// The code of a login that found no server.
    static constexpr int could_not_connect = 13;

    virtual ~online_service() = default;

    // The driver's calls. The driver is persistent, and is how the service reaches the world.
    virtual void online_init(instance& driver);
    virtual void online_configure(const online_setup&) {}
    virtual void online_step();
    virtual void online_receive() {}
    virtual void online_draw() {}

    // Logging in. Callbacks run inside `online_step`.
    virtual void online_set_username(std::string) {}
    virtual void online_set_password(std::string) {}
    virtual void online_login(std::function<void(int code)> on_result);
    static std::string online_login_error_text(int code);
    virtual bool online_has_account(const std::string&) { return false; }
    virtual void online_show_login_window(std::function<void(bool logged_in)>) {}
    virtual void online_show_keyboard() {}
    /// Opens the service's registration page in the browser. Where it cannot, it answers the page's address, for the
    /// player to open by hand.
    virtual std::string online_open_registration_page() { return {}; }
    /// A second login is refused, so a menu asks this to know whether to go straight to the lobby.
    virtual bool online_logged_in() const { return false; }

    // The lobby and the match.
    /// The player waits for a match for as long as this is asked in every step.
    virtual bool online_versus_ready() { return false; }
    /// Seconds until the match; -1 while fewer than two wait; 0 before the server has said.
    virtual int online_versus_time() const { return 0; }
    virtual void online_team_auto_join() {}
    /// 1 or 2; 0 before a team was joined.
    virtual int online_team_current() const { return 0; }
    virtual int online_other_count() const { return 0; }
    /// 0 when there is nobody at that index.
    virtual int online_other_find(int) const { return 0; }
    /// Has a copy of an instance that was just created made on the partner's machine.
    virtual void online_sync_once(const instance&) {}

private:
    std::function<void(int)> unanswered_login_;
};

}  // namespace engine
