#pragma once

#include <span>

#include "support/route_planner.h"
#include "support/scene.h"

namespace game {

/// Plays a room by key presses alone. It keeps the player in grace and in the form he set out in, so that roaming
/// walkers and scattered flowers decide nothing, reads the hints that he bumps into, and tries again after a death.
class pilot {
public:
    explicit pilot(scene& played) : shape(played.shared().powerup), scene_(played) {}

    form shape;
    /// Whether he may jump again in the air, onto the cloud that this leaves. Without, he never presses jump there.
    bool clouds = true;
    /// Since he set out.
    int deaths = 0;

    /// Comes to stand within three pixels of x, on the floor whose top is at floor_y; on a cloud if there is none.
    [[nodiscard]] bool go_to(double x, double floor_y);
    /// Touches the area, or is taken out of play on the way, as by a goal pole.
    [[nodiscard]] bool reach(box area);
    /// Goes in at a door or a pipe mouth and waits until he is himself again, or touches a goal pole.
    [[nodiscard]] bool take(kind_id exit, point placed_at);
    /// Where the view moves by itself, keeps up with it, island by island, until it shows x.
    [[nodiscard]] bool keep_up_to(double x);
    /// Lands on a switch, again if need be, until the switch time starts.
    [[nodiscard]] bool ring(kind_id pressed);
    /// Walks into something that can be held, and keeps hold of it from then on.
    [[nodiscard]] bool pick_up(kind_id thing);
    void let_go();
    /// Brings him to stand or swim, on a cloud if need be.
    void settle();

    void step(int steps = 1);
    void press(key_code code, int steps = 1);
    template <class Condition>
    [[nodiscard]] bool wait_until(Condition done, int most_steps = 1500) {
        for (; !done(); step()) {
            if (most_steps-- == 0) return false;
        }
        return true;
    }
    [[nodiscard]] bool wait_for_player();

    /// Where he is, for the message of a test that has failed.
    std::string whereabouts();

private:
    tovan* hero() { return static_cast<tovan*>(scene_.here().instances().first(kind::tovan)); }
    bool travel(destination goal);
    bool can_wait();
    const instance* crusher_coming();
    bool crusher_threatens(std::span<const route_planner::planned_step> rest);
    void wait_out_crusher();
    const instance* nearest(kind_id thing);
    void sidle_to(double x);
    void hold_only(keys_held keys);
    bool could_air_jump();

    scene& scene_;
    bool holding_ = false;
};

}  // namespace game
