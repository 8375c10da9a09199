// What comes out of the dinosaur's beak.

#include "core/carrying/carrying.h"
#include "core/items/powerupparent.h"
#include "core/mounts/dinosaur.h"
#include "core/protocols/throwable_brick.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/mount_items.h"
#include "names/sprites/core/runner.h"

namespace game {

namespace {

/// The tongue only knocks these into their shells.
constexpr std::array too_hard_to_swallow{
    kind::murbish,        kind::turvel,           kind::turvel_red,    kind::turvel_hyper, kind::paraturvel,
    kind::paraturvel_red, kind::paraturvel_hyper, kind::jumpingturvel, kind::kesmobeetle,  kind::brindok,
    kind::kesmo_ceiling,  kind::brindok_ceiling,  kind::treskel,       kind::mechaturvel,  kind::fuzlet,
};

/// Its position is that of its tip.
class tongue final : public actor {
    // Undisturbed, the tip takes 12 steps to reach 24, rests for the one step that turns it, and
    // takes 12 steps back.
    static constexpr int pace = 2;  // pixels per step
    /// It is drawn in four pieces: one at the beak, two behind the tip, and the tip. These are how far out from the
    /// beak the last three go, in pixels. All go out and come back at one pace, so the nearer ones are back first.
    static constexpr std::array<int, 3> full_reach{8, 16, 24};

    struct morsel {
        sprite_id picture;
        double frame = 0;
        double middle = 8;  // from the picture's origin
    };

    std::array<int, 3> reach{};  // the last is the tip's
    bool retracting = false;
    // Filled by the first catch. Every catch method gives up while it holds a value, so one lick
    // brings back one thing, but an empty tongue can still catch on its way in.
    std::optional<morsel> food;
    // Kept apart from the food because it does not go into the mouth: `deliver` spawns a new one
    // of this kind at the dinosaur.
    kind_id powerup;

    touch meets_item{this, kind::holdparent, &tongue::catch_item};
    touch meets_enemy{this, kind::enemyparent, &tongue::catch_enemy};
    touch meets_powerup{this, kind::powerupparent, &tongue::catch_powerup};
    touch meets_brick{this, kind::bluebrick, &tongue::catch_brick};

    void create() override { hold_out(); }

    // Without a dinosaur or a rider the lick is called off before anything moves, and a powerup
    // already caught is not handed over.
    void end_step() override {
        dinosaur* owner = first(ridden_dinosaur);
        if (!owner || !player()) {
            if (owner) owner->end_lick();
            return destroy();
        }
        // The tip is at 0 at the start too, so without the test of `retracting` the lick would end
        // before it began.
        if (retracting && tip() == 0) return deliver(*owner);

        if (!retracting && tip() == full_reach.back()) {
            retracting = true;
        } else {
            for (std::size_t each = 0; each < reach.size(); ++each) {
                reach[each] =
                    retracting ? std::max(reach[each] - pace, 0) : std::min(reach[each] + pace, full_reach[each]);
            }
        }
        hold_out();
    }

    int tip() const { return reach.back(); }

    // Facing right with the tip at 24, it lies 41 pixels right of the dinosaur's x (-3 + 44);
    // facing left, 47 pixels left of it.
    void hold_out() {
        const dinosaur* owner = first(ridden_dinosaur);
        const tovan* hero = player();
        if (owner && hero) move_to(std::round(owner->x - 3 + (20 + tip()) * hero->direct), std::round(owner->y + 20));
    }

    void deliver(dinosaur& owner) {
        owner.close_beak();
        if (powerup) {
            spawn(powerup, owner.x, owner.y + 16);
        } else if (food && !owner.inmouth()) {
            play(snd_eat);
        }
        destroy();
    }

    // Common end of every catch: what to draw goes into `food`, the tongue turns back, and then
    // the prey is destroyed. Without `for_the_mouth` the mouth is left as it is, and `deliver`
    // plays the eating sound if it is empty.
    void seize(instance& prey, morsel shown, kind_id for_the_mouth = {}) {
        food = shown;
        retracting = true;
        if (dinosaur* owner = first(ridden_dinosaur); owner && for_the_mouth) {
            owner->fill_mouth(for_the_mouth, shown.picture);
        }
        prey.destroy();
    }

    void catch_item(holdparent& item) {
        if (food || item.is(kind::spring_timed) || item.is(kind::spring_blue)) return;
        seize(item, {item.sprite()}, item.own_kind());
    }

    // Armour of `heavy` or more is ignored altogether. The kinds in `too_hard_to_swallow` are
    // bumped but leave `food` empty, so the tongue goes on its way and can still catch something
    // else.
    void catch_enemy(enemy& prey) {
        if (food || prey.hardness >= armour::heavy) return;
        if (std::ranges::count(too_hard_to_swallow, prey.own_kind())) return prey.bumped();

        const sprite_id picture = prey.is(kind::shoetrundel) ? spr_zevrinshoe : prey.sprite();
        const kind_id aftertaste = talent_of(shared()) == talent::fire ? kind::dunmofire : kind_id{};
        // The last value keeps a wide enemy centred on the tip: with x at 100 and the middle of
        // its box at 112 it is 12. A shell stays a shell in the mouth even under the fire talent.
        seize(prey, {picture, prey.frame, prey.bounds().centre_x() - prey.x},
              prey.is(kind::shell) ? kind::shell : aftertaste);
    }

    void catch_powerup(powerupparent& item) {
        if (food) return;
        powerup = item.own_kind();
        seize(item, {item.sprite()});
    }

    void catch_brick(instance& brick) {
        const auto* loose = brick.as<throwable_brick>();
        if (!food && loose) seize(brick, {loose->throwsprite}, kind::thrownbrick);
    }

    void draw() override {
        const tovan* hero = player();
        if (!hero) return;
        const int direct = hero->direct;
        if (food) screen().sprite(food->picture, food->frame, x + 3 + 3 * direct - food->middle, y - 4);

        const look facing{.xscale = 1.0 * direct};
        const double tip_x = x + 3 - 3 * direct;
        // With the tip at 24 and facing right, these pieces are drawn 24, 16 and 8 pixels behind
        // it.
        for (const int out : {0, reach[0], reach[1]}) {
            screen().sprite(sprite(), 1, tip_x - (tip() - out) * direct, y, facing);
        }
        screen().sprite(sprite(), 0, tip_x, y, facing);
    }
};

/// One flame of the red dinosaur's breath. Nothing stops it.
class dunmofire final : public actor {
    score_chain chain;
    touch meets_enemy{this, kind::enemyparent, &dunmofire::burn};

    void create() override { frame_speed = 0.3; }
    void step() override {
        if (hspeed < 0) xscale = -1;
        if (outside_view()) destroy();
    }
    void burn(enemy& victim) { chain.kill(victim); }
};

}  // namespace

void add_tongue(catalogue& kinds) {
    kinds.add<tongue>(kind::tongue).sprite(spr_tongue).depth(figure::usual_depth + 1);
    kinds.add<dunmofire>(kind::dunmofire).sprite(spr_dunmofire).depth(actor::puff_depth);
}

}  // namespace game
