#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/engine/geometry.h"
#include "platform/engine/kind.h"
#include "platform/engine/paint.h"
#include "platform/engine/roster.h"

namespace engine {

class instance;
class owned_base;
class population;
class timer;
class touch;
class world;

/// Where handles look an instance up. It outlives the instance.
struct instance_slot {
    instance* who = nullptr;
    serial_number serial = 0;
};

/// A number that an instance's box depends on. It reads and writes as a double, and keeps the collision grid informed.
/// It cannot be copied: write `double before = x`, and `std::min<double>(x, limit)`.
class tracked {
public:
    tracked(instance& owner, double value) : owner_(owner), value_(value) {}
    tracked(const tracked&) = delete;

    operator double() const { return value_; }
    tracked& operator=(double value);
    tracked& operator=(const tracked& other) { return *this = other.value_; }
    tracked& operator+=(double by) { return *this = value_ + by; }
    tracked& operator-=(double by) { return *this = value_ - by; }

private:
    instance& owner_;
    double value_;
};

/// One thing in a room: its place, motion and picture, and the events that a kind may handle.
/// Game kinds derive from `entity`, which adds their view of the world around them.
class instance {
public:
    instance() = default;
    instance(const instance&) = delete;
    instance& operator=(const instance&) = delete;
    virtual ~instance() = default;

    // Events, in the order of a step. Timers fire after `begin_step`, and touches before `outside_room`.
    virtual void begin_step() {}
    virtual void read_input() {}
    virtual void step() {}
    /// In every step that it spends wholly outside the room.
    virtual void outside_room() {}
    virtual void end_step() {}
    virtual void animation_end() {}
    /// Only while it is visible, as is `draw_gui`.
    virtual void draw() { draw_self(); }
    /// Positions are those of the view, and it lies over everything else.
    virtual void draw_gui() {}

    // Events of its life.
    virtual void create() {}
    /// It is already absent from every query. Leaving a room does not destroy.
    virtual void on_destroy() {}
    virtual void game_start() {}
    virtual void room_start() {}
    virtual void room_end() {}

    tracked x{*this, 0}, y{*this, 0};
    double xstart = 0, ystart = 0;
    double hspeed = 0, vspeed = 0;  ///< pixels per step
    double gravity = 0;             ///< added to vspeed every step
    double friction = 0;            ///< taken from the speed every step, down to 0

    tracked xscale{*this, 1}, yscale{*this, 1};
    double frame = 0;
    double frame_speed = 0;  ///< frames per step
    double angle = 0;        ///< turns the picture, not the box
    double alpha = 1;
    colour tint = colours::white;
    int depth = 0;  ///< the greatest is drawn first
    bool visible = true;
    bool persistent = false;

    int id() const { return id_; }
    /// Not called `kind`, which would hide the namespace of the ids.
    kind_id own_kind() const;
    const kind_info& info() const { return *info_; }
    /// Whether it is of that kind, or counts as it.
    bool is(kind_id kind) const;
    /// Itself as a class or interface, if it is one.
    template <class Class>
    Class* as() {
        return dynamic_cast<Class*>(this);
    }

    bool active() const { return life_ == life::active; }
    bool destroyed() const { return life_ == life::destroyed; }
    void activate();
    void deactivate();
    /// The object stays usable to the end of the step, so the running handler can finish.
    void destroy();

    point position() const { return {x, y}; }
    void move_to(double new_x, double new_y) {
        x = new_x;
        y = new_y;
    }
    /// Where it was when the step began.
    double xprevious() const { return previous().x; }
    double yprevious() const { return previous().y; }

    // The other view of hspeed and vspeed. The direction survives a speed of 0.
    double speed() const;
    double direction() const;
    void set_speed(double speed) { set_motion(speed, direction()); }
    void set_direction(double direction) { set_motion(speed(), direction); }
    void set_motion(double speed, double direction);
    /// No speed and no gravity.
    void halt() { hspeed = vspeed = gravity = 0; }

