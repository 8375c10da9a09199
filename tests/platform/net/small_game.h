/*
 * Builds a small online game around the real client for tests that play against a server. The game
 * is itself the shared data of its world, and the driver, lobby and shot kinds reach the online
 * service through it. The driver sets the service up when the login room starts and then feeds it
 * in each step: it receives first, steps next and draws last. Tests step the world until a
 * condition holds, and they read or click the last picture by the text in it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

#include "platform/engine/bare_world.h"
#include "platform/net/online_client.h"
#include "server_support/test_server.h"

// The least game that can play online, around the real client.

namespace engine::small {

inline constexpr kind_id driver{"driver"}, lobby{"lobby"}, hero{"hero"}, other{"other"}, boss{"boss"};
/// What it copies goes by the name of the air jump's cloud, which either side may have copied from anywhere.
inline constexpr kind_id shot{"cloud"};
/// Copied by the rules of the match: the two sides' fireballs, and the markers of a hit on either side.
inline constexpr kind_id first_team_shot{"fireball"}, other_team_shot{"teamfireball"}, first_team_hit{"dane"},
    other_team_hit{"dano"};
inline constexpr room_id login_room{"login"}, lobby_room{"lobby"}, loading_room{"loading"}, match_room{"match"},
    end_room{"end"}, map_room{"map"};

struct service_holder : shared_data {
    std::unique_ptr<online_service> online = make_online_client();
    int shots_made = 0;
};

class online_entity : public entity {
protected:
    // The cast is unchecked, so these kinds belong only in a world whose shared data is a
    // service_holder, as it is in game.
    service_holder& shared() const { return static_cast<service_holder&>(here().shared()); }
    online_service& online() const { return *shared().online; }
};

// It is placed in the login room only and is made persistent in the catalogue, so the service goes
// on receiving after a change of room.
class driver_kind : public online_entity {
    void create() override {
        online().online_init(*this);
        online().online_configure({1, hero, other, match_room, end_room, login_room});
    }
    void begin_step() override { online().online_receive(); }
    void step() override { online().online_step(); }
    void draw() override { online().online_draw(); }
};

class lobby_kind : public online_entity {
    void step() override {
        if (!online().online_versus_ready()) return;
        online().online_team_auto_join();
        here().go_to_next_room();
    }
};

/// Asks to be copied from its Create, which its copy must not do again.
class shot_kind : public online_entity {
    void create() override {
        ++shared().shots_made;
        set_motion(3, 180);
        // The shot moves at 3 to the left when it asks and at 1 upwards afterwards, so the copy's
        // motion tells which moment it was taken from. The counter above rises if a copy runs this
        // again.
        online().online_sync_once(*this);
        set_motion(1, 90);
    }
};

struct other_kind : instance, avatar {};

class own_machine final : public host {
public:
    std::vector<std::string> opened;

    own_machine() : host(make_folder()) {}
    // The base class is still whole while this runs, so folder() can use its files. Every machine
    // has a folder of its own, and removing it touches no other game.
    ~own_machine() override { std::filesystem::remove_all(folder()); }
    std::filesystem::path folder() const { return files.path_of(""); }
    void debug_line(const std::string&) override {}

private:
    static std::string make_folder() {
        // mkdtemp writes the unique name over the six X in place, so it needs a buffer it may
        // change.
        std::string folder = std::filesystem::temp_directory_path() / "tovan-net-XXXXXX";
        return ::mkdtemp(folder.data());
    }
    bool browse(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
};

// The service in the base exists before the world starts and creates the driver, which uses it at
// once. The world comes last because its constructor takes the members above it.
struct game : service_holder {
    const assets content = make_content();
    const catalogue kinds = make_catalogue();
    own_machine machine;
    world here{content, kinds, machine, *this, 1};

    game() { here.start(*content.rooms.find(login_room)); }
    // The world has started in the login room before the server is introduced, and the machine's
    // folder exists by then.
    explicit game(const test::test_server& server) : game() { server.introduce_to(machine.folder()); }

    bool is_in(room_id room) const { return room_id{here.room().name} == room; }
    void enter(room_id room) { here.enter(*content.rooms.find(room)); }
    instance* first(kind_id kind) { return here.instances().first(kind); }

    template <class Condition>
    [[nodiscard]] bool runs_until(Condition holds) {
        return test::eventually([&] {
            // The step comes before the look, so a condition that already holds still costs one
            // step, and it sees that step's picture.
            here.step();
            return holds();
        });
    }
    [[nodiscard]] bool reaches(room_id room) {
        return runs_until([&] { return is_in(room); });
    }

    int log_in(const std::string& name, const std::string& password = "") {
        int result = -1;
        online->online_set_username(name);
        online->online_set_password(password);
        online->online_login([&](int code) { result = code; });
        EXPECT_EQ(result, -1) << "the answer comes in a step";
        EXPECT_TRUE(runs_until([&] { return result != -1; }));
        // This is still -1 if no answer came in time, after the check above has failed.
        return result;
    }

    /// Whether the last picture holds these words, blanks aside.
    bool shows(std::string words) const {
        // Blanks draw no glyph, so the text read from the picture has none to match.
        std::erase(words, ' ');
        return where_is(words).has_value();
    }

    /// The last place in the picture that reads so.
    std::optional<point> where_is(std::string_view word) const {
        std::string text;
        std::vector<point> places;
        for (const draw_command& each : here.picture().commands) {
            const auto* glyph = std::get_if<sprite_command>(&each);
            // Glyphs of the default font are joined in drawing order across separate texts, so a
            // match can span two that were drawn one after the other.
            if (!glyph || glyph->sprite->name != "spr_defaultfont") continue;
            text += static_cast<char>('!' + glyph->frame);
            // Text and places grow together, so an index into one fits the other. The point lies
            // within the glyph, which is 6 by 8, and serves as the place to click.
            places.push_back({glyph->x + 2.0, glyph->y + 4.0});
        }
        const auto at = text.rfind(word);
        return at == text.npos ? std::nullopt : std::optional{places[at]};
    }

    void click_on(std::string_view label) {
        // The label must be in the last picture, or value() throws. Touch and lift come before the
        // same step, which sees them as one tap.
        here.input().touch(input_state::mouse_finger, where_is(label).value());
        here.input().lift(input_state::mouse_finger);
        here.step();
    }

    static assets make_content() {
        assets made = bare::make_assets();
        // Login, lobby, loading, match and end form a chain through previous and next, while the
        // map room is linked to none.
        const auto add = [&](const char* name, room_id previous, room_id next, std::vector<placement> placed = {}) {
            return &made.rooms.add(
                {.name = name, .size = {800, 500}, .next = next, .previous = previous, .placements = placed});
        };
        add("login", {}, lobby_room, {{driver, 1}})->view = {800, 500};
        add("lobby", login_room, loading_room, {{lobby, 2}});
        add("loading", lobby_room, match_room);
        add("match", loading_room, end_room, {{hero, 3, 40, 50}});
        add("end", match_room, {});
        add("map", {}, {});
        return made;
    }

    /// Without the one kind, if it is given.
    static catalogue make_catalogue(kind_id left_out = {}) {
        catalogue made;
        made.add<driver_kind>(driver).persistent();
        made.add<lobby_kind>(lobby);
        if (shot != left_out) made.add<shot_kind>(shot);
        made.add<other_kind>(other);
        made.add(hero).sprite(bare::square);
        made.add(boss);
        for (const kind_id each : {first_team_shot, other_team_shot, first_team_hit, other_team_hit}) {
            if (each != left_out) made.add(each);
        }
        made.seal();
        return made;
    }
};

}  // namespace engine::small
