/*
 * Owns the instances and keeps the lists and grids by which they are found. Each one is in
 * `everyone_` until removed, but only active ones are on the rosters by kind and phase. Moves are
 * merely queued in `moved_`, and `update_grids` applies them just before a grid is searched.
 * Removal hides an instance at once, while its object lives on until `bury`, which must wait until
 * no handler of the dead is running.
 */
#include "platform/engine/population.h"

#include "platform/engine/catalogue.h"

namespace engine {

// The rosters and flags are indexed by a kind's `index` and sized here, so the catalogue must be
// complete by now.
population::population(world& owner, const catalogue& kinds)
    : world_(owner), kinds_(kinds), by_kind_(kinds.all().size()), kind_on_grid_(kinds.all().size()) {}

instance& population::add(kind_id kind, point at, int id) {
    const kind_info* info = kinds_.find(kind);
    if (!info || !info->make) {
        throw std::logic_error("cannot create the kind " + (info ? info->name : std::string{kind.name()}));
    }
    // Instances and handles keep pointers to slots, so a slot must stay where it is; after a
    // burial it is used again.
    if (free_slots_.empty()) free_slots_.push_back(&slots_.emplace_back());
    storage& slot = *free_slots_.back();
    free_slots_.pop_back();

    slot.object = info->make();
    instance& who = *(slot.who = slot.object.get());
    // Placed before it has a world, so this counts neither as a move nor as a previous position.
    who.move_to(who.xstart = at.x, who.ystart = at.y);
    who.world_ = &world_;
    who.info_ = info;
    who.slot_ = &slot;
    // A fresh number each time, so handles to the slot's former tenant no longer match.
    who.serial_ = slot.serial = ++newest_;
    who.id_ = id;
    who.depth = info->depth;
    who.visible = info->visible;
    who.persistent = info->persistent;
    // Needs `world_` to look up the sprite and `info_` to note the change, so both are set above.
    who.set_sprite(info->sprite);
    who.set_mask(info->mask);

    everyone_.insert({who.serial_, &who});
    enlist(who);
    // Without a sprite or mask, nothing has queued it yet.
    note_moved(who);
    return who;
}

// Call it once per instance, or its slot would be freed twice. It leaves the grid first, while
// `life_` still tells which grid it is on. `serial_` stays, so the removed instance can still
// serve as `after` in a query until it is buried.
void population::remove(instance& who) {
    leave_grid(who);
    if (who.active()) strike(who);
    everyone_.erase(who.serial_);
    who.life_ = instance::life::destroyed;
    who.slot_->serial = 0;
    to_bury_.push_back(static_cast<storage*>(who.slot_));
}

void population::bury() {
    update_grids();  // `moved_` may name the dead
    for (storage* slot : to_bury_) {
        slot->who = nullptr;
        slot->object.reset();
        free_slots_.push_back(slot);
    }
    to_bury_.clear();
}

void population::clear_for(extent room) {
    // From the newest, since a roster gives up its last entry fastest.
    for (auto at = everyone_.entries().size(); at-- > 0;) {
        instance& who = *everyone_.entries()[at].who;
        if (!who.persistent) remove(who);
    }
    bury();
    wake_all();
    // Empties each survivor's `cells_`, which belong to the old room's grid, and queues it for the
    // new one.
    for (instance& who : everyone()) leave_grid(who);
    awake_.reset(room);
    asleep_.reset(room);
}

// Joining and leaving both go through here, so what it tests, such as having timers or touches,
// must not change while an instance is listed.
template <class Visit>
void population::for_each_roster_of(const instance& who, Visit visit) {
    const kind_info& kind = who.info();
    for (const int index : kind.lineage) visit(by_kind_[index]);

    const auto joins = [&](phase which, bool takes_part) {
        if (takes_part) visit(by_phase_[static_cast<int>(which)]);
    };
    joins(phase::begin_step, kind.handles.begin_step);
    joins(phase::timers, who.timers_);
    joins(phase::input, kind.handles.read_input);
    joins(phase::step, kind.handles.step);
    joins(phase::motion, !kind.terrain);
    joins(phase::contact, who.touches_ || kind.handles.outside_room);
    joins(phase::end_step, kind.handles.end_step);
}

void population::enlist(instance& who) {
    for_each_roster_of(who, [&](roster& list) { list.insert({who.serial_, &who}); });
}

void population::strike(instance& who) {
    for_each_roster_of(who, [&](roster& list) { list.erase(who.serial_); });
}

void population::wake(instance& who) {
    // Has to come before `life_` changes, or it would be erased from the wrong grid.
    leave_grid(who);
    who.life_ = instance::life::active;
    enlist(who);
}

void population::put_to_sleep(instance& who) {
    leave_grid(who);
    who.life_ = instance::life::asleep;
    strike(who);
}

void population::wake_all() {
    for (instance& who : everyone()) who.activate();
}

void population::wake_all(kind_id kind) {
    // Goes through everyone, since sleepers are not on the roster of their kind.
    for (instance& who : everyone()) {
        if (who.is(kind)) who.activate();
    }
}

void population::wake_within(box area) {
    update_grids();
    // Collected first, because waking takes instances off the grid that is being searched.
    waking_.clear();
    asleep_.near(area, [&](const grid::resident& each) {
        if (footprint(*each.who).overlaps(area)) waking_.push_back(each.who);
    });
    for (instance* who : waking_) who->activate();
}

void population::put_to_sleep_outside(box area, kind_id kind) {
    for (instance& who : of_kind(kind)) {
        if (!footprint(who).overlaps(area)) put_to_sleep(who);
    }
}

void population::put_all_to_sleep_but(const instance& awake) {
    for (instance& who : everyone()) {
        if (&who != &awake) who.deactivate();
    }
}

const roster* population::roster_of(kind_id kind) const {
    const kind_info* info = kinds_.find(kind);
    return info ? &by_kind_[info->index] : nullptr;
}

int population::count(kind_id kind) const {
    const roster* members = roster_of(kind);
    return members ? static_cast<int>(members->entries().size()) : 0;
}

instance* population::first(kind_id kind) const {
    const roster* members = roster_of(kind);
    return members && !members->entries().empty() ? members->entries().front().who : nullptr;
}

instance* population::with_id(int id) const {
    for (instance& who : everyone()) {
        if (who.id() == id && who.active()) return &who;
    }
    return nullptr;
}

// Gives the match with the lowest serial above that of `after`, whatever order the grid yields.
// With matches 5, 9 and 12, passing 5 as `after` finds 9, so a caller can walk through them all.
// An unknown kind or empty area finds nothing.
instance* population::find(const query& wanted) {
    const kind_info* kind = kinds_.find(wanted.kind);
    if (!kind || wanted.area.empty()) return nullptr;

    const serial_number after = wanted.after ? wanted.after->serial_ : 0;
    instance* oldest = nullptr;
    const auto consider = [&](instance& who) {
        if (!who.bounds().overlaps(wanted.area)) return;
        // The cheap tests come before the one that may compare pixels.
        if (&who == wanted.except || who.serial_ <= after || (oldest && oldest->serial_ <= who.serial_)) return;
        if (wanted.by == fit::box || who.overlaps(wanted.area)) oldest = &who;
    };

    constexpr std::size_t few = 4;  // quicker to try than to look up
    if (const auto& members = by_kind_[kind->index].entries(); members.size() <= few) {
        for (const roster::entry& member : members) consider(*member.who);
    } else {
        // A kind goes on the grid at its first search with more than `few` members; this queues
        // them for the update that follows.
        if (!kind_on_grid_[kind->index]) put_on_grid(*kind);
        update_grids();
        awake_.near(wanted.area, [&](const grid::resident& each) {
            if (each.kind->counts_as(*kind)) consider(*each.who);
        });
    }
    return oldest;
}

void population::note_moved(instance& who) {
    if (on_grid(who)) await_grid(who);
}

// Sleepers are kept there whatever their kind, because `wake_within` searches for them.
bool population::on_grid(const instance& who) const { return !who.active() || kind_on_grid_[who.info().index]; }

void population::put_on_grid(const kind_info& kind) {
    for (const auto& each : kinds_.all()) {
        // Children are flagged too, since `on_grid` looks only at an instance's own kind.
        if (each->counts_as(kind)) kind_on_grid_[each->index] = true;
    }
    for (const roster::entry& member : by_kind_[kind.index].entries()) await_grid(*member.who);
}

void population::await_grid(instance& who) {
    // The flag keeps an instance in `moved_` at most once, however often it moves.
    if (!std::exchange(who.awaits_grid_, true)) moved_.push_back(&who);
}

void population::leave_grid(instance& who) {
    grid_of(who).erase(&who, std::exchange(who.cells_, {}));
    await_grid(who);  // it may be on the other grid by then
}

void population::update_grids() {
    for (instance* who : moved_) {
        who->awaits_grid_ = false;
        if (who->destroyed() || !on_grid(*who)) continue;
        grid& home = grid_of(*who);
        const box cells = home.cells_under(footprint(*who));
        // A move within the same cells leaves the grid as it is.
        if (cells == who->cells_) continue;
        home.erase(who, std::exchange(who->cells_, cells));
        home.insert(who, who->info(), cells);
    }
    moved_.clear();
}

// One without a box counts as the spot where it stands, so areas can still wake it or put it to
// sleep.
box population::footprint(const instance& who) { return who.bounds().empty() ? spot(who.x, who.y) : who.bounds(); }

}  // namespace engine
