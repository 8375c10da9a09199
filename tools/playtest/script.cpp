/*
 * Plays a script against the game harness one line at a time and turns the first failure into an
 * error that carries the line's number. One interpreter serves the whole script: it looks up a
 * line's first word in a table, and the chosen method takes its arguments off the same words
 * object, so that leftovers can be refused. Between lines it keeps only a stage being assembled:
 * `stage` opens it, `place` adds to it, and the next other command enters it before doing its own
 * work.
 */
#include "playtest/script.h"

#include <istream>
#include <limits>
#include <map>
#include <optional>
#include <ostream>

#include "platform/render/rasteriser.h"
#include "platform/render/sprite_sheet.h"
#include "playtest/dump.h"
#include "playtest/words.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int longest_stage_side = 1 << 15;  // pixels

/// The values that a game-state variable can hold.
template <class Value>
constexpr std::pair<int, int> range{std::numeric_limits<Value>::min(), std::numeric_limits<Value>::max()};
// numeric_limits is not specialised for enums and would give zero for both ends, so an enum that
// `set` can write needs its own bounds. Both ends are inclusive, hence form_count - 1.
template <>
constexpr std::pair<int, int> range<game::form>{0, game::form_count - 1};
template <>
constexpr std::pair<int, int> range<game::mount>{0, static_cast<int>(game::mount::shoe)};
template <>
constexpr std::pair<int, int> range<game::hands>{0, static_cast<int>(game::hands::riding)};
template <>
constexpr std::pair<int, int> range<game::arrival>{-1, static_cast<int>(game::arrival::vine)};
template <>
constexpr std::pair<int, int> range<game::room_result>{0, static_cast<int>(game::room_result::secret_exit)};

