#pragma once

#include "enemies/protocols/enemyparent.h"

#include "names/sprites/enemies/ghosts.h"

namespace game {

/// A haunted paper lantern. It cannot be stomped, flies through terrain, and has a flame on top that goes out with it.
class lantern : public enemyparent {
public:
    static constexpr int shut_frame = 0, awake_frame = 1;

    lantern() {
        hardness = armour::shotproof;
        stomp = landing::unstompable;
    }

    void step() override {}

    void draw() override {
        draw_flame(spr_ghostflame);
        draw_facing_in_place(direct);
    }

protected:
    double middle() const { return x + sprite_width() / 2 - sprite_data(sprite()).origin_x; }
    bool player_looks_away(const tovan& hero) const { return sign(hero.x - middle()) == hero.direct; }
    void face(const tovan& hero) { direct = hero.x > middle() ? 1 : -1; }

    /// Its own frames tell its mood, so the flame keeps time by itself.
    void draw_flame(sprite_id flame) const {
        constexpr int steps_per_flicker = 6;
        const auto flicker = (here().step_number() / steps_per_flicker + id()) % sprite_data(flame).frame_count();
        screen().sprite(flame, static_cast<double>(flicker), middle(), y, {.xscale = 1.0 * direct});
    }
};

}  // namespace game
