#pragma once

#include <array>

#include "enemies/protocols/enemyparent.h"

namespace game {

/// One cell of a stack that walks as one and wobbles. The bottom segment walks and the others ride on it; those that
/// lose their support fall, and join whatever stack of their kind they land on. Frame 0 is the head, 1 the body.
template <class Enemy>
class cactus_segment : public Enemy {
public:
    void create() override {
        if (!join_stack()) this->wakes.set(Enemy::steps_to_wake);
        next_wobble.set(wobble_steps);
    }

    /// While any of the stack is awake, all of it is.
    void begin_step() override {
        for (cactus_segment* above = meabove.wake(); above;) above = above->meabove.wake();
        for (cactus_segment* below = mebelow.wake(); below;) below = below->mebelow.wake();
    }

    void step() override {
        this->frame = is_head() ? 0 : 1;
        if (mebelow) {
            ride();
        } else if (stacked) {
            stacked = false;
            this->hspeed = Enemy::walking_speed * this->side_of_player();
        } else if (!join_stack()) {
            Enemy::step();
        }
    }

    void draw() override {
        look how = this->own_look();
        how.xscale = this->direct;
        this->screen().sprite(this->sprite(), this->frame, this->x + offset, this->y, how);
    }

protected:
    bool is_head() const { return !this->meets(spot(this->x, this->y - height / 2), this->own_kind()); }
    const enemy* segment_below() const { return mebelow.get(); }

private:
    static constexpr int height = 16;  // pixels
    static constexpr int wobble_steps = 10;

    bool join_stack() {
        instance* below = this->first_in(spot(this->x, this->y + height * 3 / 2), this->own_kind());
        if (!below) return false;
        mebelow = below->as<cactus_segment>();
        mebelow->meabove = this;
        stacked = true;
        this->gravity = this->vspeed = 0;
        return true;
    }

    void ride() {
        this->move_to(mebelow->x, mebelow->y - height);
        this->direct = mebelow->direct;
    }

    /// Neighbours lean opposite ways.
    void wobble() {
        constexpr std::array leans{1, 0, -1, 0};
        if (mebelow) offsetdirect = -mebelow->offsetdirect;
        offset = leans[offsetnext] * offsetdirect;
        offsetnext = (offsetnext + 1) % leans.size();
        next_wobble.set(wobble_steps);
    }

    handle<cactus_segment> mebelow, meabove;
    bool stacked = false;  // `mebelow` was there when it last looked
    int offset = 0, offsetdirect = 1;
    std::size_t offsetnext = 0;
    timer next_wobble{this, &cactus_segment::wobble};
};

}  // namespace game
