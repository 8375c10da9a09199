/*
 * Turns colour texts into ink numbers, blends inks and resolves the letters that tables use. The
 * table hands out one number for each pair of letter and colour, so one colour under two letters
 * makes two inks and recolouring can tell them apart.
 */
#include "platform/data/sprites/inks.h"

#include <charconv>
#include <limits>

namespace engine::art {
namespace {

char letter_key(const toml_value& entry) {
    if (entry.key().size() != 1) entry.fail("a colour is named by one character");
    return entry.key().front();
}

std::uint32_t read_colour(const toml_value& value) {
    const std::string& text = value.text();
    const char* end = text.data() + text.size();
    const bool has_opacity = text.size() == 9;
    std::uint32_t digits = 0;
    // The length is checked first, so that `text[0]` exists. Parsing must stop exactly at the end,
    // which rejects a stray character in the middle.
    if ((text.size() != 7 && !has_opacity) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        value.fail("\"" + text + "\" is neither #rrggbb nor #rrggbbaa");
    }
    // Opacity moves from the last byte to the top one: "#48a0e080" becomes 0x8048a0e0.
    return has_opacity ? digits << 24 | digits >> 8 : 0xff000000 | digits;
}

}  // namespace

ink ink_table::mix(char letter, std::uint32_t colour) {
    const std::uint64_t key = std::uint64_t{static_cast<unsigned char>(letter)} << 32 | colour;
    // The next free place is offered as the number; a pair that is already known keeps its old
    // one.
    const auto [entry, is_new] = known_.try_emplace(key, static_cast<ink>(colours_.size()));
    if (is_new) {
        if (colours_.size() > std::numeric_limits<ink>::max()) throw std::length_error("too many sprite colours");
        colours_.push_back(colour);
        letters_.push_back(letter);
    }
    return entry->second;
}

ink ink_table::blend(ink upper, ink lower) {
    const std::uint32_t top = colours_[upper], bottom = colours_[lower];
    const std::uint32_t top_share = top >> 24, bottom_share = (bottom >> 24) * (255 - top_share) / 255;
    // This also keeps the opacity below from being zero when it divides. A top share of 128 over
    // an opaque ink leaves the bottom 127, which makes 255 together.
    if (top_share == 0) return lower;
    const std::uint32_t opacity = top_share + bottom_share;
    std::uint32_t colour = opacity << 24;
    for (const int shift : {0, 8, 16}) {
        colour |= ((top >> shift & 0xff) * top_share + (bottom >> shift & 0xff) * bottom_share) / opacity << shift;
    }
    // A blend belongs to neither letter, so recolouring those letters leaves it as it is.
    return mix('\0', colour);
}

void palette::add(const palette& more) {
    for (std::size_t letter = 0; letter < inks_.size(); ++letter) {
        if (more.inks_[letter]) inks_[letter] = more.inks_[letter];
    }
}

ink palette::named(const toml_value& letter) const {
    const std::string& text = letter.text();
    if (text == ".") return clear;
    if (text.size() != 1 || !find(text[0])) letter.fail("the palette has no colour \"" + text + "\"");
    return *find(text[0]);
}

palette palette::recolouring(const toml_value& table) const {
    palette changes;
    // New colours come from this palette and not from the changes so far, so { V = "R", R = "V" }
    // swaps the two.
    for (const toml_value& entry : table.entries()) changes.set(letter_key(entry), named(entry));
    return changes;
}

palette read_palette(const toml_value& table, ink_table& inks) {
    palette read;
    for (const toml_value& entry : table.entries()) {
        const char letter = letter_key(entry);
        if (letter == '.') entry.fail("\".\" is always clear");
        read.set(letter, inks.mix(letter, read_colour(entry)));
    }
    return read;
}

}  // namespace engine::art
