#pragma once

#include <array>
#include <bitset>
#include <string_view>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/keys.h"

namespace engine {

/// A key as text entry sees it.
struct keystroke {
    key_code code = 0;
    char character = 0;  ///< 0 when the key types nothing
};

/// Keys, mouse and touches. A back end reports them whenever it likes; a step sees them as they were when it began.
/// Positions are pixels of the view.
class input_state {
public:
    /// The mouse counts as the touch with this number.
    static constexpr int mouse_finger = -1;

    // What a back end reports.
    void press(key_code code);
    void release(key_code code);
    /// A held key repeats for text entry only.
    void repeat(key_code code);
    /// Characters outside printable ASCII are dropped.
    void type(std::string_view text);
    void touch(int finger, point at);
    /// Also moves a mouse whose button is up.
    void drag(int finger, point to);
    void lift(int finger);
    void release_all();

    void begin_step();

    bool down(key_code code) const { return down_[code]; }
    bool pressed(key_code code) const { return pressed_[code]; }
    bool released(key_code code) const { return released_[code]; }
    /// The key counts as up until it is pressed again.
    void clear(key_code code);

    point pointer() const { return pointer_; }
    bool pointer_down() const { return pointer_down_; }
    bool pointer_pressed() const { return pointer_pressed_; }
    bool pointer_released() const { return pointer_released_; }
    /// Keeps this step's press from those who look later.
    void clear_pointer() { pointer_pressed_ = false; }

    /// This step's keystrokes, or else the last one that nobody has taken.
    std::vector<keystroke> take_keystrokes();

    /// From now on `from` also reports as `to`.
    void map(key_code from, key_code to) { mapped_[from] = to; }
    /// A touch within the area holds the key.
    void add_virtual_key(box area, key_code code) { virtual_keys_.push_back({area, code}); }
    void remove_virtual_keys();

private:
    using key_set = std::bitset<256>;
    struct virtual_key {
        box area;
        key_code code;
    };
    struct contact {
        int finger;
        point at;
    };

    /// Works out which keys are held by any means, and notes each change for the next step.
    void update_held();

    std::array<key_code, 256> mapped_{};
    std::vector<virtual_key> virtual_keys_;

    key_set physical_, held_, cleared_, next_pressed_, next_released_;
    std::vector<contact> contacts_;
    std::vector<keystroke> next_keystrokes_;
    point next_pointer_;
    bool next_pointer_pressed_ = false, next_pointer_released_ = false;

    key_set down_, pressed_, released_;
    std::vector<keystroke> keystrokes_;
    point pointer_;
    bool pointer_down_ = false, pointer_pressed_ = false, pointer_released_ = false;
};

}  // namespace engine
