/*
 * Shares a few hashing threads among networks, one job at a time for each network. `offer` puts a
 * job in its network's line or turns it away, and `work` takes the job that `next_turn` picks,
 * runs it unlocked and notes whether it failed. Failures delay a network's later jobs and make
 * them the first to be pushed out when the line is full. `turns_` serves as a clock that orders
 * networks and accounts, and one mutex guards all this state. Jobs still waiting when a stop is
 * requested are not run.
 */
#include "server/hashing_line.h"

#include <algorithm>

#include "server/address_allowances.h"

namespace server {

hashing_line::hashing_line(const rules& chosen) : rules_(chosen) {
    for (int i = 0; i < rules_.threads; ++i) threads_.emplace_back([this](std::stop_token stop) { work(stop); });
}

// For `too_many_here` and `full` neither function is called, so the caller has to give the answer
// itself.
hashing_line::turn hashing_line::offer(const std::string& address, const std::string& account_name, job run,
                                       std::function<void()> pushed_out) {
    std::string network = network_of(address);
    std::function<void()> pushed_out_instead;
    {
        const std::lock_guard lock{mutex_};
        const auto now = clock::now();
        const failures* known = failures_of(network, now);
        const auto here = lines_.find(network);
        // A job that is being hashed has left the queue but still counts against its network.
        const std::size_t ahead = here == lines_.end() ? 0 : here->second.jobs.size() + (here->second.hashing ? 1 : 0);
        if (ahead >= rules_.most_per_network || (known && !comes_soon(*known, ahead))) return turn::too_many_here;
        if (waiting_ >= rules_.most_waiting) {
            if (known) return turn::too_many_here;
            // This may erase lines, even this network's own, so the line is looked up afresh
            // below.
            pushed_out_instead = make_room(now, account_name);
            if (!pushed_out_instead) return turn::full;
        }
        network_line& line = lines_[std::move(network)];
        if (line.jobs.empty() && !line.hashing) line.last_turn = ++turns_;  // after all that already wait
        const auto [found, is_new] = accounts_.try_emplace(account_name);
        account& of = *found;
        if (is_new) of.second.last_turn = ++turns_;  // likewise
        // Counts the account's jobs both waiting and running; `done_with` takes each off again.
        ++of.second.jobs;
        line.jobs.push_back({&of, std::move(run), std::move(pushed_out)});
        ++waiting_;
        ++changes_;
    }
    changed_.notify_one();
    // Called without the lock, so that it may take its time or offer another job.
    if (pushed_out_instead) pushed_out_instead();
    return turn::taken;
}

void hashing_line::work(std::stop_token stop) {
    std::unique_lock lock{mutex_};
    while (!stop.stop_requested()) {
        const choice next = next_turn(clock::now());
        if (!next.line) {
            // The count is read under the same lock as the choice, so a change made before the
            // wait begins is not missed, and each waiting thread can notice it for itself.
            const auto seen = changes_;
            const auto changed = [&] { return changes_ != seen; };
            // No line is waiting out a delay, so only a change or a stop can bring work.
            if (next.ready == clock::time_point{}) {
                changed_.wait(lock, stop, changed);
            } else {
                changed_.wait_until(lock, stop, next.ready, changed);
            }
            continue;
        }

        // A line stays where it is while it hashes, since nobody else removes it then.
        network_line& line = *next.line;
        // A copy, because erasing the line below destroys the key that `next.network` points to.
        const std::string network = *next.network;
        const waiting_job taken = std::move(line.jobs.front());
        line.jobs.pop_front();
        --waiting_;
        line.hashing = true;
        line.last_turn = taken.of->second.last_turn = ++turns_;
        starved_went_last_ = next.starved;
        lock.unlock();
        const bool failed = taken.run();
        lock.lock();

        // The failure is noted under the same lock that frees the line, so no other thread can
        // start this network's next job before its delay has grown.
        line.hashing = false;
        done_with(*taken.of);
        if (failed) note_failure(network, clock::now());
        if (line.jobs.empty()) lines_.erase(network);
        ++changes_;
        changed_.notify_all();
    }
}

// Picks the line to serve without changing any. Without failures the least recently served goes
// first, with failures the one that has been ready longest. If none can run, `line` is null and
// `ready` tells when the first delay ends, or is zero if there is none.
hashing_line::choice hashing_line::next_turn(clock::time_point now) {
    choice without_failures, with_failures;
    clock::time_point soonest{};
    for (auto& [network, line] : lines_) {
        if (line.hashing || line.jobs.empty()) continue;
        const failures* known = failures_of(network, now);
        if (!known) {
            if (!without_failures.line || goes_before(line, *without_failures.line)) {
                without_failures = {&line, &network};
            }
            continue;
        }
        const auto ready = ready_at(*known);
        if (ready > now) {
            if (soonest == clock::time_point{} || ready < soonest) soonest = ready;
        } else if (!with_failures.line || ready < with_failures.ready) {
            with_failures = {&line, &network, ready};
        }
    }
    // Clean networks go first. One with failures that has waited its longest wait beyond its own goes before them, but
    // only every other turn, so that a flood that is always starved still leaves them half of the hashes.
    with_failures.starved = with_failures.line && now - with_failures.ready >= rules_.longest_wait;
    // With both kinds waiting and one starved, the turns alternate: the starved one sets
    // `starved_went_last_`, the next choice passes it over, and that clears the flag.
    if (without_failures.line && !(with_failures.starved && !starved_went_last_)) return without_failures;
    if (with_failures.line) return with_failures;
    return {.ready = soonest};
}

// Between accounts first, so that a crowd of fresh networks that guess one account takes one turn in each round.
bool hashing_line::goes_before(const network_line& one, const network_line& other) {
    const auto turns = [](const network_line& line) {
        return std::pair{line.jobs.front().of->second.last_turn, line.last_turn};
    };
    return turns(one) < turns(other);
}

// Takes one waiting job out and returns its `pushed_out`, or an empty function if nobody has to
// make way. The network with the most failures loses its last job, whoever the newcomer is.
std::function<void()> hashing_line::make_room(clock::time_point now, const std::string& newcomer) {
    network_line* chosen = nullptr;
    const std::string* network = nullptr;
    int most = 0;
    for (auto& [each, line] : lines_) {
        const failures* known = failures_of(each, now);
        if (known && !line.jobs.empty() && known->count > most) {
            chosen = &line;
            network = &each;
            most = known->count;
        }
    }
    // A line full of first guesses, which nothing has marked yet, makes way for another account: the one that waits
    // for the most gives up the job that would come last.
    std::pair<std::size_t, std::uint64_t> latest{};  // the account's jobs, and the network's turn
    for (auto& [each, line] : lines_) {
        if (most > 0) break;
        if (line.jobs.empty()) continue;
        const account& of = *line.jobs.back().of;
        // Pairs compare the account's jobs first: 3 jobs at turn 10 beat 2 at turn 50, and 3 at
        // turn 12 beat both. An account's only job is never taken here.
        if (const std::pair turns{of.second.jobs, line.last_turn};
            of.first != newcomer && of.second.jobs > 1 && turns > latest) {
            chosen = &line;
            network = &each;
            latest = turns;
        }
    }
    if (!chosen) return {};
    std::function<void()> pushed_out = std::move(chosen->jobs.back().pushed_out);
    // This reads the job's account, so it comes before the job is removed.
    done_with(*chosen->jobs.back().of);
    chosen->jobs.pop_back();
    --waiting_;
    if (chosen->jobs.empty() && !chosen->hashing) lines_.erase(*network);
    return pushed_out;
}

void hashing_line::done_with(account& of) {
    // Erased by iterator, since `of.first` is part of the entry that goes. Jobs point to this
    // entry, so it must stay until the last of them is done.
    if (--of.second.jobs == 0) accounts_.erase(accounts_.find(of.first));
}

const hashing_line::failures* hashing_line::failures_of(const std::string& network, clock::time_point now) const {
    const auto found = failures_.find(network);
    if (found == failures_.end() || now - found->second.last >= rules_.failures_forgotten_after) return nullptr;
    return &found->second;
}

// Doubles with each failure up to the limit: a first wait of 1 s and a longest of 10 s give 1, 2,
// 4, 8, 10, 10. Stopping at the limit also keeps a high count from overflowing.
std::chrono::milliseconds hashing_line::wait_after(int failures) const {
    auto wait = rules_.first_wait;
    for (int i = 1; i < failures && wait < rules_.longest_wait; ++i) wait *= 2;
    return std::min(wait, rules_.longest_wait);
}

hashing_line::clock::time_point hashing_line::ready_at(const failures& known) const {
    return known.last + wait_after(known.count);
}

// Each of those ahead may fail too, and make the wait after it longer.
bool hashing_line::comes_soon(const failures& known, std::size_t ahead) const {
    std::chrono::milliseconds waits{0};
    // With 3 failures, 2 jobs ahead and a first wait of 1 s, this adds 4 + 8 + 16 = 28 s, if the
    // longest wait allows it. With nobody ahead the job is let in however long the wait.
    for (std::size_t i = 0; i <= ahead; ++i) waits += wait_after(known.count + static_cast<int>(i));
    return ahead == 0 || waits <= rules_.longest_stay;
}

void hashing_line::note_failure(const std::string& network, clock::time_point now) {
    if (!failures_.contains(network) && failures_.size() >= most_networks_with_failures) {
        std::erase_if(failures_,
                      [&](const auto& each) { return now - each.second.last >= rules_.failures_forgotten_after; });
        if (failures_.size() >= most_networks_with_failures) {
            // If none is old enough to forget, the network whose last failure lies furthest back
            // gives up its place.
            failures_.erase(std::ranges::min_element(failures_, {}, [](const auto& each) { return each.second.last; }));
        }
    }
    failures& known = failures_[network];
    // An old entry may still be in the map, as expired ones are erased only when it is full; its
    // count starts again, so this failure is the first.
    if (!failures_of(network, now)) known.count = 0;  // long forgotten
    ++known.count;
    known.last = now;
}

}  // namespace server
