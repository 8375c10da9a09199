// What the player takes and what he deals out.

#include "core/level/levelmanager.h"
#include "core/player/powers.h"
#include "core/player/teams.h"
#include "core/player/tovan.h"
#include "platform/net/online_service.h"

#include "names/sounds.h"

namespace game {

namespace {

constexpr int grace_steps = 120, blink_steps = 4, kick_steps = 10, throw_pose_steps = 9, spin_shot_gap = 10;
constexpr double faint = 0.4;
constexpr double rebound_speed = -4;  // pixels per step

struct weapon {
    form wielder;
    kind_id kind;
    int limit;  // of that kind in the room
    point offset;
    double speed = 0;  // those without one are moves of his own body, and have no throwing pose
    bool adds_his_speed = false;
    bool thrown_in_a_spin = false;
};

// A form has at most one row. Those without a row make `weapon_of` return null, so they can
// neither shoot nor throw in a spin.
constexpr auto weapons = std::to_array<weapon>({
    {form::fire, kind::fireball, 2, {0, 16}, 3, false, true},
    {form::hammer, kind::hammer, 2, {0, 16}, 1.5, true, true},
    {form::leaf, kind::spinner, 1, {0, 0}},
    {form::fesker, kind::spinner, 1, {0, 0}},
    {form::bomb, kind::minibomb, 1, {-4, 16}, 1.5, true},
    {form::ice, kind::iceball, 1, {0, 16}, 3, false, true},
    {form::penguin, kind::iceball, 1, {0, 16}, 3, false, true},
    {form::superball, kind::superball, 2, {0, 16}, 2, false, true},
    {form::ninja, kind::shuriken, 2, {0, 20}, 5, false, true},
    {form::boomerang, kind::boomerang_b, 2, {-8, 16}, 1.5},
    {form::rock, kind::rockroller, 1, {0, 10}},
    {form::pyre, kind::pyreball, 2, {0, 16}, 3, false, true},
    {form::karate, kind::karateattack, 1, {0, 0}},
});

const weapon* weapon_of(form shape) {
    const auto found = std::ranges::find(weapons, shape, &weapon::wielder);
    // The table lives as long as the program, so the pointer may be kept.
    return found == weapons.end() ? nullptr : &*found;
}

/// False when there are too many already.
bool use(const weapon& arms, const tovan& hero, double hspeed) {
    const bool fire = arms.kind == kind::fireball;
    // Fireballs are counted by the kind that `own_fireball` gives for this player. With a limit of
    // 2, a third is refused while two are in the room.
    if (hero.count(fire ? own_fireball(hero) : arms.kind) >= arms.limit) return false;

    const point at{hero.x + arms.offset.x, hero.y + arms.offset.y};
    if (fire) {
        throw_own_fireball(hero, at.x, at.y, hspeed);
    } else if (instance& made = hero.spawn(arms.kind, at.x, at.y); arms.speed != 0) {
        made.hspeed = hspeed;
    }
    return true;
}

}  // namespace

// Being hit

void tovan::takehit() { take_hit_counted_by({}); }

// This test and the one in `meet_teamfireball` are opposites, so a given player is hurt by one of
// the two kinds and not by the other.
void tovan::meet_fireball() {
    if (!in_first_team(*this)) take_hit_counted_by(kind::dano);
}

void tovan::meet_teamfireball() {
    if (in_first_team(*this)) take_hit_counted_by(kind::dane);
}

// Grace starts before anything is lost, so a second hit in the same step stops at the first line.
// A mount takes the whole hit: the form stays and no marker is spawned. An empty marker means that
// nobody counts the hit.
void tovan::take_hit_counted_by(kind_id marker) {
    if (invincible != protection::none || destroyed()) return;
    startgrace();
    if (mounted()) return lose_mount();
    if (marker) online().online_sync_once(spawn(marker, x, y + 16));
    lose_form();
}

// Any form above big falls to big, big falls to small, and small dies. The second test for small
// comes after the change, so the reserve drops just when big was lost.
void tovan::lose_form() {
    if (in_form(form::small)) return die();
    shared().powerup = in_form(form::big) ? form::small : form::big;
    if (levelmanager* level = manager(); level && in_form(form::small)) level->dropreserve();
    play(snd_warp);
    play(snd_ow);
}

void tovan::lose_mount() {
    if (shared().dunmo == mount::shoe) {
        stompstyle = false;
        play(snd_magic);
        play(snd_ow);
        spawn(kind::statuesmoke, x, y + 16);
        destroy_all(kind::zevrinshoe);
    } else if (mount_base* dinosaur = first(kind::dunmo)) {
        spawn(kind::dunmo_runaway, dinosaur->x, dinosaur->y);
        dinosaur->destroy();
    }
    shared().dunmo = mount::none;
    // The mount no longer draws him, so he has to show himself again.
    visible = true;
}

void tovan::startgrace() {
    if (invincible == protection::star) return;
    invincible = protection::grace;
    alpha = 1;
    blinks.set(1);
    grace_ends.set(grace_steps);
}

void tovan::end_grace() {
    if (invincible != protection::star) invincible = protection::none;  // a star taken meanwhile outlasts it
}

void tovan::blink() {
    alpha = alpha == 1 ? faint : 1;
    // Blinking goes on past the end of grace if he is faint then: one more blink restores 1 and
    // sets no further one, so he cannot stay faint.
    if (alpha == faint || invincible == protection::grace) blinks.set(blink_steps);
}

void tovan::rebound() {
    // With the key down he bounces higher, since `fall` applies the weaker gravity to a held jump.
    jumpnow = key_down(keys::jump) ? jump_phase::held : jump_phase::spent;
    state = stance::airborne;
    vspeed = rebound_speed;
    y -= 1;
    squirrelpropel = false;
}

void tovan::kickpose() {
    iamkicking = true;
    kick_ends.set(kick_steps);
}

// Shooting

void tovan::shoot() {
    if (!has_controls() || !empty_handed() || stompstyle) return;
    if (in_form(form::fesker) && key_down(keys::down) && !exists(kind::spinner)) {
        spawn(kind::statue, x, y);
        return;
    }
    const weapon* arms = weapon_of(shared().powerup);
    if (!arms || isduck || (in_form(form::penguin) && isswim)) return;
    // A hammer thrown while running right at 3 flies at 1.5 + 3 = 4.5. Shots from a spin do not
    // get his speed added.
    const bool used = use(*arms, *this, arms->speed * direct + (arms->adds_his_speed ? hspeed : 0));
    if (used && arms->speed != 0) firing = throw_pose_steps;
}

void tovan::shoot_forward() {
    spin_shot(direct);
    backward_spin_shot.set(spin_shot_gap);
}

// `direct` is read anew here, so if he has turned since the forward shot, both go to the same
// side.
void tovan::shoot_backward() { spin_shot(-direct); }

void tovan::spin_shot(int side) {
    const weapon* arms = weapon_of(shared().powerup);
    if (arms && arms->thrown_in_a_spin) use(*arms, *this, arms->speed * side);
}

bool tovan::can_throw() const {
    const weapon* arms = weapon_of(shared().powerup);
    return arms && arms->speed != 0;
}

}  // namespace game
