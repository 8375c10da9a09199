// How long a step takes: against the size of a room, and in every room of the game.

#include <chrono>
#include <iostream>

#include <benchmark/benchmark.h>

#include "app/harness.h"
#include "enemies/kinds.h"
#include "platform/render/rasteriser.h"

namespace game {
namespace {

template <class Work>
double seconds_for(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The same first screen in a level of any length: a floor of single cells, and walkers asleep all along it.
room_info corridor(int cells) {
    constexpr int cell = 16, floor_y = 320, floor_rows = 7, first_sleeper = 40, scatters_nothing = 40;
    room_info room{.name = "corridor", .size = {cells * cell, floor_y + floor_rows * cell}};
    room.placements = {{.kind = kind::levelmanager, .settings = {{"hiper", 1.0 * scatters_nothing}}},
                       {.kind = kind::tovan, .x = 100, .y = floor_y - 2 * cell}};
    for (int column = 0; column < cells; ++column) {
        const double x = column * cell;
        for (int row = 0; row < floor_rows; ++row)
            room.placements.push_back({kind::solid, 0, x, 1.0 * floor_y + row * cell});
        if (column >= first_sleeper) room.placements.push_back({kind::trundel, 0, x, floor_y - cell});
    }
    return room;
}

/// The two rooms take turns, so that a busy machine slows both alike. `ratio` is to stay within 1.25.
void sixteen_times_the_room(benchmark::State& state, const content* loaded) {
    constexpr int cells = 200, steps_per_turn = 100;
    harness small(*loaded), large(*loaded);
    small.shared().dunmo = large.shared().dunmo = mount::none;
    small.enter_stage(corridor(cells));
    large.enter_stage(corridor(16 * cells));
    small.step(steps_per_second);
    large.step(steps_per_second);

    double small_seconds = 0, large_seconds = 0;
    for ([[maybe_unused]] auto turn : state) {
        small_seconds += seconds_for([&] { small.step(steps_per_turn); });
        large_seconds += seconds_for([&] { large.step(steps_per_turn); });
    }
    const double steps = static_cast<double>(state.iterations()) * steps_per_turn;
    state.counters["small_step_us"] = small_seconds / steps * 1e6;
    state.counters["large_step_us"] = large_seconds / steps * 1e6;
    state.counters["ratio"] = large_seconds / small_seconds;
}

/// Runs and jumps to the right. The time is that of a step; painting its picture is counted apart, and entering
/// the room counts toward the worst step.
void play_room(benchmark::State& state, const content* loaded, const room_info* room) {
    constexpr int steps_per_jump = 40;
    harness game(*loaded);
    game.hold(keys::right);
    game.hold(keys::action);
    image frame;
    double stepping = 0, worst_step = 0, painting = 0;
    for (int steps = 0; [[maybe_unused]] auto turn : state) {
        if (&game.here().room() != room) {
            worst_step = std::max(worst_step, seconds_for([&] { game.here().enter(*room); }));
        }
        ++steps % steps_per_jump == 0 ? game.release(keys::jump) : game.hold(keys::jump);

        const double step = seconds_for([&] { game.step(); });
        state.SetIterationTime(step);
        stepping += step;
        worst_step = std::max(worst_step, step);
        painting += seconds_for([&] { rasterise(game.here().picture(), loaded->data.atlas, frame); });
    }
    const auto steps = static_cast<double>(state.iterations());
    state.counters["times_real_time"] = steps / steps_per_second / stepping;
    state.counters["worst_step_us"] = worst_step * 1e6;
    state.counters["paint_us"] = painting / steps * 1e6;
}

void load_everything(benchmark::State& state) {
    for ([[maybe_unused]] auto turn : state) benchmark::DoNotOptimize(load_content());
}

void run_benchmarks() {
    constexpr int steps_per_room = 20 * steps_per_second;
    const auto loaded = load_content();
    benchmark::RegisterBenchmark("load", load_everything)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("sixteen_times_the_room", sixteen_times_the_room, loaded.get());
    for (const auto& room : loaded->data.rooms.all()) {
        benchmark::RegisterBenchmark(("room/" + room->name).c_str(), play_room, loaded.get(), room.get())
            ->Iterations(steps_per_room)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
}

}  // namespace
}  // namespace game

int main(int count, char** arguments) {
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 2;
    try {
        game::run_benchmarks();
    } catch (const std::exception& fault) {
        std::cerr << "bench: " << fault.what() << '\n';
        return 1;
    }
}
