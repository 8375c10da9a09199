// The levels on the map, and the locks between them.

#include "flow/map/maptovan.h"
#include "flow/map/progress.h"
#include "flow/menus/letter_case.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/masks.h"
#include "names/sprites/flow/places.h"

namespace game {

namespace {

// What `worldmap` holds for a panel: this, or else a digit for each side.
constexpr std::string_view beaten_mark = "W";

// A numbered level that turns into a flag when beaten. The panelparent decides when: showbeaten
// sets the final picture at once, while playbeaten starts the raising, which animation_end
// finishes.
class levelpanel final : public panelparent {
public:
    // Counts from 1, while the frames of the number sprite count from 0.
    int levelnumb = 1;

private:
    static constexpr int flag_raised = 3;  // the last frame of spr_levelbeat

    void create() override {
        // Set before the parent's create, which may call showbeaten to stop the animation; the
        // other order would set a raised flag moving again.
        frame_speed = map_frame_speed;
        panelparent::create();
    }

    void room_start() override { levelname = upper_case(levelname); }

    void showbeaten() override {
        set_sprite(spr_levelbeat);
        frame = flag_raised;
        frame_speed = 0;
    }

    void playbeaten() override {
        set_sprite(spr_levelbeat);
        frame = 0;
        play(snd_inventory);
    }

    void animation_end() override {
        // The unbeaten picture is animated as well and ends its rounds here, so the flag must wait
        // for `beaten`.
        if (beaten) showbeaten();
    }

    void draw() override {
        draw_self();
        if (!beaten) screen().sprite(spr_levelnumbers, levelnumb - 1, x + 7, y + 7);
    }
};

class levelcastle final : public panelparent {
    void room_start() override { levelname = lower_case(levelname); }
    // The same frame that crumble() ends on, without its sound and smoke.
    void showbeaten() override { frame = 1; }
    void playbeaten() override { crumble(); }
};

template <class Panel>
kind_builder<Panel> add_panel(catalogue& kinds, kind_id panel, sprite_id picture) {
    return kinds.add<Panel>(panel)
        .sprite(picture)
        .counts_as(kind::panelparent)
        .setting("levelname", &Panel::levelname)
        .setting("myroom", &Panel::myroom);
}

}  // namespace

void panelparent::create() {
    // The digits follow the order of `side`: down, up, right, left. So "0110" opens up and right.
    // A missing key, or one that holds a number, reads as "" and leaves the sides closed.
    const auto sides = stored<std::string>(shared().worldmap, key_of(*this), "");
    beaten = sides == beaten_mark;
    for (std::size_t each = 0; each < open.size(); ++each) open[each] = each < sides.size() && sides[each] == '1';
    beaten ? showbeaten() : storepaths();
    takes_checkpoint.set(1);  // by then the token is in its place
}

void panelparent::take_over_checkpoint() {
    // The panel under the token takes the checkpoint out of the shared state, so entering another
    // level starts that one from its own room.
    if (touching(kind::maptovan)) cpoint = std::exchange(shared().checkpoint, no_instance);
}

void panelparent::open_side(side way) {
    open[static_cast<int>(way)] = true;
    storepaths();
}

void panelparent::storepaths() const {
    // Without this, opening a side of a beaten level would write digits over its mark, and it
    // would load as unbeaten.
    if (beaten) return;
    std::string sides;
    for (const bool is_open : open) sides += is_open ? '1' : '0';
    shared().worldmap[key_of(*this)] = sides;
}

void panelparent::enter() {
    if (cpoint == no_instance) return here().go_to(myroom);
    // Given back before the room changes, so that it is in the shared state again for the
    // checkpoint's room.
    shared().checkpoint = cpoint;
    here().go_to(shared().checkpointroom);
}

void panelparent::cleared() {
    // A level cleared again returns here, so the flag or the ruin is played once.
    if (std::exchange(beaten, true)) return;
    shared().worldmap[key_of(*this)] = std::string{beaten_mark};
    playbeaten();
}

void add_panels(catalogue& kinds) {
    // Makes a level count as a place too, so the token finds it by either parent kind.
    kinds.add_parent(kind::panelparent).counts_as(kind::worldparent);
    add_panel<levelpanel>(kinds, kind::levelpanel, spr_levelpanel).setting("levelnumb", &levelpanel::levelnumb);
    add_panel<levelcastle>(kinds, kind::levelcastle, spr_levelcastle);
    kinds.add<lock>(kind::lock).sprite(spr_maplock).counts_as(kind::solid);
    kinds.add(kind::saver).sprite(spr_cellmask).terrain();
}

}  // namespace game
