// The four pickups, the inventory that they go into, and the pause screen that shows it.

#include "topdown/inventory.h"

#include "core/game/fonts.h"
#include "platform/engine/catalogue.h"
#include "topdown/jugador.h"

#include "names/sounds.h"
#include "names/sprites/topdown/inventory.h"

namespace game {

namespace {

constexpr std::array all_gear{gear::pala, gear::bombas, gear::botas, gear::arco};
constexpr int bundle = 5;  // bombs or arrows per pickup

bool counted(gear which) { return which == gear::bombas || which == gear::arco; }

class pickup final : public actor {
public:
    explicit pickup(gear which) : holds(which) { frame_speed = 0.5; }

private:
    const gear holds;
    touch meets_hero{this, kind::jugador, &pickup::offer};

    // A touch alone takes nothing: the hero's taking timer must be running, which the take key
    // starts for 10 steps. destroy() comes last, once the gear is handed over.
    void offer(jugador& hero) {
        if (!hero.take()) return;
        hero.inventory.add(holds);
        play(snd_chest);
        destroy();
    }
};

// The hero's toggle_pause() spawns it and destroys it again. The cursor begins at the top left
// each time, since a new pausa starts with both numbers at 0.
class pausa final : public actor {
    static constexpr int side = gear_inventory::columns;
    int cursor_h = 0, cursor_v = 0;

    static point slot_position(int column, int row) { return {205.0 + 130 * column, 160.0 + 90 * row}; }

    void create() override { frame_speed = 0.1; }

    void read_input() override {
        const int across = key_pressed(keys::right) - key_pressed(keys::left);
        const int down = key_pressed(keys::down) - key_pressed(keys::up);
        // Adding side keeps the sum from going below 0 before the remainder: left from column 0
        // gives (0 - 1 + 4) % 4 = 3, and right from column 3 gives 8 % 4 = 0.
        cursor_h = (cursor_h + across + side) % side;
        cursor_v = (cursor_v + down + side) % side;
        if (across != 0 || down != 0) play(snd_move);

        jugador* hero = first(kind::jugador);
        // Slots 1 to 4 make up the top row, so there the column plus 1 is the slot number. The
        // cursor can visit the lower rows, but the key equips nothing from them.
        if (hero && key_pressed(take_key) && cursor_v == 0) hero->inventory.equip(cursor_h + 1);
    }

    void draw() override {}

    void draw_gui() override {
        constexpr text_look caption{.across = align::centre, .down = align::centre, .scale = 2};
        screen().sprite(spr_pausa_panel, 0, 400, 300);
        screen().text(font, "INVENTORY", 400, 100, caption);
        screen().text(Fuente, "X equips from the top row - Enter returns", 400, 502, caption);
        const point cursor = slot_position(cursor_h, cursor_v);
        screen().sprite(sprite(), frame, cursor.x, cursor.y);

        const jugador* hero = first(kind::jugador);
        if (!hero) return;
        for (const gear which : all_gear) {
            // Slots count from 1, so slot 6 has index 5 and lands in column 1, row 1. Gear without
            // a slot gives -1 and is skipped.
            const int index = hero->inventory[which].slot - 1;
            if (index >= 0) hero->inventory.draw(screen(), which, slot_position(index % side, index / side), {16, 10});
        }
    }
};

}  // namespace

void gear_inventory::add(gear found) {
    entry& owned = (*this)[found];
    // Marks the gear as owned and tells whether it already was. A first find of bombs gets an
    // amount of 5 and looks for a slot; a later one only adds 5.
    const bool had_it = std::exchange(owned.have, true);
    if (counted(found)) {
        owned.amount += bundle;
        if (had_it) return;
    }
    // A second shovel or pair of boots takes a further slot, and leaves its old one occupied.
    const auto vacant = std::ranges::find(slot_en_uso, false);
    // With all 16 slots taken the gear still counts as owned, but keeps the slot number it had,
    // which is 0 for a first find.
    if (vacant == slot_en_uso.end()) return;
    *vacant = true;
    owned.slot = static_cast<int>(vacant - slot_en_uso.begin()) + 1;
}

void gear_inventory::clear_slots() {
    // Only the places on the pause screen are given up; have, amount and equipped stay as they
    // are.
    slot_en_uso = {};
    for (entry& each : entries) each.slot = 0;
}

void gear_inventory::equip(int slot) {
    for (const gear which : all_gear) {
        if ((*this)[which].have && (*this)[which].slot == slot) equipped = which;
    }
}

void gear_inventory::draw(canvas& screen, gear which, point at, point number_offset) const {
    screen.sprite(spr_item_icons, static_cast<int>(which), at.x, at.y);
    if (!counted(which)) return;
    screen.text(Fuente, std::to_string((*this)[which].amount), at.x + number_offset.x, at.y + number_offset.y,
                {.across = align::centre, .scale = 2});
}

void add_gear(catalogue& kinds) {
    kinds.add<pickup>(kind::pala_take, gear::pala).sprite(spr_pala_take).depth(2);
    kinds.add<pickup>(kind::botas_take, gear::botas).sprite(spr_botas_take).depth(2);
    kinds.add<pickup>(kind::bombas_take, gear::bombas).sprite(spr_bombas_take).depth(2);
    kinds.add<pickup>(kind::arco_take, gear::arco).sprite(spr_arco_take).depth(2);
    kinds.add<pausa>(kind::pausa).sprite(spr_pausa_cursor).depth(-100);
}

}  // namespace game
