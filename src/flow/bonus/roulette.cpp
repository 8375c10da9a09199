/*
 * Runs a slot machine whose pictures move on by a timer while presses of the jump key stop them
 * one by one. The count of presses is shared by both sides: it tells turn() which reels still move
 * and read_input() when the result is due. The third press settles the game, and a second timer
 * then leads back to the map.
 */
#include "names/sprites/flow/roulette.h"

#include "core/game/returntomap.h"
#include "flow/bonus/parlour_game.h"
#include "flow/kinds.h"
#include "platform/engine/catalogue.h"

namespace game {

namespace {

/// Three reels, each a slice of a picture, stopped from the top down.
class roulettemanager final : public parlour_game {
    static constexpr int reels = 3, pictures = 4;
    static constexpr int turn_steps = 10, result_steps = 60;
    static constexpr int presses_heard = reels + 1;  // one after the last reel still rings, and does nothing else

    int presses = 0;
    std::array<int, reels> roulette{0, 1, 2};
    timer turns{this, &roulettemanager::turn};
    timer ends{this, &roulettemanager::end};

    void create() override {
        parlour_game::create();
        turns.set(turn_steps);
    }

    void turn() {
        // Returns without setting the timer again, which ends the turning for good.
        if (presses >= reels) return;
        // Each moving reel takes the picture of the one below: 0, 1, 2 becomes 1, 2, 3. After one
        // press the first stays, and the next turn gives 1, 3, 0.
        for (int reel = presses; reel < reels - 1; ++reel) roulette[reel] = roulette[reel + 1];
        roulette.back() = (roulette.back() + 1) % pictures;
        play(snd_move);
        turns.set(turn_steps);
    }

    void read_input() override {
        if (!key_pressed(keys::jump) || presses == presses_heard) return;
        play(snd_correct);
        // Only the press that stops the last reel goes on to the result, so it is judged once.
        if (++presses != reels) return;
        std::ranges::count(roulette, roulette[0]) == reels ? win_life() : play(snd_wrong);
        ends.set(result_steps);
    }

    void end() {
        shared().clear = room_result::cleared;
        returntomap(*this);
    }

    void draw() override {
        screen().sprite(spr_roulette1, roulette[0], 144, 36);
        screen().sprite(spr_roulette2, roulette[1], 144, 84);
        screen().sprite(spr_roulette3, roulette[2], 144, 148);
    }
};

}  // namespace

void add_roulette(catalogue& kinds) { kinds.add<roulettemanager>(kind::roulettemanager); }

}  // namespace game
