/*
 * Wins a boss room by choosing keys step by step. win_boss_room brings the player in, has the
 * fighter play until the prize shows or the clear sound plays, then fetches the prize and waits
 * for the world map; in a room with an axe, reaching that takes the place of the fight. In each
 * step the fighter clears its keys, picks a tactic by the kind of boss and applies the keys, and
 * the pilot advances the scene, so that its upkeep of form and grace goes on meanwhile.
 */
#include "support/boss_fights.h"

#include "enemies/bosses/bossparent.h"

#include "names/music.h"
#include "names/rooms.h"

namespace game {

namespace {

constexpr int patience = 12'000;  // steps for one fight

/// He may be standing where the prize appears, and have it at once.
bool won(scene& played) { return played.the(kind::endboss).visible || played.playing(snd_bossclear); }

/// Chooses the keys of each step of a fight from what a player would see.
class fighter {
public:
    fighter(scene& played, pilot& hands) : scene_(played), hands_(hands) {}

    /// Until the prize shows.
    bool fight() {
        for (int steps = 0; steps < patience && !won(scene_); ++steps) {
            if (!find(kind::tovan)) return false;
            // The other keys start each step released, so a tactic has to ask again for whatever
            // it wants held.
            keys_ = {.jump = keys_.jump && hero().vspeed < 0};  // a jump is held to its top
            if (find(kind::bossparent)) choose_keys(scene_.the(kind::bossparent));
            keys_.apply_to(scene_);
            hands_.step();
        }
        keys_held{}.apply_to(scene_);
        return won(scene_);
    }

private:
    void choose_keys(bossparent& boss) {
        if (boss.is(kind::vorrak)) return lure(boss);
        if (boss.is(kind::hulgat_enemy)) return bump_platforms();
        if (hero().holding == hands::carrying) return throw_at(boss);
        if (boss.is(kind::nemmik)) return catch_egg(boss);
        if (boss.is(kind::tazzop)) return fetch_bomb(boss);
        stomp(boss);
    }

    void stomp(bossparent& boss) {
        const bool on_a_ledge = hero().on_ground() && hero().bottom() < boss.top() && boss.standing();
        if (on_a_ledge) {
            // Up on a ledge he keeps walking the way he faces, turning at walls, until he drops
            // off it.
            keys_.across = hero().wall_beside(hero().direct) ? -hero().direct : hero().direct;
            return;
        }
        // Aims at where the boss will be in 8 steps: at x 200 with hspeed -2, that is 184.
        steer_to(boss.x + 8 * boss.hspeed);
        if (boss.vulnerable() && std::abs(boss.x - hero().x) < 48) jump();
    }

    void catch_egg(bossparent& boss) {
        constexpr int waiting_distance = 170, flight_steps = 44;
        const instance* egg = find(kind::nemmik_egg);
        if (egg && stands_on(*egg)) return tap_action();
        if (!egg || hero().on_ground()) steer_to(boss.xstart - waiting_distance);
        if (!egg) return;
        // Steps until the egg is level with him. With him at 100 and the egg at 215 moving by
        // -2.5, that is 46; if the egg is 14 below ystart, sooner is 2, and 46 - 44 - 2 = 0 makes
        // him jump now.
        const double steps_away = (hero().x - egg->x) / egg->hspeed;
        const double sooner = (egg->y - boss.ystart - 6) / 4;  // he comes down on a high one earlier
        if (std::abs(steps_away - flight_steps - sooner) < 2) jump();
    }

    void fetch_bomb(bossparent& boss) {
        constexpr int waiting_distance = 190;
        const instance* bomb = find(kind::tazzop_bomb);
        if (!bomb) return steer_to(boss.xstart - waiting_distance);
        if (stands_on(*bomb)) return tap_action();
        steer_to(bomb->x + 8);
        if (std::abs(bomb->x + 8 - hero().x) < 40) jump();
        // Above the bomb the jump key is let go, even if it was held over from the last step or
        // pressed just now.
        if (hero().bottom() < bomb->top()) keys_.jump = false;
    }