    sprite_id sprite() const { return sprite_id_; }
    /// Keeps the frame.
    void set_sprite(sprite_id picture);
    /// Collides as that sprite does, whichever it shows; the empty id goes back to its own.
    void set_mask(sprite_id picture);
    /// The size of its sprite as scaled; 0 without one.
    double sprite_width() const;
    double sprite_height() const;
    /// The frame that is shown.
    int frame_index() const;
    /// Its scale, angle, tint and alpha.
    look own_look() const { return {.xscale = xscale, .yscale = yscale, .angle = angle, .tint = tint, .alpha = alpha}; }
    void draw_self() const;

    /// Empty without a sprite or mask.
    const box& bounds() const {
        if (bounds_stale_) update_bounds();
        return bounds_;
    }
    int left() const { return bounds().left; }
    int top() const { return bounds().top; }
    int right() const { return bounds().right; }
    int bottom() const { return bounds().bottom; }
    /// By its exact shape if it has one.
    bool overlaps(const box& area) const;
    bool overlaps(const instance& other) const;

    /// Not before Create.
    world& here() const { return *world_; }

private:
    friend class owned_base;
    friend class population;
    friend class timer;
    friend class touch;
    friend class tracked;
    friend class world;
    template <class>
    friend class handle;

    enum class life : std::uint8_t { active, asleep, destroyed };

    /// The last motion that had a direction, with its exact speed and direction if they were given.
    struct heading {
        point velocity;
        double speed = 0, direction = 0;
        bool exact = true;
    };

    void about_to_move();
    point previous() const;
    void update_bounds() const;
    const sprite_info* collider() const { return mask_ ? mask_ : sprite_; }
    bool covers(int pixel_x, int pixel_y) const;
    /// Its mask is drawn pixel for pixel, so that a pixel of the room is one of the mask's.
    bool unscaled() const { return xscale == 1 && yscale == 1; }
    /// Where the mask's top-left pixel lies in the room, while it is unscaled.
    int corner_x() const;
    int corner_y() const;
    void move();
    void animate();

    world* world_ = nullptr;
    const kind_info* info_ = nullptr;
    instance_slot* slot_ = nullptr;
    serial_number serial_ = 0;
    int id_ = 0;
    life life_ = life::active;

    mutable bool bounds_stale_ = true;
    bool awaits_grid_ = false;
    mutable box bounds_;
    box cells_;

    point previous_;
    std::int64_t moved_in_step_ = -1;
    heading heading_;

    sprite_id sprite_id_;
    const sprite_info* sprite_ = nullptr;
    const sprite_info* mask_ = nullptr;

    timer* timers_ = nullptr;
    touch* touches_ = nullptr;
    owned_base* belongings_ = nullptr;
};

inline tracked& tracked::operator=(double value) {
    if (value != value_) {
        owner_.about_to_move();
        value_ = value;
    }
    return *this;
}

/// How one instance remembers another. It answers "absent" for one that is destroyed, asleep or left in another room.
template <class Class = instance>
class handle {
public:
    handle() = default;
    handle(Class* who) {
        if (who) *this = handle{*who};
    }
    handle(Class& who) : slot_(static_cast<instance&>(who).slot_), serial_(static_cast<instance&>(who).serial_) {}

    Class* get() const { return exists() && slot_->who->active() ? static_cast<Class*>(slot_->who) : nullptr; }
    explicit operator bool() const { return exists() && slot_->who->active(); }
    /// Only after a test that it is there.
    Class* operator->() const { return get(); }
    Class& operator*() const { return *get(); }

    /// Awake or asleep.
    bool exists() const { return slot_ && slot_->serial == serial_; }
    /// Like `get`, but wakes it first.
    Class* wake() const {
        if (exists()) slot_->who->activate();
        return get();
    }
    /// Awake or asleep; nothing when it is gone.
    void destroy() const {
        if (exists()) slot_->who->destroy();
    }

    friend bool operator==(const handle&, const handle&) = default;

private:
    const instance_slot* slot_ = nullptr;
    serial_number serial_ = 0;
};

}  // namespace engine