/// Reads "1,2,3", with or without brackets.
std::optional<std::vector<double>> parse_list(std::string_view text) {
    if (text.starts_with('[') && text.ends_with(']')) text = text.substr(1, text.size() - 2);
    std::vector<double> numbers;
    // "1,2,3" is cut at 0, 2 and 4; the last item finds no comma, so end becomes npos and the loop
    // stops. A lone number makes a list of one, and one bad item rejects the whole text.
    for (std::size_t from = 0, end = 0; end != text.npos; from = end + 1) {
        end = text.find(',', from);
        const auto number = parse_number(text.substr(from, end - from));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

/// What a value might mean; the setting decides which of them it is.
std::vector<setting_value> readings_of(const std::string& text) {
    // The order matters, because read_setting keeps the first reading that the kind accepts: "3"
    // gives the number 3, then the list {3}, then the text "3". The text is always added, so the
    // result is never empty.
    std::vector<setting_value> readings;
    if (text == "true" || text == "false") readings.emplace_back(text == "true" ? 1.0 : 0.0);
    if (const auto number = parse_number(text)) readings.emplace_back(*number);
    if (const auto list = parse_list(text)) readings.emplace_back(*list);
    readings.emplace_back(text);
    return readings;
}

class interpreter {
public:
    interpreter(game::harness& game, std::ostream& out) : game_(game), out_(out) {}

    void run(words line) {
        static const std::map<std::string, void (interpreter::*)(words&)> commands{
            {"seed", &interpreter::seed},         {"set", &interpreter::set},         {"room", &interpreter::room},
            {"stage", &interpreter::stage},       {"place", &interpreter::place},     {"hold", &interpreter::hold},
            {"release", &interpreter::release},   {"click", &interpreter::click},     {"type", &interpreter::type},
            {"step", &interpreter::step},         {"dump", &interpreter::show_state}, {"shot", &interpreter::shot},
            {"overview", &interpreter::overview}, {"sheet", &interpreter::sheet},     {"list", &interpreter::list},
        };
        if (line.empty()) return;
        const std::string name = line.word("the command");
        const auto command = commands.find(name);
        if (command == commands.end()) throw std::invalid_argument("there is no command " + name);
        // This follows the lookup, so an unknown name enters nothing, and precedes the call, so
        // that the command acts on the entered stage. The exchange empties stage_ first, which
        // lets a second `stage` line enter the earlier one and start afresh.
        if (stage_ && name != "place") game_.enter_stage(*std::exchange(stage_, std::nullopt));
        (this->*command->second)(line);
        // The command has already run by now: "step 5 6" makes five steps and then throws over the
        // 6.
        if (!line.empty()) throw std::invalid_argument(name + " does not take " + line.rest(""));
    }

private:
    world& here() { return game_.here(); }
    const assets& data() { return here().content(); }

    // The type is spelled out because the two bounds have different types and could not be
    // deduced.
    void seed(words& line) { here().random() = random_source{line.whole<std::uint64_t>("the seed", 0, UINT64_MAX)}; }

    void set(words& line) {
        const std::string wanted = line.word("the variable");
        bool found = false;
        // The visitor sees every variable, so it must leave the line alone until the name matches;
        // the value is then read according to that variable's type.
        game_.shared().for_each_number([&]<class Value>(const char* name, Value& variable) {
            if (name != wanted) return;
            found = true;
            if constexpr (std::is_floating_point_v<Value>) {
                variable = line.number(wanted);
            } else {
                // Read as int and checked before the cast, so the value cannot wrap: an 8-bit
                // unsigned variable takes 0 to 255 and refuses 256.
                variable = static_cast<Value>(line.whole(wanted, range<Value>.first, range<Value>.second));
            }
        });
        if (!found) throw std::invalid_argument("there is no variable " + wanted);
    }

    void room(words& line) {
        const std::string name = line.word("the room");
        if (!data().rooms.find(room_id{name})) throw std::invalid_argument("there is no room " + name);
        game_.enter(room_id{name});
    }

    void stage(words& line) {
        // Only recorded here; the game stays where it is until run() enters the stage. Braces
        // evaluate from left to right, so the width is read before the height.
        stage_ = {
            .name = "stage",
            .size = {line.whole("the width", 1, longest_stage_side), line.whole("the height", 1, longest_stage_side)}};
    }

    void place(words& line) {
        const std::string name = line.word("the kind");
        const kind_info* kind = here().kinds().find(kind_id{name});
        if (!kind || !kind->make) throw std::invalid_argument("there is no kind " + name + " that can be placed");
        placement placed{.kind = kind->id, .x = line.number("x"), .y = line.number("y")};
        while (!line.empty()) placed.settings.push_back(read_setting(kind->id, line.word("")));

        if (stage_) {
            // As in a room file, the scale is in force before Create.
            for (const setting& each : placed.settings) {
                if (each.name == "xscale") placed.xscale = std::get<double>(each.value);
                if (each.name == "yscale") placed.yscale = std::get<double>(each.value);
            }
            // The scale now travels in the placement's own fields, so it must not stay among the
            // settings as well.
            std::erase_if(placed.settings,
                          [](const setting& each) { return each.name == "xscale" || each.name == "yscale"; });
            stage_->placements.push_back(std::move(placed));
            return;
        }
        // With no stage waiting, the instance is spawned at once and its settings, scale included,
        // are applied afterwards in the order written.
        instance& created = here().spawn(placed.kind, {placed.x, placed.y});
        for (const setting& each : placed.settings) {
            // Checked before each setting, since the instance may be destroyed before the list is
            // finished.
            if (!created.destroyed()) catalogue::apply(created, each);
        }
    }

    setting read_setting(kind_id kind, const std::string& word) {
        // Only the first equals sign divides the word, so "a=b=c" sets a to "b=c".
        const std::size_t equals = word.find('=');
        if (equals == word.npos) throw std::invalid_argument("a setting is NAME=VALUE, not " + word);
        std::optional<std::string> fault;
        for (const setting_value& reading : readings_of(word.substr(equals + 1))) {
            const setting attempt{word.substr(0, equals), reading};
            // No fault means that the reading fits. If none does, the error reported below is that
            // of the last reading, the plain text.
            fault = here().kinds().check(kind, attempt, data());
            if (!fault) return attempt;
        }
        throw std::invalid_argument(*fault);
    }

    static key_code key(words& line) { return line.whole<key_code>("the key code", 1, 255); }
    void hold(words& line) { game_.hold(key(line)); }
    void release(words& line) { game_.release(key(line)); }
    void type(words& line) { game_.type(line.rest("the text")); }
    void click(words& line) {
        // Read into a braced point first, because the arguments of a call may be evaluated in
        // either order and could swap x and y.
        const point at{line.number("x"), line.number("y")};
        game_.click(at.x, at.y);
    }

    void step(words& line) { game_.step(line.whole("the number of steps", 0, std::numeric_limits<int>::max())); }
    // endl flushes, so the dump is already out if a later line throws.
    void show_state(words&) { out_ << dump(game_) << std::endl; }

    void shot(words& line) { save(here().picture(), line.word("the file")); }
    void overview(words& line) { save(here().overview(), line.word("the file")); }
    void sheet(words& line) {
        // Taken in a statement of its own because the file comes before the prefix on the line.
        const std::string file = line.word("the file");
        save(sprite_sheet(data(), line.word("the prefix")), file);
    }
    void save(const draw_list& picture, const std::string& file) {
        image painted;
        rasterise(picture, data().atlas, painted);
        write_png(painted, file);
    }

    void list(words& line) {
        const std::string sort = line.word("what to list");
        if (sort == "kinds") return print_names(here().kinds().all());
        if (sort == "sprites") return print_names(data().sprites.all());
        if (sort == "sounds") return print_names(data().sounds.all());
        if (sort == "rooms") return print_names(data().rooms.all());
        throw std::invalid_argument("there is a list of kinds, sprites, sounds and rooms, but not of " + sort);
    }
    void print_names(const auto& things) {
        for (const auto& each : things) out_ << each->name << '\n';
        out_.flush();
    }

    // Both references are borrowed and must outlive the interpreter.
    game::harness& game_;
    std::ostream& out_;
    std::optional<room_info> stage_;  ///< while its `place` lines are being read
};

}  // namespace

void run_script(game::harness& game, std::istream& script, std::ostream& out) {
    interpreter player(game, out);
    std::string line;
    // Blank and comment lines count too, so the number matches the script as an editor shows it.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            // The words only view `line`, which stays unchanged until run() returns.
            player.run(words{line});
        } catch (const std::exception& fault) {
            throw bad_line("line " + std::to_string(number) + ": " + fault.what());
        }
    }
}

}  // namespace playtest
