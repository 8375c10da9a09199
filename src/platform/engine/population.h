#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "platform/engine/grid.h"
#include "platform/engine/instance.h"

namespace engine {

class catalogue;

/// How a query tests those that have an exact shape.
enum class fit { shape, box };

/// The oldest active instance of a kind in an area.
struct query {
    kind_id kind;
    box area;
    fit by = fit::shape;
    const instance* except = nullptr;
    const instance* after = nullptr;  ///< only those created after this one
};

/// The parts of a step that keep their own list of who takes part.
enum class phase { begin_step, timers, input, step, motion, contact, end_step, count };

/// Owns the instances of a world and finds them: by kind, by place, and by what they do in a step.
class population {
public:
    population(world& owner, const catalogue& kinds);
    population(const population&) = delete;
    population& operator=(const population&) = delete;

    /// A new, active instance that has not run Create. Throws for a kind that cannot be made.
    instance& add(kind_id kind, point at, int id);
    /// Without a Destroy event. The object is freed by the next `bury`.
    void remove(instance& who);
    void bury();
    /// Removes all but the persistent instances, wakes those, and makes ready for a room of that size.
    void clear_for(extent room);

    void wake(instance& who);
    void put_to_sleep(instance& who);
    void wake_all();
    void wake_all(kind_id kind);
    /// Those that lie at least partly within the area.
    void wake_within(box area);
    void put_to_sleep_outside(box area, kind_id kind);
    void put_all_to_sleep_but(const instance& awake);

    int count(kind_id kind) const;
    instance* first(kind_id kind) const;
    instance* find(const query& wanted);
    /// The active instance with that id.
    instance* with_id(int id) const;

    template <class Class = instance>
    roster::walk<Class> of_kind(kind_id kind) const {
        return {roster_of(kind), newest_};
    }
    roster::walk<instance> in_phase(phase which) const { return {&by_phase_[static_cast<int>(which)], newest_}; }
    /// Awake or asleep.
    roster::walk<instance> everyone() const { return {&everyone_, newest_}; }

    serial_number newest() const { return newest_; }
    static serial_number serial_of(const instance& who) { return who.serial_; }
    /// Its box, or without one its position.
    static box footprint(const instance& who);
    /// Its box is about to change.
    void note_moved(instance& who);

private:
    struct storage : instance_slot {
        std::unique_ptr<instance> object;
    };

    const roster* roster_of(kind_id kind) const;
    template <class Visit>
    void for_each_roster_of(const instance& who, Visit visit);
    void enlist(instance& who);
    void strike(instance& who);
    grid& grid_of(const instance& who) { return who.active() ? awake_ : asleep_; }
    /// The sleepers all lie on their grid, for `wake_within`. The awake lie on theirs only if some search by place
    /// has needed their kind, so that the rain and the puffs cost nothing to find the others among.
    bool on_grid(const instance& who) const;
    void put_on_grid(const kind_info& kind);
    void await_grid(instance& who);
    void leave_grid(instance& who);
    void update_grids();

    world& world_;
    const catalogue& kinds_;

    std::deque<storage> slots_;
    std::vector<storage*> free_slots_, to_bury_;
    serial_number newest_ = 0;

    roster everyone_;
    std::vector<roster> by_kind_;  // the active ones, also under every kind that they count as
    std::array<roster, static_cast<int>(phase::count)> by_phase_;

    grid awake_, asleep_;
    std::vector<char> kind_on_grid_;  // by kind; once on, a kind stays
    std::vector<instance*> moved_;    // whose cells may be out of date
    std::vector<instance*> waking_;
};

}  // namespace engine
