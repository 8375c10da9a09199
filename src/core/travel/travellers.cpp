// Those who stand in for the player when he jumps or climbs into a room, flies out of one, or goes through a door.

#include "core/travel/travellers.h"

#include "platform/engine/catalogue.h"

#include "names/sprites/core/travel.h"

namespace game {

void journey::show_still(pose wanted, int at_frame) {
    show(wanted);
    frame = at_frame;
    frame_speed = 0;
}

void journey::draw_item(double centre_x, double bottom_y) const {
    if (holding == hands::empty || !myitem) return;
    const sprite_info& item = sprite_data(myitem);
    screen().sprite(item, 0, centre_x - item.width / 2 + item.origin_x, bottom_y + 1 - item.height + item.origin_y);
}

tovan& turn_into_player(traveller& guise, point at) {
    tovan& hero = guise.spawn(kind::tovan, at.x, at.y);
    hero.direct = guise.direct;
    hero.holding = hero.mounted() ? hands::riding : guise.holding;
    guise.destroy();
    return hero;
}

namespace {

/// Shoots straight up.
class leaper : public journey {
protected:
    static constexpr double leap_speed = -6;  // pixels per step

    void create() override {
        show_still(pose::jump);
        vspeed = leap_speed;
        shows_load.set(1);  // only then is it known
    }

    virtual hands load() const { return holding; }

private:
    static constexpr int airborne_frame = 2;

    timer shows_load{this, &leaper::show_load};

    void show_load() {
        if (load() == hands::carrying) show_still(pose::carry, airborne_frame);
        if (load() == hands::holding) show_still(pose::hold, airborne_frame);
    }
};

/// Comes up from the bottom of the room to where it was made.
class jumpspawn final : public leaper {
    void create() override {
        leaper::create();
        y = room().size.height;
    }

    hands load() const override { return shared().shallihold; }

    void step() override {
        if (y < ystart) turn_into_player(*this, position()).vspeed = leap_speed;
    }
};

class warpnoteblock final : public leaper {
public:
    room_id myroom;

private:
    static constexpr double out_of_sight = -33;

    void step() override {
        if (y >= out_of_sight) return;
        // With nowhere to go he comes down again.
        myroom ? here().go_to(myroom) : void(turn_into_player(*this, position()));
    }
};

/// Waits below the room for a beanstalk to grow, and climbs it.
class vinespawn final : public journey {
    static constexpr int growing_steps = 128, climbing_steps = 80;

    timer starts_climbing{this, &vinespawn::climb};
    timer arrives{this, &vinespawn::arrive};

    void create() override {
        show(pose::climb);
        frame_speed = walking_frames;
        y = room().size.height;
        spawn(kind::beanstalk, x - 8, y);
        starts_climbing.set(growing_steps);
    }

    void climb() {
        vspeed = -1;
        arrives.set(climbing_steps);
    }

    void arrive() { turn_into_player(*this, position()).state = stance::climbing; }
};

/// Stands before a door while it opens, and behind it while it closes. The door ends it.
class doortovan final : public journey {
    static constexpr int opening_steps = 27, behind_the_door = 3, back_turned_frame = 2;

    timer steps_inside{this, &doortovan::step_inside};

    void create() override {
        show_still(pose::warp, back_turned_frame);
        steps_inside.set(opening_steps);
    }

    void step_inside() { depth = behind_the_door; }

    void draw() override {
        if (depth == behind_the_door) screen().sprite(spr_door_inside, 0, x - 8, y + 16);
        draw_item(x, bottom());
        screen().sprite(sprite(), frame, x, y);
    }
};

}  // namespace

void launch_to_room(tovan& hero, room_id destination) {
    auto& flight = static_cast<warpnoteblock&>(hero.spawn(kind::warpnoteblock, hero.x, hero.y));
    flight.direct = hero.direct;
    flight.holding = hero.holding;
    flight.myroom = destination;
    hero.destroy();
}

void add_travellers(catalogue& kinds) {
    kinds.add<jumpspawn>(kind::jumpspawn).depth(figure::usual_depth);
    kinds.add<warpnoteblock>(kind::warpnoteblock).depth(figure::usual_depth);
    kinds.add<vinespawn>(kind::vinespawn).depth(figure::usual_depth);
    kinds.add<doortovan>(kind::doortovan).depth(figure::usual_depth);
}

}  // namespace game
