// The zelpin: a caterpillar whose segments turn where its head turned. A stomp only makes it angry.

#include "names/sprites/enemies/zelpin.h"

#include <array>

#include "enemies/protocols/enemyparent.h"
#include "enemies/remains/enemy_multidead.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

constexpr double angry_speed = 1;   // pixels per step
constexpr double angry_pace = 0.3;  // frames per step

// Declared ahead because the head holds its segments. The head's methods that use them are defined
// after the class is complete.
class zelpin_body;

class zelpin final : public facing_enemy {
public:
    void stompedon() override;
    void killed() override;

    /// While any of it is awake, all of it is.
    void wake_segments() const;
    // Segments use this too, to work out when they reach a turn and how fast to leave it.
    double pace() const { return angry ? angry_speed : walking_speed; }

private:
    static constexpr int reaim_steps = 50;

    bool angry = false;
    // Ordered from front to back. The place in this array sets each segment's distance, frame and
    // depth.
    std::array<owned<zelpin_body>, 4> mybody{this, this, this, this};
    timer next_aim{this, &zelpin::reaim};

    void create() override;
    void begin_step() override { wake_segments(); }
    void wake() override;
    void step() override;
    void separate() override;
    void turn();
    void reaim();
};

class zelpin_body final : public facing_enemy {
public:
    void attach(zelpin& head, int place) {
        parent = head;
        // Places 0 to 3 lie 10, 18, 26 and 34 pixels behind the head.
        offset = 10 + 8 * place;
        frame = std::array{0, 1, 2, 1}[place];  // out of step with its neighbours
        depth = place + 1;
    }

    /// It walks on to where the head is now, and turns there.
    void follow_turn(const zelpin& head) {
        // Only the latest turn is remembered; a new one overwrites a direction that has not been
        // taken yet.
        nextdirect = head.direct;
        // Distance over speed gives the steps still to walk. At the angry pace of 1 the four
        // segments turn after 10, 18, 26 and 34 steps.
        reaches_turn.set(offset / head.pace());
    }

    void get_angry() {
        set_sprite(spr_zelpin_madbody);
        frame_speed = angry_pace;
        hspeed *= 2;
    }

private:
    handle<zelpin> parent;
    int offset = 0;  // pixels behind the head
    int nextdirect = 0;
    timer reaches_turn{this, &zelpin_body::take_turn};

    void create() override {
        hardness = armour::heavy;
        stomp = landing::scores_itself;
        frame_speed = walking_pace;
    }

    void begin_step() override {
        // Works both ways: a segment that is awake wakes its head, and the head then wakes the
        // other segments.
        const zelpin* head = parent.wake();
        if (!head) return;
        head->wake_segments();
        // Until its first turn it waits where it was made.
        if (direct == nextdirect && hspeed != 0) line_up(*head);
    }

    // Segments do not look for walls or ledges through the head's step(); their direction comes
    // from take_turn().
    void step() override { gravitystep(); }

    void take_turn() {
        // The head may be gone by the time the timer runs out.
        if (!parent) return;
        direct = nextdirect;
        hspeed = parent->pace() * direct;
        line_up(*parent);
    }

    // Places it by its own direction, not the head's. With the head at 100 and an offset of 10 it
    // stands at 90 when walking right and at 110 when walking left.
    void line_up(const zelpin& head) { x = head.x - offset * direct; }

    void stompedon() override {
        // A stomp on any segment counts as one on the head, which keeps the anger for the whole
        // body.
        if (zelpin* head = parent.wake()) head->stompedon();
    }

    void killed() override {
        if (zelpin* head = parent.wake()) head->killed();
    }
};

void zelpin::create() {
    hardness = armour::heavy;
    stomp = landing::scores_itself;
    start_as_walker();
    for (int place = 0; auto& segment : mybody) {
        segment = *spawn(kind::zelpin_body, x, y).as<zelpin_body>();
        segment->attach(*this, place++);
    }
}

void zelpin::wake_segments() const {
    for (const auto& segment : mybody) segment.wake();
}

void zelpin::wake() {
    enemyparent::wake();
    // This first turn is what sets the body going. The segments are all made at the head's own
    // place, and each starts to walk once the head is its offset away.
    turn();
}

void zelpin::step() {
    // Comparing with the speed at the start catches a change made by the base step as well as one
    // made by ledgeturn(), so the segments hear of either.
    const double before = hspeed;
    enemyparent::step();
    ledgeturn();
    if (hspeed != before) turn();
}

/// It turns back in front of other enemies, but never because of a segment.
void zelpin::separate() {
    if (hspeed == 0) return;
    const int front = hspeed > 0 ? right() : left();
    // A strip as long as two steps of travel, in front of the head only.
    const box ahead = area(front, top(), front + 2 * hspeed, bottom());
    // A segment inside the strip rules out the turn, even if another enemy is there too.
    if (meets(ahead, kind::enemyparent) && !meets(ahead, kind::zelpin_body)) hspeed = -hspeed;
}

void zelpin::turn() {
    direct = hspeed > 0 ? 1 : -1;
    // Every turn restarts the wait, so after meeting an obstacle an angry head walks 50 steps
    // before it aims again.
    if (angry) next_aim.set(reaim_steps);
    for (const auto& segment : mybody) {
        if (segment) segment->follow_turn(*this);
    }
}

void zelpin::reaim() {
    const tovan* hero = player();
    // With no player to aim at, it asks again on the next step.
    if (!hero) return next_aim.set(1);
    // The product is negative only when it walks away from the player. With the player at 120,
    // itself at 100 and a speed of -1 it is -20, so it turns; otherwise it looks again after 50
    // steps.
    if ((hero->x - x) * hspeed >= 0) return next_aim.set(reaim_steps);
    hspeed = angry_speed * sign(hero->x - x);
    turn();
}

void zelpin::stompedon() {
    // Once angry, a stomp makes a sound and changes nothing else.
    if (angry) return play(snd_stomp);

    // It was set to landing::scores_itself, so the points for the stomp are given here.
    if (tovan* hero = player()) hero->chain.musicalscale(*this);
    spawn(kind::enemy_dead, x - 4 * direct, y + 16).set_sprite(spr_zelpin_flower);
    angry = true;
    set_sprite(spr_zelpin_mad);
    frame_speed = angry_pace;
    hspeed *= 2;
    for (const auto& segment : mybody) {
        if (segment.wake()) segment->get_angry();
    }
    next_aim.set(reaim_steps);
}

void zelpin::killed() {
    // Segments pass their deaths on to the head, so one blow can arrive here more than once. Only
    // the first may leave remains.
    if (destroyed()) return;
    instance& head = leave_remains(kind::enemy_dead);
    head.y = std::round(y + 16);
    head.xscale = direct;

    enemy_multidead& rest = spawn(kind::enemy_multidead, head.x, head.y);
    rest.killsprite = angry ? spr_zelpin_madbody : spr_zelpin_body;
    rest.killxscale = direct;
    rest.count = static_cast<int>(mybody.size());
    destroy();
}

}  // namespace

void add_zelpin(catalogue& kinds) {
    kinds.add<zelpin>(kind::zelpin).sprite(spr_zelpin).counts_as(kind::deactenemyparent);
    kinds.add<zelpin_body>(kind::zelpin_body).sprite(spr_zelpin_body).counts_as(kind::deactenemyparent);
}

}  // namespace game
