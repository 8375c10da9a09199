// Two ways in which a room takes the camera out of the player's hands.

#include "core/level/levelmanager.h"
#include "core/physics/markers.h"
#include "core/player/tovan.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/core/masks.h"

namespace game {

namespace {

/// The camera's target, moving by itself along markers. It kills a player who is crushed or left below.
class autoscroll final : public actor {
    static constexpr double start_speed = 0.5;            // pixels per step
    static constexpr int headroom = 48, edge_margin = 6;  // pixels above the view, and inside its sides
    static constexpr std::array<direction_marker, 4> diagonal_markers{
        {{kind::upright, 45}, {kind::upleft, 135}, {kind::downleft, 225}, {kind::downright, 315}}};

    void create() override { set_motion(start_speed, 0); }

    void step() override {
        if (tovan* hero = player()) {
            hero->y = std::max<double>(hero->y, view().y - headroom);
            if (const levelmanager* level = manager(); level && !level->barrier) catch_up_with(*hero);
        }
        exists(kind::deadtovan) ? set_speed(0) : follow_markers();
    }

    void catch_up_with(tovan& hero) const {
        const int left_edge = view().x, right_edge = left_edge + view().width, bottom_edge = view().y + view().height;
        const auto wall_at = [&](int dx) {
            return meets(column(hero.x + dx, hero.top() + 2, hero.y + 30), kind::solid);
        };

        if (hero.x < left_edge + edge_margin && wall_at(5)) {
            hero.die(left_edge + 8, hero.y);
        } else if (hero.x > right_edge - edge_margin && wall_at(-5)) {
            hero.die(right_edge - 8, hero.y);
        } else if (hero.top() > bottom_edge) {
            hero.die(hero.x, bottom_edge - figure::height);
        }
    }

    void follow_markers() {
        for (const auto& markers : {direction_markers, diagonal_markers}) {
            for (const auto& [marker, heading] : markers) {
                if (touching(marker)) set_direction(heading);
            }
        }
        if (touching(kind::stopmarker)) set_speed(0);
        if (const speedmarker* marker = touching(kind::speedmarker)) set_speed(marker->setspeed);
    }
};

/// Keeps the camera from going back to the left of the furthest point that it has reached.
class classicscroll final : public actor {
    void end_step() override {
        levelmanager* camera = manager();
        if (!camera) return;
        if (!camera->barrier && camera->x < x) camera->x = x;
        x = camera->x;
    }
};

}  // namespace

void add_scrolling(catalogue& kinds) {
    kinds.add<autoscroll>(kind::autoscroll).sprite(spr_cellmask).invisible();
    kinds.add<classicscroll>(kind::classicscroll).invisible();
}

}  // namespace game
