// The mask that guards a key: it chases whoever takes the key, and puts it back where it lay.

#include "core/carrying/carrying.h"
#include "core/level/levelmanager.h"
#include "core/mounts/ridden_mount.h"
#include "core/physics/nearest.h"
#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/ghosts.h"

namespace game {

namespace {

// Typed as holdparent, so that what nearest_of and spawn give back fits `mykey` and its `held` can
// be read without a cast.
constexpr kind_of<holdparent> a_key{kind::key};

class mirrask final : public enemyparent {
    static constexpr double chase_speed = 1;    // pixels per step
    // At one pixel per step this makes a turning circle of about 7 pixels radius, and a full
    // about-face takes 23 steps.
    static constexpr double sharpest_turn = 8;  // degrees per step

    enum class quarry { none, key, dinosaur };
    quarry chasemode = quarry::none;
    // Empty once the key is gone, as when a dinosaur has it in its mouth, so it is tested before
    // it is followed.
    handle<holdparent> mykey;
    point home;  // of the key

    void create() override {
        hardness = armour::intangible;
        stomp = landing::no_contact;
        frame_speed = walking_pace;
        mykey = nearest_of(*this, a_key, position());
        // Without a key there is no `home`, which return_key depends on.
        if (!mykey) return destroy();
        home = mykey->position();
    }

    void step() override {
        switch (chasemode) {
            case quarry::none: return keep_watch();
            case quarry::key: return chase_key();
            case quarry::dinosaur: return chase_dinosaur();
        }
    }

    // A key that lies free is left alone. With the key gone and no dinosaur holding it, a tongue
    // still out means waiting; otherwise a new key is laid at `home`.
    void keep_watch() {
        if (mykey) {
            if (mykey->held) appear(quarry::key, *mykey);
        } else if (const instance* thief = dinosaur_with_key()) {
            appear(quarry::dinosaur, *thief);
        } else if (!exists(kind::tongue)) {
            return_key();
        }
    }

    // Reaching the key with the point 8 pixels in from its own corner ends the chase, held or not.
    // If the key is gone while a tongue is out, no branch runs and it flies on as it was heading.
    void chase_key() {
        if (mykey && !mykey->overlaps(spot(x + 8, y + 8))) {
            steer_to(*mykey);
        } else if (!mykey && dinosaur_with_key()) {
            // Not appear(), which would puff smoke again and turn it at once.
            chasemode = quarry::dinosaur;
        } else if (mykey || !exists(kind::tongue)) {
            return_key();
            vanish();
        }
    }

    void chase_dinosaur() {
        if (const instance* thief = dinosaur_with_key()) return steer_to(*thief);
        // The dinosaur has let go, so any key now is another instance, sought around the manager
        // and not around the mask. If none is found, chase_key deals with the empty handle a step
        // later.
        mykey = nearest_of(*this, a_key, manager() ? manager()->position() : position());
        chasemode = quarry::key;
    }

    void appear(quarry hunted, const instance& target) {
        chasemode = hunted;
        visible = true;
        stomp = landing::unstompable;
        set_motion(chase_speed, direction_to(position(), target.position()));
        spawn(kind::smoke, x, y);
    }

    void vanish() {
        chasemode = quarry::none;
        visible = false;
        stomp = landing::no_contact;
        set_speed(0);
        // Before move_to, so that the smoke stays where it was last seen.
        spawn(kind::smoke, x, y);
        move_to(xstart, ystart);
    }

    void steer_to(const instance& target) {
        turn_towards_direction(direction_to(position(), target.position()), sharpest_turn);
    }

    void return_key() {
        // First, while the handle still refers to the old key; otherwise there could be two.
        mykey.destroy();
        mykey = spawn(a_key, home.x, home.y);
    }

    const instance* dinosaur_with_key() const {
        const mount_base* runner = first(kind::dunmo);
        return runner && runner->inmouth() == kind::key ? runner : nullptr;
    }
};

}  // namespace

void add_mirrask(catalogue& kinds) {
    kinds.add<mirrask>(kind::mirrask).sprite(spr_mirrask).invisible().counts_as(kind::enemyparent);
}

}  // namespace game
