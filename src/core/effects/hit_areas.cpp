// Brief areas that bump blocks and hit enemies, each scoring in a chain of its own.

#include "core/effects/hit_areas.h"

#include "core/effects/one_shot.h"
#include "core/protocols/enemy.h"
#include "core/protocols/plain_hazard.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/effects.h"

namespace game {

namespace {

/// The knock of a shell, a tail or a fist.
class blockbumper final : public actor {
public:
    timer ends{this, &blockbumper::destroy};

private:
    static constexpr int life_steps = 2;

    score_chain chain;
    touch meets_block{this, kind::blockparent, &blockbumper::hit_block};
    touch meets_enemy{this, kind::enemyparent, &blockbumper::hit_enemy};

    void create() override { ends.set(life_steps); }
    void hit_block(bumpable& block) { bump_block(block); }
    void hit_enemy(enemy& victim) {
        if (!victim.vulnerable()) return;
        chain.musicalscale(victim);
        victim.bumped();
    }
};

class explosion final : public plain_hazard {
    static constexpr int life_steps = 30;

    score_chain chain;
    timer ends{this, &explosion::destroy};
    touch meets_block{this, kind::blockparent, &explosion::hit_block};
    touch meets_enemy{this, kind::enemyparent, &explosion::hit_enemy};

    void create() override {
        frame_speed = 0.3;
        ends.set(life_steps);
        if (!outside_view()) play(snd_explode);
    }
    void hit_block(bumpable& block) { bump_block(block); }
    void hit_enemy(enemy& victim) { chain.kill(victim); }
};

/// Kills enemies for as long as its animation runs, and harms nothing else.
class shock_wave : public one_shot {
public:
    shock_wave() : one_shot(0.5) {}

private:
    score_chain chain;
    touch meets_enemy{this, kind::enemyparent, &shock_wave::hit_enemy};

    void hit_enemy(enemy& victim) { chain.kill(victim); }
};

/// Runs along the ground from a heavy landing.
class stomp final : public shock_wave {
    void create() override {
        spawn(kind::smoke, x - 16, y).hspeed = -1;
        spawn(kind::smoke, x, y).hspeed = 1;
        play(snd_stomp2);
    }
};

/// Made at the view's corner, it covers all of the view.
class vombelkiller final : public shock_wave {
    void create() override {
        xscale = view().width / sprite_width();
        yscale = view().height / sprite_height();
    }
};

}  // namespace

void bump_block(bumpable& block) {
    if (!block.idle()) return;
    block.play(snd_bump);
    block.bump();
}

void knock_on_wall(const actor& slider, double hspeed) {
    if (!slider.outside_view()) slider.play(snd_bump);
    slider.spawn(kind::blockbumper, slider.x + hspeed, slider.y);
    slider.puff(spr_shellbump, slider.x + hspeed + 8 + 8 * sign(hspeed), slider.y + 8);
}

instance& spawn_lasting_bumper(const actor& maker, double at_x, double at_y) {
    blockbumper& bumper = maker.spawn(kind_of<blockbumper>{kind::blockbumper}, at_x, at_y);
    bumper.ends.stop();
    return bumper;
}

void add_hit_areas(catalogue& kinds) {
    constexpr int flash_depth = -30;
    kinds.add<blockbumper>(kind::blockbumper).sprite(spr_blockbumper).invisible();
    kinds.add<explosion>(kind::explosion).sprite(spr_explosion).depth(actor::puff_depth);
    kinds.add<stomp>(kind::stomp).sprite(spr_stomp).depth(actor::puff_depth);
    kinds.add<vombelkiller>(kind::vombelkiller).sprite(spr_vombelkiller).depth(flash_depth);
}

}  // namespace game
