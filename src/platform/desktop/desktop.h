#pragma once

#include <string>

#include "platform/desktop/frame_clock.h"
#include "platform/desktop/speakers.h"
#include "platform/desktop/window.h"
#include "platform/engine/world.h"

namespace engine {

/// A desktop computer as a game's host: a window, sound, and the user's data folder.
///
///     while (machine.await_step(game.input())) {
///         game.step();
///         machine.present(game);
///     }
class desktop final : public host {
public:
    /// The title also names the user's folder. Throws when there is no display.
    explicit desktop(const std::string& title);

    /// Sleeps until the next step is due and reports the input for it. False once the window has been closed.
    bool await_step(input_state& input);
    /// Shows the step's picture and plays its sounds. The game's assets must outlive this host.
    void present(world& game);

    void debug_line(const std::string& line) override;

private:
    bool browse(const std::string& address) override;

    window window_;
    speakers speakers_;
    frame_clock clock_;
    image frame_;
};

}  // namespace engine
