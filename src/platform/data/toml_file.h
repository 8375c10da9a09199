#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_error.h"

namespace toml {
inline namespace v3 {
class node;
}
}  // namespace toml

namespace engine {

/// One value of a `toml_file`, valid as long as that is. Asking for what it is not throws a `data_error` that names
/// the file, the line, the top-level entry and the key.
class toml_value {
public:
    /// The key it stands under; the items of a list have the list's.
    std::string_view key() const { return key_; }
    const std::string& file() const;
    int line() const;

    bool is_number() const;
    bool is_text() const;
    bool is_flag() const;
    bool is_list() const;
    bool is_table() const;

    int whole() const;
    int whole(int least, int most) const;
    double number() const;
    bool flag() const;
    const std::string& text() const;
    /// The lines of a text that is a character grid.
    std::vector<std::string_view> rows() const;

    std::vector<toml_value> items() const;
    /// The items of a list that must have exactly so many.
    std::vector<toml_value> items(std::size_t count) const;

    /// A table's values, sorted by key.
    std::vector<toml_value> entries() const;
    std::optional<toml_value> find(std::string_view key) const;
    toml_value at(std::string_view key) const;
    /// Fails at the first key of the table that is not one of these.
    void allow_only(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void fail(const std::string& message) const;
    /// Fails at the line of one of `rows()`.
    [[noreturn]] void fail_at_row(std::size_t row, const std::string& message) const;

private:
    friend class toml_file;
    toml_value(const toml::node& node, std::string_view subject, std::string_view key)
        : node_(&node), subject_(subject), key_(key) {}
    toml_value child(const toml::node& node, std::string_view key) const;
    [[noreturn]] void fail_at_line(int line, const std::string& message) const;

    const toml::node* node_;
    std::string_view subject_, key_;
};

/// A parsed TOML file.
class toml_file {
public:
    explicit toml_file(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return path_; }
    toml_value root() const { return {*root_, {}, {}}; }

private:
    std::filesystem::path path_;
    std::shared_ptr<const toml::node> root_;
};

/// Every ".toml" file in and below the folder, sorted by path, parsed on several threads. None if it does not exist.
std::vector<toml_file> read_toml_folder(const std::filesystem::path& folder);

}  // namespace engine
