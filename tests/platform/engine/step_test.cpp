/*
 * Checks the order of a step and what changes in the middle of it do: spawning, destroying,
 * sleeping, timers, handles, rooms, views, dialogs, sound and random numbers. Most tests hang an
 * action on a probe's event, step a bare world and compare the journal, which shows the order as
 * well as what is absent. Reading the journal also clears it, so a second reading in a test covers
 * only what came after the first.
 */
#include "platform/engine/bare_world.h"

namespace engine::bare {
namespace {

TEST(step, runs_its_phases_in_order_and_draws_by_depth) {
    bare_world w;
    probe& a = w.add("a", {-100, 0});
    probe& b = w.add("b");
    w.game.spawn(wall, {120, 100});
    a.frame_speed = 2;
    // The move carries b from columns 100 to 115 up to 105 to 120, where it just touches the wall,
    // so the contact shows that collisions come after motion.
    b.hspeed = 5;
    b.depth = 1;
    // They are set in reverse, yet early rings first: the order of ringing is not the order of
    // setting.
    b.late.set(1);
    b.early.set(1);
    // The room changes only after the drawing, so the rest of the step still runs in the old room.
    w.on["a.step"] = [](probe& self) { self.here().go_to(second_room); };
    w.step();
    EXPECT_EQ(w.noted(),
              "a.begin b.begin b.early b.late a.input b.input a.step b.step a.outside b.touch120 a.end b.end "
              "a.animation b.draw a.draw b.gui a.gui a.room_end b.room_end "
              "new.create new.create new.room_start new.room_start");
}

TEST(step, changes_in_the_middle_of_a_phase_take_effect_at_once) {
    using action = std::function<void(probe & a, probe & b, probe & c)>;
    // Each action runs inside b's step, after a's and before c's. A spawned probe misses the phase
    // under way but joins the next one; a destroyed or sleeping one drops out at once. Destroying
    // twice notes one destroy, and b may still be used after its own. Waking a and b in reverse
    // neither changes the order nor gives anyone a second step.
    const std::pair<action, std::string> cases[] = {
        {[](auto&, auto& b, auto&) { b.spawn(actor, 0, 0); }, "a.step b.step c.step a.end b.end c.end new.end"},
        {[](auto& a, auto&, auto&) { a.destroy(); }, "a.step b.step a.destroy c.step b.end c.end"},
        {[](auto&, auto&, auto& c) { c.destroy(), c.destroy(); }, "a.step b.step c.destroy a.end b.end"},
        {[](auto&, auto& b, auto&) { b.destroy(), b.note("step_on"); },
         "a.step b.step b.destroy b.step_on c.step a.end c.end"},
        {[](auto&, auto&, auto& c) { c.deactivate(); }, "a.step b.step a.end b.end"},
        {[](auto& a, auto& b, auto&) { a.deactivate(), b.deactivate(), b.activate(), a.activate(); },
         "a.step b.step c.step a.end b.end c.end"},
        {[](auto&, auto& b, auto&) { b.destroy_all(actor); }, "a.step b.step a.destroy b.destroy c.destroy"},
    };
    for (const auto& [act, expected] : cases) {
        bare_world w;
        probe &a = w.add("a"), &b = w.add("b"), &c = w.add("c");
        w.on["b.step"] = [&](probe&) { act(a, b, c); };
        w.step();
        EXPECT_EQ(w.noted({"step", "end", "destroy"}), expected);
    }
}

TEST(step, one_that_is_destroyed_during_draw_is_not_drawn) {
    bare_world w;
    w.add("a");
    probe& b = w.add("b");
    w.on["a.draw"] = [&](probe&) { b.destroy(); };
    w.step();
    EXPECT_EQ(w.noted({"draw", "gui"}), "a.draw a.gui");
}

TEST(timer, fires_so_many_steps_later_in_whichever_phase_it_was_set) {
    for (const std::string phase : {"begin", "early", "step", "draw"}) {
        for (const auto& [length, delay] : {std::pair{1.0, 1}, {3.9, 3}, {0.2, 1}, {0.0, 0}}) {
            bare_world w;
            // This makes early ring in step 1, so that the phase "early" has an event to hang on.
            w.add("a").early.set(1);
            // A timer that never rings leaves the 1 in place, which is what the length 0 with its
            // delay of 0 expects.
            std::int64_t fired_in = 1;
            w.on["a.late"] = [&](probe&) { fired_in = w.game.step_number(); };
            w.on["a." + phase] = [&](probe& self) {
                // The guard sets the timer once; without it each later step would start it anew. A
                // length of 3.9 is cut to 3 steps, and 0.2 still takes a full one.
                if (w.game.step_number() == 1) self.late.set(length);
            };
            w.step(6);
            EXPECT_EQ(fired_in, 1 + delay) << phase << " " << length;
            EXPECT_EQ(w.noted({"late"}), delay ? "a.late" : "");
        }
    }
}

TEST(timer, stands_still_while_its_owner_sleeps_and_ends_with_it) {
    bare_world w;
    probe& a = w.add("a");
    a.early.set(2);
    a.late.set(2);
    // Both timers are due in the same step, and early rings first, so destroying the owner there
    // must silence late.
    w.on["a.early"] = [](probe& self) { self.destroy(); };
    w.step();
    a.deactivate();
    w.step(10);
    a.activate();
    EXPECT_EQ(w.noted({"early"}), "");
    w.step();
    EXPECT_EQ(w.noted({"early", "late"}), "a.early");
}

TEST(handle, is_absent_for_a_sleeper_and_never_finds_a_successor) {
    bare_world w;
    const handle<probe> a = w.add("a");
    a->deactivate();
    EXPECT_FALSE(a);
    ASSERT_TRUE(a.wake());
    a->destroy();
    EXPECT_FALSE(a.wake());
    w.step();
    const handle<probe> successor = w.add("b");
    // The old handle's instance is gone, so this does nothing and must not hit the probe made
    // since.
    a.destroy();
    EXPECT_FALSE(a.exists());
    EXPECT_TRUE(successor);
}

TEST(handle, what_is_owned_goes_with_its_owner_even_asleep_or_in_a_ring) {
    bare_world w;
    probe &a = w.add("a"), &b = w.add("b");
    // Each owns the other, so the destruction has to stop when it comes round to a again.
    a.helper = b;
    b.helper = a;
    b.deactivate();
    a.destroy();
    EXPECT_EQ(w.noted(), "a.destroy b.destroy");
}

TEST(room, runs_each_create_and_then_its_settings_once_all_instances_exist) {
    bare_world w({{actor, 1, 0, 0, 1, 1, {{"name", "a"}}}, {actor, 2, 0, 0, 1, 1, {{"name", "b"}}}});
    EXPECT_EQ(w.noted(), "new.create new.create a.game_start b.game_start a.room_start b.room_start");

    std::string seen;
    w.on["new.create"] = [&](probe& self) {
        for (const probe& each : self.all(actor)) seen += each.name + " ";
    };
    w.game.restart_room();
    w.step();
    // The first create sees both instances unnamed; by the second, the first already has its
    // settings and is called "a".
    EXPECT_EQ(seen, "new new a new ");
    // The word "start" would match a game_start as well, so its absence shows that restarting the
    // room does not start the game again.
    EXPECT_EQ(w.noted({"start"}), "a.room_start b.room_start");
    EXPECT_EQ(w.game.instances().first(actor)->id(), 1);
    EXPECT_GE(w.add("c").id(), first_created_id);
}

TEST(room, is_left_without_destroy_and_keeps_only_the_persistent) {
    bare_world w;
    const handle<probe> awake = w.add("awake"), asleep = w.add("asleep"), kept = w.add("kept", {900, 500}, keeper);
    // The keeper kind has no sprite of its own, and the search by position further down needs a
    // box to hit.
    kept->set_sprite(square);
    asleep->deactivate();
    kept->deactivate();
    w.game.go_to(second_room);
    w.step();
    // The sleepers get no room_end. The persistent one comes along and is awake for the
    // room_start.
    EXPECT_EQ(w.noted({"room_end", "destroy", "kept"}), "awake.room_end kept.room_start");
    EXPECT_FALSE(awake.exists() || asleep.exists());
    EXPECT_EQ(w.game.instances().find({keeper, spot(900, 500)}), kept.get());

    w.game.restart_room();
    w.step();
    EXPECT_EQ(w.game.instances().count(keeper), 2) << "the room's own persistent instance is not placed twice";
}

TEST(view, is_centred_kept_inside_the_room_and_shaken_for_one_picture) {
    bare_world w;
    probe& a = w.add("a");
    viewport& view = w.game.view();
    view.follows = a;
    // Centring on (500, 300) puts the corner at (308, 192), so the view is 384 by 216. In a room
    // 600 high the corner can go no lower than 600 - 216 = 384.
    for (const auto& [target, corner] : {std::pair<point, point>{{500, 300}, {308, 192}}, {{-50, 9000}, {0, 384}}}) {
        a.move_to(target.x, target.y);
        w.step();
        EXPECT_EQ((point{1.0 * view.x, 1.0 * view.y}), corner);
    }
    a.move_to(100, 100);
    w.on["a.draw"] = [](probe& self) { self.draw_self(); };
    for (const int shake : {3, 0}) {
        // The end of the step comes before the drawing, so the shake shows in the same step's
        // picture. With the probe at (100, 100) the view rests in the room's corner and adds no
        // shift of its own.
        w.on["a.end"] = [&](probe&) { view.shake = shake; };
        w.step();
        EXPECT_EQ(std::get<sprite_command>(w.game.picture().commands.at(0)).y, 100 - shake);
    }
}

TEST(dialog, holds_the_game_and_its_room_change_until_it_is_answered) {
    bare_world w;
    w.add("a");
    std::string answer;
    w.on["a.step"] = [&](probe&) {
        w.game.dialogs().prompt("Name?", "x", [&](const std::string& text) { answer = text; });
        w.game.go_to(second_room);
    };
    w.step(5);
    // Backspace removes the "x" that the prompt starts with.
    w.game.input().press(keys::backspace);
    w.game.input().type("Ada");
    w.step();
    EXPECT_EQ(w.noted({"step", "room"}), "a.step");
    w.game.input().press(keys::enter);
    w.step();
    EXPECT_EQ(answer, "Ada");
    EXPECT_EQ(w.game.room().name, "second");
}

TEST(sound, plays_for_its_length_at_its_pitch_without_a_device) {
    // The beep lasts 0.5 seconds, which is 30 steps, or 15 at double pitch. The loop never ends,
    // so its count stops at the limit of 100.
    for (const auto& [how, steps] : {std::pair<playback, int>{{}, 30}, {{.pitch = 2}, 15}, {{.loop = true}, 100}}) {
        bare_world w;
        w.game.audio().play(beep, how);
        int played = 0;
        for (; played < 100 && w.game.audio().playing(beep); ++played) w.step();
        EXPECT_EQ(played, steps);
    }
}

TEST(sound, music_survives_a_flood_of_effects) {
    bare_world w;
    w.game.audio().play(beep, {.loop = true});
    for (int count = 0; count < 200; ++count) w.game.audio().play(beep);
    EXPECT_EQ(w.game.audio().sounding().size(), voices::capacity);
    // The effects last 30 steps, so after 60 only the loop can still be sounding.
    w.step(60);
    EXPECT_TRUE(w.game.audio().playing(beep));
}

TEST(world, two_side_by_side_run_the_same_from_the_same_seed) {
    bare_world first({}, 5), same({}, 5), other({}, 6);
    for (bare_world* w : {&first, &same, &other}) {
        w->add("a");
        w->on["a.step"] = [](probe& self) {
            // The walls' left edges enter the journal as touches, so a different draw of numbers
            // shows in the events.
            self.spawn(wall, self.random().below(200), 100);
            if (self.random().one_in(3)) self.first(wall)->destroy();
        };
    }
    for (int count = 0; count < 100; ++count) first.step(), same.step(), other.step();
    EXPECT_EQ(first.events, same.events);
    EXPECT_NE(first.events, other.events);
}

}  // namespace
}  // namespace engine::bare
