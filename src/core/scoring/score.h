#pragma once

#include "core/actor.h"

namespace game {

/// The first eight are also the steps of a chain.
enum class award { score100, score200, score400, score800, score1000, score2000, score4000, oneup, threeup };

/// Gives the points or lives, and shows them in a `score` popup.
void give(const actor& giver, award what, double at_x, double at_y);

/// Successive hits by one attacker, each worth more than the last.
struct score_chain {
    int hitpoint = 0;

    void musicalscale(const actor& victim, bool playsound = true);
    /// Scores and kills an enemy that is vulnerable; true if it was.
    bool kill(enemy& victim);
};

}  // namespace game
