#include <cstdio>
#include <random>

#include "app/program.h"
#include "platform/desktop/desktop.h"
#include "platform/net/online_client.h"

int main() {
    try {
        const auto content = game::load_content();
        engine::desktop machine("Tovan");
        game::program game(*content, machine, std::random_device{}(),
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
