#include "level/coins/floating_bubble.h"

#include "core/items/item_table.h"
#include "core/level/levelmanager.h"
#include "core/player/tovan.h"
#include "level/coins/coins.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/level/coins.h"

namespace game {

namespace {

constexpr double drift_speed = 0.5, rises_through_slopes = -0.8;  // pixels per step
constexpr int least_height = 27;  // pixels above a platform from which it still lands on it
constexpr int inset = 8;          // of the content, in pixels

class bubble_coin final : public floating_bubble {
    void release(double at_x, double at_y) override { spawn_in_step(*this, kind::coin, at_x, at_y); }
};

class bubble_item final : public floating_bubble {
public:
    int content = -1;  ///< an item constant; any other number leaves it empty

private:
    void release(double at_x, double at_y) override { make_any_item(*this, at_x, at_y, constant_get_sprite(content)); }

    void draw() override {
        const sprite_id picture = constant_get_sprite(content);
        screen().sprite(picture, item_frame_speed(picture) > 0 ? frame : 0, x + inset, y + inset);
        draw_self();
    }
};

}  // namespace

void floating_bubble::create() {
    frame_speed = coin_frame_speed;
    aims_again.set(2);  // by then the player is where the level starts him
}

void floating_bubble::step() {
    if (outside_view()) return halt();
    if (speed() != 0) return;
    const instance* target = player();
    if (!target) target = manager();
    if (target) set_motion(drift_speed, direction_to(position(), target->position()));
}

void floating_bubble::pop() {
    play(snd_pop);
    release(x + inset, y + inset);
    destroy();
}

void floating_bubble::touch_slope() {
    if (vspeed > rises_through_slopes) pop();
}

void floating_bubble::touch_top(instance& platform) {
    if (vspeed > 0 && y < platform.y - least_height) pop();
}

void add_bubbles(catalogue& kinds) {
    kinds.add<bubble_coin>(kind::bubble_coin).sprite(spr_bubble_coin).depth(-2);
    kinds.add<bubble_item>(kind::bubble_item)
        .sprite(spr_bubble_item)
        .depth(-2)
        .counts_as(kind::bubble_coin)
        .setting("item", &bubble_item::content);
}

}  // namespace game
