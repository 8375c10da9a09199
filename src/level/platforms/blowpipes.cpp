// Pipe mouths that blow the player away, and show it with bubbles.

#include "core/player/tovan.h"
#include "level/kinds.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/level/furniture.h"

namespace game {

namespace {

struct blowpipe_variant {
    kind_id kind;
    sprite_id sprite;
    point wind;   // a unit step
    point mouth;  // its upper or left end; like the zone, relative to the pipe
    box zone;
};

constexpr auto variants = std::to_array<blowpipe_variant>({
    {kind::blowpipe_top, spr_blowpipe_top, {0, -1}, {0, 0}, {0, -80, 32, 0}},
    {kind::blowpipe_bottom, spr_blowpipe_bottom, {0, 1}, {0, 16}, {0, 16, 32, 96}},
    {kind::blowpipe_left, spr_blowpipe_left, {-1, 0}, {0, 0}, {-80, 0, 0, 32}},
    {kind::blowpipe_right, spr_blowpipe_right, {1, 0}, {16, 0}, {16, 0, 96, 32}},
});

class blowpipe final : public actor {
public:
    explicit blowpipe(const blowpipe_variant& variant) : my(variant) {}

private:
    static constexpr double wind_speed = 4, bubble_speed = 6;  // pixels per step
    static constexpr double gust = 0.25;                       // pixels per step, per step
    static constexpr int shortest_pause = 5, longest_pause = 10, sweep = 10;

    /// Sweeps to and fro, `inward` from its place along the mouth.
    struct emitter {
        int place, inward, offset;
        int delta = 1;
    };

    blowpipe_variant my;
    emitter near_end{2, 1, 0}, far_end{28, -1, 5};
    timer near_bubble{this, &blowpipe::blow_near};
    timer far_bubble{this, &blowpipe::blow_far};

    bool sideways() const { return my.wind.x != 0; }

    void create() override {
        near_bubble.set(shortest_pause);
        far_bubble.set(shortest_pause);
    }

    void blow_near() { blow(near_end, near_bubble); }
    void blow_far() { blow(far_end, far_bubble); }

    void blow(emitter& from, timer& next) {
        const int along = from.place + from.inward * from.offset;
        instance& bubble = spawn(kind::blownbubble, x + my.mouth.x + (sideways() ? 0 : along),
                                 y + my.mouth.y + (sideways() ? along : 0));
        bubble.hspeed = my.wind.x * bubble_speed;
        bubble.vspeed = my.wind.y * bubble_speed;

        from.offset += from.delta;
        if (from.offset > sweep) from.delta = -1;
        if (from.offset < 0) from.delta = 1;
        next.set(random().whole(shortest_pause, longest_pause));
    }

    void step() override {
        tovan* hero = player_in(my.zone.shifted(pixel(x), pixel(y)));
        if (!hero) return;
        const bool strong_swimmer = hero->in_form(form::frog, form::penguin) && hero->holding == hands::empty;
        if (strong_swimmer) return;

        if (!sideways()) {
            hasten(hero->vspeed, my.wind.y);
        } else if (!meets(column(hero->x + 9 * my.wind.x, hero->top(), hero->y + figure::height - 1), kind::solid)) {
            hasten(hero->hspeed, my.wind.x);
        }
    }

    /// It never brakes one who is faster than the wind.
    static void hasten(double& pace, double way) {
        if (pace * way < wind_speed) pace = approach(pace, wind_speed * way, gust);
    }
};

}  // namespace

void add_blowpipes(catalogue& kinds) {
    for (const blowpipe_variant& each : variants)
        kinds.add<blowpipe>(each.kind, each).sprite(each.sprite).counts_as(kind::solid);
}

}  // namespace game
