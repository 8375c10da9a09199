#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Values as text, for files. Whatever reads answers "nothing" to text that is not exactly of its form.

namespace engine {

/// The shortest decimal form that reads back as the same number.
std::string number_text(double number);
/// A finite number, with blanks around it allowed.
std::optional<double> parse_number(std::string_view text);

/// Without their line ends, of either style.
std::vector<std::string_view> split_lines(std::string_view text);

std::string base64_encode(std::string_view bytes);
std::optional<std::string> base64_decode(std::string_view text);

/// Numbers by name.
using text_map = std::map<std::string, double, std::less<>>;
/// Numbers and texts by name.
using value_map = std::map<std::string, std::variant<double, std::string>, std::less<>>;
/// The whole map on one line. A text that looks like a number stays a text.
std::string map_text(const value_map& map);
/// The empty text is the empty map.
std::optional<value_map> parse_map(std::string_view text);

}  // namespace engine
