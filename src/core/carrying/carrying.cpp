/*
 * Moves held things with their holder and lets them go. A held thing keeps no pointer to its
 * holder: every `end_step` looks up the player or whoever stands in for him, then places the thing
 * and sets the holder's `holding`. `carryparent` is thrown on a press of the action key,
 * `holdparent` is kicked away once that key is no longer down. If the room ends while a thing is
 * held, its kind and sprite are noted in the shared state.
 */
#include "core/carrying/carrying.h"

#include "core/physics/footing.h"

#include "names/sounds.h"

namespace game {

namespace {

constexpr double throw_speed = 2, kick_speed = 1.5;  // pixels per step, on top of the player's own
constexpr double sliding_friction = 0.075, slowest_slide = 0.125;
constexpr double bounce_off_enemy = -3;      // pixels per step
constexpr int overhead = 11, in_front = 15;  // pixels below the holder's top
constexpr int lower_when_small = 10;         // pixels
constexpr int in_hand_depth = figure::usual_depth + 1;

figure* holder_of(const actor& item) {
    return stand_in(item, kind::tovan, kind::warptovan, kind::doortovan, kind::warpnoteblock, kind::jumpspawn);
}

/// In a pipe or a door the traveller draws the item himself; true if that is so.
bool stow_with(figure& holder, actor& item) {
    const bool stowed = holder.is(kind::warptovan) || holder.is(kind::doortovan);
    item.visible = !stowed;
    if (stowed) {
        static_cast<traveller&>(holder).myitem = item.sprite();
        holder.holding = hands::holding;
    }
    return stowed;
}

void take_along(const actor& item) {
    if (item.exists(kind::deadtovan)) return;  // he may have died too late in the step for it to drop
    item.shared().carrieditem = item.own_kind();
    item.shared().carriedsprite = item.sprite();
}

void empty_hands_of_holder(const actor& item) {
    if (figure* holder = holder_of(item)) holder->holding = hands::empty;
}

}  // namespace

// Over the head

void carryparent::end_step() {
    if (!held) return;
    figure* holder = holder_of(*this);
    // With nobody left to carry it, it falls from where it is, without the push of a throw.
    if (!holder) return drop();

    if (stow_with(*holder, *this)) return rest_on(*holder, holder->is(kind::doortovan) ? 16 : 0);
    rest_on(*holder, overhead);
    holder->holding = hands::carrying;

    tovan* hero = player();
    // Only the player himself can throw. While another figure stands in for him, or his controls
    // are disabled, the thing stays overhead.
    if (!hero || !key_pressed(keys::action) || hero->disablecontrols) return;
    play(snd_hah);
    play(snd_throw);
    hero->handsfree.set(2);
    send_off(*hero);
}

void carryparent::rest_on(const figure& holder, double below_his_top) {
    // Centres the sprite on the holder, wherever its origin lies. A picture 16 wide with its
    // origin at 0 goes to `holder.x - 8`, as in `hand_over`.
    x = holder.x - sprite_width() / 2 + sprite_data(sprite()).origin_x * xscale;
    const double raised = yscale == 1 ? sprite_height() : 0;  // a flipped one hangs upward from its origin already
    // For a picture 16 high and upright this gives `holder.y` + 11 - 16, five pixels above his
    // top. When he is small it is 10 lower, so five below.
    y = holder.y + below_his_top - raised + (shared().powerup == form::small ? lower_when_small : 0);
}

void carryparent::drop() {
    held = false;
    visible = true;
    gravity = thrown_gravity;
}

void carryparent::send_off(tovan& thrower) {
    drop();
    thrown(thrower);
}

void carryparent::thrown(tovan& thrower) {
    // A player running right at 3 throws it at 5; standing still and facing left, he throws it at
    // -2.
    hspeed = thrower.hspeed + throw_speed * thrower.direct;
    vspeed = 0;
}

void carryparent::step() {
    if (held) return;
    vspeed = std::min(vspeed, fastest_fall);
    if (outside_view()) destroy();
}

void carryparent::hit_enemy(enemy& victim) {
    // The kill is tried last, so a thing that is held or rising never touches the score chain.
    // After a bounce at -3 it must be falling again before it can hit the next enemy.
    if (held || vspeed <= 0 || !chain.kill(victim)) return;
    hspeed /= 2;
    vspeed = bounce_off_enemy;
}

void carryparent::room_end() {
    if (held) take_along(*this);
}

void carryparent::on_destroy() {
    // Destroyed while held, it would otherwise leave the holder posed as if he still had it.
    if (held) empty_hands_of_holder(*this);
}

instance& hand_over(tovan& hero, kind_id carried) {
    hero.holding = hands::carrying;
    return hero.spawn(carried, hero.x - 8, hero.y - 5);
}

// In front

void holdparent::touch_player(tovan& hero) {
    if (held) return;
    // Landing is tested before picking up, so a player falling onto it does not grab it.
    // Subtracting `vspeed` allows for the thing's own movement in this step.
    if (hero.vspeed > 0 && hero.bottom() < top() - vspeed + landing_depth) {
        steppedon(hero);
    } else if (hero.canhold()) {
        hero.holding = hands::holding;
        pick_up();
    }
}

void holdparent::pick_up() {
    held = true;
    depth = in_hand_depth;
    halt();
}

void holdparent::step() {
    if (held) return;
    physicsparent::step();
    hspeed = approach(hspeed, 0, sliding_friction);
    // Ends the last crawl: slowed only by this friction, a slide at 1.5 is down to 0.075 after 19
    // steps and stops there.
    if (std::abs(hspeed) < slowest_slide) hspeed = 0;
}

void holdparent::end_step() {
    if (!held) return;
    figure* holder = holder_of(*this);
    if (!holder) {
        held = false;
        visible = true;
    } else if (stow_with(*holder, *this)) {
        move_to(holder->x - 8, holder->y + 16);
    } else {
        // Facing right it is placed 2 pixels right of his x, facing left 18 pixels left of it.
        move_to(holder->x - 8 + 10 * holder->direct, holder->y + in_front);
        // Only the player can let go; any other holder keeps the thing in hand whatever the keys
        // do.
        if (tovan* hero = player()) return follow_player(*hero);
        holder->holding = hands::holding;
    }
}

void holdparent::follow_player(tovan& hero) {
    if (key_down(keys::action)) {
        hero.holding = hands::holding;
        direct = hero.direct;
    } else if (!hero.disablecontrols) {
        play(snd_kick);
        hero.kickpose();
        hero.holding = hands::empty;
        send_off(hero);
    }
}

void holdparent::send_off(tovan& thrower) {
    held = false;
    depth = 0;
    release(thrower);
}

void holdparent::release(tovan& thrower) {
    hspeed = thrower.hspeed + kick_speed * thrower.direct;
    // A small hop as it leaves his hands, left out when it is already inside something solid.
    vspeed = touching(kind::solid) ? 0 : -1;
    while (meets(foot_row(*this, 0), kind::slopeparent)) y -= 1;
}

void holdparent::blockhop() {
    if (!held) physicsparent::blockhop();
}

void holdparent::room_end() {
    if (held) take_along(*this);
}

void holdparent::on_destroy() {
    if (held) empty_hands_of_holder(*this);
}

}  // namespace game
