// The places on the map that lead to bonus rooms and stay where they are.

#include "names/sprites/flow/places.h"

#include "flow/map/maptovan.h"
#include "flow/map/progress.h"
#include "platform/engine/catalogue.h"

#include "names/rooms.h"

namespace game {

namespace {

/// Can be visited any number of times.
class mushhouse final : public worldparent {
public:
    // Copied whole into the shared prize on entering, with no_prize in entries that were not set.
    std::array<int, 3> powerup{no_prize, no_prize, no_prize};

private:
    void create() override {
        levelname = "mushroom house";
        frame_speed = map_frame_speed;
    }

    void enter() override {
        shared().prize = powerup;
        enter_without_splash(rm_mushroomhouse);
    }

    void cleared() override { remember(); }
};

// Can be won once: clearing it stores its key and turns it into smoke, and at the next visit
// create() finds the key and removes it.
class roulettelevel final : public worldparent {
    void create() override {
        levelname = "roulette minigame";
        frame_speed = map_frame_speed;
        if (remembered()) destroy();
    }

    void enter() override { here().go_to(rm_roulette); }
    void cleared() override { vanish_for_good(); }
};

/// One end of a pipe. It is remembered only while the player is inside, having gone in here.
class mappipe final : public worldparent {
public:
    // Tells the two ends apart. It is put in the shared state on entering and compared on the way
    // back.
    int pipetype = 0;
    double destx = 0, desty = 0;

private:
    timer lets_out{this, &mappipe::let_token_out};

    void create() override {
        levelname = "warp pipe";
        // erase returns how many keys went, so this is true just for the end he went in by, and
        // the key is used up. The step's delay lets the token take his stored place first.
        if (shared().worldmap.erase(key_of(*this))) lets_out.set(1);
    }

    void let_token_out() {
        maptovan* token = first(kind::maptovan);
        if (!token) return;
        // If he went in at type 0 and the shared type is now 1, he came out at the other end and
        // is moved to the destination. An unchanged type leaves him here.
        if (pipetype != shared().pipetype) token->move_to(destx, desty);
        // A death must lead him back to the end where he came out.
        token->return_point = token->position();
    }

    void enter() override {
        shared().pipetype = pipetype;
        // The key marks this end for create() to find on his return, so it is stored before the
        // room changes.
        remember();
        enter_without_splash(rm_mappipearea);
    }
};

// What sets one switch palace apart from another; the rest is shared in `palace`.
struct palace_colour {
    kind_id kind;
    sprite_id picture;
    const char* name;
    room_id room;
};

constexpr auto palace_colours = std::to_array<palace_colour>({
    {kind::palace_red, spr_palace_red, "red switch palace", rm_switchpalace_red},
    {kind::palace_blue, spr_palace_blue, "blue switch palace", rm_switchpalace_blue},
    {kind::palace_yellow, spr_palace_yellow, "yellow switch palace", rm_switchpalace_yellow},
    {kind::palace_green, spr_palace_green, "green switch palace", rm_switchpalace_green},
});

class palace final : public worldparent {
public:
    // Takes the room and the name from its row, which add_places hands to the catalogue with the
    // kind.
    explicit palace(const palace_colour& row) : inside(row.room) { levelname = row.name; }

private:
    room_id inside;

    // The bool serves as the frame: 0 for a whole palace, 1 for the ruin that crumble() leaves.
    void create() override { frame = remembered(); }
    void enter() override { here().go_to(inside); }

    void cleared() override {
        // A palace in ruins can still be entered, but clearing it again must not replay the
        // collapse.
        if (remembered()) return;
        crumble();
        remember();
    }
};

// Not a map_piece, so it keeps nothing in `worldmap`.
class mapcoin final : public actor {
    void create() override { frame_speed = map_frame_speed; }
};

}  // namespace

void add_places(catalogue& kinds) {
    kinds.add_parent(kind::worldparent);
    kinds.add<mushhouse>(kind::mushhouse)
        .sprite(spr_mushhouse)
        .counts_as(kind::worldparent)
        .setting("powerup", &mushhouse::powerup);
    kinds.add<roulettelevel>(kind::roulettelevel).sprite(spr_roulettelevel).counts_as(kind::worldparent);
    kinds.add<mappipe>(kind::mappipe)
        .sprite(spr_mappipe)
        .counts_as(kind::worldparent)
        .setting("pipetype", &mappipe::pipetype)
        .setting("destx", &mappipe::destx)
        .setting("desty", &mappipe::desty);
    // One class serves the four kinds, so a new colour needs a row in the table and not a class.
    for (const palace_colour& row : palace_colours) {
        kinds.add<palace>(row.kind, row).sprite(row.picture).counts_as(kind::worldparent);
    }
    kinds.add<mapcoin>(kind::mapcoin).sprite(spr_mapcoin).depth(1);
}

}  // namespace game
