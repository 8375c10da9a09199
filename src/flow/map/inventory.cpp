/*
 * Draws the inventory, moves its mark and trades items for forms. The items live in the shared
 * game state: inventory[0] is the count, and the filled slots follow it without gaps from index 1.
 * The token opens with first_entry, moves with entry_beside and takes an item with use_entry,
 * which keeps the slots packed. An inventoryprev just draws, with a fixed mark.
 */
#include "flow/map/inventory.h"

#include "core/items/item_table.h"
#include "flow/menus/menu.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/flow/windows.h"

namespace game {

namespace {

/// Shows where a prize has gone, for the rest of the bonus room.
class inventoryprev final : public actor {
    int boxselection = no_entry;

    void create() override {
        play(snd_inventory);
        // The count is also the index of the last filled slot: with 3 items, slot 3 is marked. A
        // count of 0 equals no_entry, which marks nothing.
        boxselection = shared().inventory[0];
    }

    void draw() override { draw_inventory(*this, boxselection); }
};

}  // namespace

void draw_inventory(const actor& drawer, int boxselection) {
    constexpr int slot_spacing = 21, reserve_gap = 10;  // pixels
    const game_state& state = drawer.shared();
    const point corner{drawer.view().x + 12.0, drawer.view().y + 180.0};
    drawer.screen().sprite(spr_inventory, 0, corner.x, corner.y);

    for (int entry = 1; entry <= reserve_entry; ++entry) {
        const bool reserve = entry == reserve_entry;
        // Slot 1 has its middle 17 pixels from the corner (21 - 4). The reserve, as entry 16, has
        // it at 342 (336 - 4 + 10), set apart by the gap.
        const point middle{corner.x + entry * slot_spacing - 4 + (reserve ? reserve_gap : 0), corner.y + 16};
        // Frame 2 is the marked one; otherwise the bool picks frame 0 for a slot or 1 for the
        // reserve.
        drawer.screen().sprite(spr_inventoryslot, entry == boxselection ? 2 : reserve, middle.x, middle.y);
        if (const sprite_id picture = constant_get_sprite(reserve ? state.reserveitem : state.inventory[entry])) {
            // A sprite is placed by its origin, so the origin is added and half the size taken off
            // to centre it. A width of 16 with its origin at 0 shifts it 8 pixels left.
            const sprite_info& item = drawer.sprite_data(picture);
            drawer.screen().sprite(item, 0, middle.x + item.origin_x - item.width / 2,
                                   middle.y + item.origin_y - item.height / 2);
        }
    }
}

int first_entry(const game_state& state) {
    if (state.inventory[0] > 0) return 1;
    return state.reserveitem == item::none ? no_entry : reserve_entry;
}

// With 3 items, going left from the reserve skips the empty slots to slot 3 (the lesser of 15 and
// 3), and going right from slot 3 reaches the reserve if it holds something.
int entry_beside(const game_state& state, int entry, int side) {
    const int count = state.inventory[0];
    if (side < 0) return entry > 1 && count > 0 ? std::min(entry - 1, count) : entry;
    if (entry < count) return entry + 1;
    return state.reserveitem > 0 ? reserve_entry : entry;
}

// The entry must not be no_entry, for index 0 is the count and not an item.
bool use_entry(game_state& state, int entry) {
    auto& slots = state.inventory;
    int& chosen = entry == reserve_entry ? state.reserveitem : slots[entry];
    if (chosen < 0) return false;

    chosen = item::of(std::exchange(state.powerup, static_cast<form>(chosen)));
    // When the old form leaves no item, the gap is closed. Using slot 2 of 3 moves the third item
    // to slot 2, sends the empty one to the end and makes the count 2.
    if (entry != reserve_entry && chosen == item::none) {
        std::rotate(slots.begin() + entry, slots.begin() + entry + 1, slots.end());
        --slots[0];
    }
    return true;
}

void add_inventory(catalogue& kinds) { kinds.add<inventoryprev>(kind::inventoryprev).depth(window_depth); }

}  // namespace game
