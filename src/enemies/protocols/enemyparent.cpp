/*
 * Moves a walking enemy, settles what a touch between it and the player does, and leaves its
 * remains when it is beaten. The walker's step turns it away from other enemies and walls before
 * it falls, and takes its facing from the speed that results. A touch goes to touch_player, which
 * uses the enemy's stomp setting and the player's state to choose among no effect, a hit,
 * take_spin and take_stomp. A stomp ends in stompedon, which a kind can override.
 */
#include "enemies/protocols/enemyparent.h"

#include "core/physics/footing.h"
#include "core/player/powers.h"

#include "names/sounds.h"

namespace game {

// Walking

void enemyparent::start_as_walker() {
    frame_speed = walking_pace;
    wakes.set(steps_to_wake);
}

void enemyparent::wake() {
    // A speed that the kind has set by now is kept; only one that stands still is sent toward the
    // player.
    if (hspeed == 0) hspeed = walking_speed * side_of_player();
}

void enemyparent::step() {
    separate();
    wallturn();
    gravitystep();
    face_its_way();
}

void enemyparent::face_its_way() {
    if (hspeed != 0) direct = sign(hspeed);
}

void enemyparent::separate() {
    const enemy* other = first_in({left(), top(), right(), bottom() - 4}, kind::enemyparent);
    if (!other) return;
    const double lead = bounds().centre_x() - other->bounds().centre_x();
    // With equal centres the higher id goes right and the other left. Without this tie-break both
    // would choose the same way and stay together.
    const bool goes_right = lead > 0 || (lead == 0 && id() > other->id());
    hspeed = goes_right ? std::abs(hspeed) : -std::abs(hspeed);
}

bool enemyparent::ledgeturn() {
    if (!standing() || hspeed == 0 || meets({left(), bottom(), right(), bottom() + 5}, kind::slopeparent)) return false;
    const int toe = hspeed > 0 ? right() - 6 : left() + 6;
    // The probe stands 6 pixels in from the leading edge, so with right() at 100 it looks for
    // ground at 94 and the enemy's front may overhang a little before it turns.
    if (meets(column(toe, bottom() - 1, bottom() + 15), kind::solidtop, fit::box)) return false;
    hspeed = -hspeed;
    return true;
}

// Meeting the player

bool enemyparent::comes_from_above(const tovan& hero) const { return hero.bottom() < top() - vspeed + landing_depth; }

void enemyparent::touch_player(tovan& hero) {
    // The star and the slide do their own killing.
    if (stomp == landing::no_contact || hero.invincible == protection::star || exists(kind::slider)) return;
    if (!comes_from_above(hero)) return hero.takehit();

    const bool spin_is_a_stomp = stomp == landing::stomps_silently || stomp == landing::scores_itself;
    if (hero.stompstyle && !spin_is_a_stomp) {
        take_spin(hero);
    } else if ((stomp == landing::stomps || spin_is_a_stomp) && !hero.isswim) {
        take_stomp(hero);
    }
}

void enemyparent::take_spin(tovan& hero) {
    const bool crushed = stomp == landing::stomps || stomp == landing::stands_on ||
                         (stomp == landing::spiky && shared().dunmo == mount::shoe);
    if (crushed) {
        hero.vspeed = 0;
        spawn(kind::spinsmoke, bounds().centre_x() - 8, y);
        destroy();
    } else {
        hero.rebound();
        play(snd_stomp);
        spawn(kind::spinthump, hero.x, hero.y + figure::height);
    }
}

void enemyparent::take_stomp(tovan& hero) {
    if (vspeed < 0) y = yprevious();
    if (hero.vspeed > 0) hero.y = hero.yprevious();
    hero.rebound();
    // The score needs this enemy in place, so it comes before stompedon, which by default destroys
    // it.
    if (stomp != landing::scores_itself) hero.chain.musicalscale(*this, stomp == landing::stomps);
    spawn(kind::spinthump, hero.x, hero.y + figure::height);
    stompedon();
}

// Being beaten

void enemyparent::blockhop() {
    if (!vulnerable()) return;
    play(snd_kick);
    give(*this, award::score100, x, y);
    bumped();
}

instance& enemyparent::leave_remains(kind_id remains) const {
    // The remains are drawn upside down, so their origin goes one sprite height lower to cover the
    // same place.
    instance& body = spawn(remains, std::round(x), std::round(y + sprite_height()));
    body.set_sprite(sprite());
    body.frame = frame;
    return body;
}

void enemyparent::killed() {
    if (destroyed()) return;
    leave_remains(kind::enemy_dead);
    destroy();
}

void enemyparent::stompedon() {
    if (destroyed()) return;
    leave_remains(kind::enemy_stomped);
    destroy();
}

void facing_enemy::leave_flattened(sprite_id picture) {
    if (destroyed()) return;
    instance& body = spawn(kind::stomped, std::round(x), y);
    body.set_sprite(picture);
    body.xscale = direct;
    destroy();
}

}  // namespace game
