// What the player carries over his head after a pull, and what each does when he throws it.

#include "level/pullables/carryables.h"

#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/enemies/shells.h"
#include "names/sprites/level/pullables.h"

namespace game {

namespace {

constexpr int cell = 16;  // pixels

/// Carried upside down: its y is its lower edge.
template <class Base>
class upturned : public Base {
public:
    void create() override { this->yscale = -1; }
};

class drevinshellup final : public upturned<carryparent> {
    static constexpr double sliding_speed = 3;  // pixels per step

    void thrown(tovan& thrower) override {
        instance& shell = spawn(kind::shell, x, y - cell);
        shell.set_sprite(spr_drevinshell);
        shell.hspeed = sliding_speed * thrower.direct;
        shell.frame_speed = usual_pace;
        shell.as<launchable>()->launched();
        destroy();
    }
};

/// A gong whose boom clears the view of enemies.
class vombel final : public upturned<explosive_load> {
public:
    vombel() { frame_speed = usual_pace; }

private:
    void blast() override {
        play(snd_grodlem);
        spawn(kind::vombelkiller, view().x, view().y);
        puff(spr_vombelsquish, x, y - cell);
        destroy();
    }
};

/// A bale that is a block again wherever it lands.
class mblockup final : public upturned<landing_load> {
    void thrown(tovan& thrower) override {
        // It is wider than the player, so it may be sticking into the wall that he stands at.
        const instance* wall = touching(kind::solid);
        if (wall && !meets(spot(left() + cell / 2, top()), kind::solid)) {
            x = wall->x > x ? wall->left() - cell : wall->right() + 1;
        }
        carryparent::thrown(thrower);
    }

    void strike_wall() override { hspeed = 0; }

    void strike_floor() override {
        if (touching(kind::tovan)) return;
        spawn(kind::mblock, pixel(x), std::round(y - cell));
        destroy();
    }
};

template <class Class>
void add_carried(catalogue& kinds, kind_id kind, sprite_id picture) {
    constexpr int in_hand = -4;
    kinds.add<Class>(kind).sprite(picture).depth(in_hand).counts_as(kind::carryparent);
}

}  // namespace

void landing_load::step() {
    if (held) return;
    const bool struck = wallturn();
    gravitystep();
    if (struck && !destroyed()) strike_wall();
    if (standing() && !destroyed()) strike_floor();
}

void explosive_load::hit_enemy(enemy& victim) {
    if (!held && victim.vulnerable()) blast();
}

void grassbomb::create() { fuse_lights.set(unlit_steps); }

void grassbomb::light_fuse() {
    frame_speed = 0.3;
    fuse_ends.set(burning_steps);
}

void grassbomb::burn_down() {
    spawn(kind::explosion, x - 8, y);
    destroy();
}

void grassbomb::blast() { become(kind::explosion); }

void add_carryables(catalogue& kinds) {
    add_carried<carryparent>(kinds, kind::vegetable_large, spr_vegetable_large);
    add_carried<grassbomb>(kinds, kind::grassbomb, spr_grassbomb);
    add_carried<drevinshellup>(kinds, kind::drevinshellup, spr_drevinshell);
    add_carried<vombel>(kinds, kind::vombel, spr_vombelblock);
    add_carried<mblockup>(kinds, kind::mblockup, spr_mblockup);
}

}  // namespace game
