// The player's step: what the terrain, the water and the room's edges do to him.

#include "core/player/tovan.h"

#include "core/level/levelmanager.h"
#include "core/physics/footing.h"
#include "core/player/teams.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/effects.h"
#include "names/sprites/core/hero.h"
#include "names/sprites/core/masks.h"

namespace game {

namespace {
constexpr point first_team_start{96, 100}, second_team_start{1270, -100};
constexpr double rescue_jump = -4.5;    // pixels per step
constexpr double slope_escape = -0.85;  // rising faster than this, he is not lifted onto a slope
constexpr int skid_smoke_steps = 8;
constexpr int shortest_breath = 24, breath_spread = 96;  // steps to the next bubble, and how many more it may be
}  // namespace

void tovan::create() {
    set_sprite(picture(pose::walk));
    skid_smoke.set(skid_smoke_steps);
    breathe();
    // Taking the item also empties the shared slot, so the next player created does not receive it
    // again.
    holding = std::exchange(shared().shallihold, hands::empty);

    if (room().match) {
        const point start = in_first_team(*this) ? first_team_start : second_team_start;
        move_to(start.x, start.y);
    }
}

// Ground contact is settled first, because the movement methods depend on the stance. Walls and
// ceiling then correct the result, and the facing is copied to `xscale` last.
void tovan::step() {
    land_on_tops();
    follow_slopes();

    if (isswim) {
        moveswim();
    } else if (state == stance::climbing) {
        moveclimb();
    } else if (state == stance::clinging) {
        movewall();
    } else {
        movenormal();
    }

    stop_at_walls();
    stop_at_ceiling();
    duck_and_act();
    enter_water();
    keep_in_room();
    xscale = direct;
}

void tovan::on_destroy() {
    if (skidnow == skid_sound::looping) stop(snd_skid);
    set_noisy(false);
    set_floating(false);
}

void tovan::land_on_tops() {
    const auto nothing_between = [&](const instance& surface) {
        // Looks from just below his head to one pixel above the surface. A solid in between means
        // the surface belongs to another level, and he must not be lifted to it.
        return !meets(area(left(), top() + 4, right(), surface.top() - 1), kind::solid);
    };
    if (const instance* surface = surface_below(*this, nothing_between)) {
        y = surface->top() - height;
        touch_down();
    }
}

void tovan::follow_slopes() {
    if (state == stance::walking) descend_slope(*this);
    if (!feet_in_slope(*this)) return;
    if (vspeed > 0) touch_down();
    // `touch_down` has already zeroed a fall, so falling passes this test. Rising at -0.5 he still
    // follows the slope; at -2 he leaves it.
    if (vspeed > slope_escape) climb_slope(*this);
}

void tovan::touch_down() {
    vspeed = gravity = 0;
    // A jump still `held` stays held through the landing.
    if (jumpnow == jump_phase::spent) jumpnow = jump_phase::ready;
    chain = {};
    refresh_air_abilities();
}

void tovan::refresh_air_abilities() {
    powerupfly = 0;
    walljump = squirrelpropel = false;
    doublejump = second_jump::unused;
}

bool tovan::wall_beside(int side) const {
    const int edge = side > 0 ? right() : left();
    // One pixel wide, just outside his edge. It stops above his bottom row so that the floor does
    // not count as a wall.
    return meets(area(edge, top() + 4, edge + side, bottom() - 1), kind::solid);
}

void tovan::stop_at_walls() {
    const int side = sign(hspeed);
    if (side == 0 || !wall_beside(side)) return;
    hspeed = 0;
    // With his head inside a solid he is not in a wall but under something, and stays where he is.
    while (meets(column(side > 0 ? right() : left(), top() + 4, bottom() - 1), kind::solid) &&
           !meets(spot(x, top() + 4), kind::solid)) {
        // Backs out one pixel at a time against his motion: three pixels deep in a wall, he moves
        // back three.
        x -= side;
    }
}

void tovan::stop_at_ceiling() {
    if (vspeed >= 0 || !meets(row(top(), left(), right()), kind::solid)) return;
    while (!on_ground() && meets(row(top() + 1, left(), right()), kind::solid)) y += 1;
    vspeed = 0;
    // The climbing and clinging stances, and noisy swimming, only lose their upward speed: no bump
    // sound, and the jump is not spent.
    if (noisy || state >= stance::climbing) return;
    play(snd_bump);
    jumpnow = jump_phase::spent;
    if (in_form(form::bee)) powerupfly = worn_out;
}

bool tovan::has_headroom() const { return !meets({left(), top() - 16, right(), top()}, kind::solid); }

void tovan::duck_and_act() {
    if (state >= stance::climbing) {
        isduck = stompstyle = false;
        return;
    }
    // In the air `isduck` keeps its value, so he can jump while ducked.
    if (on_ground() && has_controls()) {
        if (!key_down(keys::down)) {
            // Under a ceiling lower than 16 pixels he stays ducked after the key is released.
            if (isduck && has_headroom()) isduck = false;
        } else if (!in_form(form::small, form::frog) && empty_handed() && !noisy) {
            isduck = true;
        }
    }
    const levelmanager* level = manager();
    if (key_pressed(keys::action) && !(level && level->barrier)) shot.set(1);
}

void tovan::enter_water() {
    if (isswim || !touching(kind::swim)) return;
    isswim = true;
    refresh_air_abilities();
    // Water below his feet but not at his own position means he came in from above: the fall stops
    // with a splash. Otherwise he keeps his vertical speed.
    if (meets(spot(x, y + height + 1), kind::swim) && !meets(spot(x, y), kind::swim)) {
        vspeed = 0;
        splash();
    }
    set_floating(false);
    // Relies on the order of `stance`: climbing and clinging drop to airborne, while standing and
    // walking stay as they are.
    state = std::min(state, stance::airborne);
}

void tovan::splash() const { puff(spr_splash, x - 8, y + 17); }

void tovan::keep_in_room() {
    if (y < highest_y) y = highest_y;
    if (!below_room()) return;
    // The crown saves him once. Only `refresh_air_abilities`, on landing or entering water, allows
    // another rescue; until then a second fall kills him.
    if (!in_form(form::crown) || doublejump == second_jump::rescued) return die(x, room().size.height - height);

    doublejump = second_jump::rescued;
    vspeed = rescue_jump;
    y -= 8;
    jumpnow = jump_phase::held;
    play(snd_jump);
    play(snd_stomp);
}

void tovan::die(double at_x, double at_y) {
    // Several causes may kill him in one step; only the first leaves a `deadtovan`.
    if (destroyed()) return;
    spawn(kind::deadtovan, at_x, at_y);
    destroy();
}

void tovan::puff_skid_smoke() {
    // Set again before the test, so the timer keeps running while he is not skidding.
    skid_smoke.set(skid_smoke_steps);
    if (skidnow != skid_sound::looping) return;
    // Clinging swaps the side. Facing right, the smoke appears at x + 1 when he skids on the
    // ground, but at x - 8 on a wall.
    const bool on_his_right = (direct > 0) != (state == stance::clinging);
    puff(spr_skidsmoke, on_his_right ? x + 1 : x - 8, y + 24);
}

void tovan::breathe() {
    next_breath.set(shortest_breath + random().below(breath_spread));
    // Placed on the side he faces: x + 4 to the right, x - 8 to the left.
    if (isswim) spawn(kind::bubble, x - 2 + 6 * direct, top() + 7);
}

bool tovan::meter_full() const {
    const levelmanager* level = manager();
    return level && level->meter_full();
}

bool tovan::canpull() const {
    return key_pressed(keys::action) && empty_handed() && !isduck && on_ground() && has_controls();
}

bool tovan::canhold() const {
    return key_down(keys::action) && empty_handed() && !isduck && state < stance::climbing && !stompstyle &&
           has_controls();
}

void add_player(catalogue& kinds) {
    kinds.add<tovan>(kind::tovan).sprite(spr_tovan_big_walk).mask(spr_bigmask).depth(figure::usual_depth);
}

}  // namespace game
