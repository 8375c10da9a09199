/*
 * Gives engine tests a small world whose instances report what happens to them. Each probe event
 * is written to the journal as "name.event", and an action stored under that same text then runs
 * on the probe. The bare_world is itself the journal that it hands to the world as shared data, so
 * probes reach the log through here().shared(). A test fills the map of actions, adds probes,
 * steps the world and compares the text that noted() returns.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/engine/catalogue.h"
#include "platform/engine/entity.h"

// A world with no game in it, only a few made-up kinds.

namespace engine::bare {

class probe;

inline constexpr kind_of<probe> actor{"actor"}, keeper{"keeper"};
inline constexpr kind_id wall{"wall"}, ramp{"ramp"}, ground{"ground"}, obstacle{"obstacle"};
inline constexpr sprite_id square{"square"}, centred{"centred"}, wedge{"wedge"};
inline constexpr sound_id beep{"beep"};
inline constexpr room_id second_room{"second"};

/// What the probes have noted, and what they are to do at an event: both go by texts like "a.step".
struct journal : shared_data {
    std::vector<std::string> events;
    std::map<std::string, std::function<void(probe&)>> on;
};

/// Notes every event under its name.
class probe : public entity {
public:
    std::string name = "new";
    timer early{this, &probe::ring_early}, late{this, &probe::ring_late};
    touch meets_obstacle{this, obstacle, &probe::touched};
    owned<probe> helper{this};

    // The event is logged before its action is looked up, so whatever the action notes comes after
    // it. The lookup uses the current name: a probe not yet named answers to "new.create".
    void note(const std::string& event) {
        auto& log = static_cast<journal&>(here().shared());
        log.events.push_back(name + "." + event);
        if (const auto action = log.on.find(log.events.back()); action != log.on.end()) action->second(*this);
    }

private:
    void ring_early() { note("early"); }
    void ring_late() { note("late"); }
    // The number is the left edge of the other's box, so a wall at x 120 gives "touch120".
    void touched(instance& other) { note("touch" + std::to_string(other.left())); }

    void create() override { note("create"); }
    void on_destroy() override { note("destroy"); }
    void game_start() override { note("game_start"); }
    void room_start() override { note("room_start"); }
    void room_end() override { note("room_end"); }
    void begin_step() override { note("begin"); }
    void read_input() override { note("input"); }
    void step() override { note("step"); }
    void outside_room() override { note("outside"); }
    void end_step() override { note("end"); }
    void animation_end() override { note("animation"); }
    void draw() override { note("draw"); }
    void draw_gui() override { note("gui"); }
};

class quiet_host final : public host {
public:
    quiet_host() : host("/nonexistent") {}
    void debug_line(const std::string&) override {}

private:
    bool browse(const std::string&) override { return true; }
};

inline assets make_assets() {
    assets made;
    made.sprites.add({.name = "square", .width = 16, .height = 16, .mask = {0, 0, 15, 15}, .frames = {{}, {}}});
    // The origin is 8 columns in, so at x 100 the mask runs from 100 - 8 + 2 = 94 to 100 - 8 + 11
    // = 103.
    made.sprites.add({"centred", 16, 16, 8, 0, {2, 4, 11, 15}, {}, {{}}});
    made.sprites.add({"wedge", 3, 3, 0, 0, {0, 0, 2, 2}, {0, 0, 1, 0, 1, 1, 1, 1, 1}, {{}}});
    sprite_info& font = made.sprites.add({.name = "spr_defaultfont", .width = 6, .height = 8});
    // Frame 0 is '!' and frame 94 is character 127; the ink of a glyph fills columns 1 to 4 of its
    // 6.
    font.frames.assign(95, {0, {1, 0, 4, 7}});
    made.sounds.add({"beep", "", 0.5});
    made.rooms.add({.name = "second", .size = {500, 300}, .placements = {{actor, 7, 1, 1}, {keeper, 8, 1, 1}}});
    return made;
}

inline catalogue make_kinds() {
    catalogue made;
    made.add<probe>(actor).sprite(square).setting("name", &probe::name);
    made.add<probe>(keeper).persistent();
    made.add_parent(obstacle);
    // A wall is thus an obstacle by way of ground, while a ramp is an obstacle but no ground.
    made.add_parent(ground).counts_as(obstacle);
    made.add(wall).sprite(square).terrain().counts_as(ground);
    made.add(ramp).sprite(wedge).terrain().counts_as(obstacle);
    made.seal();
    return made;
}

// The members are built in the order they are declared, so game has to stay below the content,
// kinds and machine that its constructor takes. The journal, being the base, is ready before them.
struct bare_world : journal {
    const assets content = make_assets();
    const catalogue kinds = make_kinds();
    quiet_host machine;
    room_info room{.name = "first", .size = {1000, 600}};
    world game;

    explicit bare_world(std::vector<placement> placed = {}, std::uint64_t seed = 1)
        : game(content, kinds, machine, *this, seed) {
        room.placements = std::move(placed);
        game.start(room);
    }

    // Spawning runs create while the name is still "new", and the pop takes that "new.create" off
    // the log again. The kind must be one that makes a probe, since the cast is unchecked.
    probe& add(const std::string& name, point at = {100, 100}, kind_id kind = actor) {
        auto& added = static_cast<probe&>(game.spawn(kind, at));
        added.name = name;
        events.pop_back();
        return added;
    }

    void step(int steps = 1) {
        while (steps-- > 0) game.step();
    }

    /// The events since the last call that contain one of the words, or all of them.
    std::string noted(std::initializer_list<std::string> words = {""}) {
        std::string text;
        // The exchange empties the log, so events that match no word are dropped as well and a
        // later call does not see them.
        for (const std::string& event : std::exchange(events, {})) {
            if (std::ranges::any_of(words, [&](const std::string& word) { return event.find(word) != event.npos; })) {
                text += (text.empty() ? "" : " ") + event;
            }
        }
        return text;
    }
};

}  // namespace engine::bare
