/*
 * Keeps accounts and bans in one SQLite database, opened and set up by the constructor. Each later
 * call takes the mutex, prepares its own statement, binds the caller's text to it and reads the
 * outcome from a row or from the count of changed rows. Nothing is cached, so a change another
 * process commits is seen by the next query.
 */
#include "server/records.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include "server/data_folder.h"

namespace server {
namespace {

constexpr int patience = 5000;  // milliseconds to wait for another process's write

// Runs at every start, so each statement must be harmless on a database that already has its
// tables. NOCASE on the keys makes "Bob" and "bob" collide and match in every lookup.
constexpr const char* schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY COLLATE NOCASE, password_hash TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS bans (target TEXT PRIMARY KEY COLLATE NOCASE, whole_service INTEGER NOT NULL);
)";

ban_scope scope_in(const SQLite::Column& whole_service) {
    return whole_service.getInt() ? ban_scope::service : ban_scope::game;
}

}  // namespace

// Changes ASCII letters only, as NOCASE does, so "BOB" gives "bob" while the bytes of "É" stay as
// they are.
std::string folded(std::string name) {
    for (char& letter : name) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return name;
}

records::records(const std::filesystem::path& data_folder) {
    namespace fs = std::filesystem;
    make_data_folder(data_folder);
    const fs::path file = data_folder / "accounts.db";
    try {
        database_ =
            std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, patience);
        // Comes after the open, which creates the file if need be, and before any table is
        // written.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        database_->exec(schema);
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

// Defined here because the header only declares SQLite::Database, which unique_ptr needs complete
// to delete.
records::~records() = default;

bool records::add_account(const std::string& name, const std::string& password_hash) {
    // Declared before the statement, so it is released after the statement is finalized.
    const std::lock_guard lock{mutex_};
    SQLite::Statement insert{*database_, "INSERT OR IGNORE INTO accounts VALUES (?, ?)"};
    SQLite::bind(insert, name, password_hash);
    // A taken name is ignored and changes 0 rows, so no separate check can race with another
    // process.
    return insert.exec() == 1;
}

std::optional<std::string> records::password_hash(const std::string& name) {
    const std::lock_guard lock{mutex_};
    SQLite::Statement query{*database_, "SELECT password_hash FROM accounts WHERE name = ?"};
    SQLite::bind(query, name);
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getString();
}

void records::ban(const std::string& name_or_address, ban_scope scope) {
    const std::lock_guard lock{mutex_};
    // A second ban on the same target overwrites the scope, even from service down to game.
    SQLite::Statement insert{*database_, "INSERT OR REPLACE INTO bans VALUES (?, ?)"};
    SQLite::bind(insert, name_or_address, int{scope == ban_scope::service});
    insert.exec();
}

bool records::unban(const std::string& name_or_address) {
    const std::lock_guard lock{mutex_};
    SQLite::Statement remove{*database_, "DELETE FROM bans WHERE target = ?"};
    SQLite::bind(remove, name_or_address);
    return remove.exec() == 1;
}

std::optional<ban_scope> records::ban_on(const std::string& name_or_address) {
    const std::lock_guard lock{mutex_};
    SQLite::Statement query{*database_, "SELECT whole_service FROM bans WHERE target = ?"};
    SQLite::bind(query, name_or_address);
    if (!query.executeStep()) return std::nullopt;
    return scope_in(query.getColumn(0));
}

ban_list records::bans() {
    const std::lock_guard lock{mutex_};
    SQLite::Statement query{*database_, "SELECT target, whole_service FROM bans"};
    ban_list all;
    while (query.executeStep()) all[folded(query.getColumn(0).getString())] = scope_in(query.getColumn(1));
    return all;
}

}  // namespace server
