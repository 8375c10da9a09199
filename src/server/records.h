#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace SQLite {
class Database;
}

namespace server {

/// Names that differ only in case are the same name.
std::string folded(std::string name);

enum class ban_scope { game, service };

/// By folded name or by network address.
using ban_list = std::map<std::string, ban_scope>;

/// The accounts and bans on disk. Any thread may use it, and so may a second process; failures throw.
class records {
public:
    explicit records(const std::filesystem::path& data_folder);
    ~records();

    /// False when the name is taken.
    bool add_account(const std::string& name, const std::string& password_hash);
    std::optional<std::string> password_hash(const std::string& name);

    void ban(const std::string& name_or_address, ban_scope);
    /// False when there was no such ban.
    bool unban(const std::string& name_or_address);
    std::optional<ban_scope> ban_on(const std::string& name_or_address);
    ban_list bans();

private:
    std::mutex mutex_;
    std::unique_ptr<SQLite::Database> database_;
};

}  // namespace server
