// Conveyor belts, laid one cell at a time.

#include "core/player/tovan.h"
#include "core/protocols/switch_listener.h"
#include "level/kinds.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/level/platforms.h"

namespace game {

namespace {

class conveyor final : public actor, public switch_listener {
public:
    explicit conveyor(int side) : side_(side) {}

private:
    static constexpr double belt_speed = 0.5;  // pixels per step, and the picture moves a pixel per frame

    int side_;

    void create() override { frame_speed = belt_speed; }
    void switch_time_changed(bool running) override { frame_speed = running ? 0 : belt_speed; }

    void step() override {
        tovan* hero = frame_speed == 0 ? nullptr : player_in(area(left(), y - 1, right(), y));
        if (!hero) return;
        const int front = side_ > 0 ? hero->right() : hero->left();
        if (meets(column(front + side_, hero->top(), hero->bottom() - 1), kind::solid)) return;

        // Of a row, the piece that was under his leading foot when the step began moves him, so that only one does.
        const int foot = front + pixel(hero->xprevious()) - pixel(hero->x);
        if (!meets(spot(foot, hero->bottom() + 1), own_kind())) hero->x += belt_speed * side_;
    }
};

}  // namespace

void add_conveyors(catalogue& kinds) {
    kinds.add<conveyor>(kind::conveyor_left, -1).sprite(spr_conveyor_left).counts_as(kind::solid, kind::switchtimed);
    kinds.add<conveyor>(kind::conveyor_right, 1).sprite(spr_conveyor_right).counts_as(kind::solid, kind::switchtimed);
}

}  // namespace game
