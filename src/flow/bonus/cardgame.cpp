// The memory game. Its matched cards stay face up from one visit to the next.

#include "core/game/returntomap.h"
#include "flow/bonus/parlour_game.h"
#include "flow/kinds.h"
#include "flow/map/progress.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/flow/bonus.h"

namespace game {

class card final : public actor {
public:
    int mycard = 0;

    bool face_up() const { return sprite() == spr_cardgame_cards; }
    // Starting the animation is enough: when it ends, animation_end() shows the face and tells the
    // cursor.
    void turn_over() { frame_speed = 0.3; }
    void turn_back() { turns_back.set(steps_per_frame_back); }

private:
    static constexpr int last_flip_frame = 5, steps_per_frame_back = 7;

    timer turns_back{this, &card::turn_back_a_frame};

    void room_start() override {
        if (shared().cardgame.contains(key_of(*this))) show_face();
    }

    void animation_end() override;

    void show_face() {
        set_sprite(spr_cardgame_cards);
        frame = mycard;
        // Stops the animation, which would otherwise run on through the faces of the other cards.
        frame_speed = 0;
    }

    void turn_back_a_frame() {
        // The first call finds the face up and jumps to flip frame 5; later calls count down to 0.
        // This has to be read before the sprite changes, as face_up() looks at the sprite.
        frame = face_up() ? last_flip_frame : frame - 1;
        set_sprite(spr_cardgame_flip);
        // Sets the timer again until frame 0. That makes six calls 7 steps apart, 42 steps in all,
        // which fits within the cursor's turning_back_steps of 50.
        if (frame > 0) turn_back();
    }
};

/// The cursor, which also keeps the score.
class cardmanager final : public parlour_game {
public:
    // Called by a card once its face shows. An empty lastcard means this is the first of a pair,
    // so the cursor is freed after a short pause; otherwise the two are compared.
    void see_face(card& turned) {
        if (lastcard) {
            second_card = turned;
            compares.set(steps_before_comparing);
        } else {
            lastcard = turned;
            goes_on.set(pause_steps);
        }
    }

private:
    static constexpr box table{72, 44, 312, 172};  // the middles of the corner cards
    // The table is 240 by 128 pixels between the corner cards, so these steps give 6 columns and 3
    // rows: the 18 of card_count.
    static constexpr extent spacing{48, 64};
    static constexpr int card_count = 18, allowed_mistakes = 2, lucky_card = 5;
    static constexpr int pause_steps = 10, steps_before_comparing = 20, turning_back_steps = 50;

    int matched = 0, wrong = 0;
    // Blocks moving and picking from the moment a card is picked until go_on(), and for good once
    // the game is over.
    bool busy = false;
    handle<card> lastcard, second_card;  // the first and the second of a pair
    timer compares{this, &cardmanager::compare};
    timer goes_on{this, &cardmanager::go_on};
    touch meets_card{this, kind::card, &cardmanager::pick};

    void create() override {
        parlour_game::create();
        frame_speed = 0.08;
        // The count of earlier visits is taken up again, while mistakes start from 0 on each
        // visit.
        matched = pixel(stored(shared().cardgame, "COUNT", 0.0));
        store_count();
    }

    void step() override {
        if (busy) return;
        // The edge is tested before moving, and moves are whole spacings, so the cursor stays on
        // the middles of the cards.
        if (key_pressed(keys::up) && y > table.top) move(0, -spacing.height);
        if (key_pressed(keys::down) && y < table.bottom) move(0, spacing.height);
        if (key_pressed(keys::left) && x > table.left) move(-spacing.width, 0);
        if (key_pressed(keys::right) && x < table.right) move(spacing.width, 0);
    }

    void move(int dx, int dy) {
        move_to(x + dx, y + dy);
        play(snd_move);
    }

    void pick(card& under) {
        // The touch alone is not a choice: the jump key must be pressed too. Cards already matched
        // are face up and so are refused.
        if (busy || under.face_up() || !key_pressed(keys::jump)) return;
        busy = true;
        play(snd_correct);
        under.turn_over();
    }

    void compare() {
        if (lastcard->mycard == second_card->mycard) {
            lastcard->mycard == lucky_card ? win_life() : play(snd_correct);
            // Counts cards, not pairs, to be compared with card_count.
            matched += 2;
            goes_on.set(pause_steps);
        } else {
            play(snd_wrong);
            ++wrong;
            lastcard->turn_back();
            second_card->turn_back();
            goes_on.set(turning_back_steps);
        }
        // Must come after the last use of lastcard above. Left filled, it would make the next card
        // count as a second one.
        lastcard = {};
    }

    void go_on() {
        busy = wrong == allowed_mistakes || matched >= card_count;
        if (busy) returntomap(*this);
    }

    void room_end() override {
        parlour_game::room_end();
        // A finished table is forgotten, its count included, so the next visit starts with all
        // cards face down.
        if (matched >= card_count) return shared().cardgame.clear();
        store_count();
        for (const card& each : all(kind::card)) {
            // Cards of a wrong pair have left their face by now, since the room outlasts their
            // turning back, so they are not stored.
            if (each.face_up()) shared().cardgame[key_of(each)] = 1.0;
        }
    }

    void store_count() const { shared().cardgame["COUNT"] = static_cast<double>(matched); }
};

void card::animation_end() {
    show_face();
    if (cardmanager* cursor = first(kind::cardmanager)) cursor->see_face(*this);
}

void add_cardgame(catalogue& kinds) {
    kinds.add<card>(kind::card).sprite(spr_cardgame_flip).setting("mycard", &card::mycard);
    kinds.add<cardmanager>(kind::cardmanager).sprite(spr_cardgame_cursor).depth(-1);
}

}  // namespace game
