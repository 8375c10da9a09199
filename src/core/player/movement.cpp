// The player's four ways of moving: on the ground and in the air, swimming, climbing, and clinging to a wall.
// Speeds are pixels per step, and gravities and accelerations pixels per step, per step.

#include "core/physics/footing.h"
#include "core/player/powers.h"
#include "core/player/tovan.h"
#include "platform/net/online_service.h"

#include "names/sounds.h"

namespace game {

namespace {

constexpr double walk_speed = 1.5, run_speed = 3, bee_speed = 1;
constexpr double acceleration = 0.06, turning_boost = 0.075, slippery_acceleration = 0.04;
constexpr double braking = 0.05, gentle_braking = 0.025;
constexpr double full_gravity = 0.3, held_jump_gravity = 0.1;
constexpr double standing_jump = -3.85, walking_jump = -4.05, running_jump = -4.5, fladdik_jump = -6.7;
constexpr double cloud_jump = -3, flap = -2.8, bee_lift = -1.5, drift = 0.5;
constexpr double slowest_held_rise = -1;  // once he rises more slowly, the jump key no longer helps
constexpr double propeller_fall = 1, fall_after_push = 2, bee_braking = 0.1;
constexpr int bee_takeoff_effort = 8;  // of `powerupfly`
constexpr int netsmack_steps = 2;
constexpr int ledge_grace_steps = 5;  // he can still jump this long after walking off
constexpr int spin_shot_delay = 10;   // steps

constexpr double swim_speed = 1.5, wading_speed = 0.5, water_gravity = 0.125;
constexpr double strong_stroke = -3.5, plain_stroke = -2.5, weak_stroke = -1;

constexpr double climb_speed = 1, jump_off = -3.75, wall_kick = 3;

}  // namespace

// On the ground and in the air

void tovan::movenormal() {
    // Jumping, running and falling below all depend on the stance found here, so it comes first.
    test_ground();
    isslip = meets({left(), bottom(), right(), bottom() + 1}, kind::slippery, fit::box);
    vspeed = std::min(vspeed, fastest_fall);
    const double hspeedmax = speed_cap();

    try_jump();
    if (key_released(keys::jump) && jumpnow == jump_phase::held) jumpnow = jump_phase::spent;
    run(hspeedmax);
    // During the ledge grace he keeps his ground stance, yet gravity pulls him already.
    if (airborne() || statedelay > 0) fall();
    try_climb();
    try_slide();

    if (shared().dunmo == mount::shoe) {
        stompstyle = true;
    } else if (!airborne() || !empty_handed()) {
        stompstyle = false;
    }

    if (airborne() && !isduck && !stompstyle && has_controls() && !mounted()) {
        use_air_abilities();
    } else {
        isfloating = false;
    }
    // The abilities write `isfloating` directly; this call brings the sound into line with the
    // outcome.
    set_floating(isfloating);
}

bool tovan::floor_underfoot() const {
    return meets(foot_row(*this), kind::solidtop, fit::box) || meets(foot_row(*this), kind::slopeparent);
}

bool tovan::test_ground() {
    // A floor at his feet is not enough: while he rises through a `solidtop`, his gravity is not
    // zero, and he must not count as standing there.
    if (gravity == 0 && floor_underfoot()) {
        state = hspeed == 0 ? stance::standing : stance::walking;
        statedelay = 0;
        return true;
    }
    // Five steps without ground raise the count from 0 to 5 and leave the stance as it was; the
    // sixth makes him airborne.
    if (statedelay < ledge_grace_steps) {
        ++statedelay;
    } else {
        state = stance::airborne;
    }
    return false;
}

double tovan::speed_cap() const {
    if (in_form(form::frog) && !mounted()) return walk_speed;
    if (in_form(form::bee) && isfloating) return bee_speed;
    return key_down(keys::action) ? run_speed : walk_speed;
}

double tovan::jump_speed() const {
    if (in_form(form::fladdik) && meter_full()) return fladdik_jump;
    if (fast() || (in_form(form::frog) && !mounted())) return running_jump;
    // Halves round away from zero, so the walking jump begins at a speed of 1: 0.9 gives 0.45 and
    // rounds to 0, while 1 gives 0.5 and rounds to 1.
    return std::round(hspeed / 2) == 0 ? standing_jump : walking_jump;
}

void tovan::try_jump() {
    if (!jump_pressed()) return;
    const bool reaching_up = key_down(keys::up) && !isduck;
    const bool from_the_ground = on_ground() && jumpnow == jump_phase::ready;
    const bool by_propeller = in_form(form::propeller) && !stompstyle && !isduck && empty_handed();
    // Three ways to jump: from the ground with the key freshly ready, by propeller even in
    // mid-air, or off a mount with up held, wherever he is.
    if (!from_the_ground && !by_propeller && !(reaching_up && mounted())) return;

    // Read before `dismount`, because the frog's jump depends on whether he is mounted.
    const double speed_up = jump_speed();
    // Whoever gets here in the air came by propeller or off a mount, and both spin. From the
    // ground, up makes a spin unless he ducks, or has his hands full without being mounted.
    if (airborne() || (reaching_up && (empty_handed() || mounted()))) {
        stompstyle = true;
        play(snd_spin);
        forward_spin_shot.set(spin_shot_delay);
        dismount();
    } else {
        play(snd_jump);
    }
    leap(speed_up);
}

// Besides jumps, this serves flaps, pushes and leaps off walls and nets. Marking the jump as held
// gives it the weak gravity in `fall` until the key is released or the rise gets slow.
void tovan::leap(double speed_up) {
    vspeed = speed_up;
    jumpnow = jump_phase::held;
    state = stance::airborne;
}

void tovan::dismount() {
    if (!mounted()) return;
    if (mount_base* ridden = first(shared().dunmo == mount::shoe ? kind::zevrinshoe : kind::dunmo)) ridden->dismount();
}

void tovan::run(double cap) {
    if (isduck && on_ground()) {
        hspeed = approach(hspeed, 0, braking);
        return;
    }
    const bool steering = accelerate(cap, isslip);
    // In the air he is neither braked nor slowed to the cap, so a running jump keeps its speed
    // after the run key is let go.
    if (!on_ground()) return;
    if (!steering) hspeed = approach(hspeed, 0, isslip ? gentle_braking : braking);
    // Eases him down rather than cutting the speed: if he keeps steering after a run, going from 3
    // to 1.5 at 0.025 per step takes 60 steps.
    if (std::abs(hspeed) > cap) hspeed -= sign(hspeed) * gentle_braking;
}

/// Follows the arrow keys; false when they ask for nothing.
bool tovan::accelerate(double cap, bool slipping) {
    const int side = has_controls() ? arrows_across() : 0;
    if (side == 0) return false;
    if (!walljump) direct = side;
    // The product is his speed towards the pressed side, negative while he still moves the other
    // way. Above the cap nothing is added, but it still counts as steering, so `run` does not
    // brake him.
    if (hspeed * side >= cap) return true;

    const bool turning = hspeed * side < 0;
    // Turning round on firm ground gains 0.06 + 0.075 = 0.135 per step; on slippery ground it is
    // 0.04 either way.
    hspeed += side * (slipping ? slippery_acceleration : acceleration + (turning ? turning_boost : 0));
    return true;
}

void tovan::fall() {
    // A standing jump at -3.85 loses 0.1 per step with the key held and gets slower than 1 after
    // about 29 steps; from then on it loses 0.3.
    if (jumpnow == jump_phase::held && vspeed > slowest_held_rise) jumpnow = jump_phase::spent;
    gravity = jumpnow == jump_phase::held ? held_jump_gravity : full_gravity;

    if (in_form(form::propeller) && stompstyle && !mounted()) {
        gravity /= 2;
        // Down replaces the speed outright, so the dive is at full speed at once; without it the
        // spin sinks at 1 at most.
        vspeed = key_down(keys::down) ? fastest_fall : std::min(vspeed, propeller_fall);
        if (key_pressed(keys::down)) play(snd_spin);
    }
}

void tovan::try_climb() {
    const bool reaching = key_down(keys::up) || (key_down(keys::down) && airborne());
    if (!reaching || !empty_handed() || !has_controls() || !touching(kind::climb)) return;
    state = stance::climbing;
    halt();
    refresh_air_abilities();
    set_floating(false);
}

void tovan::try_slide() {
    if (!key_pressed(keys::down) || !has_controls() || !empty_handed()) return;
    // He slides when just one of his lower corners is over a slope. In a hollow between two slopes
    // both corners are, and he stays on his feet.
    const auto over_slope = [&](int foot_x) { return meets(spot(foot_x, bottom() + 1), kind::slopeparent); };
    if (in_form(form::blueshell, form::penguin) && state == stance::walking) {
        spawn(kind::slider, x, y).shellslide();
    } else if (over_slope(left()) != over_slope(right())) {
        spawn(kind::slider, x, y);
    }
}

// What the forms can do in the air

void tovan::use_air_abilities() {
    if (in_form(form::ninja, form::walljump, form::acorn)) try_cling();
    try_float();
    if (in_form(form::acorn) && empty_handed()) try_glide();
    try_cloud_jump();
    if (in_form(form::fladdik) && empty_handed()) try_flap();
    if (in_form(form::crown)) try_crown_jump();
}

void tovan::try_cling() {
    if (!empty_handed() || vspeed <= 0) return;
    if (!key_down(direct > 0 ? keys::right : keys::left) || !wall_beside(direct)) return;
    state = stance::clinging;
    vspeed = gravity = 0;
    set_floating(false);
    walljump = true;
    // The ninja goes on facing the wall and the others turn their backs to it. `movewall` looks
    // for the wall on that side, so the two must agree.
    if (!in_form(form::ninja)) direct = -direct;
}

void tovan::try_float() {
    const bool bee = in_form(form::bee);
    const bool able = key_down(keys::jump) && (in_form(form::carrot) || (bee && powerupfly < worn_out));

    if (able && vspeed > 0) {
        isfloating = true;
        const bool rises = bee && !meets(row(top(), left(), right()), kind::solid);
        // The bee takes off unless its top row is in a solid; then, like the carrot, it just sinks
        // at 0.5. A takeoff costs 8 of `powerupfly`.
        vspeed = rises ? bee_lift : drift;
        if (rises) powerupfly += bee_takeoff_effort;
    } else if (able && bee && isfloating && vspeed < 0) {
        // Holding the rise costs 1 per step. Once `powerupfly` reaches `worn_out`, the key has no
        // more effect and he falls.
        vspeed = bee_lift;
        ++powerupfly;
        if (std::abs(hspeed) > bee_speed) hspeed -= sign(hspeed) * bee_braking;
    } else {
        isfloating = false;
    }
}

void tovan::try_glide() {
    // One push until the flag is cleared, as `rebound` does. Before it, holding jump limits the
    // fall to 0.5; after it, the limit is 2 and the key no longer matters.
    if (squirrelpropel) {
        vspeed = std::min(vspeed, fall_after_push);
    } else if (key_pressed(keys::jump) && vspeed > 0) {
        squirrelpropel = true;
        leap(standing_jump);
        play(snd_spin);
    } else if (key_down(keys::jump)) {
        vspeed = std::min(vspeed, drift);
    }
}

void tovan::try_cloud_jump() {
    if (!key_pressed(keys::jump) || jumpnow == jump_phase::held) return;
    stompstyle = true;
    play(snd_spin);
    hspeed = 0;
    vspeed = cloud_jump;
    online().online_sync_once(spawn(kind::cloud, std::round(x - 24), std::round(y + height)));
}

void tovan::try_flap() {
    // `movenormal` caps the fall at this same speed, so he flaps once he falls as fast as he can,
    // and again after each such fall while the key stays down.
    if (vspeed < fastest_fall || !key_down(keys::jump)) return;
    powerupfly = 1;
    leap(flap);
    play(snd_fladdik);
}

void tovan::try_crown_jump() {
    if (key_pressed(keys::jump) && doublejump == second_jump::unused && jumpnow != jump_phase::held) {
        doublejump = second_jump::used;
        leap(standing_jump);
        play(snd_jump);
        play(snd_stomp);
        spawn(kind::spinthump, x, y + height);
    }
    // Rising empties the count, so the second jump above also earns a full new hover. When he
    // stops rising, the key holds him at speed 0 for one count per step until `worn_out`.
    if (vspeed < 0) {
        powerupfly = 0;
    } else if (powerupfly < worn_out && empty_handed() && key_down(keys::jump)) {
        vspeed = gravity = 0;
        ++powerupfly;
    }
}

void tovan::set_floating(bool floating) {
    isfloating = floating;
    // `floatnow` remembers what the sound was last told, so the loop starts and stops on a change
    // and not in every step.
    if (std::exchange(floatnow, floating) == floating) return;
    floating ? play(snd_spin, {.loop = true}) : stop(snd_spin);
}

// Swimming

void tovan::moveswim() {
    if (in_form(form::frog, form::penguin) && empty_handed()) {
        swim_freely();
    } else {
        swim_in_strokes();
    }
    if (!touching(kind::swim)) leave_water();
    if (shared().dunmo != mount::shoe) stompstyle = false;
}

void tovan::swim_freely() {
    const int across = has_controls() ? arrows_across() : 0, down = has_controls() ? arrows_down() : 0;
    // The arrows set the speed directly, so these forms start and stop at once. On a diagonal both
    // parts are 1.5, and the sideways picture wins.
    hspeed = across * swim_speed;
    vspeed = down * swim_speed;
    if (down != 0) swimtype = down < 0 ? stroke::up : stroke::down;
    if (across != 0) {
        swimtype = stroke::sideways;
        direct = across;
    }
    set_noisy(across != 0 || down != 0);
    gravity = 0;
    state = stance::airborne;
    isduck = false;
}

void tovan::swim_in_strokes() {
    // On the ground `test_ground` has found gravity at 0, and it is left so.
    if (!test_ground()) gravity = water_gravity;
    vspeed = std::min(vspeed, swim_speed);
    set_noisy(false);

    if (jump_pressed()) {
        if (key_down(keys::up)) dismount();
        // Up beats down, and a ducking swimmer gets the plain stroke even with down held.
        vspeed = key_down(keys::up) ? strong_stroke : key_down(keys::down) && !isduck ? weak_stroke : plain_stroke;
        play(snd_swim);
        state = stance::airborne;
    }

    const double cap = on_ground() ? wading_speed : swim_speed;
    const bool steering = (!isduck || airborne()) && accelerate(cap, false);
    if (!steering) hspeed = approach(hspeed, 0, braking);
    // A hard limit, unlike the easing in `run`: touching the bottom at 1.5 cuts him to 0.5 in the
    // same step.
    hspeed = std::clamp(hspeed, -cap, cap);
}

void tovan::leave_water() {
    isswim = false;
    jumpnow = jump_phase::ready;
    set_noisy(false);
    // Water two pixels lower means that he came out at the top. With jump held he then leaps on
    // without a new key press.
    if (!touching(kind::swim, 0, 2)) return;  // not through the surface
    splash();
    if (key_down(keys::jump)) leap(standing_jump);
}

void tovan::set_noisy(bool on) {
    if (std::exchange(noisy, on) == on) return;
    on ? play(snd_swim, {.loop = true}) : stop(snd_swim);
}

// Climbing and clinging

void tovan::moveclimb() {
    hspeed = has_controls() ? arrows_across() * climb_speed : 0;
    vspeed = has_controls() ? arrows_down() * climb_speed : 0;
    if (hspeed != 0) direct = sign(hspeed);
    if (jump_pressed()) {
        leap(jump_off);
        play(snd_jump);
    }

    // The floor ends a climb, but not one that is just leaving it.
    if (!touching(kind::climb) || (vspeed >= 0 && floor_underfoot())) {
        // Set even when he has climbed off into the air; `test_ground` makes him airborne later if
        // it finds no floor.
        state = stance::standing;
        jumpnow = jump_phase::ready;
    }

    if (key_pressed(keys::action) && touching(kind::climb_net)) {
        netsmack = true;
        netsmack_ends.set(netsmack_steps);
        play(snd_bump);
    }
}

void tovan::movewall() {
    const bool ninja = in_form(form::ninja);  // he alone faces the wall
    // With the wall on his left, anyone but the ninja faces right, so pressing right lets go.
    const bool holds_on = ninja ? wall_beside(direct)
                                : in_form(form::walljump, form::acorn) && wall_beside(-direct) &&
                                      !key_down(direct > 0 ? keys::right : keys::left);
    if (!holds_on || floor_underfoot()) {
        state = stance::airborne;
        jumpnow = jump_phase::ready;
        return;
    }

    if (ninja) vspeed = has_controls() ? arrows_down() * climb_speed : 0;
    // The walljump form slides down at 1. The acorn is given no speed here and hangs at the 0 that
    // `try_cling` set.
    if (in_form(form::walljump)) vspeed = climb_speed;

    if (!jump_pressed()) return;
    leap(jump_off);
    play(snd_jump);
    if (ninja) {
        // Turned away from the wall first, as the others already are, so that the kick below sends
        // him off it.
        direct = -direct;
    } else {
        play(snd_stomp);
        spawn(kind::spinthump, x, y + height);
    }
    hspeed = wall_kick * direct;
}

}  // namespace game
