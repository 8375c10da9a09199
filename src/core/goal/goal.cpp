// The goal pole with its flag, and the player's way from there to the map.

#include "names/sprites/core/goal.h"

#include "core/game/returntomap.h"
#include "core/level/levelmanager.h"
#include "core/physics/physicsparent.h"
#include "core/player/powers.h"
#include "core/protocols/enemy.h"
#include "core/scoring/time_tally.h"
#include "core/travel/travellers.h"
#include "platform/engine/catalogue.h"

#include "names/music.h"
#include "names/sounds.h"
#include "names/sprites/core/masks.h"

namespace game {

namespace {

constexpr double slide_speed = 1.5;  // pixels per step, of the flag and the player alike

// Spawns its flag near the top, keeps the player from passing above, and on his touch puts a
// goaltovan in his place, which plays out the rest of the level's end.
class flagpole final : public actor {
public:
    flagpole(sprite_id pennant, int pole_frame) : pennant_(pennant) { frame = pole_frame; }

private:
    static constexpr int band_height = 16;
    static constexpr std::array awards_from_the_top{award::oneup,     award::score4000, award::score2000,
                                                    award::score1000, award::score800,  award::score400,
                                                    award::score200,  award::score100};

    sprite_id pennant_;
    owned<> flag{this};
    touch meets_player{this, kind::tovan, &flagpole::finish_level};

    void create() override {
        flag = spawn(kind::flag, x + 10, y + 17);
        flag->set_sprite(pennant_);
    }

    /// Nobody gets over it.
    void step() override {
        // Looks through the strip above the pole, from highest_y down to its top, and sets whoever
        // is past the pole's x back to it.
        for (const kind_id barred : {kind_id{kind::tovan}, {kind::slider}}) {
            instance* flier = first_in(area(left(), tovan::highest_y, right(), y), barred, fit::box);
            if (flier && flier->x > x) flier->x = x;
        }
    }

    void finish_level(tovan& hero) {
        if (flag) flag->vspeed = slide_speed;
        // A touch 32 pixels below the top is 32 / 16 = band 2, which gives score2000. The clamp
        // puts a touch above the top in band 0 and one below the last band in band 7.
        const int band = std::clamp<int>(pixel((hero.y - y) / band_height), 0, awards_from_the_top.size() - 1);
        give(*this, awards_from_the_top[band], x, hero.y);
        spawn(kind::goaltovan, x + 9, hero.y);
        hero.destroy();
    }
};

class flag final : public actor {
    static constexpr int lowest = 144;  // pixels below the pole's top

    touch meets_pole{this, kind::flagpole, &flag::stop_at_foot};

    void create() override { frame_speed = usual_pace; }

    // The flag hangs still until finish_level gives it speed. Steps of 1.5 need not land on the
    // limit: from 17 pixels below the top, 85 of them reach 144.5, which is set back to 144.
    void stop_at_foot(instance& pole) {
        if (y <= pole.y + lowest) return;
        y = pole.y + lowest;
        vspeed = 0;
    }
};

/// Slides down the pole, hops off, walks away, and has the time left counted.
class goaltovan final : public journey {
    static constexpr int lowest_grip = 128;  // pixels below the pole's top
    static constexpr int steps_on_pole = 130, steps_before_fading = 10, fading_steps = 20;
    static constexpr double walking_speed = 1, hop_speed = -3;  // pixels per step

    // The timer leads from the pole to walking; from there a wall or a fall leads to stopped, and
    // the marker to at_the_marker. Both of these start the tally.
    enum class phase { sliding, at_the_foot, walking, stopped, at_the_marker };
    phase now = phase::sliding;
    int faded_steps = 0;

    timer hops_off{this, &goaltovan::hop_off};
    timer fades{this, &goaltovan::fade};
    timer next_beat{this, &goaltovan::tally};
    timer leaves{this, &goaltovan::leave_after_song};

    touch meets_pole{this, kind::flagpole, &goaltovan::stop_at_foot};
    touch meets_marker{this, kind::goalmarker, &goaltovan::stop_at_marker};

