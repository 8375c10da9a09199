#pragma once

#include "core/actor.h"

namespace game {

/// Entries of the inventory: 1 to 15 are its slots.
inline constexpr int no_entry = 0, reserve_entry = inventory_capacity + 1;

/// The slots and the reserve item along the foot of the view, with that entry marked.
void draw_inventory(const actor& drawer, int boxselection);

/// Where the mark stands when the inventory opens.
int first_entry(const game_state& state);
/// The entry on that side (-1 or 1), or the same one when there is none.
int entry_beside(const game_state& state, int entry, int side);
/// Takes on that entry's form, and leaves the old form there. False for an item that gives no form.
bool use_entry(game_state& state, int entry);

}  // namespace game
