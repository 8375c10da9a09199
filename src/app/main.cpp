#include <cstdio>
#include <future>
#include <random>

#include "app/program.h"
#include "platform/desktop/desktop.h"
#include "platform/net/online_client.h"

int main() {
    try {
        // It loads while the window opens, and outlives the speakers, which read it on their own thread.
        const std::shared_future content = std::async(std::launch::async, game::load_content).share();
        engine::desktop machine("Tovan");
        game::program game(*content.get(), machine, std::random_device{}(),
                           [](engine::host&) { return engine::make_online_client(); });
        while (machine.await_step(game.here().input())) {
            game.step();
            machine.present(game.here());
        }
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "tovan: %s\n", fault.what());
        return 1;
    }
}
