#pragma once

#include <functional>

#include "platform/engine/instance.h"

// What a kind declares as members, each with `this`: its timers, what it reacts to touching, and the helper instances
// that go with it. Those of one instance take their turns in the order of their declaration.

namespace engine {

namespace detail {
/// Adds to the end of an intrusive list.
template <class Link>
void append(Link*& first, Link* added, Link* Link::*next) {
    Link** end = &first;
    while (*end) end = &((*end)->*next);
    *end = added;
}
}  // namespace detail

///     timer fuse{this, &bomb::explode};
class timer {
public:
    /// A timer that only counts.
    explicit timer(instance* owner) : owner_(*owner) { detail::append(owner->timers_, this, &timer::next_); }
    template <class Class>
    timer(std::type_identity_t<Class>* owner, void (Class::*handler)()) : timer(owner) {
        handler_ = static_cast<void (instance::*)()>(handler);
    }
    timer(const timer&) = delete;
    timer& operator=(const timer&) = delete;

    /// Fires that many steps from this one, rounded down to at least 1; 0 switches it off.
    void set(double steps);
    void stop() { left_ = 0; }
    bool running() const { return left_ > 0; }
    int left() const { return left_; }
    /// Runs its handler now, whether or not it is running.
    void fire() {
        if (handler_) (owner_.*handler_)();
    }

private:
    friend class world;

    instance& owner_;
    void (instance::*handler_)() = nullptr;
    timer* next_ = nullptr;
    std::int64_t set_in_step_ = 0;
    int left_ = 0;
};

///     touch meets_player{this, kind::tovan, &coin::collect};
/// The handler runs once per step for each instance of that kind that overlaps; it may take that instance.
class touch {
public:
    template <class Kind, class Class, class Other>
    touch(std::type_identity_t<Class>* owner, Kind kind, void (Class::*handler)(Other&))
        : touch(*owner, kind, [handler](instance& self, instance& other) {
              (static_cast<Class&>(self).*handler)(static_cast<class_of<Kind>&>(other));
          }) {}
    template <class Class>
    touch(std::type_identity_t<Class>* owner, kind_id kind, void (Class::*handler)())
        : touch(*owner, kind, [handler](instance& self, instance&) { (static_cast<Class&>(self).*handler)(); }) {}
    touch(const touch&) = delete;
    touch& operator=(const touch&) = delete;

private:
    friend class world;
    using reaction = std::function<void(instance& self, instance& other)>;

    touch(instance& owner, kind_id kind, reaction react) : kind_(kind), react_(std::move(react)) {
        detail::append(owner.touches_, this, &touch::next_);
    }

    kind_id kind_;
    reaction react_;
    touch* next_ = nullptr;
};

class owned_base {
public:
    owned_base(const owned_base&) = delete;
    owned_base& operator=(const owned_base&) = delete;

protected:
    explicit owned_base(instance* owner) { detail::append(owner->belongings_, this, &owned_base::next_); }
    ~owned_base() = default;

    handle<> doomed_;

private:
    friend class instance;
    owned_base* next_ = nullptr;
};

///     owned<> mysolid{this};
/// A handle to an instance that is destroyed with its owner.
template <class Class = instance>
class owned : owned_base, public handle<Class> {
public:
    owned(instance* owner) : owned_base(owner) {}

    /// What it held before is let go, not destroyed.
    owned& operator=(Class& who) {
        handle<Class>::operator=(who);
        doomed_ = static_cast<instance&>(who);
        return *this;
    }
    void let_go() {
        handle<Class>::operator=({});
        doomed_ = {};
    }
};

}  // namespace engine
