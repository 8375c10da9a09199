/*
 * Gathers keyboard and touch events as they arrive and hands them to the game in one piece per
 * step. Events change the physical keys or contacts, `update_held` derives the held keys from
 * these and adds the changes to the `next_` fields, and `begin_step` moves those into the state
 * that the game sees, which stays put until the next step unless the game clears or takes
 * something.
 */
#include "platform/engine/input.h"

#include <cctype>
#include <utility>

namespace engine {

namespace {
/// Stands in for the keys that type punctuation.
constexpr key_code other_key = 255;

key_code key_that_types(char character) {
    if (character == ' ') return keys::space;
    return std::isalnum(character) ? static_cast<key_code>(std::toupper(character)) : other_key;
}

bool may_type(key_code code) { return code == keys::space || code >= '0'; }
}  // namespace

void input_state::press(key_code code) {
    // A key that is already down gives no second press or keystroke; `repeat` adds further
    // keystrokes.
    if (physical_[code]) return;
    physical_[code] = true;
    repeat(code);
    update_held();
}

void input_state::release(key_code code) {
    physical_[code] = false;
    update_held();
}

void input_state::repeat(key_code code) { next_keystrokes_.push_back({code, code == keys::enter ? '\r' : '\0'}); }

void input_state::type(std::string_view text) {
    for (const char character : text) {
        if (character < ' ' || character > '~') continue;
        // A keyboard reports the key first and its character right after.
        const bool follows_its_key =
            !next_keystrokes_.empty() && !next_keystrokes_.back().character && may_type(next_keystrokes_.back().code);
        // Pressing A queues a keystroke without a character, and a following "a" fills it in. Text
        // without such a key, or the second letter of "ab", gets a keystroke of its own.
        if (!follows_its_key) next_keystrokes_.push_back({key_that_types(character)});
        next_keystrokes_.back().character = character;
    }
}

void input_state::touch(int finger, point at) {
    std::erase_if(contacts_, [&](const contact& each) { return each.finger == finger; });
    contacts_.push_back({finger, at});
    next_pointer_ = at;
    next_pointer_pressed_ = true;
    update_held();
}

void input_state::drag(int finger, point to) {
    for (contact& each : contacts_) {
        if (each.finger == finger) each.at = to;
    }
    if (!next_pointer_pressed_) next_pointer_ = to;  // a press is seen where it happened
    update_held();
}

void input_state::lift(int finger) {
    // A finger that is no longer known, as after `release_all`, reports no release.
    if (std::erase_if(contacts_, [&](const contact& each) { return each.finger == finger; }) == 0) return;
    next_pointer_released_ = true;
    update_held();
}

void input_state::release_all() {
    physical_.reset();
    contacts_.clear();
    update_held();
}

void input_state::remove_virtual_keys() { virtual_keys_.clear(); }

void input_state::update_held() {
    key_set held = physical_;
    for (std::size_t code = 0; code < mapped_.size(); ++code) {
        // A mapped key is held in addition to the physical one; 0 means no mapping.
        if (physical_[code] && mapped_[code]) held[mapped_[code]] = true;
    }
    for (const contact& each : contacts_) {
        for (const virtual_key& key : virtual_keys_) {
            if (key.area.overlaps(spot(each.at.x, each.at.y))) held[key.code] = true;
        }
    }
    // Changes add up until the next step, so a tap that starts and ends between two steps still
    // shows as both pressed and released.
    next_pressed_ |= held & ~held_;
    next_released_ |= held_ & ~held & ~cleared_;
    // Clearing ends once the key is up. This comes after the line above, which still needs the
    // mark to keep that release quiet.
    cleared_ &= held;
    held_ = held;
}

void input_state::begin_step() {
    // Changed virtual keys count only from here, so a finger that rests on a key in both rooms never lets go of it.
    update_held();
    pressed_ = std::exchange(next_pressed_, {});
    released_ = std::exchange(next_released_, {});
    // A tap that is already over still counts as down for one step.
    down_ = (held_ & ~cleared_) | pressed_;

    pointer_ = next_pointer_;
    pointer_pressed_ = std::exchange(next_pointer_pressed_, false);
    pointer_released_ = std::exchange(next_pointer_released_, false);
    pointer_down_ = !contacts_.empty() || pointer_pressed_;

    if (!next_keystrokes_.empty()) {
        keystrokes_ = std::exchange(next_keystrokes_, {});
    } else if (keystrokes_.size() > 1) {
        // Without new keystrokes only the latest one stays, until it is taken or replaced.
        keystrokes_ = {keystrokes_.back()};
    }
}

void input_state::clear(key_code code) {
    down_[code] = pressed_[code] = released_[code] = false;
    // A key held now stays up for the game until it is let go; one that is not held has nothing to
    // suppress.
    cleared_[code] = held_[code];
}

std::vector<keystroke> input_state::take_keystrokes() { return std::exchange(keystrokes_, {}); }

}  // namespace engine
