/*
 * Counts a boss's hits and switches it between immune, fighting and hurt. Each hit arrives in
 * killed, which calls the subclass's wounded or, on the last one, dying before it ends the fight
 * and destroys the boss. Subclasses call fight from wake to open the boss to hits, and reel from
 * wounded to close it again.
 */
#include "enemies/bosses/bossparent.h"

#include "enemies/bosses/arena.h"

#include "names/sounds.h"

namespace game {

namespace {
constexpr int hits_to_beat = 3;
constexpr int prize_steps = 60;  // after the last of them
}  // namespace

bossparent::bossparent(landing waiting) : fighting_stomp_(waiting) {
    hardness = armour::immune;
    stomp = waiting;
    hitpoints = hits_to_beat;
}

void bossparent::killed() {
    if (destroyed()) return;
    play(snd_hurt);
    // From 3 hit points the first two hits leave 2 and 1 and stop at wounded; the third leaves 0
    // and goes on to the end of the fight.
    if (--hitpoints > 0) return wounded();
    dying();
    play(snd_magic);
    defeated();
    destroy();
}

void bossparent::stompedon() {
    if (hurt()) return play(snd_stomp);
    if (tovan* hero = player()) hero->chain.musicalscale(*this);
    killed();
}

void bossparent::defeated() const { end_fight(*this, prize_steps); }

void bossparent::fight() {
    ready = bout::fighting;
    hardness = armour::heavy;
    stomp = fighting_stomp_;
}

void bossparent::reel(sprite_id picture, double frames_per_step) {
    ready = bout::hurt;
    hardness = armour::immune;
    stomp = landing::unstompable;
    hspeed = 0;
    show(picture, frames_per_step);
}

instance& bossparent::leave_corpse(sprite_id picture) const {
    instance& body = leave_remains(kind::enemy_dead);
    body.set_sprite(picture);
    body.frame = 0;
    body.xscale = direct;
    return body;
}

void bossparent::dispel(kind_id projectile) const {
    for (instance& each : all(projectile)) {
        spawn(kind::smoke, each.x, each.y);
        each.destroy();
    }
}

}  // namespace game
