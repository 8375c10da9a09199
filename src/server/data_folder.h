#pragma once

#include <filesystem>
#include <string_view>

namespace server {

/// Makes the folder, for its owner's eyes only, unless it is there.
void make_data_folder(const std::filesystem::path& folder);

/// Replaces the file as a whole or not at all; only its owner can read it. Throws on failure.
void write_private_file(const std::filesystem::path& file, std::string_view content);

}  // namespace server
