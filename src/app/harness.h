#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"

namespace engine {
class temporary_folder;
}

namespace game {

/// The machine as a game without a window sees it.
class windowless_host final : public host {
public:
    /// Without a folder it makes a temporary one, which goes with it.
    explicit windowless_host(const std::string& folder);
    ~windowless_host() override;

    std::vector<std::string> debug_lines, opened_addresses;
    bool has_browser = true;

    void debug_line(const std::string& line) override { debug_lines.push_back(line); }

private:
    bool browse(const std::string& address) override {
        if (has_browser) opened_addresses.push_back(address);
        return has_browser;
    }

    std::unique_ptr<temporary_folder> temporary_;
};

struct harness_options {
    std::string files;  ///< the user's folder
    std::uint64_t seed = 1;
    operating_system system = operating_system::windows;
    program::online_factory connect;
};

/// The game without a window, for tests and tools. It begins after the normal start-up, in the menu.
class harness {
public:
    explicit harness(const content& loaded, const harness_options& options = {});

    void step(int steps = 1);

    // Input takes effect from the next step.
    void hold(key_code code) { here().input().press(code); }
    void release(key_code code) { here().input().release(code); }
    /// A press and release at a point of the view.
    void click(double x, double y);
    void type(std::string_view text) { here().input().type(text); }

    /// At once. Throws for a room that does not exist.
    void enter(room_id room);
    /// Enters a room that is not in the data. Its placements are given their ids.
    void enter_stage(room_info stage);

    /// The names of the sounds started since this was last asked.
    std::vector<std::string> take_sounds();

    world& here() { return game_->here(); }
    game_state& shared() { return game_->state(); }
    windowless_host& machine() { return *host_; }

private:
    void note_sounds();

    std::unique_ptr<windowless_host> host_;
    std::list<room_info> stages_;
    std::unique_ptr<program> game_;
    std::vector<std::string> sounds_;
    std::size_t sounds_noted_ = 0;  // of those started in the present step
};

}  // namespace game
