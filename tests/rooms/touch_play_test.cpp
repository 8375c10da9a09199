/*
 * Plays rm_template to its flagpole with fingers in place of keys. The planner proposes a list of
 * key states, touch_pads turns each into touches, and the room moves one step at a time. When the
 * list ends or he strays from it, a new plan is made from where he is.
 */
#include "support/route_planner.h"
#include "support/scene.h"

#include "names/rooms.h"

namespace game {
namespace {

/// One finger for each pad of the overlay.
void touch_pads(input_state& input, keys_held keys) {
    const std::array<std::pair<bool, point>, 5> pads{{{keys.across < 0, {24, 152}},
                                                      {keys.across > 0, {120, 152}},
                                                      {keys.up, {72, 104}},
                                                      {keys.run, {280, 184}},
                                                      {keys.jump, {360, 184}}}};
    // A pad keeps the same finger number throughout, so a key held over several steps stays one
    // touch.
    for (int finger = 0; const auto& [down, at] : pads) {
        down ? input.touch(finger, at) : input.lift(finger);
        ++finger;
    }
}

TEST(rm_template, can_be_played_to_its_goal_by_touches_alone) {
    scene s;
    s.shared().dunmo = mount::none;
    s.enter(rm_template);
    route_planner planner{test_content(), {s.the(kind::flagpole).bounds()}};
    const auto step_with = [&](keys_held keys) {
        s.player().startgrace();
        touch_pads(s.here().input(), keys);
        s.step();
        return s.count(kind::goaltovan) == 0;
    };

    // The step with no pads after each round keeps time moving even if a plan is empty.
    for (bool playing = true; playing; playing = playing && step_with({})) {
        ASSERT_LT(s.here().step_number(), 10'000);
        // Plans start only from the ground or in water; in the air he drifts with all fingers
        // lifted.
        if (!s.player().on_ground() && !s.player().isswim) continue;
        for (const auto& planned : planner.plan(s.here(), false)) {
            playing = step_with(planned.keys);
            // More than 3 pixels off the forecast, the rest of the plan no longer fits.
            if (!playing || distance(s.player().position(), planned.leads_to) > 3) break;
        }
    }
}

}  // namespace
}  // namespace game
