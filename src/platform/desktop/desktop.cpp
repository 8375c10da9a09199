/*
 * Runs a game's steps on the desktop. await_step sleeps until the clock's next due time and then
 * passes on the input that has gathered, and present hands the step's voices to the sound thread
 * before it draws and shows the picture. The two take turns, once each per step, and share the
 * window, whose last shown picture decides where a click lands.
 */
#include "platform/desktop/desktop.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <SDL.h>
#include <unistd.h>

#include "platform/desktop/events.h"
#include "platform/render/rasteriser.h"

namespace engine {
namespace {

std::string user_folder(const std::string& title) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", title.c_str()), SDL_free);
    if (!path) throw std::runtime_error(std::string("there is no folder for the saved games: ") + SDL_GetError());
    return std::filesystem::path(path.get()).parent_path();  // without the closing slash
}

}  // namespace

// The base class is built first, so a missing user folder throws before any window opens.
desktop::desktop(const std::string& title) : host(user_folder(title)), window_(title) {
    display = window_.display_size();
}

bool desktop::await_step(input_state& input) {
    std::this_thread::sleep_until(clock_.next(std::chrono::steady_clock::now()));
    return report_events(window_, input);
}

void desktop::present(world& game) {
    speakers_.follow(game.audio().sounding());
    rasterise(game.picture(), game.content().atlas, frame_);
    window_.show(frame_);
}

void desktop::debug_line(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

bool desktop::browse(const std::string& address) {
#ifdef __linux__
    // The system's opener is started without waiting for it, and so is reported as started even where there is none.
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    bool found = false;
    while (!found && !folders.empty()) {
        const std::string_view folder = folders.substr(0, folders.find(':'));
        // Drops the entry and its colon: "/usr/bin:/bin" loses 9 characters and leaves "/bin". The
        // last entry has no colon, and the minimum stops the cut at the end.
        folders.remove_prefix(std::min(folders.size(), folder.size() + 1));
        found = !folder.empty() && ::access((std::string{folder} + "/xdg-open").c_str(), X_OK) == 0;
    }
    if (!found) return false;
#endif
    return SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace engine
