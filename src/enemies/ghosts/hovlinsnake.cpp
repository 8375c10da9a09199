// A lantern that bounces about and draws a string of its own afterglow behind it.

#include "core/protocols/plain_hazard.h"
#include "enemies/ghosts/lantern.h"
#include "enemies/habits/diagonal_bouncing.h"
#include "platform/engine/catalogue.h"

namespace game {

namespace {

// Together they give a piece its life, 4 * 7 = 28 steps. As one is left every 7 steps, the string
// settles at about four pieces.
constexpr int steps_between_pieces = 7, trail_pieces = 4;

class hovlinsnake_trail final : public plain_hazard {
public:
    // The snake overwrites this right after spawning the piece, which then keeps that facing even
    // when the snake turns.
    int direct = -1;

private:
    timer fades{this, &hovlinsnake_trail::fade};

    void create() override {
        frame = lantern::awake_frame;
        alpha = 0.6;
        fades.set(trail_pieces * steps_between_pieces);
    }

    // The piece goes all at once: alpha stays at 0.6 until then.
    void fade() { destroy(); }
    void draw() override { draw_facing_in_place(direct); }
};

class hovlinsnake final : public lantern {
    timer next_piece{this, &hovlinsnake::leave_piece};

    void create() override {
        frame = awake_frame;
        start_diagonally(*this);
        next_piece.set(steps_between_pieces);
    }

    void step() override { bounce_diagonally(*this); }
    void outside_room() override { destroy(); }

    // The timer is set again for each piece; without that the string would end after the first.
    void leave_piece() {
        spawn(kind_of<hovlinsnake_trail>{kind::hovlinsnake_trail}, x, y).direct = direct;
        next_piece.set(steps_between_pieces);
    }
};

}  // namespace

void add_hovlinsnake(catalogue& kinds) {
    kinds.add<hovlinsnake>(kind::hovlinsnake).sprite(spr_hovlinsnake).counts_as(kind::deactenemyparent);
    // It shares the snake's sprite, and its depth of 1 puts it behind things at depth 0.
    kinds.add<hovlinsnake_trail>(kind::hovlinsnake_trail).sprite(spr_hovlinsnake).depth(1);
}

}  // namespace game
