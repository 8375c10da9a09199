#pragma once

#include <string_view>

/// The room in which fuzz_partner shows the partner. A pose must name it to be drawn.
inline constexpr std::string_view partner_stage = "rm_partner_stage";
