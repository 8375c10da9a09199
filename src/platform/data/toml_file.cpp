/*
 * Wraps a parsed TOML tree in small values that check their type when asked and report errors with
 * their place in the file. A `toml_file` owns the tree; values and the views they hand out merely
 * point into it. Going down through `find`, `items` or `entries` makes children that carry the
 * top-level entry and their key along, which `fail_at_line` puts into the message.
 */
#include "platform/data/toml_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <toml++/toml.h>

#include "platform/data/parallel.h"

namespace engine {

const std::string& toml_value::file() const {
    // Static, so that there is something to return a reference to when a node has no path.
    static const std::string unknown;
    return node_->source().path ? *node_->source().path : unknown;
}
int toml_value::line() const { return static_cast<int>(node_->source().begin.line); }

bool toml_value::is_number() const { return node_->is_number(); }
bool toml_value::is_text() const { return node_->is_string(); }
bool toml_value::is_flag() const { return node_->is_boolean(); }
bool toml_value::is_list() const { return node_->is_array(); }
bool toml_value::is_table() const { return node_->is_table(); }

int toml_value::whole() const { return whole(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); }

int toml_value::whole(int least, int most) const {
    // A float such as 3.0 is refused as well.
    if (!node_->is_integer()) fail("expected a whole number");
    const std::int64_t value = node_->as_integer()->get();
    // Compared as 64 bits, before the cast, which could turn 4294967297 into 1.
    if (value < least || value > most) {
        fail(std::to_string(value) + " is not within " + std::to_string(least) + " to " + std::to_string(most));
    }
    return static_cast<int>(value);
}

double toml_value::number() const {
    const auto value = node_->value<double>();
    // TOML also allows inf and nan, which are refused here. Whole numbers are welcome, so 1 may
    // stand for 1.0.
    if (!is_number() || !value || !std::isfinite(*value)) fail("expected a number");
    return *value;
}

bool toml_value::flag() const {
    if (!is_flag()) fail("expected true or false");
    return node_->as_boolean()->get();
}

const std::string& toml_value::text() const {
    if (!is_text()) fail("expected a text in quotes");
    return node_->as_string()->get();
}

// The views point into the tree's own text. "ab\n\ncd\n" gives "ab", an empty row and "cd": a
// final line break adds no row, and an empty text has none.
std::vector<std::string_view> toml_value::rows() const {
    std::vector<std::string_view> lines;
    for (std::string_view rest = text(); !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        lines.push_back(rest.substr(0, end));
        // Without a line break `end` is already the size, and one more would go past the text.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return lines;
}

std::vector<toml_value> toml_value::items() const {
    if (!is_list()) fail("expected a list");
    std::vector<toml_value> values;
    values.reserve(node_->as_array()->size());
    for (const toml::node& item : *node_->as_array()) values.push_back(child(item, key_));
    return values;
}

std::vector<toml_value> toml_value::items(std::size_t count) const {
    if (!is_list() || node_->as_array()->size() != count) fail("expected a list of " + std::to_string(count));
    return items();
}

std::vector<toml_value> toml_value::entries() const {
    if (!is_table()) fail("expected a table");
    std::vector<toml_value> values;
    values.reserve(node_->as_table()->size());
    for (const auto& [key, value] : *node_->as_table()) values.push_back(child(value, key.str()));
    return values;
}

std::optional<toml_value> toml_value::find(std::string_view key) const {
    if (!is_table()) fail("expected a table");
    const toml::table& table = *node_->as_table();
    const auto found = table.find(key);
    if (found == table.end()) return std::nullopt;
    // Takes the key from the tree and not the argument, because the child keeps a view that may
    // outlive the caller's string.
    return child(found->second, found->first.str());
}

toml_value toml_value::at(std::string_view key) const {
    const auto found = find(key);
    // Fails on the table itself, so the message gives the table's line.
    if (!found) fail("\"" + std::string(key) + "\" is missing");
    return *found;
}

void toml_value::allow_only(std::initializer_list<std::string_view> keys) const {
    for (const toml_value& entry : entries()) {
        if (std::ranges::find(keys, entry.key()) != keys.end()) continue;
        std::string known;
        for (const std::string_view key : keys) known.append(known.empty() ? "" : ", ").append(key);
        entry.fail("unknown key; here may stand " + known);
    }
}

void toml_value::fail(const std::string& message) const { fail_at_line(line(), message); }

void toml_value::fail_at_row(std::size_t row, const std::string& message) const {
    // A line break straight after the opening quotes is not part of the text, so count back from the closing ones.
    const auto first = static_cast<int>(node_->source().end.line - std::ranges::count(text(), '\n'));
    fail_at_line(std::max(line(), first + static_cast<int>(row)), message);
}

void toml_value::fail_at_line(int line, const std::string& message) const {
    std::string where;
    if (!subject_.empty()) where.append(subject_).append(": ");
    // A top-level entry is its own subject and is named once; a span deep in the materials reads
    // "materials: span: ".
    if (key_ != subject_) where.append(key_).append(": ");
    throw data_error(file(), line, where + message);
}

toml_value toml_value::child(const toml::node& node, std::string_view key) const {
    return {node, subject_.empty() ? key : subject_, key};
}

toml_file::toml_file(const std::filesystem::path& path) : path_(path) {
    try {
        // The tree is shared on the heap, so values stay valid when the `toml_file` is moved, as
        // happens in `read_toml_folder`.
        root_ = std::make_shared<const toml::table>(toml::parse_file(path.string()));
    } catch (const toml::parse_error& error) {
        throw data_error(path.string(), static_cast<int>(error.source().begin.line), std::string(error.description()));
    }
}

std::vector<toml_file> read_toml_folder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) return {};
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".toml") paths.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting makes the result the same everywhere.
    std::ranges::sort(paths);

    // Each index fills its own slot, so the threads share no element and the order of the paths is
    // kept. The optional is there because a `toml_file` cannot be made without a path.
    std::vector<std::optional<toml_file>> parsed(paths.size());
    for_each_in_parallel(paths.size(), [&](std::size_t index) { parsed[index].emplace(paths[index]); });

    std::vector<toml_file> files;
    files.reserve(parsed.size());
    for (auto& file : parsed) files.push_back(std::move(*file));
    return files;
}

}  // namespace engine
