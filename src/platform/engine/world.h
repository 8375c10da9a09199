#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/assets.h"
#include "platform/engine/canvas.h"
#include "platform/engine/dialogs.h"
#include "platform/engine/host.h"
#include "platform/engine/input.h"
#include "platform/engine/population.h"
#include "platform/engine/random.h"
#include "platform/engine/viewport.h"
#include "platform/engine/voices.h"

namespace engine {

/// The base of whatever the kinds of a game share. The runtime only hands it round.
struct shared_data {};

/// One running game: the current room, its instances, and the step that moves them on.
class world {
public:
    /// Everything that it is given outlives it. It has no room before `start`.
    world(const assets& content, const catalogue& kinds, host& machine, shared_data& shared, std::uint64_t seed);

    void start(const room_info& first);
    void step();
    std::int64_t step_number() const { return step_number_; }

    /// Runs Create at once.
    instance& spawn(kind_id kind, point at);

    const room_info& room() const { return *room_; }
    /// The room changes at the end of the step; the last wish counts. The empty id changes nothing.
    void go_to(room_id room);
    void go_to_next_room() { go_to(room_->next); }
    void go_to_previous_room() { go_to(room_->previous); }
    void restart_room() { next_room_ = room_; }
    bool changing_room() const { return next_room_ != nullptr; }
    /// Changes the room at once; only between steps.
    void enter(const room_info& room);

    /// Asks the world's owner to start the whole game anew.
    void restart_game() { wants_restart_ = true; }
    bool wants_restart() const { return wants_restart_; }

    /// The last step's picture.
    const draw_list& picture() const { return screen_.picture(); }
    /// A picture of the whole room with everything in it, sleepers included. For tools: it runs Draw out of turn.
    draw_list overview();

    const assets& content() const { return assets_; }
    const catalogue& kinds() const { return kinds_; }
    host& machine() { return host_; }
    shared_data& shared() { return shared_; }
    population& instances() { return instances_; }
    viewport& view() { return view_; }
    input_state& input() { return input_; }
    voices& audio() { return audio_; }
    canvas& screen() { return screen_; }
    engine::dialogs& dialogs() { return dialogs_; }
    random_source& random() { return random_; }

private:
    struct layer_entry {
        int depth;
        serial_number serial;  // 0 for scenery, which lies behind the instances of its depth
        instance* who;
        const scenery_layer* scenery;
    };

    void run_phases();
    void run_timers();
    void run_contacts();
    void move_view();
    void draw();
    void draw_in_depth_order();
    void place_instances();
    void tell_the_active(void (instance::*event)());

    const assets& assets_;
    const catalogue& kinds_;
    host& host_;
    shared_data& shared_;

    population instances_;
    viewport view_;
    input_state input_;
    voices audio_;
    canvas screen_;
    engine::dialogs dialogs_;
    random_source random_;

    const room_info* room_ = nullptr;
    const room_info* next_room_ = nullptr;
    std::int64_t step_number_ = 0;
    int next_id_ = first_created_id;
    int last_shake_ = 0;
    bool wants_restart_ = false;
    std::vector<layer_entry> layers_;
};

}  // namespace engine
