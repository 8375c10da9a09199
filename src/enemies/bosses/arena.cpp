// What frames a boss fight: the door that starts it, the axe and bridge that end the classic one, and the prize.

#include "enemies/bosses/arena.h"

#include "core/game/returntomap.h"
#include "core/level/levelmanager.h"
#include "core/physics/nearest.h"
#include "core/scoring/time_tally.h"
#include "enemies/bosses/bossparent.h"
#include "platform/engine/catalogue.h"

#include "names/music.h"
#include "names/sounds.h"
#include "names/sprites/enemies/bosses/arena.h"

namespace game {

namespace {

/// Hidden until the fight is won. Touching it clears the level.
class endboss final : public actor {
public:
    timer shows_up{this, &endboss::appear};

private:
    static constexpr int fanfare_steps = 350;

    timer next_beat{this, &endboss::tally};

    void create() override { frame_speed = 0.15; }

    void appear() {
        visible = true;
        play(snd_chest);
        spawn(kind::smoke, x, y);
    }

    void step() override {
        tovan* hero = visible ? player_in(bounds()) : nullptr;
        if (!hero) return;
        visible = false;
        spawn(kind::smoke, x, y);
        play(snd_bossclear, {.priority = 1});
        hero->disablecontrols = true;
        shared().clear = room_result::cleared;
        shared().checkpoint = no_instance;
        if (levelmanager* level = manager()) level->timertick.stop();
        next_beat.set(fanfare_steps);
    }

    void tally() {
        if (tally_time(*this, next_beat)) returntomap(*this);
    }
};

/// One piece of it. Each takes its left neighbour along, a moment later.
class bridge final : public actor {
public:
    void give_way() { falls.set(steps_per_piece); }

private:
    static constexpr int steps_per_piece = 7;

    timer falls{this, &bridge::fall};

    void fall() {
        play(snd_break);
        if (instance* neighbour = first_in(spot(x - 8, y + 8), kind::bridge)) neighbour->as<bridge>()->give_way();
        become(kind::smoke);
    }
};

void stop_music_in(const actor& asker, int steps) {
    if (levelmanager* level = asker.manager()) level->musicstop.set(steps);
}

void start_boss_music(const actor& asker) {
    constexpr int boss_music = 7;
    if (levelmanager* level = asker.manager()) {
        level->levelmusic = boss_music;
        level->musicstart.set(1);
    }
}

/// Open, and unseen, until the player is past it. Then it comes down a cell at a time and wakes the bosses.
class bossdoor final : public actor {
    static constexpr int cells = 4, steps_per_cell = 20;
    static constexpr int clearance = 26;       // pixels that he must be past it
    static constexpr double scroll_speed = 3;  // pixels per step

    timer next_cell{this, &bossdoor::lower};
    timer scrolls{this, &bossdoor::frame_arena};

    void step() override {
        if (!visible && player() && player()->x > x + clearance) shut();
    }

    void shut() {
        visible = true;
        spawn(kind::solid, x, y).yscale = cells;
        if (const levelmanager* level = manager()) {
            spawn(kind::autoscroll, level->x, level->y).set_motion(scroll_speed, 0);
        }
        clang();
        next_cell.set(steps_per_cell);
        scrolls.set(1);
    }

    void clang() const {
        play(snd_castlebreak);
        spawn(kind::smoke, x, y + 16 * frame);
    }

    void lower() {
        ++frame;
        clang();
        const int cells_to_go = cells - 1 - frame_index();
        if (cells_to_go == 1) stop_music_in(*this, steps_per_cell - 1);
        if (cells_to_go > 0) return next_cell.set(steps_per_cell);

        start_boss_music(*this);
        for (bossparent& boss : all(kind::bossparent)) boss.start_fight();
    }

    void frame_arena() {
        if (x > view().x) return scrolls.set(1);
        view().x = pixel(x);
        for (instance& scroller : all(kind::autoscroll)) {
            scroller.set_speed(0);
            scroller.x = x + view().width / 2 - 8;
        }
    }
};

/// Starts the boss music when the classic boss comes into view, and cuts the bridge when it is touched.
class axe final : public actor {
    static constexpr int prize_steps = 128;

    bool ready = false;  // it has seen the boss
    timer music_due{this, &axe::change_music};
    touch meets_player{this, kind::tovan, &axe::cut};

    void create() override { frame_speed = 0.15; }

    void step() override {
        const enemy* boss = first(kind::classicvorrak);
        if (ready || !boss || boss->outside_view()) return;
        ready = true;
        stop_music_in(*this, 1);
        music_due.set(2);
    }

    void change_music() { start_boss_music(*this); }

    void cut() {
        play(snd_grodlem);
        if (instance* piece = nearest_of(*this, kind::bridge, position())) piece->as<bridge>()->give_way();
        end_fight(*this, prize_steps);
        become(kind::smoke);
    }
};

}  // namespace

void end_fight(const actor& ender, int steps_to_prize) {
    for (instance& prize : ender.all(kind::endboss)) prize.as<endboss>()->shows_up.set(steps_to_prize);
    if (levelmanager* level = ender.manager()) level->stop_level();
}

void add_arena(catalogue& kinds) {
    kinds.add_parent(kind::bossparent).counts_as(kind::enemyparent);
    kinds.add<bossdoor>(kind::bossdoor).sprite(spr_bossdoor).invisible();
    kinds.add<endboss>(kind::endboss).sprite(spr_endboss).invisible();
    kinds.add<axe>(kind::axe).sprite(spr_axe);
    kinds.add<bridge>(kind::bridge).sprite(spr_bridge).depth(10).counts_as(kind::solid);
}

}  // namespace game
