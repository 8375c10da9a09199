/*
 * Turns the game state into lines of text and back, and keeps that text in files. Writing and
 * reading walk through the same list of variables, so their order cannot drift apart, and each
 * variable stands there beside the check its number must pass. Reading fills a copy and hands it
 * over only when every line is good. A file that fails can then be moved aside under a free name.
 */
#include "flow/campaign/save_file.h"

#include <span>

#include "core/items/item_table.h"

namespace game {

namespace {

using check = bool (*)(int);

constexpr int largest_amount = 1'000'000'000;  // leaves room to go on counting

template <int Least, int Most>
bool within(int number) {
    return number >= Least && number <= Most;
}

bool is_item(int number) {
    return within<item::coin, form_count - 1>(number) || within<item::beanstalk, item::first_egg>(number);
}

/// Calls `visit(variable, check)` for each line after the two maps, in the file's order.
template <class State, class Visit>
void for_each_number_line(State& state, Visit visit) {
    // The state is const when writing and changeable when reading. Adding, removing or moving a
    // visit changes the file format for both, and existing saves would be read against the wrong
    // variables.
    constexpr check amount = within<0, largest_amount>, flag = within<0, 1>;
    visit(state.coins, amount);
    visit(state.lives, within<-largest_amount, largest_amount>);
    visit(state.score, amount);
    visit(state.powerup, within<0, form_count - 1>);
    visit(state.reserveitem, is_item);
    visit(state.palacered, flag);
    visit(state.palaceblue, flag);
    visit(state.palaceyellow, flag);
    visit(state.palacegreen, flag);
    visit(state.dunmo, within<0, static_cast<int>(mount::shoe)>);
    visit(state.ycolor, within<0, 3>);
    visit(state.cardscore, amount);
    // The first element is a count up to the capacity; the others are items and get the item
    // check.
    visit(state.inventory[0], within<0, inventory_capacity>);
    for (auto& slot : std::span{state.inventory}.subspan(1)) visit(slot, is_item);
}

std::optional<int> parse_number_line(std::string_view line) {
    // An empty line reads as 0, but that 0 still has to pass the variable's own check.
    if (line.empty()) return 0;
    const auto number = parse_number(base64_decode(line).value_or(""));
    // The size is tested before the cast, so the number fits an int. Fractions such as 2.5 are
    // refused rather than cut off.
    if (!number || std::abs(*number) > largest_amount || *number != std::trunc(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

std::string save_text(const game_state& state) {
    std::string text = map_text(state.worldmap) + '\n' + map_text(state.cardgame) + '\n';
    for_each_number_line(
        state, [&](auto variable, check) { text += base64_encode(std::to_string(static_cast<int>(variable))) + '\n'; });
    return text;
}

bool read_save_text(std::string_view text, game_state& state) {
    const auto lines = split_lines(text);
    // Keeps its own position between calls. Past the end it goes on giving empty lines, so a short
    // file reads as zeros.
    auto next_line = [&, line = lines.begin()]() mutable { return line == lines.end() ? "" : *line++; };

    // Starts as a copy, so whatever the save does not hold keeps its present value.
    game_state loaded = state;
    for (value_map* map : {&loaded.worldmap, &loaded.cardgame}) {
        auto parsed = parse_map(next_line());
        if (!parsed) return false;
        *map = std::move(*parsed);
    }
    bool intact = true;
    for_each_number_line(loaded, [&]<class Variable>(Variable& variable, check allowed) {
        const auto number = parse_number_line(next_line());
        // Once false it stays false. The order matters too: number is looked into only when it
        // holds something.
        intact = intact && number && allowed(*number);
        if (intact) variable = static_cast<Variable>(*number);
    });
    if (intact) state = std::move(loaded);
    return intact;
}

bool save(const file_store& files, const std::string& name, const game_state& state) {
    // An empty name means there is no file to save to; nothing is written and the result is false.
    return !name.empty() && files.write(name, save_text(state));
}

bool load(const file_store& files, const std::string& name, game_state& state) {
    const auto text = files.read(name);
    return text && read_save_text(*text, state);
}

std::optional<std::string> set_aside(const file_store& files, const std::string& name) {
    std::string kept = name + ".damaged";
    // Tries SaveA.sav.damaged, then SaveA.sav.damaged2, SaveA.sav.damaged3 and so on until a name
    // is free, so earlier damaged copies survive.
    for (int copy = 2; files.exists(kept); ++copy) kept = name + ".damaged" + std::to_string(copy);
    return files.rename(name, kept) ? std::optional{kept} : std::nullopt;
}

}  // namespace game
