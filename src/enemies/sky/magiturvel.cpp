// The moth conjurer, who appears out of thin air, casts one spell and fades again.

#include "core/protocols/plain_hazard.h"
#include "enemies/habits/homing.h"
#include "enemies/habits/placement.h"
#include "enemies/habits/player_range.h"

#include "names/sounds.h"
#include "names/sprites/enemies/sky.h"

namespace game {

namespace {

/// Calls the conjurer into the right and the left half of the view by turns.
class magiturvel final : public actor, public player_range {
public:
    int side = 1;  ///< the half of the view that he appears in next

private:
    static constexpr int first_wait = 200, steps_between = 400;

    timer due{this, &magiturvel::summon};

    void create() override {
        span_the_room(*this);
        due.set(first_wait);
    }

    void summon() {
        if (in_range(player())) {
            // With side at 1 the sum starts at 192 and with side at -1 it starts at 8; the random
            // part adds less than 88. He therefore lands somewhere in 192 to 280 or in 8 to 96,
            // measured from the view's left edge.
            const double across = 100 + 92 * side + random().below(88);
            spawn(kind::magiturvel2, view().x + across, view().y + random().below(208));
        }
        // Flipping the side and setting the timer happen out of range too, so the beat of 400
        // steps carries on while no one is called.
        side = -side;
        due.set(steps_between);
    }
};

// Two chains of timers start together in create. One brightens him through five stages, done long
// before the 60 waiting steps are up; the other raises the wand, casts, and then starts the fading
// out that ends in destroy.
class magiturvel2 final : public facing_enemy {
    static constexpr int fade_stages = 5, steps_per_stage = 5;
    static constexpr int waiting_steps = 60, raising_steps = 5, lingering_steps = 25;
    static constexpr int waiting_frame = 0, casting_frame = 1;

    int stage = 0;
    timer wait_ends{this, &magiturvel2::raise_wand};
    timer wand_raised{this, &magiturvel2::cast};
    timer brightens{this, &magiturvel2::fade_in};
    timer dims{this, &magiturvel2::fade_out};

    void create() override {
        show_faintly(0);
        move_to(nearest_cell(x) + 8, nearest_cell(y));
        brightens.set(2);
        wait_ends.set(waiting_steps);
    }

    void step() override {
        // He turns with the player only while waiting. Once raise_wand changes the frame, he keeps
        // the side he last faced.
        if (frame_index() == waiting_frame) face_player(*this);
        if (outside_view()) destroy();
    }

    void show_faintly(int new_stage) {
        stage = new_stage;
        // The 1.0 forces a floating-point division: stage 2 of 5 gives 0.4, where whole numbers
        // would give 0.
        alpha = 1.0 * stage / fade_stages;
        hardness = armour::intangible;
        stomp = landing::no_contact;
    }

    void fade_in() {
        if (stage < fade_stages) {
            show_faintly(stage + 1);
            brightens.set(steps_per_stage);
        } else {
            // Reached on the call after the one that set stage 5, so he can be touched only after
            // a further five steps at full strength. The timer is not set again, which ends this
            // chain.
            hardness = armour::shotproof;
            stomp = landing::unstompable;
        }
    }

    void raise_wand() {
        frame = casting_frame;
        wand_raised.set(raising_steps);
    }

    void cast() {
        spawn(kind::magic, x - 8, y + 16);
        play(snd_magic);
        dims.set(lingering_steps);
    }

    void fade_out() {
        // Stage 0 is held for five steps before he goes. The first call here, at stage 5, already
        // makes him intangible again through show_faintly.
        if (stage == 0) return destroy();
        show_faintly(stage - 1);
        dims.set(steps_per_stage);
    }
};

class magic final : public passing_hazard {
    static constexpr double flight_speed = 1;  // pixels per step

    void create() override {
        if (!player()) return destroy();
        // The aim is taken once, at creation, so the spell flies straight on even if the player
        // moves away.
        set_motion(flight_speed, direction_to(position(), player()->position()));
        frame_speed = 0.3;
    }
};

}  // namespace

void add_magiturvel(catalogue& kinds) {
    with_range(kinds.add<magiturvel>(kind::magiturvel).invisible().setting("ready", &magiturvel::side));
    kinds.add<magiturvel2>(kind::magiturvel2).sprite(spr_magiturvel).counts_as(kind::enemyparent);
    kinds.add<magic>(kind::magic).sprite(spr_magic).depth(-2);
}

}  // namespace game
