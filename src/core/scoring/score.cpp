/*
 * Turns awards into points, lives, sounds and a floating popup. A chain counts its hits, and each
 * count selects the next row of one table, which `give` then pays out.
 */
#include "core/scoring/score.h"

#include "core/protocols/enemy.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/score.h"

namespace game {

namespace {

struct award_row {
    sprite_id picture;
    int points;
    sound_id chain_sound;
    int lives = 0;
    sound_id fanfare = {};
};

// Indexed by `award`, so the rows must keep the order of that enum.
constexpr std::array<award_row, 9> awards{{
    {spr_100pts, 100, snd_kick},
    {spr_200pts, 200, snd_kick2},
    {spr_400pts, 400, snd_kick3},
    {spr_800pts, 800, snd_kick4},
    {spr_1000pts, 1000, snd_kick5},
    {spr_2000pts, 2000, snd_kick6},
    {spr_4000pts, 4000, snd_kick7},
    {spr_1uppts, 0, snd_kick7, 1, snd_1up},
    {spr_3uppts, 0, {}, 3, snd_3up},
}};

const award_row& row_of(award what) { return awards[static_cast<std::size_t>(what)]; }

/// Floats up, slows down and is gone.
class popup final : public actor {
    void create() override {
        vspeed = -3;
        friction = 0.05;
    }
    void step() override {
        if (vspeed == 0) destroy();
    }
};

}  // namespace

void give(const actor& giver, award what, double at_x, double at_y) {
    const award_row& given = row_of(what);
    giver.spawn(kind::score, at_x, at_y).set_sprite(given.picture);
    giver.shared().score += given.points;
    giver.shared().lives += given.lives;
    // An empty sound id marks the rows without a fanfare.
    if (given.fanfare) {
        giver.play(given.fanfare);
        giver.play(snd_lucky);
    }
}

void score_chain::musicalscale(const actor& victim, bool playsound) {
    // The first hit gives 100, the seventh 4000, the eighth and all later ones a life. The chain
    // never reaches `threeup`.
    const award what = std::min(static_cast<award>(hitpoint++), award::oneup);
    if (playsound) victim.play(row_of(what).chain_sound);
    give(victim, what, std::round(victim.bounds().centre_x() - 8), std::round(victim.y));
}

bool score_chain::kill(enemy& victim) {
    // A resistant enemy neither scores nor advances the chain.
    if (!victim.vulnerable()) return false;
    // Scored before `killed`, while the victim's position and bounds are still what they were when
    // hit.
    musicalscale(victim);
    victim.killed();
    return true;
}

void add_score(catalogue& kinds) { kinds.add<popup>(kind::score).sprite(spr_100pts).depth(-10); }

}  // namespace game
