/*
 * Matches the C++ type of a setting's field to the form its value takes, and converts such a value
 * to that type. `setting_form_of` picks the form at compile time and `setting_as` branches on the
 * same form, so the two have to change together. Each form goes with one alternative of
 * `setting_value`, and `std::get` throws when the value holds another.
 */
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/room.h"

// A room setting's field is a number, bool or enum; a std::string; a sprite_id, room_id or kind_id; or a std::array or
// std::vector of numbers.

namespace engine {

class instance;
struct assets;

struct setting_form {
    enum sort_type { number, whole_number, text, sprite, room, kind, list } sort;
    std::size_t entries = 0;  ///< of a list; 0 for any number of them
};

// `apply` hides the field's type behind one signature, so rules for fields of unlike types can be
// kept together.
struct setting_rule {
    std::string name;
    setting_form form;
    std::function<void(instance&, const setting_value&)> apply;
};

template <class Value>
constexpr setting_form setting_form_of() {
    // Floating types are scalars too, so they are tested first. Further down, a std::array of 3
    // numbers gets 3 entries from `tuple_size`, which a std::vector lacks.
    if constexpr (std::is_floating_point_v<Value>)
        return {setting_form::number};
    else if constexpr (std::is_scalar_v<Value>)
        return {setting_form::whole_number};
    else if constexpr (std::is_same_v<Value, std::string>)
        return {setting_form::text};
    else if constexpr (std::is_same_v<Value, sprite_id>)
        return {setting_form::sprite};
    else if constexpr (std::is_same_v<Value, room_id>)
        return {setting_form::room};
    else if constexpr (std::is_same_v<Value, kind_id>)
        return {setting_form::kind};
    else if constexpr (requires { std::tuple_size<Value>::value; })
        return {setting_form::list, std::tuple_size_v<Value>};
    else
        return {setting_form::list};
}

template <class Value>
Value number_as(double number) {
    if constexpr (std::is_floating_point_v<Value>)
        return number;
    else
        return static_cast<Value>(pixel(number));
}

template <class Value>
Value setting_as(const setting_value& value) {
    if constexpr (std::is_scalar_v<Value>) {
        return number_as<Value>(std::get<double>(value));
    } else if constexpr (setting_form_of<Value>().sort != setting_form::list) {
        return Value{std::string_view{std::get<std::string>(value)}};
    } else {
        const auto& numbers = std::get<std::vector<double>>(value);
        Value list{};
        // A vector starts empty and needs its length before `transform` writes through `begin()`.
        if constexpr (setting_form_of<Value>().entries == 0) list.resize(numbers.size());
        std::ranges::transform(numbers, list.begin(), number_as<typename Value::value_type>);
        return list;
    }
}

}  // namespace engine
