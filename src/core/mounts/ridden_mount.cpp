#include "core/mounts/ridden_mount.h"

#include "core/travel/travellers.h"

#include "names/sounds.h"

namespace game {

namespace {
constexpr double climb_speed = -2;  // pixels per step
constexpr int head_clearance = 3;   // pixels
constexpr int wing_beat_steps = 15;
}  // namespace

talent talent_of(const game_state& state) { return static_cast<talent>(std::clamp(state.ycolor, 0, talent_count - 1)); }

void ridden_mount::create() {
    shared().dunmo = which_;
    if (tovan* hero = player()) hero->holding = hands::riding;  // before he can grab what lies where he arrives
}

void ridden_mount::carry(figure& rider) {
    move_to(rider.x, rider.y + below_rider_);
    rider.visible = false;
    if (rider.is(kind::tovan)) rider.holding = hands::riding;

    const bool in_pipe = rider.is(kind::warptovan);
    depth = in_pipe ? in_pipe_depth : figure::usual_depth;
    visible = !in_pipe || rider.speed() != hidden_pipe_speed;
}

void ridden_mount::pound_on_landing(const tovan& hero) {
    if (std::exchange(was_airborne_, hero.airborne()) && !hero.airborne()) spawn(kind::stomp, hero.x, hero.y + 16);
}

bool ridden_mount::fly(tovan& hero, bool able) {
    if (!able || !key_down(keys::jump) || hero.isswim) {
        flying = false;
        return false;
    }
    if (hero.vspeed > 0 && !std::exchange(flying, true)) wing_beat_.set(1);

    const box overhead{hero.left(), hero.top() - head_clearance, hero.right(), hero.top()};
    if (flying && !meets(overhead, kind::solid)) hero.vspeed = climb_speed;
    return true;
}

void ridden_mount::beat_wings() {
    if (!player()) flying = false;  // he has flown into a pipe or the goal
    if (!flying) return;
    play(snd_lick);
    wing_beat_.set(wing_beat_steps);
}

void ridden_mount::throw_off() {
    if (tovan* hero = player()) hero->stompstyle = true;
    destroy();
}

void ridden_mount::on_destroy() {
    shared().dunmo = mount::none;
    if (tovan* hero = player()) {
        hero->holding = hands::empty;
        hero->visible = true;
    }
}

void ridden_mount::room_end() {
    // A death late in the step comes after its last look for the rider.
    if (exists(kind::deadtovan)) destroy();
}

}  // namespace game
