#pragma once

#include <functional>
#include <string>

#include "server/address_allowances.h"
#include "server/hashing_line.h"
#include "server/options.h"
#include "server/records.h"
#include "server/refusal_log.h"
#include "server/work_queue.h"

namespace server {

enum class registration { done, invalid_name, invalid_password, name_taken, too_many, busy };

/// Whatever needs the disk or a password hash, done off the network threads. Answers come on the office's own threads,
/// never from within the call that asks; a call that answers false was turned away because the line is full.
///
/// An address whose passwords keep failing hears that they are wrong ever more slowly, behind everyone else, and that
/// it has tried too many once its own line is full or the whole line is and someone without failures comes.
class account_office {
public:
    static constexpr std::size_t shortest_password = 8, longest_password = 32;

    account_office(const options&, refusal_log&);
    ~account_office() { stop(); }

    bool has_account(std::string name, std::function<void(bool)> answer);
    /// Whether the name, its password and the address may come in.
    bool check_login(wire::login, std::string address, std::function<void(wire::login_result)> answer);
    bool read_bans(std::function<void(const ban_list&)> answer);

    /// Blocks until it is known, so it is for the web page's threads.
    registration add_account(const std::string& name, const std::string& password, const std::string& address);

    /// No answer comes after this.
    void stop();

private:
    /// A failing disk costs the one who asked an answer of `failed`, and not the server its life.
    bool offer(
        work_queue&, std::function<void()> job, std::function<void()> failed = [] {});
    hashing_line::job guarded(std::function<bool()> job, std::function<void()> failed);

    const options& options_;
    refusal_log& refusals_;
    records records_;
    address_allowances password_attempts_, registrations_;
    // Apart, so that a rush of passwords does not hold up the guests.
    work_queue reading_{1, 8192};
    hashing_line hashing_;
};

}  // namespace server