    void create() override {
        if (levelmanager* level = manager()) level->stop_level();
        // The presence of a secret pole in the room decides the result, not which pole was
        // touched.
        shared().clear = exists(kind::flagpole_secret) ? room_result::secret_exit : room_result::cleared;
        shared().checkpoint = no_instance;

        show_still(pose::goal);
        if (shared().powerup == form::small) set_mask(spr_smallmask);
        vspeed = slide_speed;
        hops_off.set(steps_on_pole);
        play(snd_flagpole);
    }

    void stop_at_foot(instance& pole) {
        // The phase check lets this happen once. Without it, a pole he still touches after hopping
        // off would stop him again.
        if (now != phase::sliding || y <= pole.y + lowest_grip) return;
        now = phase::at_the_foot;
        vspeed = 0;
        move_to(x - 3, pole.y + lowest_grip);
        xscale = direct = -1;
    }

    // Comes 130 steps after creation by the timer alone, without asking whether the foot was
    // reached.
    void hop_off() {
        now = phase::walking;
        play(snd_flagsong, {.priority = 1});
        play(snd_jippen);
        xscale = direct = 1;
        hspeed = walking_speed;
        vspeed = hop_speed;
        frame_speed = walking_frames;
    }

    void step() override {
        // Repeated each step, so an enemy that appears during the walk turns to smoke as well.
        for (enemy& each : all(kind::enemyparent)) each.become(kind::smoke);
        if (now == phase::walking || now == phase::stopped) walk();
    }

    // Goes on in the stopped phase too, so that someone who met a wall in mid-air still comes
    // down.
    void walk() {
        const bool fell_out = below_room();
        if (fell_out) {
            // He is held at the bottom edge, hidden, so that the tally can run and the room can
            // still be left.
            y = room().size.height - height;
            visible = false;
            alpha = 0;  // a dinosaur draws itself and him by this
        }
        const bool met_wall = turn_at_walls(*this);
        obey_gravity(*this);
        // Asking for the walking phase starts the tally only once, though the wall or the edge may
        // be met again in later steps.
        if (now == phase::walking && (fell_out || met_wall)) tallytime(phase::stopped);

        show(gravity == 0 ? pose::walk : pose::jump);
        if (gravity != 0) frame = 0;
    }

    void stop_at_marker(instance& marker) {
        // He has to be on the ground and past the marker's x, so a hop across it does not stop
        // him. After this phase change step no longer calls walk, which would replace the warp
        // pose.
        if (now != phase::walking || gravity != 0 || x <= marker.x) return;
        x = marker.x;
        tallytime(phase::at_the_marker);
        show(pose::warp);
        fades.set(steps_before_fading);
    }

    void fade() {
        // The factor 1.0 avoids whole-number division: after 5 of 20 steps alpha is 0.75, and
        // after 20 it is 0 and the timer is not set again.
        alpha = 1 - 1.0 * ++faded_steps / fading_steps;
        if (faded_steps < fading_steps) fades.set(1);
    }

    // With time left the first beat comes through the timer; with none, tally runs at once.
    void tallytime(phase ending) {
        now = ending;
        hspeed = frame = frame_speed = 0;
        shared().timer > 0 ? next_beat.set(1) : tally();
    }

    // tally_time is handed the timer that calls this method. Once it returns true, the wait for
    // the song begins.
    void tally() {
        if (tally_time(*this, next_beat)) leaves.set(1);
    }

    // Looks again a step later for as long as the song plays.
    void leave_after_song() { playing(snd_flagsong) ? leaves.set(1) : returntomap(*this); }
};

}  // namespace

void add_goal(catalogue& kinds) {
    kinds.add<flagpole>(kind::flagpole, spr_flag, 0).sprite(spr_flagpole).depth(5);
    // Counting as a flagpole lets the flag and goaltovan, which look only for that kind, meet the
    // secret pole as well. The values after the kind go to the constructor.
    kinds.add<flagpole>(kind::flagpole_secret, spr_flag_secret, 1)
        .sprite(spr_flagpole)
        .depth(5)
        .counts_as(kind::flagpole);
    kinds.add<flag>(kind::flag).sprite(spr_flag).depth(6);
    kinds.add<goaltovan>(kind::goaltovan).depth(figure::usual_depth);
    kinds.add(kind::goalmarker).sprite(spr_cellmask).terrain();
}

}  // namespace game
