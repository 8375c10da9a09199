/*
 * Turns keys into the hero's walking, sword swings, taking, pausing and restarting, and enemy
 * blows into knock-back and lost hearts. Walking and swinging need free(), so a pause, a swing
 * under way and the hurt steps each shut them out; timers end the last two. The speeds that walk()
 * sets choose the picture in begin_step(). The start marker and the short-lived areas in which
 * blows land, hers and the imps', are registered here too.
 */
#include "topdown/jugador.h"

#include "platform/engine/catalogue.h"

#include "names/music.h"
#include "names/sounds.h"
#include "names/sprites/topdown/inventory.h"
#include "names/sprites/topdown/people.h"

namespace game {

namespace {

constexpr double walk_speed = 7;  // pixels per step
constexpr int swing_steps = 4, taking_steps = 10;

constexpr four_ways walking{spr_cadris_up, spr_cadris_left, spr_cadris_down, spr_cadris_right};
constexpr four_ways swinging{spr_ataque_up, spr_ataque_left, spr_ataque_down, spr_ataque_right};
constexpr four_ways hurting{spr_cadrishurt_Up, spr_cadrishurt_left, spr_cadrishurt_down, spr_cadrishurt_right};

/// The vertical ones last, so that a diagonal walk faces the way that its picture does.
constexpr std::array<std::pair<key_code, facing>, 4> arrows{
    {{keys::left, facing::left}, {keys::right, facing::right}, {keys::up, facing::up}, {keys::down, facing::down}}};

/// The start marker.
class inicio final : public actor {
    void create() override {
        if (jugador* hero = first(kind::jugador)) hero->inventory.clear_slots();
        destroy();
    }
};

/// Where a blow lands, for as long as the blow lasts.
class hit_area final : public actor {
    timer ends{this, &hit_area::destroy};

    void create() override { ends.set(swing_steps); }
};

}  // namespace

void jugador::create() {
    view().follows = this;
    // Has to come before play(), or it would silence the music just started.
    here().audio().stop_all();
    play(snd_music_hills, {.loop = true, .priority = 99});
}

void jugador::begin_step() {
    if (!free()) return;
    if (vspeed != 0) {
        show_moving(walking, vspeed < 0 ? facing::up : facing::down);
    } else if (hspeed != 0) {
        show_moving(walking, hspeed < 0 ? facing::left : facing::right);
    } else {
        show_still(walking);
    }
}

void jugador::read_input() {
    for (const auto& [key, way] : arrows) {
        if (key_down(key) && free()) walk(way);
    }
    if (key_pressed(sword_key) && free()) swing();
    // Left alone during a pause, when pausa reads the same key to equip. A press while the timer
    // still runs does not lengthen it.
    if (key_pressed(take_key) && !topdownpaused && !take()) taking.set(taking_steps);
    if (key_pressed(keys::enter)) toggle_pause();
    if (key_pressed(restart_key)) here().restart_game();

    // Comes after the arrows, so a release stops its axis for now even if the opposite key is
    // still held; walk() sets the speed again the next time keys are read.
    if (key_released(keys::left) || key_released(keys::right)) hspeed = 0;
    if (key_released(keys::up) || key_released(keys::down)) vspeed = 0;
}

void jugador::walk(facing way) {
    direccion = way;
    const point stride{walk_speed * toward(way).x, walk_speed * toward(way).y};
    // Each arrow tests its own axis alone, so walking diagonally into a wall stops only the
    // blocked axis and she slides along it.
    const bool blocked = touching(kind::topdownwall, stride.x, stride.y);
    if (stride.x != 0) hspeed = blocked ? 0 : stride.x;
    if (stride.y != 0) vspeed = blocked ? 0 : stride.y;
}

void jugador::swing() {
    strike(kind::rango_espada, swinging);
    halt();
    swing_ends.set(swing_steps);
    play(snd_throw);
}

void jugador::get_hurt() {
    if (invulnerable) return;
    reel_back();
    show_still(hurting);
    set_hurt(true);
    --corazones;
    recovers.set(hurt_steps);
    play(snd_ow);
}

void jugador::recover() {
    set_hurt(false);
    show_still(walking);
    halt();
}

void jugador::step() {
    if (corazones < 1) here().restart_game();
}

void jugador::toggle_pause() {
    play(snd_pause);
    topdownpaused = !topdownpaused;
    if (!topdownpaused) return destroy_all(kind::pausa);
    spawn(kind::pausa, 0, 0);
    halt();
}

void jugador::draw_gui() {
    constexpr point item_box{704, 64};
    // The frame is the number of hearts lost: 6 left gives 0, 4 left gives 2. The clamp keeps it
    // between 0 and 6.
    screen().sprite(spr_hud_hearts, std::clamp(most_hearts - corazones, 0, most_hearts), 32, 32);
    screen().sprite(spr_hud_itembox, 0, item_box.x, item_box.y);
    if (inventory.equipped) inventory.draw(screen(), *inventory.equipped, item_box, {15, 10});
}

void add_jugador(catalogue& kinds) {
    kinds.add<jugador>(kind::jugador).sprite(spr_cadris_up);
    kinds.add<inicio>(kind::inicio);
    // One class serves both kinds, and the kind decides who is struck: rango_espada cuts imps and
    // bushes, rango_enemigoATK hurts the hero.
    kinds.add<hit_area>(kind::rango_espada).sprite(spr_rango).invisible();
    kinds.add<hit_area>(kind::rango_enemigoATK).sprite(spr_rango).invisible();
}

}  // namespace game
