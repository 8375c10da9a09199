// One-way gates, named for the side from which they let the player through.

#include "core/actor.h"
#include "level/kinds.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/level/furniture.h"

namespace game {

namespace {

// Blocks the player with an invisible-to-this-class solid object that exists while the gate is
// shut and is removed when he comes from the permitted side. Each step tests up to three strips
// around the gate and moves a small state machine, while two timers change the picture during a
// swing. The solid goes at the start of opening but returns only at the end of closing.
struct flipper_variant {
    kind_id kind;
    sprite_id sprite;
    extent cells;
    box closed_face, opening_strip, clear_area;  // relative to the gate
    bool bumps = true;
};

constexpr auto variants = std::to_array<flipper_variant>({
    {kind::flippers_top, spr_flippers_top, {4, 1}, {0, 15, 63, 17}, {0, -6, 63, 3}, {0, -4, 63, 16}, false},
    {kind::flippers_bottom, spr_flippers_bottom, {4, 1}, {0, -4, 63, 0}, {0, 12, 63, 21}, {0, -1, 63, 19}},
    {kind::flippers_left, spr_flippers_left, {1, 4}, {15, 0, 19, 63}, {-6, 0, 3, 63}, {-4, 0, 16, 63}},
    {kind::flippers_right, spr_flippers_right, {1, 4}, {-4, 0, 0, 63}, {12, 0, 21, 63}, {-1, 0, 19, 63}},
});

class flippers final : public actor {
public:
    explicit flippers(const flipper_variant& variant) : my(variant) {}

private:
    static constexpr int swing_steps = 4;

    enum picture { shut, ajar, wide, strained };
    // The order matters: step() compares with `<`, so that closed and pushed both count as
    // blocking.
    enum class phase { closed, pushed, open, closing };

    flipper_variant my;
    phase now = phase::closed;
    owned<> mysolid{this};
    timer half_way{this, &flippers::show_ajar};
    timer swing_ends{this, &flippers::end_swing};

    bool player_at(box strip) const { return player_in(strip.shifted(pixel(x), pixel(y))) != nullptr; }

    void create() override { close(); }

    void step() override {
        if (now < phase::open && player_at(my.closed_face)) {
            // The bump sounds only on the change from closed to pushed, not again while he keeps
            // pressing.
            if (now == phase::closed && my.bumps) play(snd_bump);
            now = phase::pushed;
            frame = strained;
        } else if (player_at(my.opening_strip)) {
            // This also catches a gate that is closing, and swings it open again.
            if (now != phase::open) open();
        } else if (now == phase::open && !player_at(my.clear_area)) {
            // Either strip holds the gate open: for flippers_top, together they span -6 to 16
            // vertically.
            swing(phase::closing);
        } else if (now == phase::pushed) {
            now = phase::closed;
            frame = shut;
        }
    }

    void open() {
        mysolid.destroy();
        play(snd_kick);
        swing(phase::open);
    }

    void close() {
        now = phase::closed;
        frame = shut;
        mysolid = spawn(kind::solid, x, y);
        mysolid->xscale = my.cells.width;
        mysolid->yscale = my.cells.height;
    }

    void swing(phase next) {
        now = next;
        // The ajar picture shows after 2 steps and the swing ends after 4, in both directions.
        half_way.set(swing_steps / 2);
        swing_ends.set(swing_steps);
    }

    void show_ajar() { frame = ajar; }

    void end_swing() {
        if (now == phase::closing) return close();
        frame = wide;
    }
};

}  // namespace

void add_flippers(catalogue& kinds) {
    for (const flipper_variant& each : variants) kinds.add<flippers>(each.kind, each).sprite(each.sprite);
}

}  // namespace game
