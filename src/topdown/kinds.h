/*
 * Names the kinds of the top-down game in one place, as constants with which the rest of the game
 * registers, spawns, touches and finds its actors.
 */
#pragma once

#include "core/kinds.h"

namespace game {
// A declaration is enough for kind_of, and it avoids a circle: jugador.h includes fighter.h, which
// includes this header. The type lets first() hand back a jugador.
class jugador;
}

namespace game::kind {

// The hero
inline constexpr kind_of<game::jugador> jugador{"jugador"};
inline constexpr kind_id inicio{"inicio"};
inline constexpr kind_id rango_espada{"rango_espada"};

// What she meets
inline constexpr kind_id Enemigo_new{"Enemigo_new"};
inline constexpr kind_id Enemigo{"Enemigo"};
inline constexpr kind_id rango_enemigoATK{"rango_enemigoATK"};
inline constexpr kind_id Enemigo_muere{"Enemigo_muere"};
inline constexpr kind_id hit_ring{"hit_ring"};
inline constexpr kind_id arbusto{"arbusto"};
inline constexpr kind_id hojas{"hojas"};
inline constexpr kind_id tronco_arbusto{"tronco_arbusto"};
inline constexpr kind_id topdownwall{"topdownwall"};
inline constexpr kind_id enemywall{"enemywall"};

// The inventory
inline constexpr kind_id arco_take{"arco_take"};
inline constexpr kind_id bombas_take{"bombas_take"};
inline constexpr kind_id botas_take{"botas_take"};
inline constexpr kind_id pala_take{"pala_take"};
inline constexpr kind_id pausa{"pausa"};

}  // namespace game::kind