    void throw_at(bossparent& boss) {
        keys_.across = boss.x > hero().x ? 1 : -1;
        if (boss.vulnerable() && hero().direct == keys_.across && std::abs(boss.x - hero().x) < 40) tap_action();
    }

    void bump_platforms() {
        const instance& wheel = scene_.the(kind::hulgat);
        steer_to(wheel.x);
        // Jumps when a platform crosses a strip 8 pixels wide at his own x, 32 to 48 below the
        // wheel's y.
        if (hero().meets(area(hero().x - 4, wheel.y + 32, hero().x + 4, wheel.y + 48), kind::hulgat_enemy)) jump();
    }

    /// Waits on the same spot each time, and gets away once the boss has taken off for it.
    void lure(bossparent& boss) {
        const double spot = boss.xstart - 48;
        // The count is refilled for as long as the boss rises fast and runs down by one a step
        // after that. With xstart 200 he waits at 152 and flees to 216 until it is 0.
        flight_left_ = boss.vspeed < -1.5 ? 120 : std::max(0, flight_left_ - 1);
        steer_to(flight_left_ > 0 ? spot + 64 : spot);
    }

    /// Comes to rest there, jumping over what is in the way.
    void steer_to(double x) {
        const double speed = hero().hspeed;
        // Counts from where he would come to rest: at speed 2 he slides another 2 * 2 * 5 = 20
        // pixels, so the key is let go that much before x. The product with the absolute value
        // keeps the sign.
        const double miss = x - (hero().x + speed * std::abs(speed) * 5);
        keys_.across = std::abs(miss) > 2 ? sign(miss) : 0;
        if (keys_.across != 0 && hero().wall_beside(keys_.across)) jump();
    }

    // A new jump needs the key to have been up, so after a landing with it held, one step passes
    // without it.
    void jump() { keys_.jump = keys_.jump || (hero().on_ground() && !hero().key_down(keys::jump)); }
    // Asked for step after step, this presses and releases in turn, which makes each press a new
    // one.
    void tap_action() { keys_.run = !hero().disablecontrols && !hero().key_down(keys::action); }

    bool stands_on(const instance& thing) {
        return hero().on_ground() && hero().bottom() < thing.y + 4 && hero().overlaps(thing.bounds().shifted(0, -4));
    }
    tovan& hero() { return scene_.player(); }
    instance* find(kind_id kind) { return scene_.here().instances().first(kind); }

    scene& scene_;
    pilot& hands_;
    keys_held keys_;
    int flight_left_ = 0;  // steps
};

}  // namespace

bool enter_arena(scene& played, pilot& hands) {
    if (played.in_room(rm_forttamrivo_tovorrak) && !hands.take(kind::door, played.the(kind::door).position())) {
        return false;
    }
    const box doorway = played.the(kind::bossdoor).bounds();
    return hands.go_to(doorway.right + 17, doorway.bottom + 1) && played.the(kind::bossdoor).visible;
}

bool win_boss_room(scene& played, pilot& hands) {
    // The pilot writes its shape into the shared state at each step, so the change takes hold with
    // the next one.
    if (hands.shape != form::small) hands.shape = form::big;
    if (played.count(kind::axe) > 0) {
        // Shrunk by 4 pixels, so that he gets well into the axe and does not just graze its edge.
        if (!hands.reach(played.the(kind::axe).bounds().grown(-4))) return false;
        if (!hands.wait_until([&] { return won(played); })) return false;
    } else if (!enter_arena(played, hands) || !fighter{played, hands}.fight()) {
        return false;
    }
    const instance& prize = played.the(kind::endboss);
    if (prize.visible && !hands.reach(prize.bounds())) return false;
    return hands.wait_until([&] { return played.in_room(rm_worldmap); });
}

}  // namespace game
