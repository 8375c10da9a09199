/*
 * Holds what the map's pieces share: memory in `worldmap`, where having the key is what counts and
 * not its value, vanishing, crumbling, and entering a room with `tovanstart` set beforehand.
 */
#include "flow/map/worldparent.h"

#include "flow/map/progress.h"

#include "names/sounds.h"
#include "names/sprites/flow/places.h"

namespace game {

bool map_piece::remembered() const { return shared().worldmap.contains(key_of(*this)); }

void map_piece::remember() const { shared().worldmap[key_of(*this)] = 1.0; }

void map_piece::vanish() {
    play(snd_magic);
    become(kind::smoke);
}

void map_piece::vanish_for_good() {
    remember();
    vanish();
}

void worldparent::crumble() {
    frame = 1;
    play(snd_castlebreak);
    puff(spr_castlesmoke, x, y);
}

void worldparent::enter_without_splash(room_id inside) const {
    shared().tovanstart = true;
    here().go_to(inside);
}

}  // namespace game
