#pragma once

#include <type_traits>
#include <utility>

#include "platform/engine/names.h"

namespace engine {

class instance;

/// A kind id that also says what class its instances, and those of its children, derive from.
/// Creating or finding by such an id gives that class; a plain `kind_id` gives an `instance`.
template <class Class>
struct kind_of : kind_id {
    template <std::size_t Size>
    constexpr explicit kind_of(const char (&name)[Size]) : kind_id(name) {}
    constexpr explicit kind_of(kind_id id) : kind_id(id) {}
};

namespace detail {
instance* class_of(kind_id);
template <class Class>
Class* class_of(kind_of<Class>);
}  // namespace detail

template <class Kind>
using class_of = std::remove_pointer_t<decltype(detail::class_of(std::declval<Kind>()))>;

}  // namespace engine
