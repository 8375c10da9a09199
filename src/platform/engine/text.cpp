/*
 * Turns numbers, bytes and maps into text and back. A map becomes a row of `key:value;` entries
 * with keys and texts in Base64, whose alphabet has none of the three marks, so `parse_map` can
 * cut at them without escapes. `parse_number` and `base64_decode` answer nullopt to malformed
 * text, and `parse_map` then refuses the whole map.
 */
#include "platform/engine/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <sodium.h>

namespace engine {

namespace {

constexpr int base64_variant = sodium_base64_VARIANT_ORIGINAL;
constexpr char entry_end = ';', key_end = ':', text_mark = '$';

/// Takes the text up to the separator, and the separator, off the front of `rest`.
std::string_view take_until(std::string_view& rest, char separator) {
    // Without a separator `find` gives npos, so all of `rest` is taken and nothing is left.
    const std::string_view taken = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(rest.size(), taken.size() + 1));
    return taken;
}

std::optional<value_map::mapped_type> parse_value(std::string_view text) {
    if (text.starts_with(text_mark)) return base64_decode(text.substr(1));
    return parse_number(text);
}

}  // namespace

std::string number_text(double number) {
    std::array<char, 400> digits{};  // the longest double, written out in full
    const auto end = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr;
    return {digits.begin(), end};
}

std::optional<double> parse_number(std::string_view text) {
    // For blanks alone, npos is cut to the size here and npos + 1 wraps to 0 below, so
    // `from_chars` gets an empty text and fails.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t")));
    text = text.substr(0, text.find_last_not_of(" \t") + 1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops quietly at the x of "12x", hence the end check. It also accepts "inf" and
    // "nan", hence `isfinite`.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // The lines are views into the caller's characters. A line end at the very end adds no
        // empty line.
        lines.push_back(take_until(text, '\n'));
        if (lines.back().ends_with('\r')) lines.back().remove_suffix(1);
    }
    return lines;
}

std::string base64_encode(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), base64_variant), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      base64_variant);
    text.pop_back();  // the terminator
    return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    // The null end pointer makes sodium refuse text that it cannot decode to its end.
    if (!text.empty() && sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                                           text.size(), nullptr, &length, nullptr, base64_variant) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

std::string map_text(const value_map& map) {
    std::string text;
    for (const auto& [key, value] : map) {
        const auto* words = std::get_if<std::string>(&value);
        // Under the key "a", the number 1 gives `YQ==:1;` and the text "1" gives `YQ==:$MQ==;`.
        text += base64_encode(key) + key_end;
        text += words ? text_mark + base64_encode(*words) : number_text(std::get<double>(value));
        text += entry_end;
    }
    return text;
}

std::optional<value_map> parse_map(std::string_view text) {
    if (!text.empty() && !text.ends_with(entry_end)) return std::nullopt;
    value_map map;
    while (!text.empty()) {
        std::string_view entry = take_until(text, entry_end);
        const auto key = base64_decode(take_until(entry, key_end));
        const auto value = parse_value(entry);
        // An entry without a key mark leaves an empty value, which is refused, and `emplace` fails
        // on a repeated key.
        if (!key || !value || !map.emplace(*key, *value).second) return std::nullopt;
    }
    return map;
}

}  // namespace engine
