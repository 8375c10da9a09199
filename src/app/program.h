#pragma once

#include <functional>
#include <memory>

#include "core/actor.h"
#include "platform/adverts/house_adverts.h"
#include "platform/engine/catalogue.h"
#include "platform/net/online_service.h"

namespace game {

/// The game's kinds and data. Loaded once, and shared by every game in the process.
struct content {
    catalogue kinds;
    assets data;
};

/// Finds the data relative to the program. Throws a `data_error` when it is broken.
std::unique_ptr<const content> load_content();

/// One running game, from start-up to exit, through every restart.
class program {
public:
    using online_factory = std::function<std::unique_ptr<online_service>(host&)>;

    /// Without a factory the game stays offline.
    program(const content& loaded, host& machine, std::uint64_t seed, online_factory connect = {});

    void step();

    /// A restart replaces both.
    world& here() { return run_->here; }
    game_state& state() { return run_->context.state; }

private:
    /// Everything that a restart throws away.
    struct run {
        run(const program& owner, std::uint64_t seed);

        game_context context;
        std::unique_ptr<online_service> online;
        house_adverts adverts;
        world here;
    };

    const content& content_;
    host& host_;
    online_factory connect_;
    std::unique_ptr<run> run_;
};

}  // namespace game
