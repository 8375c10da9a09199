#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// Stands for a named thing of one sort: cheap to copy and compare, and the same in every run and on every machine.
/// It is the hash of the name, so a constant needs no central numbering; tables refuse two names with one hash.
template <class Sort>
class name_id {
public:
    /// Stands for nothing.
    constexpr name_id() = default;
    constexpr explicit name_id(std::string_view name) : hash_(2166136261U) {
        for (const char letter : name) hash_ = (hash_ ^ static_cast<unsigned char>(letter)) * 16777619U;
    }
    static constexpr name_id from_hash(std::uint32_t hash) {
        name_id id;
        id.hash_ = hash;
        return id;
    }

    constexpr std::uint32_t hash() const { return hash_; }
    constexpr explicit operator bool() const { return hash_ != 0; }
    friend constexpr bool operator==(name_id, name_id) = default;

private:
    std::uint32_t hash_ = 0;
};

using sprite_id = name_id<struct sprite_info>;
using sound_id = name_id<struct sound_info>;
using room_id = name_id<struct room_info>;

/// A kind's id also remembers the name that it was made from, which is how the catalogue learns it.
class kind_id : public name_id<struct kind_info> {
public:
    constexpr kind_id() = default;
    constexpr explicit kind_id(std::string_view name) : name_id(name) {}
    /// Literals live for ever; ids made from other texts have no name.
    template <std::size_t Size>
    constexpr explicit kind_id(const char (&name)[Size]) : name_id(name), name_(name) {}
    static constexpr kind_id from_hash(std::uint32_t hash) {
        kind_id id;
        static_cast<name_id&>(id) = name_id::from_hash(hash);
        return id;
    }

    constexpr const char* name() const { return name_; }

private:
    const char* name_ = "";
};

}  // namespace engine
