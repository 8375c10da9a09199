#pragma once

#include "core/player/poses.h"
#include "flow/map/worldparent.h"

namespace game {

enum class token_state { free, busy, walking_back };

/// The player on the world map. He goes two cells at a move, from one stop of the roads to the next.
class maptovan final : public actor {
public:
    token_state ready = token_state::free;
    /// Where a death sends him back to: where he stood after the last result.
    point return_point;

    /// Free and standing still.
    bool waiting() const { return ready == token_state::free && speed() == 0; }
    /// He is about to be in a place's room.
    void leavemap();

private:
    struct way;
    static const std::array<way, 4> ways;

    box middle() const { return spot(x + 8, y + 8); }
    void show_form() { set_sprite(pose_sprite(shared().powerup, pose::map)); }

    // Coming back to the map
    void create() override;
    void react_to_result();
    void forget_level() const;
    void start_music();
    void start_spin();
    void end_walk_back();
    void process_result();
    void open_locks(worldparent* place) const;
    void end_result();
    void offer_card_game() const;

    // Walking and the inventory
    void step() override;
    void take_keys();
    void try_move(const way& wanted);
    void end_move();
    void show_inventory(bool open);
    void work_inventory();
    void itemused();

    // Entering a place
    void read_input() override;
    void advance_strip();
    void enter_place();

    void draw() override;

    bool inventory = false;
    int boxselection = 1;
    int cargar = 0;  // the frame of the entering strip
    handle<worldparent> panel;
    point last_stop;
    side came_in_by = side::down;

    timer move_ends{this, &maptovan::end_move};
    timer result_ends{this, &maptovan::end_result};
    timer result_due{this, &maptovan::process_result};
    timer music_starts{this, &maptovan::start_music};
    timer spin_starts{this, &maptovan::start_spin};
    timer enters{this, &maptovan::enter_place};
    timer strip_advances{this, &maptovan::advance_strip};
};

}  // namespace game
