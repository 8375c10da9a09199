#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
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
/// The whole map on one line.
std::string map_text(const text_map& map);
/// The empty text is the empty map.
std::optional<text_map> parse_map(std::string_view text);

}  // namespace engine
