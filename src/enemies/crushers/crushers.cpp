// Heavy things that drop, land with a thud that shakes the view, and slowly rise again.

#include "names/sprites/enemies/crushers.h"

#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

enum class phase { waiting, falling, landed, rising };
constexpr int calm_frame = 0, angry_frame = 1;

/// The half of the cycle that all of them share: from the thud back home.
template <class Base>
class pounder : public Base {
protected:
    virtual void fall() = 0;
    virtual void wait() {}

    void create() override { home_y = this->y; }

    void step() override {
        if (ready == phase::falling) {
            fall();
        } else if (ready == phase::rising && this->y < home_y + 1) {
            this->y = home_y;
            this->vspeed = 0;
            ready = phase::waiting;
            wait();
        }
    }

    void land_at(double floor_y) {
        this->y = floor_y;
        this->vspeed = 0;
        this->play(snd_grodlem);
        ready = phase::landed;
        rested.set(landed_steps);
    }

    phase ready = phase::waiting;

private:
    static constexpr int landed_steps = 60;
    static constexpr double rise_speed = -1;  // pixels per step

    void rise() {
        this->frame = calm_frame;
        this->vspeed = rise_speed;
        ready = phase::rising;
    }

    double home_y = 0;
    timer rested{this, &pounder::rise};
};

/// A bell that hangs in the air until the player comes under it.
class grodlem final : public pounder<enemyparent> {
    static constexpr int width = 32, reach = 40;  // pixels

    void create() override {
        pounder::create();
        hardness = armour::heavy;
        stomp = landing::unstompable;
    }

    void step() override {
        const tovan* hero = player();
        if (ready == phase::waiting && hero && hero->x > x - reach && hero->x < x + width + reach && y < hero->y) {
            ready = phase::falling;
            frame = angry_frame;
        }
        pounder::step();
    }

    void fall() override {
        gravitystep();
        if (!standing()) return;
        land_at(y);
        for (const int side : {-4, 20}) spawn(kind::smoke, x + side, y + 16);
    }

    void outside_room() override { destroy(); }
};

/// Works by the clock: it lunges a little way as a warning, pauses, and then comes all the way down.
template <class Base>
class ram : public pounder<Base> {
protected:
    static constexpr double drop_speed = 4;  // pixels per step

    ram(int first_wait, int lunge_steps) : first_wait_(first_wait), lunge_steps_(lunge_steps) {}

    void create() override {
        pounder<Base>::create();
        next_lunge.set(first_wait_);
    }

    virtual void lunge() {
        this->frame = angry_frame;
        this->vspeed = drop_speed;
        lunge_ends.set(lunge_steps_);
    }

private:
    static constexpr int pause_steps = 20, wait_steps = 100;

    void wait() override { next_lunge.set(wait_steps); }

    void pause() {
        this->vspeed = 0;
        pause_ends.set(pause_steps);
    }

    void drop() {
        this->vspeed = drop_speed;
        this->ready = phase::falling;
    }

    int first_wait_, lunge_steps_;
    timer next_lunge{this, &ram::lunge};
    timer lunge_ends{this, &ram::pause};
    timer pause_ends{this, &ram::drop};
};

/// A pointed pillar that comes out of the ceiling. Its origin is its tip.
class giantspike final : public ram<enemyparent> {
public:
    giantspike() : ram(first_wait, lunge_steps) {
        hardness = armour::immune;
        stomp = landing::unstompable;
    }

private:
    static constexpr int first_wait = 50, lunge_steps = 8;

    void fall() override {
        if (const instance* floor = first_in(spot(x, y), kind::solidtop)) land_at(floor->top());
    }
};

/// A pile driver that follows the view. It is placed where it lands, and nothing protects against it.
class crusher final : public ram<actor> {
public:
    crusher() : ram(first_wait, lunge_steps) {}

private:
    static constexpr int first_wait = 30, lunge_steps = 16;
    static constexpr int stroke = 192, place_in_view = 248, graze = 4;  // pixels

    touch meets_player{this, kind::tovan, &crusher::crush};

    void create() override {
        y -= stroke;
        ram::create();
    }

    void lunge() override {
        x = view().x + place_in_view;
        ram::lunge();
    }

    void fall() override {
        if (y > ystart - drop_speed) land_at(ystart);
    }

    void crush(tovan& hero) {
        if (overlaps(hero.bounds().grown(-graze))) hero.die();
    }
};

}  // namespace

void add_crushers(catalogue& kinds) {
    constexpr int behind_the_ground = 11;
    kinds.add<grodlem>(kind::grodlem).sprite(spr_grodlem).counts_as(kind::deactenemyparent);
    kinds.add<giantspike>(kind::giantspike)
        .sprite(spr_giantspike)
        .depth(behind_the_ground)
        .counts_as(kind::deactenemyparent);
    kinds.add<crusher>(kind::crusher).sprite(spr_crusher);
}

}  // namespace game
