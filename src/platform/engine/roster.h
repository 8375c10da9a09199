#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class instance;

/// An instance's place in the order of creation.
using serial_number = std::uint64_t;

/// Instances in the order of their creation. It may change in any way while it is being walked.
class roster {
public:
    struct entry {
        serial_number serial;
        instance* who;
    };

    /// Visits those that are in the roster when their turn comes, except those created after the walk began.
    template <class Class>
    class walk {
    public:
        struct end_marker {};

        /// Without a roster there is nobody to visit.
        walk(const roster* list, serial_number newest) : list_(list), newest_(newest) {
            if (list_) visit(0);
        }
        walk begin() const { return *this; }
        end_marker end() const { return {}; }
        bool operator!=(end_marker) const { return now_.who != nullptr; }
        Class& operator*() const { return static_cast<Class&>(*now_.who); }
        void operator++() {
            const auto& entries = list_->entries_;
            const bool in_place = at_ < entries.size() && entries[at_].serial == now_.serial;
            visit(in_place ? at_ + 1 : list_->position_of(now_.serial + 1));
        }

    private:
        void visit(std::size_t at) {
            const auto& entries = list_->entries_;
            at_ = at;
            now_ = at < entries.size() && entries[at].serial <= newest_ ? entries[at] : entry{};
        }

        const roster* list_;
        serial_number newest_;
        std::size_t at_ = 0;
        entry now_{};
    };

    void insert(entry added) { entries_.insert(entries_.begin() + position_of(added.serial), added); }
    void erase(serial_number serial) { entries_.erase(entries_.begin() + position_of(serial)); }
    void clear() { entries_.clear(); }
    const std::vector<entry>& entries() const { return entries_; }

private:
    std::ptrdiff_t position_of(serial_number serial) const {
        const auto older = [&](const entry& each) { return each.serial < serial; };
        return std::partition_point(entries_.begin(), entries_.end(), older) - entries_.begin();
    }

    std::vector<entry> entries_;
};

}  // namespace engine
