#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/data/toml_file.h"

namespace engine::art {

/// A colour together with the palette letter it was drawn with, which is what recolouring goes by.
using ink = std::uint16_t;
inline constexpr ink clear = 0;

/// Every ink of all pictures. An ink is its place in the atlas's colours.
class ink_table {
public:
    ink mix(char letter, std::uint32_t colour);
    /// What shows where `upper` is painted on `lower`.
    ink over(ink upper, ink lower) {
        return lower == clear || colours_[upper] >> 24 == 0xff ? upper : blend(upper, lower);
    }
    char letter(ink of) const { return letters_[of]; }
    const std::vector<std::uint32_t>& colours() const { return colours_; }

private:
    ink blend(ink upper, ink lower);

    std::vector<std::uint32_t> colours_{0};
    std::vector<char> letters_{'.'};
    std::unordered_map<std::uint64_t, ink> known_;
};

/// Inks by letter: the colours a picture may use, or the changes of a recolouring.
class palette {
public:
    std::optional<ink> find(char letter) const { return inks_[static_cast<unsigned char>(letter)]; }
    void set(char letter, ink to) { inks_[static_cast<unsigned char>(letter)] = to; }
    void add(const palette& more);

    /// The ink that a one-letter text names.
    ink named(const toml_value& letter) const;
    /// The changes that a table like { V = "R" } asks for, with its new colours taken from here.
    palette recolouring(const toml_value& table) const;

private:
    std::array<std::optional<ink>, 256> inks_;
};

/// Reads a table like { a = "#8fb7d9", z = "#48a0e080" }.
palette read_palette(const toml_value& table, ink_table& inks);

}  // namespace engine::art
