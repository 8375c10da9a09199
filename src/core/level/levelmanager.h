#pragma once

#include "core/level/run_meter.h"

namespace game {

/// Runs a level room. Its start, clock, music and switch time are in levelmanager.cpp; what it does every step as the
/// camera's target, and its overlay, in camera.cpp.
class levelmanager final : public run_meter {
public:
    static constexpr int switch_steps = 800;

    int leveltime = 0;   ///< seconds; 0 is no limit
    int levelmusic = 0;  ///< a number of data/music/numbers.toml
    int hiper = 0;       ///< hyper walkers, and as many flowers, scattered so far
    int anim = 0;        ///< goes up every 7 steps
    bool musicdisabled = false;
    bool switchon = false;
    /// The view has not caught up with the player yet: no shooting, no clamping, no deaths by scrolling.
    bool barrier = true;

    timer musicstart{this, &levelmanager::start_music};
    timer musicstop{this, &levelmanager::stop_music};
    timer timertick{this, &levelmanager::tick_clock};

    void clearplayer();
    /// Starts the switch time, or makes a running one last that long from now.
    void switchstart(int steps = switch_steps);
    /// No level, star or switch music for the rest of the room.
    void musicdisable();
    /// The level is over, one way or another: the music and the clock stop.
    void stop_level();
    void dropreserve();
    void raise_barrier(int steps);
    /// The sound of `levelmusic`.
    sound_id music() const { return numbered_music(levelmusic); }

private:
    // levelmanager.cpp
    void create() override;
    void room_start() override;
    void room_end() override;
    void start_level();
    void place_arrival();
    void restore_cargo();
    void restore_item();
    sound_id numbered_music(int number) const;
    void start_music();
    void stop_music() { stop(music()); }
    void tick_clock();
    void hurry_up();
    void time_up();
    void end_switch_time();
    void set_switch(bool running);
    void swapcoins();
    void lower_barrier() { barrier = false; }
    void advance_anim();

    // camera.cpp
    void read_input() override;
    void end_step() override;
    void draw() override;
    void follow_target();
    void scroll_background();
    void let_the_far_sleep();
    void keep_in_view(tovan& hero);
    void trade_coins();
    void scatter();
    void shake();
    void draw_touch_pads() const;
    void draw_counters() const;

    timer hurries{this, &levelmanager::hurry_up};
    timer runs_out{this, &levelmanager::time_up};
    timer animates{this, &levelmanager::advance_anim};
    timer barrier_ends{this, &levelmanager::lower_barrier};
    timer switchend{this, &levelmanager::end_switch_time};
    timer shakes{this, &levelmanager::shake};
};

}  // namespace game
