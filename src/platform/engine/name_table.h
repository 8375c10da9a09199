#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/names.h"

namespace engine {

/// Owns things that have a `name` and finds them by id in constant time. They never move.
template <class Thing>
class name_table {
public:
    using id = name_id<Thing>;

    /// Throws when the name, or another with the same hash, is taken.
    Thing& add(Thing thing) {
        if (const Thing* rival = find(id{thing.name})) {
            throw std::runtime_error("the name " + thing.name + " clashes with " + rival->name);
        }
        things_.push_back(std::make_unique<Thing>(std::move(thing)));
        if (things_.size() * 4 > slots_.size()) {
            slots_.assign(slots_.size() * 2, {});
            for (const auto& each : things_) enter(*each);
        } else {
            enter(*things_.back());
        }
        return *things_.back();
    }

    const Thing* find(id wanted) const { return slots_[slot_of(wanted)].thing; }
    Thing* find(id wanted) { return slots_[slot_of(wanted)].thing; }

    /// In the order they were added.
    const std::vector<std::unique_ptr<Thing>>& all() const { return things_; }

private:
    struct slot {
        id key;
        Thing* thing = nullptr;
    };

    std::size_t slot_of(id wanted) const {
        std::size_t at = wanted.hash() & (slots_.size() - 1);
        while (slots_[at].thing && slots_[at].key != wanted) at = (at + 1) & (slots_.size() - 1);
        return at;
    }
    void enter(Thing& thing) { slots_[slot_of(id{thing.name})] = {id{thing.name}, &thing}; }

    std::vector<std::unique_ptr<Thing>> things_;
    std::vector<slot> slots_ = std::vector<slot>(16);
};

}  // namespace engine
