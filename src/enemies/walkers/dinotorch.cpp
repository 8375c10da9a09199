// The dinotorch: a walking kettle that boils over, through its spout or its lid.

#include "names/sprites/enemies/dinotorch.h"

#include "core/protocols/plain_hazard.h"
#include "enemies/walkers/halting_walker.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

class dinoflames final : public plain_hazard {
public:
    handle<> torch;
    bool otherway = false;  ///< blown to the left

private:
    void create() override {
        frame_speed = 0.5;
        play(snd_flames);
    }

    /// A torch that slept just outside the view would leave its flame burning into it for good.
    void begin_step() override { torch.wake(); }

    void animation_end() override {
        // The opening picture plays once and gives way to the lasting one. The upward and the
        // level flame each have their own pair.
        if (sprite() == spr_dinoflame_start) set_sprite(spr_dinoflame);
        if (sprite() == spr_dinoflame_stleft) set_sprite(spr_dinoflame_left);
    }

    void draw() override { draw_facing_in_place(otherway ? -1 : 1); }
};

class dinotorch final : public halting_walker {
public:
    dinotorch() : halting_walker(first_wait, blow_steps) {}

private:
    static constexpr int first_wait = 200, blow_steps = 100;
    static constexpr int upward_frame = 0, ahead_frame = 1;

    owned<> myflames{this};

    void attack(const tovan& hero) override {
        // The side cannot be 0 here, as halting_walker attacks only when the player is more than
        // 32 pixels away sideways. A player behind its back gets the upward flame.
        const bool ahead = sign(hero.x - x) == direct;
        set_sprite(spr_dinotorch_blow);
        frame = ahead ? ahead_frame : upward_frame;
        frame_speed = 0;

        // The flame is kept so that walk_on() can put it out when the attack time is over.
        myflames =
            ahead ? spawn(kind::dinoflames, direct > 0 ? x + 6 : x - 54, y) : spawn(kind::dinoflames, x - 8, y - 45);
        dinoflames& flame = *myflames->as<dinoflames>();
        // Lets the flame keep its torch awake, so that the timer leading to walk_on() goes on
        // running.
        flame.torch = *this;
        flame.otherway = ahead && direct < 0;
        // Both level flames use this picture; draw() mirrors it by `otherway`.
        if (ahead) flame.set_sprite(spr_dinoflame_stleft);
    }

    void walk_on() override {
        // The base then restores the walking picture and speed and sets the next attack.
        myflames.destroy();
        halting_walker::walk_on();
    }

    void stompedon() override { leave_flattened(spr_dinotorch_sq); }
};

}  // namespace

void add_dinotorch(catalogue& kinds) {
    kinds.add<dinotorch>(kind::dinotorch).sprite(spr_dinotorch).counts_as(kind::deactenemyparent);
    kinds.add<dinoflames>(kind::dinoflames).sprite(spr_dinoflame_start).depth(1);
}

}  // namespace game
