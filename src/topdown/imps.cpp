// The burr imps, who chase the hero and lash at her.

#include "core/effects/one_shot.h"
#include "platform/engine/catalogue.h"
#include "topdown/jugador.h"

#include "names/sounds.h"
#include "names/sprites/topdown/people.h"

namespace game {

namespace {

constexpr four_ways walking{spr_En_Up, spr_En_Left, spr_En_Down, spr_En_Right};
constexpr four_ways attacking{spr_En_Atack_UP, spr_En_Atack_Left, spr_En_Atack_Down, spr_En_Atack_Right};

// On each axis at most one of the two differences is above 0, and the 0 stands in where the boxes
// overlap. Boxes 30 apart across and 40 apart down are 50 apart; overlapping boxes are 0 apart.
double gap_between(const box& one, const box& other) {
    return std::hypot(std::max({0, one.left - other.right, other.left - one.right}),
                      std::max({0, one.top - other.bottom, other.top - one.bottom}));
}

class imp : public fighter {
protected:
    void attack() {
        if (ataque) return;
        strike(kind::rango_enemigoATK, attacking);
        if (direccion == facing::up) frame = 0;
        // The hit area lasts only 4 steps, but the imp stays in its blow for 20, so its next
        // strike has to wait.
        attack_ends.set(attack_steps);
    }

    void stand_still() {
        halt();
        show_still(walking);
    }

    bool paused() const {
        const jugador* hero = first(kind::jugador);
        return hero && hero->topdownpaused;
    }

    virtual bool obstructed(point by) const { return touching(kind::solid, by.x, by.y); }

private:
    static constexpr double sight = 240, chase_speed = 2;  // pixels; pixels per step
    static constexpr int attack_steps = 20;
    static constexpr int turn_step = 15;  // degrees between the ways that it tries

    double heading = 0;
    int detour = 0;  // the side on which it is going round something: 1 its left, -1 its right
    timer attack_ends{this, &imp::end_attack};

    void create() override { frame_speed = 0.25; }

    void begin_step() override {
        // At exactly 45, 135, 225 or 315 degrees two facings fit equally well, so the last one
        // stays. A hurt or striking imp keeps its facing and picture too.
        if (invulnerable || ataque || std::fmod(heading, 90) == 45) return;
        constexpr std::array by_quarter{facing::right, facing::up, facing::left, facing::down};
        // Adding 45 centres each quarter on its facing, and the remainder brings the last half
        // quarter round to right: 350 gives 395 / 90, about 4.4, so index 4 % 4 = 0.
        direccion = by_quarter[pixel((heading + 45) / 90) % by_quarter.size()];
        show_moving(walking, direccion);
    }

    void step() override {
        // A hurt imp leaves before halt(), or the speed that reel_back gave it would be lost at
        // once.
        if (paused() || invulnerable) return;
        halt();
        if (ataque) return;
        const jugador* hero = first(kind::jugador);
        const bool sees_her = hero && gap_between(bounds(), hero->bounds()) < sight;
        frame_speed = sees_her ? stride_pace : 0;
        if (sees_her) chase(hero->position());
    }

    /// Straight there if it can. Otherwise it keeps to one side until the way is clear, which takes it round a wall.
    void chase(point goal) {
        const double straight = direction_to(position(), goal);
        if (detour != 0 && in_plain_sight(goal)) detour = 0;
        // The ways fan out by 15 degrees at a time: straight on, 15 to the left, 15 to the right,
        // 30 to the left and so on. If all of them are obstructed, the imp stays where it is.
        for (int turn = 0; turn < 360; turn += turn_step) {
            for (const int side : {1, -1}) {
                const double way = normal_direction(straight + side * turn);
                const point stride = polar(std::min(chase_speed, distance(position(), goal)), way);
                // With detour at 1 the right side is skipped, with -1 the left, and with 0
                // neither. Straight on is tried in each case, as turn 0 comes up for both sides.
                if (side == -detour || obstructed(stride)) continue;
                if (turn != 0) detour = side;
                heading = way;
                return move_to(x + stride.x, y + stride.y);
            }
        }
    }

    bool in_plain_sight(point goal) const {
        const double straight = direction_to(position(), goal);
        // For a goal 40 pixels off, the places tested lie 2, 18 and 34 pixels ahead.
        for (int ahead = 2; ahead < distance(position(), goal); ahead += 16) {
            if (obstructed(polar(ahead, straight))) return false;
        }
        return true;
    }

    void end_step() override {
        if (const jugador* hero = first(kind::jugador)) depth = hero->y > y ? 1 : -1;
    }

    void end_attack() {
        ataque = false;
        show_still(walking);
    }
};

/// A ghost of an imp: walls and the sword mean nothing to it, and it only ever attacks Tovan.
class Enemigo final : public imp {
    touch meets_tovan{this, kind::tovan, &Enemigo::attack};
};

class Enemigo_new final : public imp {
    static constexpr int knock_back_steps = 4;
    int vida = 4;

    timer recovers{this, &Enemigo_new::recover};
    timer knock_back_ends{this, &Enemigo_new::stand_still};
    touch meets_hero{this, kind::jugador, &Enemigo_new::attack};
    touch meets_sword{this, kind::rango_espada, &Enemigo_new::take_cut};
    // Comes after meets_sword, so that a first knock-back move that ends in a wall can still be
    // undone.
    touch meets_wall{this, kind::topdownwall, &Enemigo_new::undo_move};
    touch meets_toadstools{this, kind::enemywall, &Enemigo_new::undo_move};

    bool obstructed(point by) const override {
        return imp::obstructed(by) || touching(kind::topdownwall, by.x, by.y) || touching(kind::enemywall, by.x, by.y);
    }

    void take_cut() {
        if (paused() || invulnerable) return;
        reel_back();
        // One step shorter than hurt_steps, so the imp is brought to a stand before it can be cut
        // again.
        knock_back_ends.set(knock_back_steps);
        spawn(kind::hit_ring, x, y);
        play(snd_kick);
        if (--vida < 1) {
            play(snd_spinstomp);
            become(kind::Enemigo_muere);
        } else {
            set_hurt(true);
            recovers.set(hurt_steps);
        }
    }

    void recover() {
        set_hurt(false);
        halt();
    }
};

}  // namespace

void add_imps(catalogue& kinds) {
    kinds.add<Enemigo_new>(kind::Enemigo_new).sprite(spr_En_Up);
    kinds.add<Enemigo>(kind::Enemigo).sprite(spr_En_Up);
    kinds.add<one_shot>(kind::Enemigo_muere, 0.5).sprite(spr_Enemigo_muere).depth(-1);
    kinds.add<one_shot>(kind::hit_ring, 0.5).sprite(spr_hit_ring).depth(-50);
}

}  // namespace game
