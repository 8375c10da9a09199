/*
 * Moves the meter with timers instead of a check on each step. While it is not full, tick rearms
 * itself; once full, tick stops and expire and flicker keep it going until stop_being_full
 * restarts ticks.
 */
#include "core/level/run_meter.h"

#include "core/player/tovan.h"

#include "names/sounds.h"

namespace game {

namespace {
constexpr int full_steps = 300, extension_steps = 100, flicker_steps = 7;
}

void run_meter::tick() {
    const tovan* hero = player();
    if (hero && hero->fast() && hero->state == stance::walking) {
        // With ticks 15 steps apart, going from 0 to 6 takes six running ticks, 90 steps. Without
        // a player it drains on each tick.
        ++brivva;
    } else if (brivva > 0 && (!hero || slowdown == 2)) {
        --brivva;
    }
    if (hero) slowdown = (slowdown + 1) % 3;

    if (!meter_full()) return ticks.set(tick_steps);
    play(snd_brivva, {.loop = true, .priority = 1});
    expires.set(full_steps);
    flickers.set(flicker_steps);
}

void run_meter::expire() {
    if (!meter_full()) return;
    const tovan* hero = player();
    hero && hero->fast() && hero->on_ground() ? expires.set(extension_steps) : stop_being_full();
}

void run_meter::flicker() {
    if (!meter_full()) return;
    if (const tovan* hero = player(); hero && hero->on_ground() && !hero->fast()) return stop_being_full();
    brivva = brivva == full ? full + 1 : full;
    flickers.set(flicker_steps);
}

void run_meter::stop_being_full() {
    stop(snd_brivva);
    brivva = full - 1;
    ticks.set(tick_steps);
}

void run_meter::room_end() { stop(snd_brivva); }

}  // namespace game
