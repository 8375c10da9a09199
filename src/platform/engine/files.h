#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The files in the player's own folder.
class file_store {
public:
    explicit file_store(std::string folder) : folder_(std::move(folder)) {}

    std::string path_of(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// Nothing when it is missing or cannot be read.
    std::optional<std::string> read(std::string_view name) const;
    /// Replaces the file in one move: a crash leaves the old content or the new.
    [[nodiscard]] bool write(std::string_view name, std::string_view content) const;
    [[nodiscard]] bool rename(std::string_view from, std::string_view to) const;

private:
    std::string folder_;
};

}  // namespace engine
