#pragma once

#include "topdown/fighter.h"
#include "topdown/inventory.h"

namespace game {

inline constexpr key_code sword_key = 'Z', take_key = 'X', restart_key = '1';

/// Cadris, the mini-game's hero. What the mini-game remembers is hers, so every room starts it afresh.
class jugador final : public fighter {
public:
    static constexpr int most_hearts = 6;

    int corazones = most_hearts;
    bool topdownpaused = false;
    gear_inventory inventory;

    /// She is picking up whatever she touches.
    bool take() const { return taking.running(); }

private:
    void create() override;
    void begin_step() override;
    void read_input() override;
    void step() override;
    void draw_gui() override;

    bool free() const { return !topdownpaused && !invulnerable && !ataque; }
    void walk(facing way);
    void swing();
    void end_swing() { ataque = false; }
    void get_hurt();
    void recover();
    void toggle_pause();

    timer swing_ends{this, &jugador::end_swing};
    timer taking{this};
    timer recovers{this, &jugador::recover};
    touch meets_attack{this, kind::rango_enemigoATK, &jugador::get_hurt};
    touch meets_wall{this, kind::topdownwall, &jugador::undo_move};
};

}  // namespace game
